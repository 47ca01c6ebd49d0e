// Scoring of a five-card hand with wild jokers.
//
// The building blocks at the end of this file are the reference definition of a hand's value and
// marks. EvaluateHand composes them for any input, and takes a table-driven shortcut for every hand
// whose slots read like cards (see EvaluateCardHand); its tables are filled by running the building
// blocks themselves, and the tests compare the two over every hand of the deck.
#include "game/rules/HandEvaluation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr std::uint8_t JokerRank = 15;
constexpr std::uint8_t JokerSuit = 5;

// Every routine works on slots 0..last; last is held to the five slots of a hand.
int ClampLast(int last) {
    return std::clamp(last, 0, HandLast);
}

bool IsJoker(const CardSlot& slot) {
    return slot.Rank == JokerRank;
}
bool IsNatural(const CardSlot& slot) {
    return slot.Rank < JokerRank;
}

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
Conclusion Conclude(int groups, int flush, int straight) {
    if (straight > 0 && flush > 0) return {700 + straight, MarksAfter::All};
    if (groups > 500) return {groups, MarksAfter::Restored}; // four of a kind or full house
    if (flush > 0) return {400 + flush, MarksAfter::Kept};   // EvalFlush marked all five
    if (straight > 0) return {300 + straight, MarksAfter::Kept};
    if (groups > 100) return {groups, MarksAfter::Restored}; // three of a kind or two pairs
    if (groups <= 0) return {0, MarksAfter::Kept};           // a one-off flush keeps its four marks
    return {groups, MarksAfter::Restored};                   // one pair: only the pair stays marked
}

// EvaluateHand composed of its building blocks, for any content of the slots.
[[gnu::noinline]] HandValue EvaluateByBlocks(Hand& hand, int last) {
    const int groups = EvalGroups(hand, last);
    if (groups > 800) return groups; // five of a kind

    SavedMarkArray savedMarks{};
    SaveMarks(savedMarks, hand);
    const int flush = EvalFlush(hand, last);
    const int straight = EvalStraight(hand, last);
    const Conclusion conclusion = Conclude(groups, flush, straight);
    if (conclusion.marks == MarksAfter::All) MarkAll(hand, last, 1);
    if (conclusion.marks == MarksAfter::Restored) RestoreMarks(savedMarks, hand);
    return conclusion.value;
}

// ---- The shortcut for card hands ----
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
// What the time goes into: the loads. The hand is read with few of them, and the marks come from
// bit tests rather than from another table. The only data-dependent branches are for flushes and
// one-off flushes, which few hands hold: hands come in any order, and a mispredicted branch costs a
// good part of the evaluation.

constexpr int RankRow = 16; // a rank step's row has one entry per Rank byte 0..15 (0, 1 unused)
// Multisets of 3 and 4 ranks out of the 14 (13 naturals and the joker).
constexpr int Multisets3 = 560, Multisets4 = 2380;

// A slot's share of the suit counts: three bits per natural suit, and one in bits 12..14 for every
// slot that holds some card's suit and rank. A hand of cards counts five of them, so tables not yet
// built (all zero) send every hand to the building blocks.
constexpr int SuitCountBits = 3;
constexpr int CardCountShift = 12;
constexpr unsigned FiveCards = 5u << CardCountShift;
constexpr int SuitCounts = 1 << CardCountShift;

// A flushOfCounts entry.
constexpr std::uint8_t MayBeOneOff = 0x01; // in some slot order EvalFlush finds a one-off flush
constexpr std::uint8_t IsFlush = 0x02;     // EvalFlush marks every card

// The suits in slot order as a base-6 number (digit 0 no card's suit), for the one-off marks.
constexpr int SuitDigits = 6;
constexpr int SuitSequences = SuitDigits * SuitDigits * SuitDigits * SuitDigits * SuitDigits;
constexpr unsigned AllSlots = 0x1F;

// Which cards end up marked, as a set of ranks: bit r set when the cards of rank r are.
constexpr std::uint16_t AllRanks = 0xFFFC; // ranks 2..15
// No rank is 0 here: bit 0 says that a one-off flush stays marked, and meets MayBeOneOff.
constexpr std::uint16_t KeepsOneOff = MayBeOneOff;

// An outcome: the value in the low half, the marked ranks in the high half.
constexpr std::uint32_t PackOutcome(HandValue value, std::uint16_t markedRanks) {
    return static_cast<std::uint32_t>(value) | std::uint32_t{markedRanks} << 16;
}

// The Mark bytes of two slots read as one 64-bit word.
constexpr std::uint64_t MarkBytes =
    std::endian::native == std::endian::little ? 0xFF000000FF000000ull : 0x000000FF000000FFull;

// The table index of a slot's suit and rank.
unsigned PairOf(const CardSlot& slot) {
    return slot.Suit | unsigned{slot.Rank} << 8;
}

struct CardHandTables {
    CardHandTables();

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

// A hand of the given ranks: natural cards in spades, jokers as jokers, no marks.
Hand HandOfRanks(const std::vector<std::uint8_t>& ranks) {
    Hand hand{};
    for (int i = 0; i < 5; ++i) {
        const std::uint8_t rank = ranks[static_cast<std::size_t>(i)];
        const CardCode code = rank == JokerRank ? FirstJoker : static_cast<CardCode>((rank - 2) * 4 + 1);
        hand[i] = CardSlot{code, SuitOf(code), RankOf(code), 0};
    }
    return hand;
}

// A hand of the given suits (5 the joker's), all of rank 2 but the jokers.
Hand HandOfSuits(const std::array<int, 5>& suits) {
    Hand hand{};
    for (int i = 0; i < 5; ++i) {
        const int suit = suits[static_cast<std::size_t>(i)];
        const CardCode code = suit == JokerSuit ? FirstJoker : static_cast<CardCode>(suit);
        hand[i] = CardSlot{code, SuitOf(code), RankOf(code), 0};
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
    if (groups > 800) { // decided before the flush and the straight are looked at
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
            for (int rank = ranks.empty() ? 2 : ranks.back(); rank <= JokerRank; ++rank) {
                longer.push_back(ranks);
                longer.back().push_back(static_cast<std::uint8_t>(rank));
            }
        all = std::move(longer);
    }
    return all;
}

CardHandTables::CardHandTables() {
    // Suits: what a slot adds to the counts, and what the counts and the order say of a flush.
    for (int code = 1; code <= 255; ++code) {
        const auto card = static_cast<CardCode>(code);
        const unsigned pair = SuitOf(card) | RankOf(card) << 8;
        suitDigit[pair] = SuitOf(card);
        suitCount[pair] = static_cast<std::uint16_t>(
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
            counts += suitCount[rest % SuitDigits | (rest % SuitDigits == JokerSuit ? JokerRank : 2) << 8];
        }
        if (!isCardHand) continue;
        Hand hand = HandOfSuits(suits);
        const int flush = EvalFlush(hand, HandLast);
        const unsigned marked = MarkedSlots(hand);
        if (marked == AllSlots) flushOfCounts[counts - FiveCards] |= IsFlush;
        if (flush == -1) {
            flushOfCounts[counts - FiveCards] |= MayBeOneOff;
            oneOffMarks[index] = static_cast<std::uint8_t>(marked);
        }
    }

    // Ranks: number the multisets of three and four, then find the outcomes of every multiset of
    // four and a fifth rank.
    const auto threes = RankMultisets(3);
    const auto fours = RankMultisets(4);
    std::map<std::vector<std::uint8_t>, int> numberOfFour;
    for (std::size_t i = 0; i < fours.size(); ++i)
        numberOfFour[fours[i]] = static_cast<int>(i);
    const auto withRank = [](std::vector<std::uint8_t> ranks, int rank) {
        ranks.insert(std::upper_bound(ranks.begin(), ranks.end(), rank), static_cast<std::uint8_t>(rank));
        return ranks;
    };
    for (std::size_t three = 0; three < threes.size(); ++three) {
        const std::vector<std::uint8_t>& ranks = threes[three];
        std::vector<std::uint8_t> order = ranks;
        do // every order of the three ranks
            ranks3[(order[0] * RankRow + order[1]) * RankRow + order[2]] =
                static_cast<std::uint16_t>(three * RankRow);
        while (std::next_permutation(order.begin(), order.end()));
        for (int rank = 2; rank <= JokerRank; ++rank)
            ranks4[three * RankRow + static_cast<std::size_t>(rank)] =
                static_cast<std::uint16_t>(numberOfFour[withRank(ranks, rank)] * RankRow);
    }
    for (std::size_t four = 0; four < fours.size(); ++four) {
        for (int rank = 2; rank <= JokerRank; ++rank) {
            const std::size_t index = four * RankRow + static_cast<std::size_t>(rank);
            FillOutcomes(withRank(fours[four], rank), outcomes[index], flushOutcomes[index]);
        }
    }
}

// Built when the program starts, not at the first evaluation, so that an evaluation needs no check
// of whether they are ready. An evaluation before that finds no card in any slot and takes the
// building blocks.
const CardHandTables cardHandTables;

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

void FindGroup(Hand& hand, int last, std::uint8_t& size, std::uint8_t& groupRank) {
    last = ClampLast(last);
    size = 1;
    groupRank = 0;
    for (int i = 0; i <= last; ++i) {
        if (hand[i].Mark != 0) continue;
        int count = IsJoker(hand[i]) ? 2 : 1;
        for (int j = 0; j <= last; ++j) {
            if (j == i || hand[j].Mark != 0) continue;
            if (hand[j].Rank == hand[i].Rank || IsJoker(hand[j])) ++count;
        }
        if (count >= size) {
            // A joker joins every group but never names it; of equal sizes the higher rank wins.
            if (IsNatural(hand[i]) && count >= 2 && (count > size || hand[i].Rank > groupRank))
                groupRank = hand[i].Rank;
            size = static_cast<std::uint8_t>(count);
        }
    }
    for (int i = 0; i <= last; ++i)
        if (hand[i].Rank == groupRank || IsJoker(hand[i])) hand[i].Mark = 1;
}

int EvalGroups(Hand& hand, int last) {
    std::uint8_t size = 0;
    std::uint8_t rank = 0;
    FindGroup(hand, last, size, rank);
    std::uint8_t secondSize = 0;
    std::uint8_t secondRank = 0;
    switch (size) {
    case 2: // the jokers are marked now, so a second group is a natural pair
        FindGroup(hand, last, secondSize, secondRank);
        return secondRank == 0 ? rank : 100 + std::max(rank, secondRank);
    case 3:
        FindGroup(hand, last, secondSize, secondRank);
        return secondRank > 0 ? 500 + rank : 200 + rank;
    case 4:
        return 600 + rank;
    case 5:
        return 800 + rank;
    default: // no group; also more than five (five jokers), which no deck deals
        return 0;
    }
}

int EvalFlush(Hand& hand, int last) {
    last = ClampLast(last);
    // The first natural card in slot order gives the reference suit. Without one (all jokers) the
    // reference is the joker suit itself and the high card 0.
    std::uint8_t referenceSuit = JokerSuit;
    int high = 0;
    for (int i = 0; i <= last; ++i) {
        if (hand[i].Suit != JokerSuit) {
            referenceSuit = hand[i].Suit;
            high = hand[i].Rank;
            break;
        }
    }
    int misses = 0;
    for (int i = 0; i <= last; ++i) {
        if (hand[i].Suit != referenceSuit && hand[i].Suit != JokerSuit) ++misses;
        if (hand[i].Rank > high && IsNatural(hand[i])) high = hand[i].Rank;
    }
    if (misses == 0) {
        MarkAll(hand, last, 1);
        return high;
    }
    if (misses == 1) { // a one-off flush: four of one suit, jokers included
        for (int i = 0; i <= last; ++i)
            if (hand[i].Suit == referenceSuit || hand[i].Suit == JokerSuit) hand[i].Mark = 1;
        return -1;
    }
    return 0;
}

int EvalStraight(Hand& hand, int last) {
    last = ClampLast(last);
    std::uint8_t ranks[5] = {};
    int jokers = 0;
    for (int i = 0; i <= last; ++i) {
        ranks[i] = hand[i].Rank;
        if (IsJoker(hand[i])) ++jokers;
    }
    SortBytes(ranks, last); // jokers end up at the top
    const int topIndex = last - jokers;
    const int top = topIndex >= 0 ? ranks[topIndex] : 0; // no natural card: no top rank
    // Missing ranks between neighbouring natural cards; a repeated rank can never be filled.
    int gaps = 0;
    for (int k = 1; k <= topIndex; ++k) {
        if (ranks[k] == ranks[k - 1]) {
            gaps = 3;
            break;
        }
        gaps += ranks[k] - ranks[k - 1] - 1;
    }
    if (gaps - jokers > 0) return 0;
    MarkAll(hand, last, 1);
    return top; // the highest natural card, even where a joker extends the run above it
}

void SortBytes(std::uint8_t* bytes, int last) {
    last = ClampLast(last);
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i < last; ++i) {
            if (bytes[i] > bytes[i + 1]) {
                std::swap(bytes[i], bytes[i + 1]);
                exchanged = true;
            }
        }
    }
}

void SaveMarks(SavedMarkArray& saved, const Hand& hand) {
    for (std::size_t i = 0; i < saved.size(); ++i)
        saved[i] = hand[i].Mark;
}

void RestoreMarks(const SavedMarkArray& saved, Hand& hand) {
    for (std::size_t i = 0; i < saved.size(); ++i)
        hand[i].Mark = saved[i];
}

void MarkAll(Hand& hand, int last, std::uint8_t value) {
    last = ClampLast(last);
    for (int i = 0; i <= last; ++i)
        hand[i].Mark = value;
}
