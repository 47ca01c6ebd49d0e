// Scoring of a five-card hand with wild jokers.
//
// The building blocks (HandEvaluationBlocks.cpp) are the reference definition of a hand's value and
// marks. EvaluateHand composes them for any input, and takes a table-driven shortcut for every hand
// whose slots read like cards (see EvaluateCardHand); its tables (CardHandTables.h) are filled by
// running the building blocks themselves, and the tests compare the two over every hand of the deck.
#include "game/rules/HandEvaluation.h"

#include "game/rules/CardHandTables.h"
#include "game/rules/HandBands.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

using namespace cardHands;

// EvaluateHand composed of its building blocks, for any content of the slots.
[[gnu::noinline]] HandValue EvaluateByBlocks(Hand& hand, int last) {
    const int groups = EvalGroups(hand, last);
    if (groups > bandFive) return groups; // five of a kind

    SavedMarkArray savedMarks{};
    SaveMarks(savedMarks, hand);
    const int flush = EvalFlush(hand, last);
    const int straight = EvalStraight(hand, last);
    const Conclusion conclusion = Conclude(groups, flush, straight);
    if (conclusion.marks == MarksAfter::All) MarkAll(hand, last, 1);
    if (conclusion.marks == MarksAfter::Restored) RestoreMarks(savedMarks, hand);
    return conclusion.value;
}

// What the time goes into: the loads. The hand is read with few of them, and the marks come from
// bit tests rather than from another table. The only data-dependent branches are for flushes and
// one-off flushes, which few hands hold: hands come in any order, and a mispredicted branch costs a
// good part of the evaluation.

// The Mark bytes of two slots read as one 64-bit word.
constexpr std::uint64_t MarkBytes =
    std::endian::native == std::endian::little ? 0xFF000000FF000000ull : 0x000000FF000000FFull;

// Value and marks of a hand whose every slot holds some card's suit and rank and no mark; false,
// with the hand untouched, for anything else.
bool EvaluateCardHand(Hand& hand, HandValue& value) {
    const CardHandTables& tables = cardHandTables;
    std::uint64_t front = 0;
    std::uint64_t middle = 0;
    std::uint32_t back = 0;
    std::memcpy(&front, &hand[0], sizeof front);   // slots 0 and 1
    std::memcpy(&middle, &hand[2], sizeof middle); // slots 2 and 3
    std::memcpy(&back, &hand[4], sizeof back);
    const std::uint64_t anyMark = (front | middle | back) & MarkBytes;
    const std::size_t p0 = PairOf(hand[0]), p1 = PairOf(hand[1]), p2 = PairOf(hand[2]), p3 = PairOf(hand[3]),
                      p4 = PairOf(hand[4]);
    const unsigned counts = tables.suitCount[p0] + tables.suitCount[p1] + tables.suitCount[p2] +
                            tables.suitCount[p3] + tables.suitCount[p4];
    if (anyMark != 0 || (counts & ~(SuitCounts - 1u)) != FiveCards) return false;

    // Every rank is 2..15 now.
    const std::size_t r0 = p0 >> 8, r1 = p1 >> 8, r2 = p2 >> 8, r3 = p3 >> 8, r4 = p4 >> 8;
    const std::size_t three = tables.ranks3[(r0 * RankRow + r1) * RankRow + r2];
    const std::size_t four = tables.ranks4[three + r3];
    const unsigned flush = tables.flushOfCounts[counts - FiveCards];
    std::uint32_t outcome = tables.outcomes[four + r4];
    if ((flush & IsFlush) != 0) [[unlikely]]
        outcome = tables.flushOutcomes[four + r4];

    value = static_cast<HandValue>(outcome & 0xFFFF);
    const unsigned marked = outcome >> 16;
    hand[0].Mark = (marked >> r0) & 1;
    hand[1].Mark = (marked >> r1) & 1;
    hand[2].Mark = (marked >> r2) & 1;
    hand[3].Mark = (marked >> r3) & 1;
    hand[4].Mark = (marked >> r4) & 1;
    // Rare: a hand of nothing over a one-off flush keeps the flush's four marks.
    if ((flush & marked & KeepsOneOff) != 0) [[unlikely]] {
        unsigned suits = 0;
        for (int i = HandLast; i >= 0; --i)
            suits = suits * SuitDigits + tables.suitDigit[PairOf(hand[i])];
        const unsigned oneOff = tables.oneOffMarks[suits];
        for (int i = 0; i < 5; ++i)
            hand[i].Mark |= static_cast<std::uint8_t>((oneOff >> i) & 1);
    }
    return true;
}

} // namespace

HandValue EvaluateHand(Hand& hand, int last) {
    HandValue value = 0;
    if (last >= HandLast && EvaluateCardHand(hand, value)) return value;
    return EvaluateByBlocks(hand, last);
}
