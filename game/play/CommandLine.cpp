/*
 * Turns command-line words into a port, a level or the index of a settings item, and words the
 * refusals. The choices named in a refusal come from the same lists the reading uses, so adding a
 * level or a start amount to its list changes both. Readers report success in their return value
 * and pass the result through a pointer; the error pointer may be null when the caller wants no
 * message.
 */
#include "game/play/CommandLine.h"

#include "game/play/Game.h"
#include "game/play/ServerAddress.h"
#include "game/rules/Stakes.h"

#include <QCoreApplication>

#include <iterator>

namespace commandLine {

namespace {

// A string_view need not end in a zero byte, so the length is passed along.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "a, b or c"; in the interface's language for messages, in English for --help.
QString ChoiceList(const QStringList& words, bool translated = false) {
    // A single word stands alone and an empty list gives an empty text; the joining below needs a
    // last word and at least one before it.
    if (words.size() < 2) return words.join(QString());
    const QString head = words.mid(0, words.size() - 1).join(QStringLiteral(", "));
    if (translated) return QCoreApplication::translate("zelmor", "%1 или %2").arg(head, words.last());
    return head + QStringLiteral(" or ") + words.last();
}

// The dialog's groups in their order; "3 круга", "5 кругов", "Беспредел" are the raise limits.
constexpr const char* RoundsWords[] = {"3", "5", "unlimited"};
// A word's index is also the index into RaiseLimits, so a limit added without its word must not
// compile.
static_assert(std::size(RoundsWords) == RaiseLimits.size());
constexpr const char* OnOffWords[] = {"yes", "no"}; // the groups list on first, then off

// The switch has no default, so a compiler that checks enum switches can point out a new group;
// Sort leaves by the final return.
const char* OptionName(SettingsGroup group) {
    switch (group) {
    case SettingsGroup::Rounds:
        return "--rounds";
    case SettingsGroup::Money:
        return "--money";
    case SettingsGroup::Jokers:
        return "--jokers";
    case SettingsGroup::Sort:
        break;
    }
    return "--sort";
}

} // namespace

QCommandLineOption portOption() {
    return QCommandLineOption(
        QStringLiteral("port"),
        QStringLiteral("TCP port the server listens on and the client connects to (default %1).")
            .arg(Game::DefaultPort),
        QStringLiteral("N"), QString::number(Game::DefaultPort));
}

bool readPort(const QString& text, quint16* port, QString* error) {
    // What counts as a port is the connect dialog's rule; only the wording is the command line's.
    if (!ParsePort(text, port)) {
        if (error)
            *error = QCoreApplication::translate("zelmor", "неверный порт '%1': укажите число от 1 до 65535")
                         .arg(text);
        return false;
    }
    return true;
}

// Surrounding spaces and letter case do not matter, and the Russian titles are matched as well as
// the names. The level is written only on a match.
bool levelFromName(const QString& name, strategy::Level* level) {
    const QString given = name.trimmed();
    for (const strategy::Level candidate : strategy::AllLevels) {
        if (FromUtf8(strategy::levelName(candidate)).compare(given, Qt::CaseInsensitive) == 0 ||
            FromUtf8(strategy::levelTitle(candidate)).compare(given, Qt::CaseInsensitive) == 0) {
            *level = candidate;
            return true;
        }
    }
    return false;
}

// Two steps, because more levels have names than a person may choose: "strong" gives 2, while the
// baseline "random" is a known level but is not in ComputerLevels and gives -1.
int computerLevelOf(const QString& name) {
    strategy::Level level{};
    if (!levelFromName(name, &level)) return -1;
    for (std::size_t i = 0; i < std::size(strategy::ComputerLevels); ++i)
        if (strategy::ComputerLevels[i] == level) return static_cast<int>(i);
    return -1;
}

namespace {

QStringList ComputerLevelNames() {
    QStringList names;
    for (const strategy::Level level : strategy::ComputerLevels)
        names << FromUtf8(strategy::levelName(level));
    return names;
}

} // namespace

QString computerLevelChoices() {
    return ChoiceList(ComputerLevelNames());
}

QString computerLevelChoicesWithTitles() {
    QStringList names;
    for (const strategy::Level level : strategy::ComputerLevels)
        names << QStringLiteral("%1 (%2)").arg(FromUtf8(strategy::levelName(level)),
                                               FromUtf8(strategy::levelTitle(level)));
    return ChoiceList(names);
}

// Both values go into one arg call, which fills the places in a single pass: a given name that
// itself contains %2 is shown as typed.
QString unknownLevel(const QString& given) {
    return QCoreApplication::translate("zelmor", "неизвестный уровень '%1': укажите %2")
        .arg(given, ChoiceList(ComputerLevelNames(), true));
}

QStringList settingsWords(SettingsGroup group) {
    QStringList words;
    switch (group) {
    case SettingsGroup::Rounds:
        for (const char* word : RoundsWords)
            words << QString::fromLatin1(word);
        break;
    case SettingsGroup::Money:
        for (const std::int32_t money : StartMoneys)
            words << QString::number(money);
        break;
    case SettingsGroup::Jokers:
    // "yes" is item 0 and "no" is item 1, so the index is not the truth value of the setting.
    case SettingsGroup::Sort:
        for (const char* word : OnOffWords)
            words << QString::fromLatin1(word);
        break;
    }
    return words;
}

// An index outside the group's words would give an empty string, since value() checks the range.
QString defaultSettingsWord(SettingsGroup group) {
    return settingsWords(group).value(DefaultSettingsSelection[static_cast<std::size_t>(group)]);
}

// The item is the word's place in its group, not its meaning: "unlimited" gives 2 and "3" gives 0.
// Case is ignored but spaces are not trimmed, and a refused word leaves the item untouched.
bool readSettingsWord(SettingsGroup group, const QString& word, int* item, QString* error) {
    const QStringList words = settingsWords(group);
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].compare(word, Qt::CaseInsensitive) == 0) {
            *item = static_cast<int>(i);
            return true;
        }
    }
    if (error)
        *error = QCoreApplication::translate("zelmor", "неверное %1 '%2': укажите %3")
                     .arg(QLatin1String(OptionName(group)), word, ChoiceList(words, true));
    return false;
}

} // namespace commandLine
