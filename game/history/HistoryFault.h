// What can keep the history from being written, and the one message the player is shown for each.
#pragma once

#include <QString>
#include <cstdint>

enum class HistoryFault : std::uint8_t {
    None,
    Locked,   // another program holds the database longer than the busy timeout
    ReadOnly, // the file or its folder cannot be written
    Full,     // the disk is full or refuses the write
    Damaged,  // the file is not a sound database: it was put aside and a new one started
    Newer,    // written by a newer version of the program: read, never written
};

// The player's message for a fault; detail is the file concerned (the damaged file's new name).
QString historyFaultText(HistoryFault fault, const QString& detail);
