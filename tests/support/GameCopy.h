// A copy of the game with a recording table, and two of them in one process talking over real
// loopback TCP on a free port.
#pragma once

#include "tests/support/CardNames.h"
#include "tests/support/EventWait.h"
#include "tests/support/FakeTable.h"
#include "tests/support/LinkWatch.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

// One copy of the game: a front end, the game that talks to it, and the watch on the game's link.
// Attach(front, game) introduces the two, for each kind of front end.
template <typename Front> struct CopyOf {
    Front table;
    Game game{table, table};
    LinkWatch watch{game};
    CopyOf() { Attach(table, game); }
    GameState& gs() { return game.state(); }
};

inline void Attach(FakeTable& table, Game& game) {
    table.game = &game;
}

// The copy the tests use: the recording table.
using Copy = CopyOf<FakeTable>;

// Barriers between copies of any front end (see LinkWatch.h): a sentinel from one to the other;
// sentinels both ways until nothing else is in flight; what the process has posted, for copies
// without a working link.
template <typename A, typename B> bool Barrier(CopyOf<A>& from, CopyOf<B>& to) {
    return SentinelBarrier(from.watch, to.watch);
}
template <typename A, typename B> void Settle(CopyOf<A>& a, CopyOf<B>& b) {
    SettleLinks(a.watch, b.watch);
}
void RunPending(std::initializer_list<Copy*> copies);

// A deck whose first 20 entries are the given codes, followed by the rest of 1..54 in order.
std::array<CardCode, DeckSize> DeckStartingWith(const std::vector<std::uint8_t>& first);

class TwoCopies {
public:
    Copy server, client;
    // The port the client connects to, from the server's (for a relay between them).
    std::function<quint16(quint16 serverPort)> clientPort;

    // Connects both copies and runs both start sequences; the server's settings dialog answers
    // with the given selection (or Cancel when settingsOk is false).
    bool setUp(SettingsSelection settings = DefaultSettingsSelection, bool settingsOk = true);
    // Deals from a fixed deck and waits until the client shows its hand.
    bool deal(const std::array<CardCode, DeckSize>& deck);
    // Waits until nothing more is in flight between the two copies.
    void settle() { Settle(server, client); }
    Copy& side(bool serverSide) { return serverSide ? server : client; }
};

HandCodes Codes(const Hand& hand);
