// zelmor: two-player five-card draw poker over TCP.
#include "game/play/Game.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// Reads the command line of the running application; --help and --version print and exit here.
// Returns false, after saying why, when the port given is not one.
bool ReadCommandLine(const QCoreApplication& app, quint16* port) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Two-player five-card draw poker over TCP."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("TCP port the server listens on and the client connects to (default 998)."),
        QStringLiteral("N"), QStringLiteral("998"));
    parser.addOption(portOption);
    parser.process(app);

    bool valid = false;
    const QString text = parser.value(portOption);
    const uint value = text.toUInt(&valid);
    if (!valid || value < 1 || value > 65535) {
        std::fprintf(stderr, "zelmor: invalid port '%s': give a number from 1 to 65535\n", qPrintable(text));
        return false;
    }
    *port = static_cast<quint16>(value);
    return true;
}

bool AsksForInformation(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("zelmor"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2"));
    quint16 port = 998;

    // Help and version need no display.
    if (AsksForInformation(argc, argv)) {
        QCoreApplication probe(argc, argv);
        return ReadCommandLine(probe, &port) ? 0 : 2;
    }

    QApplication app(argc, argv); // takes Qt's own options (-platform, -display ...) out first
    if (!ReadCommandLine(app, &port)) return 2;

    TForm1 form;
    form.createDialogs();
    Game game(form, form);
    game.setPort(port);
    form.setGame(&game);

    form.show();
    // The start sequence runs once, right after the window is first shown.
    QTimer::singleShot(0, &form, &TForm1::runStartSequenceOnce);
    const int result = app.exec();
    form.setGame(nullptr); // the game goes first; nothing may reach it while the window goes
    return result;
}
