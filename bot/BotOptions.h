// The command line of zelmor-bot.
#pragma once

#include "game/play/Game.h"
#include "game/strategy/Player.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct BotOptions {
    bool portMapping = true; // hosting: the router is asked to forward the port
    int mappingLease = 0;    // seconds asked for; 0: the mapping's own default
    bool serve = false;
    QString host; // --connect HOST
    quint16 port = Game::DefaultPort;
    strategy::Level level = strategy::Level::Middle;
    std::uint64_t seed = 0;
    bool seeded = false;
    int thinkMs = strategy::DefaultThinkMs;
    int deals = 0; // leave after this many deals; 0 plays on until the partner leaves
    // The settings dialog's items when hosting: "Кол-во ставок", "Выдавать по", "Игра", "Сортировка".
    SettingsSelection settings = DefaultSettingsSelection;
    QString history;      // the history file; empty with --no-history
    bool journal = false; // --journal: the match's journal on standard output
};

struct BotCommandLine {
    enum class Outcome { Run, Done, Error } outcome = Outcome::Run;
    BotOptions options;
    QString output; // help or version text (Done) or the reason (Error)
};

// Reads the arguments (the program's name first). Every refused value is named in the reason.
BotCommandLine ParseBotCommandLine(const QStringList& arguments);

// A level from its command-line name ("easy", "middle", "strong", "random", "call") or the name the
// window shows ("Новичок", "Игрок", "Мастер"), in any letter case.
bool LevelFromName(const QString& name, strategy::Level* level);
