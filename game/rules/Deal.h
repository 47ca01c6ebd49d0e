// The deal of one hand of play, from a shuffled deck: a pure function of the deck and the two match
// settings that shape it, so the game, tests and fuzzers deal alike.
#pragma once

#include "game/rules/CardSlot.h"

#include <array>
#include <cstdint>

struct DealtCards {
    Hand serverHand{}; // complete slots, sorted by code when sorting is on
    HandCodes serverReserve{};
    Hand clientHand{};
    HandCodes clientReserve{};
    std::uint8_t deckPos = 0; // the next deck entry: 20 plus the jokers skipped
};

// Takes the server's hand, the server's reserve, the client's hand and the client's reserve, five
// cards each, strictly in the order of the deck (54 codes, both jokers always in); with jokers off
// a joker is skipped, never dealt. With sorting on both hands are sorted by code (ArSort); the
// reserves keep deck order, since reserve entry i replaces hand slot i at the draw.
DealtCards DealCards(const std::array<CardCode, DeckSize>& deck, bool jokersOn, bool sortOn);

// Whether a hand after a draw is one the draw can make from the hand before it and its reserve:
// `count` slots (0..5) take the reserve entry of the same slot, the others keep their cards, and
// with sorting on the hand is compared as a set of cards, in any order.
bool DrawFits(const Hand& before, const HandCodes& reserve, const HandCodes& after, int count, bool sortOn);
