// The tables behind EvaluateHand's shortcut for card hands.
//
// The building blocks never read Code. When every mark is 0 and every slot holds the suit and rank
// of some card (a suit 1..4 with a rank 2..14, or the joker's 5 and 15), the marks are set by rank or
// by suit only, and the result splits into two parts:
// - EvalGroups and EvalStraight depend only on the multiset of the five ranks: FindGroup takes the
//   largest group and, of equal sizes, the higher rank, whatever the slot order (a joker counts
//   J + 1, never more than a natural card's n + J, so it never wins a size the naturals lack), and
//   it marks whole ranks. EvalFlush's high card is the highest natural rank, also of the multiset.
// - Whether EvalFlush finds a flush (every card marked) depends only on how many cards each suit
//   has; which four cards a one-off flush marks depends on the suits in slot order.
// So a table over the rank multisets holds, for "flush" and "no flush", the value and the set of
// ranks whose cards end up marked; a table over the suit counts tells a flush, and the rare hand
// whose one-off flush stays marked looks its marks up by the suits in slot order. A duplicated card
// is fine: every table comes from the building blocks themselves.
//
// The ranks are turned into their multiset's number without sorting: a table gives the multiset of
// the first three ranks, and two more each add one rank, mapping (multiset so far, rank) to the
// larger multiset; the last one gives the outcome without a flush.
//
// BuildCardHandTables fills them by running the building blocks. It runs at build time: a generator
// writes its result out as constant data (cardHandTables), so no process spends start-up time or
// writable memory on them, and the first evaluation finds them ready.
#pragma once

#include "game/rules/HandBands.h"
#include "game/rules/HandEvaluation.h"

#include <cstdint>

namespace cardHands {

inline constexpr int RankRow = 16; // a rank step's row has one entry per Rank byte 0..15 (0, 1 unused)
// Multisets of 3 and 4 ranks out of the 14 (13 naturals and the joker).
inline constexpr int Multisets3 = 560, Multisets4 = 2380;

// A slot's share of the suit counts: three bits per natural suit, and one in bits 12..14 for every
// slot that holds some card's suit and rank. A hand of cards counts five of them.
inline constexpr int SuitCountBits = 3;
inline constexpr int CardCountShift = 12;
inline constexpr unsigned FiveCards = 5u << CardCountShift;
inline constexpr int SuitCounts = 1 << CardCountShift;

// A flushOfCounts entry.
inline constexpr std::uint8_t MayBeOneOff = 0x01; // in some slot order EvalFlush finds a one-off flush
inline constexpr std::uint8_t IsFlush = 0x02;     // EvalFlush marks every card

// The suits in slot order as a base-6 number (digit 0 no card's suit), for the one-off marks.
inline constexpr int SuitDigits = 6;
inline constexpr int SuitSequences = SuitDigits * SuitDigits * SuitDigits * SuitDigits * SuitDigits;
inline constexpr unsigned AllSlots = 0x1F;

// Which cards end up marked, as a set of ranks: bit r set when the cards of rank r are.
inline constexpr std::uint16_t AllRanks = 0xFFFC; // ranks 2..15
// No rank is 0 here: bit 0 says that a one-off flush stays marked, and meets MayBeOneOff.
inline constexpr std::uint16_t KeepsOneOff = MayBeOneOff;

// An outcome: the value in the low half, the marked ranks in the high half.
constexpr std::uint32_t PackOutcome(HandValue value, std::uint16_t markedRanks) {
    return static_cast<std::uint32_t>(value) | std::uint32_t{markedRanks} << 16;
}

// The table index of a slot's suit and rank.
constexpr unsigned PairOf(const CardSlot& slot) {
    return slot.Suit | unsigned{slot.Rank} << 8;
}

struct alignas(64) CardHandTables {
    std::uint16_t suitCount[1 << 16]{}; // by PairOf: the slot's share of the suit counts
    std::uint8_t flushOfCounts[SuitCounts]{};
    // By the first three ranks, their multiset times RankRow.
    std::uint16_t ranks3[RankRow * RankRow * RankRow]{};
    // By (multiset of three) * RankRow + the fourth rank, the multiset of four times RankRow.
    std::uint16_t ranks4[Multisets3 * RankRow]{};
    // By (multiset of four) * RankRow + the fifth rank, the outcome without and with a flush.
    std::uint32_t outcomes[Multisets4 * RankRow]{};
    std::uint32_t flushOutcomes[Multisets4 * RankRow]{};
    // For the one-off flushes: by PairOf the suit (0 for no card's pair), and by the suits in slot
    // order, slot i at 6^i, the slots EvalFlush marks when it finds one, else 0.
    std::uint8_t suitDigit[1 << 16]{};
    std::uint8_t oneOffMarks[SuitSequences]{};
};

// What becomes of the marks once the groups, the flush and the straight have been looked at.
enum class MarksAfter {
    Kept,     // as the three evaluations left them
    Restored, // the groups' marks, saved before the flush and the straight were looked at
    All,      // every card
};

struct Conclusion {
    HandValue value;
    MarksAfter marks;
};

// The ranking of the categories, from the three partial results of a hand that is no five of a kind.
constexpr Conclusion Conclude(int groups, int flush, int straight) {
    if (straight > 0 && flush > 0) return {bandStraightFlush + straight, MarksAfter::All};
    if (groups > bandFullHouse) return {groups, MarksAfter::Restored}; // four of a kind or full house
    if (flush > 0) return {bandFlush + flush, MarksAfter::Kept};       // EvalFlush marked all five
    if (straight > 0) return {bandStraight + straight, MarksAfter::Kept};
    if (groups > bandTwoPairs) return {groups, MarksAfter::Restored}; // three of a kind or two pairs
    if (groups <= 0) return {0, MarksAfter::Kept};                    // a one-off flush keeps its four marks
    return {groups, MarksAfter::Restored};                            // one pair: only the pair stays marked
}

// Fills every table (all zero on entry) from the building blocks.
void BuildCardHandTables(CardHandTables& tables);

// The tables as the generator wrote them, constant-initialised. Hidden, so that position-independent
// code reaches them directly rather than through the global offset table.
[[gnu::visibility("hidden")]] extern const CardHandTables cardHandTables;

} // namespace cardHands
