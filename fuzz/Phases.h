// Puts one copy, server or client, into a phase of play without a partner: its own moves are made
// by its handlers, the partner's arrive as the records the partner would have sent.
#pragma once

#include "FuzzTable.h"

#include "game/play/Game.h"

#include <array>
#include <cstdint>

enum class Phase : std::uint8_t {
    Connecting,     // nothing agreed yet (the connect dialog)
    SetUp,          // settings agreed, InitStart done, no deal yet
    Dealt,          // the first deal; the server acts first
    RaisePending,   // this side has a raise of the partner to answer
    Drawing,        // a call opened the draw
    ServerDrew,     // the server has drawn, the client not yet
    SecondRound,    // both have drawn
    AfterShowdown,  // the deal ended in a showdown
    RestartPending, // this side lost everything and offered a new match
    SecondDeal,     // a second deal; the client acts first
    Count
};

struct Match {
    std::uint8_t jokersOn = 1;
    std::uint8_t sortOn = 1;
    std::uint8_t raiseLimit = 2;
    std::array<std::uint8_t, 54> deck{};
};

// One copy with its table, as the fuzzer drives it.
struct Rig {
    FuzzTable table;
    Game game{table, table};
    Rig() { table.game = &game; }
};

// Hands a record to the copy as if it had just been read from the partner.
void Deliver(Rig& rig, const Packet& record);
void EnterPhase(Rig& rig, bool server, Phase phase, const Match& match);
