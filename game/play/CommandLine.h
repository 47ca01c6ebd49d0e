// The words zelmor and zelmor-bot share on their command lines, each read and refused alike in both
// programs: the port, the computer's levels and the server's match settings (from Stakes.h).
#pragma once

#include "game/play/Table.h"
#include "game/strategy/Player.h"

#include <QCommandLineOption>
#include <QString>

namespace commandLine {

// --port N; the default is Game::DefaultPort.
QCommandLineOption portOption();
// The port from its text; false with the reason in error.
bool readPort(const QString& text, quint16* port, QString* error);

// A level from its command-line name ("easy", "middle", "strong", the baselines "random" and "call")
// or from the title the window shows ("Новичок", "Игрок", "Мастер"), in any letter case.
bool levelFromName(const QString& name, strategy::Level* level);
// The index of a level a person may choose in strategy::ComputerLevels, -1 for any other name.
int computerLevelOf(const QString& name);
// The levels a person may choose: "easy, middle or strong"; with titles, "easy (Новичок), ...".
QString computerLevelChoices();
QString computerLevelChoicesWithTitles();
// Why a level name is refused.
QString unknownLevel(const QString& given);

// The server's settings by the groups of its dialog; each reads a command-line word into the group's
// item, false with the reason in error. The words: rounds "3", "5", "unlimited" (RaiseLimits in
// order), money the amounts of StartMoneys, jokers and sorting "yes" or "no".
enum class SettingsGroup { Rounds, Money, Jokers, Sort };
QStringList settingsWords(SettingsGroup group);
QString defaultSettingsWord(SettingsGroup group); // the word of DefaultSettingsSelection
bool readSettingsWord(SettingsGroup group, const QString& word, int* item, QString* error);

} // namespace commandLine
