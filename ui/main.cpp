// zelmor: two-player five-card draw poker over TCP.
#include "game/history/HistoryOptions.h"
#include "game/history/HistorySession.h"
#include "game/play/CommandLine.h"
#include "game/play/Game.h"
#include "game/play/Languages.h"
#include "game/portmap/RouterPortMapping.h"
#include "ui/AppStyle.h"
#include "ui/Pictures.h"
#include "ui/StartupJobs.h"
#include "ui/TForm1.h"
#include "ui/settings/SettingsFile.h"

#include "ZelmorVersion.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

enum class Start { Run, Done, BadOption };

// Reads the command line. --help and --version print and finish here. A bad port, and in the strict
// pass an unknown option, is reported in one line. The first pass runs before the display is opened,
// while Qt's own options (-platform, -display ...) are still on the line, so it lets unknown options
// by; the second pass sees the line without them.
Start ReadCommandLine(const QStringList& arguments, bool strict, quint16* port, int* computer,
                      HistoryChoice* history, bool* portGiven = nullptr, bool* noPortMapping = nullptr) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Two-player five-card draw poker over TCP."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption portOption = commandLine::portOption();
    parser.addOption(portOption);
    const QCommandLineOption computerOption(
        QStringLiteral("computer"),
        QStringLiteral("Plays against the computer, as the button «Играть с компьютером» does. A level "
                       "may follow: %1; without one, the last one chosen.")
            .arg(commandLine::computerLevelChoicesWithTitles()));
    parser.addOption(computerOption);
    HistoryOptions historyOptions;
    historyOptions.addTo(parser);
    const QCommandLineOption noPortMappingOption(
        QStringLiteral("no-port-mapping"),
        QStringLiteral("Hosting: does not ask the router to forward the port (NAT-PMP, UPnP IGD)."));
    parser.addOption(noPortMappingOption);
    // Russian, or English for a system that asks for another language; Qt's own texts follow. Loaded
    // on each pass: the first one's application is gone by the second.
    LoadInterfaceLanguage(InterfaceLanguage(QLocale::system()));
    // In the first pass only an unknown option is let by: a missing value is ours to report.
    if (!parser.parse(arguments) && (strict || parser.unknownOptionNames().isEmpty())) {
        QString error = parser.errorText();
        if (error.endsWith('.')) error.chop(1);
        std::fprintf(stderr, "zelmor: %s; see zelmor --help\n", qPrintable(error));
        return Start::BadOption;
    }
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(*QCoreApplication::instance()); // exits
    if (parser.isSet(helpOption)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return Start::Done;
    }
    if (parser.isSet(versionOption)) {
        std::printf("zelmor %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return Start::Done;
    }

    if (QString error; !commandLine::readPort(parser.value(portOption), port, &error)) {
        std::fprintf(stderr, "zelmor: %s\n", qPrintable(error));
        return Start::BadOption;
    }
    if (QString error; !historyOptions.read(parser, history, &error)) {
        std::fprintf(stderr, "zelmor: %s\n", qPrintable(error));
        return Start::BadOption;
    }
    if (portGiven) *portGiven = parser.isSet(portOption);
    if (noPortMapping) *noPortMapping = parser.isSet(noPortMappingOption);

    *computer = -1;
    if (parser.isSet(computerOption) && strict) {
        const QStringList extra = parser.positionalArguments();
        *computer =
            commandLine::computerLevelOf(extra.isEmpty() ? ReadComputerLevel(SettingsPath()) : extra.first());
        if (*computer < 0 && extra.isEmpty()) *computer = 1; // nothing remembered: «Игрок»
        if (*computer < 0 || extra.size() > 1) {
            std::fprintf(stderr, "zelmor: unknown level '%s' after --computer: give %s\n",
                         qPrintable(extra.join(QLatin1Char(' '))),
                         qPrintable(commandLine::computerLevelChoices()));
            return Start::BadOption;
        }
    }
    return Start::Run;
}

// The first pass, before any display: a core application whose own name is "zelmor", so that the
// usage line of --help names the program rather than the path it was started by.
Start ReadCommandLineEarly(int argc, char* argv[], quint16* port, int* computer, HistoryChoice* history) {
    char probeName[] = "zelmor";
    std::vector<char*> probeArguments(argv, argv + argc + 1); // with the closing null pointer
    probeArguments[0] = probeName;
    int probeCount = argc;
    const QCoreApplication probe(probeCount, probeArguments.data());
    return ReadCommandLine(QCoreApplication::arguments(), false, port, computer, history);
}

// Qt ends the process (abort) when it cannot open a display, after several lines that suggest
// reinstalling. While the window system is being opened, its messages are held back; if opening it
// fails, one line says what is missing and the program ends with status 1, and if it succeeds they
// are passed on as they came.
QtMessageHandler previousHandler = nullptr;
QList<std::pair<QtMsgType, QString>> heldMessages;

void NoDisplayHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, message});
        return;
    }
    QString firstWarning;
    for (const auto& [heldType, text] : heldMessages)
        if (heldType != QtDebugMsg && firstWarning.isEmpty()) firstWarning = text;
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        std::fprintf(stderr, "zelmor: no display to show the table on (neither DISPLAY nor WAYLAND_DISPLAY "
                             "is set); start it from a desktop session\n");
    else
        std::fprintf(stderr, "zelmor: cannot open the display%s%s: %s\n", display.isEmpty() ? "" : " ",
                     display.constData(),
                     qPrintable(firstWarning.isEmpty() ? message.section('\n', 0, 0) : firstWarning));
    (void)context;
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("zelmor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMOR_VERSION));
    quint16 port = Game::DefaultPort;
    int computer = -1; // the computer's level with --computer
    HistoryChoice history;

    // Help, version and a bad port need no display.
    switch (ReadCommandLineEarly(argc, argv, &port, &computer, &history)) {
    case Start::Done:
        return 0;
    case Start::BadOption:
        return 2;
    case Start::Run:
        break;
    }

    // The menu stays in the window on every desktop, where the table was laid out with it and F10
    // finds it; a desktop's global menu bar would take it out (and asking the session bus whether
    // there is one costs a few milliseconds at start).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    StartupJob fonts(LoadFontConfiguration); // while the window system opens
    previousHandler = qInstallMessageHandler(NoDisplayHandler);
    std::optional<QApplication> application;
    application.emplace(argc, argv); // takes Qt's own options (-platform, -display ...) out first
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, text] : heldMessages)
        previousHandler(type, QMessageLogContext(), text);
    QApplication& app = *application;
    const StartupJob bus(ConnectSessionBus); // while the window is made
    QApplication::setStyle(new AppStyle(QApplication::style()));
    bool portGiven = false, noPortMapping = false;
    if (ReadCommandLine(app.arguments(), true, &port, &computer, &history, &portGiven, &noPortMapping) !=
        Start::Run)
        return 2;
    // The port field starts at --port, else at the port last used.
    const InternetSettings internet = ReadInternetSettings(SettingsPath());
    if (!portGiven && internet.lastPort) port = internet.lastPort;
    // Outlives the window: the mapping is removed when it goes, before the program ends.
    std::optional<RouterPortMapping> mapping;
    if (internet.portMapping && !noPortMapping)
        mapping.emplace(internet.leaseSeconds > 0 ? internet.leaseSeconds
                                                  : RouterPortMapping::DefaultLeaseSeconds);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmor.Zelmor"));
    QApplication::setWindowIcon(ProgramIcon());

    fonts.wait();
    TForm1 form;
    Game game(form, form);
    game.setPort(port);
    form.setGame(&game);
    if (mapping) form.setPortMapping(&*mapping);
    // The history's store (its file and its writer thread) opens once the table has been painted,
    // before the start sequence: nothing of a match can happen before then.
    std::optional<HistorySession> matches;
    QObject::connect(&form, &TForm1::starting, &form, [&] {
        matches.emplace(game, history.path);
        form.setHistory(&*matches);
    });
    if (computer >= 0) form.playComputerOnStart(computer);

    form.show(); // the start sequence runs once the table has been painted
    const int result = app.exec();
    if (matches) matches->close();
    form.setHistory(nullptr);
    form.setPortMapping(nullptr);
    form.setGame(nullptr); // the game goes first; nothing may reach it while the window goes
    return result;
}
