// zelmor-bot: the computer partner of zelmor, a program without a window.
#include "bot/BotCopy.h"
#include "bot/BotOptions.h"
#include "bot/LevelPreparation.h"
#include "game/history/HistorySession.h"
#include "game/play/Languages.h"
#include "game/portmap/RouterPortMapping.h"

#include "ZelmorVersion.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <random>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void Say(const QString& text) {
    std::fprintf(stderr, "zelmor-bot: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelmor-bot"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMOR_VERSION));
    // The window's rule: Russian, or English for a system that asks for another language.
    LoadInterfaceLanguage(InterfaceLanguage(QLocale::system()));

    const BotCommandLine commandLine = ParseBotCommandLine(QCoreApplication::arguments());
    if (commandLine.outcome == BotCommandLine::Outcome::Done) {
        std::fputs(qPrintable(commandLine.output), stdout);
        return 0;
    }
    if (commandLine.outcome == BotCommandLine::Outcome::Error) {
        Say(commandLine.output);
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("zelmor", "Подробнее: zelmor-bot --help")));
        return 2;
    }
    const BotOptions& options = commandLine.options;
    const std::uint64_t seed = options.seeded ? options.seed : std::random_device{}();

    // Listening or connecting comes first; the level's tables are built meanwhile and are ready
    // once the partner is there, before its first record is handled.
    LevelPreparation preparation(options.level);
    BotCopy copy(strategy::makeUnpreparedPlayer(options.level, seed), options.thinkMs);
    QObject::connect(&copy.game.link(), &Link::connected, &app, [&] { preparation.finish(); });
    QObject::connect(&copy.game.link(), &Link::partnerAccepted, &app, [&] { preparation.finish(); });
    copy.table.answers.serve = options.serve;
    copy.table.answers.host = options.host;
    copy.table.answers.settings = options.settings;
    copy.table.setPauses(options.thinkMs > 0);
    copy.game.setPort(options.port);
    copy.game.link().setListenCommand(QStringLiteral("zelmor-bot --serve"));
    if (options.serve && options.seeded) copy.seedDeals(seed);
    copy.seat.setDealLimit(options.deals);

    copy.table.told = [](const QString& text) { Say(text); };
    if (options.journal) {
        // The seat's journal, from the same events the window's journal shows.
        QObject::connect(&copy.game, &Game::happened, &app, [](const MatchEvent& event) {
            std::printf("%s\n", JournalLine(event).toUtf8().constData());
            std::fflush(stdout);
        });
    }
    HistorySession history(copy.game, options.history);
    QObject::connect(&history, &HistorySession::problem, &app, [](const QString& message) { Say(message); });
    QObject::connect(&history, &HistorySession::summary, &app, [](const QString& text) { Say(text); });
    copy.table.closed = [&] {
        QCoreApplication::exit(copy.table.connectFailed() || copy.table.partnerLost() ? 1 : 0);
    };
    // A partner gone without a goodbye ends the match; there is nobody left to tell.
    QObject::connect(&copy.game.link(), &Link::partnerClosed, &app, [&] {
        if (copy.table.isClosed()) return;
        Say(QCoreApplication::translate("zelmor", "партнёр ушёл"));
        copy.table.losePartner();
    });

    // Ctrl+C or a terminate request: leave the way a person closes the window, telling the partner.
    if (::pipe(signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [&] {
            char byte = 0;
            [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
            if (copy.table.isClosed()) return;
            if (copy.table.connecting())
                copy.table.endProgram();
            else
                copy.seat.leave();
        });
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
    }

    QTimer::singleShot(0, &app, [&] {
        QTimer::singleShot(0, &app, [&] {
            if (options.serve)
                if (const quint16 port = copy.game.link().serverPort())
                    Say(QCoreApplication::translate("zelmor", "жду партнёра на порту %1").arg(port));
            preparation.start();
        });
        copy.game.FormActivate();
    });
    // Hosting: the router is asked to forward the port once it listens; what it answered is told.
    std::optional<RouterPortMapping> mapping;
    if (options.serve && options.portMapping) {
        mapping.emplace(options.mappingLease > 0 ? options.mappingLease
                                                 : RouterPortMapping::DefaultLeaseSeconds);
        QObject::connect(&*mapping, &PortMapping::report, &app, [](const MappingReport& report) {
            for (const QString& line : MappingLines(report))
                Say(line);
        });
        copy.table.outcome = [&mapping](const ConnectOutcome& step) {
            if (step.kind == ConnectOutcome::Kind::Listening) mapping->start(step.port);
        };
    }
    const int result = app.exec();
    history.close();
    return result;
}
