// Showdown ordering of two evaluated hands and the Russian names of the combinations.
#pragma once

#include "game/rules/CardSlot.h"

#include <array>
#include <cstdint>
#include <string>

// The category of a HandValue, in the order of the bands.
enum class HandCategory : std::uint8_t {
    Nothing,
    Pair,
    TwoPairs,
    Three,
    Straight,
    Flush,
    FullHouse,
    Four,
    StraightFlush,
    Five,
    None, // a value outside every band
};
HandCategory CategoryOf(HandValue value);
// The rank that orders hands of one category (a pair's or a three's rank, a straight's top card), 0
// for nothing and for a value outside every band.
int KeyRankOf(HandValue value);

// Why one hand beats the other at a showdown, or why they tie: what the comparison looked at last.
struct ShowdownVerdict {
    enum class Decider : std::uint8_t {
        Category,    // the categories differ
        KeyRank,     // one category, the key ranks differ (pair of aces over pair of sixes)
        LowerPair,   // two pairs with one higher pair: the lower pairs differ
        Card,        // one combination: a card outside it (or, for nothing and flushes, any card)
        StraightTop, // equal straights but for the jokers credited above the top card
        Tie,         // nothing tells the hands apart
    };
    int result = 0; // 1 the first hand wins, -1 the second, 0 a tie
    Decider decider = Decider::Tie;
    // The ranks that decided, first hand's and second's: the key ranks, the lower pairs, the cards
    // (2..14, 15 a joker in a flush) or the straights' credited tops; 0 for Category and Tie.
    int firstRank = 0;
    int secondRank = 0;
};

// The ranks that tell two hands of one value apart, most important first, 0 where none is left:
// for nothing and flushes every card from the top, for one pair its three kickers from the top, for
// two pairs the lower pair and then the card outside them, for three of a kind the two cards outside
// it, the higher first, for straights the top card with the jokers above it credited; none for the
// rest. Of two hands of one value the first rank that differs decides.
using TieBreakRanks = std::array<std::uint8_t, HandSize>;
TieBreakRanks TieBreakOf(const Hand& hand, int last, HandValue value);
// The ranks the value's category compares as one number, four bits each, the most important
// highest: of two hands of one value the greater key wins and equal keys tie. The strategy's
// generated tables hold such keys, so their numbers are part of that data.
inline constexpr int TieBreakRankBits = 4;
inline constexpr int TieBreakKeyBits = TieBreakRankBits * HandSize;
std::uint32_t TieBreakKey(const Hand& hand, int last, HandValue value);

// The comparison with its reason; CompareHands is its result.
ShowdownVerdict DecideShowdown(const Hand& first, int firstLast, const Hand& second, int secondLast,
                               HandValue firstValue, HandValue secondValue);

// 1 when the first hand wins, -1 when the second wins, 0 for a tie. The hands must carry the marks
// that EvaluateHand left for the given values.
int CompareHands(const Hand& first, int firstLast, const Hand& second, int secondLast, HandValue firstValue,
                 HandValue secondValue);

// Stores the name of the value's category (UTF-8) into text; a value outside every band leaves text
// as it was and returns false.
bool CombinationName(HandValue value, std::string& text);
