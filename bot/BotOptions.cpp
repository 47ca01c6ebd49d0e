#include "bot/BotOptions.h"

#include "ZelmorVersion.h"
#include "game/history/HistoryOptions.h"
#include "game/play/Game.h"

#include <QCommandLineParser>

namespace {

// The items of a settings group matched against what was given; -1 when none matches.
int ItemOf(const QString& value, std::initializer_list<const char*> items) {
    int index = 0;
    for (const char* item : items) {
        if (value.compare(QLatin1String(item), Qt::CaseInsensitive) == 0) return index;
        ++index;
    }
    return -1;
}

} // namespace

bool LevelFromName(const QString& name, strategy::Level* level) {
    const QByteArray utf8 = name.trimmed().toUtf8();
    if (const auto parsed = strategy::parseLevel(std::string_view(utf8.constData(), utf8.size()))) {
        *level = *parsed;
        return true;
    }
    for (const strategy::Level candidate : strategy::AllLevels) {
        const std::string_view title = strategy::levelTitle(candidate);
        if (QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))
                .compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            *level = candidate;
            return true;
        }
    }
    return false;
}

BotCommandLine ParseBotCommandLine(const QStringList& arguments) {
    BotCommandLine result;
    BotOptions& options = result.options;
    const auto fail = [&](const QString& reason) {
        result.outcome = BotCommandLine::Outcome::Error;
        result.output = reason;
        return result;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The computer partner of zelmor: plays whole matches of five-card draw against a person at "
        "zelmor or against another zelmor-bot.\nGive either --connect HOST or --serve."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    const QCommandLineOption connectTo(QStringLiteral("connect"),
                                       QStringLiteral("Joins the zelmor server at HOST (address or name)."),
                                       QStringLiteral("HOST"));
    const QCommandLineOption serve(QStringLiteral("serve"),
                                   QStringLiteral("Hosts the match: waits for a zelmor client and deals."));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port (default %1).").arg(Game::DefaultPort),
                                  QStringLiteral("N"), QString::number(Game::DefaultPort));
    const QCommandLineOption level(
        QStringLiteral("level"),
        QStringLiteral("easy (Новичок), middle (Игрок, the default), strong (Мастер); random and call "
                       "are the measuring baselines."),
        QStringLiteral("LEVEL"), QStringLiteral("middle"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seeds every choice (and the deals when hosting): a seeded "
                                                 "match replays exactly."),
                                  QStringLiteral("N"));
    const QCommandLineOption think(QStringLiteral("think-ms"),
                                   QStringLiteral("Pause before each move, so a person can follow "
                                                  "(default %1; 0 for matches between programs).")
                                       .arg(strategy::DefaultThinkMs),
                                   QStringLiteral("MS"), QString::number(strategy::DefaultThinkMs));
    const QCommandLineOption deals(QStringLiteral("deals"),
                                   QStringLiteral("Leaves after N deals (default: plays until the partner "
                                                  "leaves)."),
                                   QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption money(
        QStringLiteral("money"),
        QStringLiteral("Hosting: money for each player, 100, 200, 500 (default) or "
                       "1000."),
        QStringLiteral("N"), QStringLiteral("500"));
    const QCommandLineOption rounds(QStringLiteral("rounds"),
                                    QStringLiteral("Hosting: betting rounds, 3 (default), 5 or unlimited."),
                                    QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption jokers(QStringLiteral("jokers"),
                                    QStringLiteral("Hosting: deal the two jokers, yes (default) or no."),
                                    QStringLiteral("yes|no"), QStringLiteral("yes"));
    const QCommandLineOption sort(QStringLiteral("sort"),
                                  QStringLiteral("Hosting: sort the hands, yes (default) or no."),
                                  QStringLiteral("yes|no"), QStringLiteral("yes"));
    const QCommandLineOption journal(QStringLiteral("journal"),
                                     QStringLiteral("Writes the match's journal to standard output, a line "
                                                    "per event, as the window's journal shows it."));
    parser.addOptions({help, version, connectTo, serve, port, level, seed, think, deals, money, rounds,
                       jokers, sort, journal});
    HistoryOptions historyOptions;
    historyOptions.addTo(parser);

    if (!parser.parse(arguments)) return fail(parser.errorText());
    if (parser.isSet(help)) {
        result.outcome = BotCommandLine::Outcome::Done;
        // The usage line names the program, not the path it was started by.
        QString text = parser.helpText();
        const qsizetype usageEnd = text.indexOf(QLatin1Char('\n'));
        text.replace(0, usageEnd, QStringLiteral("Usage: zelmor-bot [options]"));
        result.output = text;
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = BotCommandLine::Outcome::Done;
        result.output = QStringLiteral("zelmor-bot %1\n").arg(QStringLiteral(ZELMOR_VERSION));
        return result;
    }
    HistoryChoice history;
    if (QString error; !historyOptions.read(parser, &history, &error)) return fail(error);
    options.history = history.path;
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    options.serve = parser.isSet(serve);
    options.journal = parser.isSet(journal);
    if (parser.isSet(connectTo)) options.host = parser.value(connectTo).trimmed();
    if (options.serve == parser.isSet(connectTo))
        return fail(QStringLiteral("give either --connect HOST or --serve"));
    if (parser.isSet(connectTo) && options.host.isEmpty())
        return fail(QStringLiteral("--connect needs a host"));

    bool valid = false;
    const uint portValue = parser.value(port).toUInt(&valid);
    if (!valid || portValue < 1 || portValue > 65535)
        return fail(
            QStringLiteral("invalid port '%1': give a number from 1 to 65535").arg(parser.value(port)));
    options.port = static_cast<quint16>(portValue);

    if (!LevelFromName(parser.value(level), &options.level))
        return fail(
            QStringLiteral("unknown level '%1': give easy, middle or strong").arg(parser.value(level)));

    if (parser.isSet(seed)) {
        const qulonglong seedValue = parser.value(seed).toULongLong(&valid);
        if (!valid)
            return fail(QStringLiteral("invalid seed '%1': give a whole number").arg(parser.value(seed)));
        options.seed = seedValue;
        options.seeded = true;
    }

    const int thinkValue = parser.value(think).toInt(&valid);
    if (!valid || thinkValue < 0 || thinkValue > 60000)
        return fail(QStringLiteral("invalid --think-ms '%1': give 0 to 60000").arg(parser.value(think)));
    options.thinkMs = thinkValue;

    const int dealsValue = parser.value(deals).toInt(&valid);
    if (!valid || dealsValue < 0)
        return fail(QStringLiteral("invalid --deals '%1': give a whole number, 0 for no limit")
                        .arg(parser.value(deals)));
    options.deals = dealsValue;

    const int rounds_ = ItemOf(parser.value(rounds), {"3", "5", "unlimited"});
    const int money_ = ItemOf(parser.value(money), {"100", "200", "500", "1000"});
    const int jokers_ = ItemOf(parser.value(jokers), {"yes", "no"});
    const int sort_ = ItemOf(parser.value(sort), {"yes", "no"});
    if (rounds_ < 0)
        return fail(
            QStringLiteral("invalid --rounds '%1': give 3, 5 or unlimited").arg(parser.value(rounds)));
    if (money_ < 0)
        return fail(
            QStringLiteral("invalid --money '%1': give 100, 200, 500 or 1000").arg(parser.value(money)));
    if (jokers_ < 0)
        return fail(QStringLiteral("invalid --jokers '%1': give yes or no").arg(parser.value(jokers)));
    if (sort_ < 0) return fail(QStringLiteral("invalid --sort '%1': give yes or no").arg(parser.value(sort)));
    options.settings = {rounds_, money_, jokers_, sort_};
    return result;
}
