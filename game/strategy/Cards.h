// Hands as the players reason about them: built from card codes, scored by the game's evaluator,
// and reduced to one number that orders hands as the showdown does.
#pragma once

#include "game/rules/CardSlot.h"
#include "game/rules/HandComparison.h"

#include <array>
#include <cstdint>
#include <vector>

namespace strategy {

using Codes = HandCodes;

// The slots of a hand as the table shows them: suit and rank from the code, no marks.
Hand handOf(const Codes& codes);

// A scored hand: its value and a key that orders hands as the showdown's comparison does (a greater
// key wins, equal keys tie), so the chance of winning can be read off sorted keys.
// The key's bits below the value: the showdown's own tie-break key.
inline constexpr int StrengthKeyBits = TieBreakKeyBits;
struct Strength {
    HandValue value = 0;
    std::uint32_t key = 0;
};
Strength strengthOf(const Codes& codes);

// The category of a value EvaluateHand gave, 0 (nothing) to 9 (five of a kind), as an index.
inline int categoryOf(HandValue value) {
    return static_cast<int>(CategoryOf(value));
}
inline constexpr int CategoryCount = static_cast<int>(HandCategory::None);

// The cards this seat cannot see: the deck of the match (with or without the two jokers) less the
// known cards (codes 0 are ignored).
std::vector<CardCode> unseenCards(bool jokersOn, const Codes& known);

} // namespace strategy

namespace strategy {

// How many of the five-card hands of the deck fall in each category (index: categoryOf), counted
// over every hand by the game's evaluation; the tests count them again. With the two jokers wild,
// three of a kind is dealt almost twice as often as two pairs, and four of a kind as often as a
// full house, so thresholds taken from a joker-free table would be wrong here.
inline constexpr std::array<long, CategoryCount> DealtWithJokers = {1303560, 1439952, 123552, 233328, 31308,
                                                                    11448,   9360,    9360,   564,    78};
inline constexpr std::array<long, CategoryCount> DealtWithoutJokers = {1303560, 1098240, 123552, 54912, 9180,
                                                                       5112,    3744,    624,    36,    0};

// The share of dealt hands whose category is this one or better.
double dealtTail(bool jokersOn, int category);

} // namespace strategy
