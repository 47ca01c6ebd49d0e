// A match between two computer partners in one program, over loopback, as fast as they can play:
// the duel tool and the tests run it. It deals from decks of its own seed, records what every deal
// was worth to each seat and checks after every deal that both copies agree.
#pragma once

#include "bot/BotSeat.h"
#include "game/strategy/Player.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct BotCopy;

struct MatchPlan {
    strategy::Level serverLevel = strategy::Level::Middle;
    strategy::Level clientLevel = strategy::Level::Middle;
    std::uint64_t serverSeed = 1;
    std::uint64_t clientSeed = 2;
    std::uint64_t deckSeed = 3;
    // Players other than the levels (the duel tool's styles): made from the seat's seed when set.
    std::function<std::unique_ptr<strategy::Player>(std::uint64_t seed)> makeServer, makeClient;
    int deals = 100; // the server leaves after this many deals
    // The settings dialog's items: 3 rounds, 1000 each, jokers, sorted.
    std::array<int, 4> settings{0, 3, 0, 0};
    int timeoutMs = 600000;
    // Called on each seat's copy just before (true) and just after (false) each decision.
    std::function<void(BotCopy& copy, bool before)> aroundDecision;
};

struct DealRecord {
    // Which deck of the match's seed was dealt: the deals opened by the server and those opened by
    // the client each take their own numbered stream, so two matches with the seats swapped give
    // the same cards to the same positions.
    bool serverStarts = false;
    int index = 0;
    std::int32_t serverResult = 0; // money after the deal minus money before its ante
    std::int32_t clientResult = 0;
};

struct MatchResult {
    bool finished = false; // both copies closed before the time was up
    QString problem;       // the first disagreement between the copies, or why the match stalled
    std::vector<DealRecord> deals;
    int restarts = 0;
    std::vector<BotSeat::Decision> serverDecisions, clientDecisions;
};

// The deck both matches of a duplicate pair deal: 54 codes, shuffled from the seed, the stream and
// the index alone.
std::array<CardCode, DeckSize> DuelDeck(std::uint64_t seed, bool serverStarts, int index);

// Runs the match in the calling thread's event loop.
MatchResult PlayMatch(const MatchPlan& plan);
