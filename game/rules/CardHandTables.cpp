// Fills the tables of EvaluateHand's shortcut by running the building blocks over every rank
// multiset, every suit sequence and every card's suit and rank.
#include "game/rules/CardHandTables.h"
#include "game/rules/HandBands.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace cardHands {

namespace {

// A hand of the given ranks: natural cards in spades, jokers as jokers, no marks.
Hand HandOfRanks(const std::vector<std::uint8_t>& ranks) {
    Hand hand{};
    for (int i = 0; i < 5; ++i) {
        const std::uint8_t rank = ranks[static_cast<std::size_t>(i)];
        const CardCode code =
            rank == JokerRank ? FirstJoker : static_cast<CardCode>((rank - LowestRank) * 4 + 1);
        hand[i] = SlotOf(code);
    }
    return hand;
}

// A hand of the given suits (5 the joker's), all of rank 2 but the jokers.
Hand HandOfSuits(const std::array<int, 5>& suits) {
    Hand hand{};
    for (int i = 0; i < 5; ++i) {
        const int suit = suits[static_cast<std::size_t>(i)];
        const CardCode code = suit == JokerSuit ? FirstJoker : static_cast<CardCode>(suit);
        hand[i] = SlotOf(code);
    }
    return hand;
}

unsigned MarkedSlots(const Hand& hand) {
    unsigned slots = 0;
    for (int i = 0; i < 5; ++i)
        slots |= (hand[i].Mark != 0) << i;
    return slots;
}

std::uint16_t MarkedRanks(const Hand& hand) {
    std::uint16_t ranks = 0;
    for (const CardSlot& slot : hand)
        if (slot.Mark != 0) ranks |= static_cast<std::uint16_t>(1u << slot.Rank);
    return ranks;
}

// Outcomes of a hand of these ranks, without and with a flush, by the building blocks.
void FillOutcomes(const std::vector<std::uint8_t>& ranks, std::uint32_t& withoutFlush,
                  std::uint32_t& withFlush) {
    const Hand hand = HandOfRanks(ranks);
    Hand groupsHand = hand;
    const int groups = EvalGroups(groupsHand, HandLast);
    const std::uint16_t groupRanks = MarkedRanks(groupsHand);
    if (groups > bandFive) { // decided before the flush and the straight are looked at
        withoutFlush = withFlush = PackOutcome(groups, groupRanks);
        return;
    }
    Hand flushHand = hand; // all natural cards of one suit: a flush
    const int flush = EvalFlush(flushHand, HandLast);
    Hand straightHand = hand;
    const int straight = EvalStraight(straightHand, HandLast);
    const bool straightMarksAll = straightHand[0].Mark != 0;

    // Without a flush EvalFlush gives 0 or -1, which no step tells apart.
    for (const bool isFlush : {false, true}) {
        const Conclusion conclusion = Conclude(groups, isFlush ? flush : 0, straight);
        std::uint16_t marked = groupRanks;
        if (conclusion.marks == MarksAfter::All) marked = AllRanks;
        if (conclusion.marks == MarksAfter::Kept) {
            // The groups' marks, the flush's (every card, or the one-off flush's four) and the
            // straight's (every card).
            if (isFlush || straightMarksAll)
                marked = AllRanks;
            else
                marked = groupRanks | KeepsOneOff;
        }
        (isFlush ? withFlush : withoutFlush) = PackOutcome(conclusion.value, marked);
    }
}

// Every multiset of the given number of ranks (2..15), each sorted, in lexicographic order.
std::vector<std::vector<std::uint8_t>> RankMultisets(int size) {
    std::vector<std::vector<std::uint8_t>> all{{}};
    for (int n = 0; n < size; ++n) {
        std::vector<std::vector<std::uint8_t>> longer;
        for (const auto& ranks : all)
            for (int rank = ranks.empty() ? LowestRank : ranks.back(); rank <= JokerRank; ++rank) {
                longer.push_back(ranks);
                longer.back().push_back(static_cast<std::uint8_t>(rank));
            }
        all = std::move(longer);
    }
    return all;
}

// A sorted multiset of up to four ranks as one number, four bits a rank in order: the key that
// numbers the multisets of four.
unsigned PackedRanks(const std::vector<std::uint8_t>& ranks) {
    unsigned packed = 0;
    for (const std::uint8_t rank : ranks)
        packed = packed << 4 | rank;
    return packed;
}

std::vector<std::uint8_t> WithRank(std::vector<std::uint8_t> ranks, int rank) {
    ranks.insert(std::upper_bound(ranks.begin(), ranks.end(), rank), static_cast<std::uint8_t>(rank));
    return ranks;
}

// What a slot adds to the suit counts, and what the counts and the order of the suits say of a
// flush.
void BuildSuitTables(CardHandTables& tables) {
    for (int code = 1; code <= 255; ++code) {
        const auto card = static_cast<CardCode>(code);
        const unsigned pair = SuitOf(card) | RankOf(card) << 8;
        tables.suitDigit[pair] = SuitOf(card);
        tables.suitCount[pair] = static_cast<std::uint16_t>(
            1u << CardCountShift |
            (SuitOf(card) == JokerSuit ? 0 : 1u << SuitCountBits * (SuitOf(card) - 1)));
    }
    for (int index = 0; index < SuitSequences; ++index) {
        std::array<int, 5> suits{};
        bool isCardHand = true;
        unsigned counts = 0;
        for (int i = 0, rest = index; i < 5; ++i, rest /= SuitDigits) {
            suits[static_cast<std::size_t>(i)] = rest % SuitDigits;
            isCardHand = isCardHand && rest % SuitDigits != 0;
            counts +=
                tables.suitCount[rest % SuitDigits | (rest % SuitDigits == JokerSuit ? JokerRank : 2) << 8];
        }
        if (!isCardHand) continue;
        Hand hand = HandOfSuits(suits);
        const int flush = EvalFlush(hand, HandLast);
        const unsigned marked = MarkedSlots(hand);
        if (marked == AllSlots) tables.flushOfCounts[counts - FiveCards] |= IsFlush;
        if (flush == -1) {
            tables.flushOfCounts[counts - FiveCards] |= MayBeOneOff;
            tables.oneOffMarks[index] = static_cast<std::uint8_t>(marked);
        }
    }
}

// The steps from the ranks to their multiset's number: the first three ranks in any order to the
// multiset of three, and a multiset of three with a fourth rank to the multiset of four.
void BuildRankSteps(CardHandTables& tables, const std::vector<std::vector<std::uint8_t>>& threes,
                    const std::vector<std::vector<std::uint8_t>>& fours) {
    std::vector<int> numberOfFour(1u << 16, -1);
    for (std::size_t i = 0; i < fours.size(); ++i)
        numberOfFour[PackedRanks(fours[i])] = static_cast<int>(i);
    for (std::size_t three = 0; three < threes.size(); ++three) {
        const std::vector<std::uint8_t>& ranks = threes[three];
        std::vector<std::uint8_t> order = ranks;
        do // every order of the three ranks
            tables.ranks3[(order[0] * RankRow + order[1]) * RankRow + order[2]] =
                static_cast<std::uint16_t>(three * RankRow);
        while (std::next_permutation(order.begin(), order.end()));
        for (int rank = LowestRank; rank <= JokerRank; ++rank)
            tables.ranks4[three * RankRow + static_cast<std::size_t>(rank)] =
                static_cast<std::uint16_t>(numberOfFour[PackedRanks(WithRank(ranks, rank))] * RankRow);
    }
}

// The outcomes of every multiset of four ranks with a fifth rank, without and with a flush.
void BuildOutcomes(CardHandTables& tables, const std::vector<std::vector<std::uint8_t>>& fours) {
    for (std::size_t four = 0; four < fours.size(); ++four) {
        for (int rank = LowestRank; rank <= JokerRank; ++rank) {
            const std::size_t index = four * RankRow + static_cast<std::size_t>(rank);
            FillOutcomes(WithRank(fours[four], rank), tables.outcomes[index], tables.flushOutcomes[index]);
        }
    }
}

} // namespace

void BuildCardHandTables(CardHandTables& tables) {
    BuildSuitTables(tables);
    const auto fours = RankMultisets(4);
    BuildRankSteps(tables, RankMultisets(3), fours);
    BuildOutcomes(tables, fours);
}

} // namespace cardHands
