/*
 * Turns the arguments of zelmor-bot into a BotOptions, or into a text to print. BotParser declares
 * the options with their help and defaults, and ParseBotCommandLine first deals with syntax
 * errors, help and version. After that ReadConnection, ReadPlay and ReadHostSettings run in this
 * order on the same options and the same error text. Each returns false at its first bad value,
 * which keeps the later ones from running, so the user is told of one problem at a time.
 */
#include "bot/BotOptions.h"

#include "ZelmorVersion.h"
#include "game/history/HistoryOptions.h"
#include "game/play/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

using commandLine::SettingsGroup;

// The name is a string_view, which need not end in a null character, so its length is handed over
// explicitly.
QString LevelWord(strategy::Level level) {
    const std::string_view name = strategy::levelName(level);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Every option of zelmor-bot, declared on one parser.
struct BotParser {
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits.")};
    const QCommandLineOption connectTo{QStringLiteral("connect"),
                                       QStringLiteral("Joins the zelmor server at HOST (address or name)."),
                                       QStringLiteral("HOST")};
    const QCommandLineOption serve{QStringLiteral("serve"),
                                   QStringLiteral("Hosts the match: waits for a zelmor client and deals.")};
    const QCommandLineOption port = commandLine::portOption();
    // Both the help text and the preset come from a default BotOptions, so changing the default
    // there changes them together. Because of the preset, value() gives a readable level even when
    // the option is absent.
    const QCommandLineOption level{
        QStringLiteral("level"),
        QStringLiteral("%1; %2 is the default; random and call are the measuring baselines.")
            .arg(commandLine::computerLevelChoicesWithTitles(), LevelWord(BotOptions().level)),
        QStringLiteral("LEVEL"), LevelWord(BotOptions().level)};
    // Has no preset, so ReadPlay must ask isSet before reading it; that is how a match without a
    // seed is told from one seeded with 0.
    const QCommandLineOption seed{QStringLiteral("seed"),
                                  QStringLiteral("Seeds every choice (and the deals when hosting): a seeded "
                                                 "match replays exactly."),
                                  QStringLiteral("N")};
    const QCommandLineOption think{QStringLiteral("think-ms"),
                                   QStringLiteral("Pause before each move, so a person can follow "
                                                  "(default %1; 0 for matches between programs).")
                                       .arg(strategy::DefaultThinkMs),
                                   QStringLiteral("MS"), QString::number(strategy::DefaultThinkMs)};
    // The preset 0 stands for no limit and passes through the same check as a number the user
    // typed.
    const QCommandLineOption deals{QStringLiteral("deals"),
                                   QStringLiteral("Leaves after N deals (default: plays until the partner "
                                                  "leaves)."),
                                   QStringLiteral("N"), QStringLiteral("0")};
    const QCommandLineOption money =
        settingsOption(SettingsGroup::Money, "money", "N", "money for each player");
    const QCommandLineOption rounds = settingsOption(SettingsGroup::Rounds, "rounds", "N", "betting rounds");
    const QCommandLineOption jokers =
        settingsOption(SettingsGroup::Jokers, "jokers", "yes|no", "deal the two jokers");
    const QCommandLineOption sort = settingsOption(SettingsGroup::Sort, "sort", "yes|no", "sort the hands");
    const QCommandLineOption journal{QStringLiteral("journal"),
                                     QStringLiteral("Writes the match's journal to standard output, a line "
                                                    "per event, as the window's journal shows it.")};
    const QCommandLineOption noPortMapping{
        QStringLiteral("no-port-mapping"),
        QStringLiteral("Hosting: does not ask the router to forward the port (NAT-PMP, UPnP IGD).")};
    // Has no preset: when it is absent, mappingLease keeps the 0 that leaves the choice to the
    // mapping. A typed value starts at 10, so the two can't be confused.
    const QCommandLineOption mappingLease{
        QStringLiteral("mapping-lease"),
        QStringLiteral("Hosting: the router's lease on the port, in seconds "
                       "(10 to 86400; renewed at half its time)."),
        QStringLiteral("S")};
    // Brings options of its own, which the constructor adds to the parser through addTo;
    // ReadConnection later reads them back through the same object.
    HistoryOptions history;

    BotParser() {
        parser.setApplicationDescription(QStringLiteral(
            "The computer partner of zelmor: plays whole matches of five-card draw against a person at "
            "zelmor or against another zelmor-bot.\nGive either --connect HOST or --serve."));
        // Help lists the options in the order they are added, so a new option's place here is also
        // its place in that list. An option that is declared above but not added is unknown to the
        // parser.
        parser.addOptions({help, version, connectTo, serve, port, level, seed, think, deals, money, rounds,
                           jokers, sort, journal});
        history.addTo(parser);
        parser.addOption(noPortMapping);
        parser.addOption(mappingLease);
    }

    // A hosting option: one group of the settings dialog, its words listed with the default marked.
    static QCommandLineOption settingsOption(SettingsGroup group, const char* name, const char* valueName,
                                             const char* what) {
        QStringList words = commandLine::settingsWords(group);
        // Kept apart from the list, because the words are about to be marked: the option's preset
        // must stay the bare word that readSettingsWord understands, without the mark.
        const QString preset = commandLine::defaultSettingsWord(group);
        for (QString& word : words)
            if (word == preset) word += QStringLiteral(" (default)");
        // The last word is split off to stand after "or": the words 1, 2 and 3 with 3 as the
        // default read "1, 2 or 3 (default)". The list must hold at least one word, as takeLast
        // needs one.
        const QString last = words.takeLast();
        return QCommandLineOption(QLatin1String(name),
                                  QStringLiteral("Hosting: %1, %2 or %3.")
                                      .arg(QLatin1String(what), words.join(QStringLiteral(", ")), last),
                                  QLatin1String(valueName), preset);
    }

    // --help names the program in its usage line, not the path it was started by.
    QString helpText() const {
        QString text = parser.helpText();
        // Only the text before the first line break is replaced; the break itself, the description
        // and the option list stay as Qt wrote them.
        const qsizetype usageEnd = text.indexOf(QLatin1Char('\n'));
        text.replace(0, usageEnd, QStringLiteral("Usage: zelmor-bot [options]"));
        return text;
    }
};

// Whom to play with: hosting or joining, the port, the history and the journal.
bool ReadConnection(const BotParser& p, BotOptions& options, QString* error) {
    HistoryChoice history;
    // On a bad history option the reader has already filled in the error, so it is passed on
    // untouched.
    if (!p.history.read(p.parser, &history, error)) return false;
    options.history = history.path;
    if (!p.parser.positionalArguments().isEmpty()) {
        *error = QCoreApplication::translate("zelmor", "лишний аргумент '%1'")
                     .arg(p.parser.positionalArguments().first());
        return false;
    }
    options.portMapping = !p.parser.isSet(p.noPortMapping);
    if (p.parser.isSet(p.mappingLease)) {
        // toInt clears the flag for text that is no whole number or doesn't fit an int, so the one
        // test below covers both bad text and a value out of range: 9 and 86401 are refused, 10
        // and 86400 pass.
        bool good = false;
        options.mappingLease = p.parser.value(p.mappingLease).toInt(&good);
        if (!good || options.mappingLease < 10 || options.mappingLease > 86400) {
            *error = QStringLiteral("invalid --mapping-lease '%1': give 10 to 86400 seconds")
                         .arg(p.parser.value(p.mappingLease));
            return false;
        }
    }
    options.serve = p.parser.isSet(p.serve);
    options.journal = p.parser.isSet(p.journal);
    // Trimmed here so that a host of nothing but spaces becomes empty and is caught by the check
    // further down.
    if (p.parser.isSet(p.connectTo)) options.host = p.parser.value(p.connectTo).trimmed();
    // The two flags are equal when both options are given or neither is, and both cases are
    // refused. Past this point exactly one of them is set.
    if (options.serve == p.parser.isSet(p.connectTo)) {
        *error = QCoreApplication::translate("zelmor", "укажите либо --connect HOST, либо --serve");
        return false;
    }
    if (p.parser.isSet(p.connectTo) && options.host.isEmpty()) {
        *error = QCoreApplication::translate("zelmor", "--connect: не указан адрес");
        return false;
    }
    return commandLine::readPort(p.parser.value(p.port), &options.port, error);
}

// How to play: the level, the seed, the pause before each move and the number of deals.
bool ReadPlay(const BotParser& p, BotOptions& options, QString* error) {
    if (!commandLine::levelFromName(p.parser.value(p.level), &options.level)) {
        *error = commandLine::unknownLevel(p.parser.value(p.level));
        return false;
    }
    bool valid = false;
    // An absent seed leaves both seed and seeded at their defaults. The flag is set only after the
    // number has been read, so it vouches for a valid seed.
    if (p.parser.isSet(p.seed)) {
        options.seed = p.parser.value(p.seed).toULongLong(&valid);
        if (!valid) {
            *error = QCoreApplication::translate("zelmor", "неверное --seed '%1': укажите целое число")
                         .arg(p.parser.value(p.seed));
            return false;
        }
        options.seeded = true;
    }
    // Needs no isSet, since the option's preset is a number in text form and goes through the same
    // conversion and range check.
    options.thinkMs = p.parser.value(p.think).toInt(&valid);
    if (!valid || options.thinkMs < 0 || options.thinkMs > 60000) {
        *error = QCoreApplication::translate("zelmor", "неверное --think-ms '%1': укажите от 0 до 60000")
                     .arg(p.parser.value(p.think));
        return false;
    }
    options.deals = p.parser.value(p.deals).toInt(&valid);
    if (!valid || options.deals < 0) {
        *error = QCoreApplication::translate("zelmor",
                                             "неверное --deals '%1': укажите целое число, 0 — без предела")
                     .arg(p.parser.value(p.deals));
        return false;
    }
    return true;
}

// The match's settings when hosting, as the settings dialog's items.
bool ReadHostSettings(const BotParser& p, BotOptions& options, QString* error) {
    // The order here only decides which bad word is reported first. Where a value is stored
    // depends on the number of its group, so SettingsGroup has to match the order of the items in
    // the settings array.
    const std::pair<SettingsGroup, const QCommandLineOption*> groups[] = {
        {SettingsGroup::Rounds, &p.rounds},
        {SettingsGroup::Money, &p.money},
        {SettingsGroup::Jokers, &p.jokers},
        {SettingsGroup::Sort, &p.sort},
    };
    // The words are checked when joining as well, so a bad one is refused even with --connect.
    // Options that were not given yield their presets.
    for (const auto& [group, option] : groups)
        if (!commandLine::readSettingsWord(group, p.parser.value(*option),
                                           &options.settings[static_cast<std::size_t>(group)], error))
            return false;
    return true;
}

} // namespace

// Gives callers outside the same reading of level names that --level gets.
bool LevelFromName(const QString& name, strategy::Level* level) {
    return commandLine::levelFromName(name, level);
}

// The outcome begins as Run, so the successful path returns the result without touching it. On
// Error the options may be half filled, since the readers write as they go; they are meant for use
// only with Run.
BotCommandLine ParseBotCommandLine(const QStringList& arguments) {
    BotCommandLine result;
    BotParser p;
    QString error;
    // parse() reports a syntax error through its return value, whereas process() would print a
    // message and end the program by itself.
    if (!p.parser.parse(arguments)) {
        error = p.parser.errorText();
    } else if (p.parser.isSet(p.help)) {
        result.outcome = BotCommandLine::Outcome::Done;
        result.output = p.helpText();
        return result;
    } else if (p.parser.isSet(p.version)) {
        result.outcome = BotCommandLine::Outcome::Done;
        result.output = QStringLiteral("zelmor-bot %1\n").arg(QStringLiteral(ZELMOR_VERSION));
        return result;
    } else if (ReadConnection(p, result.options, &error) && ReadPlay(p, result.options, &error) &&
               ReadHostSettings(p, result.options, &error)) {
        return result;
    }
    result.outcome = BotCommandLine::Outcome::Error;
    result.output = error;
    return result;
}
