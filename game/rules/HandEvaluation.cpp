// Scoring of a five-card hand with wild jokers.
//
// The building blocks below are the reference definition of a hand's value and marks. EvaluateHand
// composes them for any input, and takes a shortcut for the hands a deck can deal (five different
// codes 1..54, Suit and Rank as their codes give them, no marks yet) that computes the same value
// and the same marks from rank and suit counts; the tests compare the two over every such hand.
#include "game/rules/HandEvaluation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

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

// EvaluateHand composed of its building blocks, for any content of the slots.
[[gnu::noinline]] HandValue EvaluateByBlocks(Hand& hand, int last) {
    const int groups = EvalGroups(hand, last);
    if (groups > 800) return groups; // five of a kind

    SavedMarkArray savedMarks{};
    SaveMarks(savedMarks, hand);
    const int flush = EvalFlush(hand, last);
    const int straight = EvalStraight(hand, last);

    if (straight > 0 && flush > 0) {
        MarkAll(hand, last, 1);
        return 700 + straight;
    }
    if (groups > 500) { // four of a kind or full house
        RestoreMarks(savedMarks, hand);
        return groups;
    }
    if (flush > 0) return 400 + flush;
    if (straight > 0) return 300 + straight;
    if (groups > 100) { // three of a kind or two pairs
        RestoreMarks(savedMarks, hand);
        return groups;
    }
    if (groups <= 0) return 0;      // a one-off flush keeps its four marks
    RestoreMarks(savedMarks, hand); // one pair: only the pair stays marked
    return groups;
}

// ---- The shortcut for dealt hands ----
//
// A dealt hand holds five different codes 1..54, each slot's Suit and Rank derived from its code and
// every mark 0. For those the building blocks reduce to counting:
// - FindGroup's first group has the size "largest natural count + jokers" and the highest rank of
//   that count; a second pair, if any, is the other rank counted twice (two such ranks at most fit
//   in five cards), and FindGroup marks exactly the cards of those ranks and the jokers.
// - EvalFlush finds a flush when all natural cards share one suit, and its high card is the top
//   natural rank. A one-off flush matters only for a hand of nothing; that hand has no joker, so
//   the reference suit is slot 0's.
// - EvalStraight accepts distinct natural ranks spanning at most four.
// EvaluateHand's steps then depend only on the group size, the second pair, the flush, the straight
// and the one-off flush, which Outcomes lists. A mark is a set of codes, tested slot by slot.
//
// The work is done without data-dependent branches: hands come in any order, and a mispredicted
// branch costs about as much as the whole evaluation.

// One 64-bit word sums a hand: a 3-bit count per natural rank, the jokers and a count per suit.
constexpr int RankShift(int rank) {
    return 3 * (rank - 2) + 1;
} // ranks 2..14: bits 1..37
constexpr int JokerShift = 40;
constexpr int SuitShift(int suit) {
    return 43 + 3 * (suit - 1);
} // suits 1..4: bits 43..54
constexpr int NoRankBit = 0; // a scan of an empty set lands here
constexpr int NoRankHighBit = 63;

constexpr std::uint64_t RankLowBits = [] {
    std::uint64_t bits = 0;
    for (int rank = 2; rank <= 14; ++rank)
        bits |= 1ull << RankShift(rank);
    return bits;
}();
constexpr std::uint64_t RankFields = RankLowBits * 7;
constexpr std::uint64_t SuitLowBits = 01111; // the four suit fields, counted from bit 43
constexpr std::uint64_t JokerCodes = (1ull << 53) | (1ull << 54);

struct CodeTables {
    std::uint32_t slotWord[256]{};  // the slot a dealt code arrives in, as a little-endian word
    std::uint64_t counts[256]{};    // the code's share of the hand's count word
    std::uint64_t codeBit[256]{};   // 1 << code
    std::uint8_t suitShift[256]{};  // where the count of the code's suit lies
    std::uint64_t suitCodes[256]{}; // the codes of the code's suit: a one-off flush's marks
    std::uint8_t rankAtBit[64]{};   // the rank whose count field starts at the bit, else 0
    std::uint64_t codesAtBit[64]{}; // the four codes of that rank, else none
};

constexpr CodeTables MakeCodeTables() {
    CodeTables t{};
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<CardCode>(code);
        if (code < 1 || code > 54) {
            t.slotWord[code] = static_cast<std::uint32_t>(code ^ 1); // never matches its own code byte
            continue;
        }
        t.slotWord[code] = code | SuitOf(c) << 8 | RankOf(c) << 16;
        t.codeBit[code] = 1ull << code;
        if (code >= FirstJoker) {
            t.counts[code] = 1ull << JokerShift;
            continue;
        }
        t.counts[code] = (1ull << RankShift(RankOf(c))) | (1ull << SuitShift(SuitOf(c)));
        t.suitShift[code] = static_cast<std::uint8_t>(SuitShift(SuitOf(c)));
        for (int other = 1; other <= 52; ++other)
            if (SuitOf(static_cast<CardCode>(other)) == SuitOf(c)) t.suitCodes[code] |= 1ull << other;
    }
    for (int rank = 2; rank <= 14; ++rank) {
        t.rankAtBit[RankShift(rank)] = static_cast<std::uint8_t>(rank);
        t.codesAtBit[RankShift(rank)] = 0xFull << (4 * rank - 7); // codes 4 * (rank - 2) + 1 .. + 4
    }
    return t;
}
constexpr CodeTables Tables = MakeCodeTables();

struct Outcome {
    std::int16_t base = 0;      // category * 100
    std::uint8_t groupKey = 0;  // 0xFF when the group rank completes the value
    std::uint8_t topKey = 0;    // 0xFF when the top natural rank does
    std::int8_t markGroups = 0; // -1 when the groups' cards stay marked
    std::int8_t markEvery = 0;  // -1 when every card does
    std::int8_t markOneOff = 0; // -1 when the one-off flush's cards do
    std::int8_t unused = 0;
};

// EvaluateHand's steps 1..11 for a group of the given size (1..5), with or without a second pair,
// a flush, a straight and a one-off flush.
constexpr Outcome Decide(int groupSize, bool secondPair, bool flush, bool straight, bool oneOff) {
    constexpr std::uint8_t Key = 0xFF;
    if (groupSize == 5) return {800, Key, 0, -1, 0, 0, 0};
    if (straight && flush) return {700, 0, Key, 0, -1, 0, 0};
    if (groupSize == 4) return {600, Key, 0, -1, 0, 0, 0};
    if (groupSize == 3 && secondPair) return {500, Key, 0, -1, 0, 0, 0};
    if (flush) return {400, 0, Key, 0, -1, 0, 0};
    if (straight) return {300, 0, Key, 0, -1, 0, 0};
    if (groupSize == 3) return {200, Key, 0, -1, 0, 0, 0};
    if (groupSize == 2 && secondPair) return {100, Key, 0, -1, 0, 0, 0};
    if (groupSize == 2) return {0, Key, 0, -1, 0, 0, 0}; // one pair: the bare rank
    return {0, 0, 0, 0, 0, static_cast<std::int8_t>(oneOff ? -1 : 0), 0};
}

constexpr unsigned OutcomeIndex(unsigned groupSize, unsigned secondPair, unsigned flush, unsigned straight,
                                unsigned oneOff) {
    return groupSize << 4 | secondPair << 3 | flush << 2 | straight << 1 | oneOff;
}

constexpr auto MakeOutcomes() {
    std::array<Outcome, 6 << 4> outcomes{};
    for (unsigned size = 1; size <= 5; ++size)
        for (unsigned index = 0; index < 16; ++index)
            outcomes[size << 4 | index] =
                Decide(static_cast<int>(size), index & 8, index & 4, index & 2, index & 1);
    return outcomes;
}
constexpr auto Outcomes = MakeOutcomes();

// Index of the highest or lowest set bit; x must not be 0.
inline unsigned HighestBit(std::uint64_t x) {
    return 63u ^ static_cast<unsigned>(__builtin_clzll(x));
}
inline unsigned LowestBit(std::uint64_t x) {
    return static_cast<unsigned>(__builtin_ctzll(x));
}

// candidate when it is not empty, else current; by masks, not branches.
inline std::uint64_t Prefer(std::uint64_t candidate, std::uint64_t current) {
    const std::uint64_t take = 0 - static_cast<std::uint64_t>(candidate != 0);
    return (candidate & take) | (current & ~take);
}

inline std::uint64_t AllOrNone(std::int8_t flag) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(flag));
}

// Value and marks for a dealt hand; false, with the hand untouched, for anything else. Reading the
// slots as little-endian words is only a shortcut: elsewhere every hand takes the building blocks.
bool EvaluateDealtHand(Hand& hand, HandValue& value) {
    std::uint32_t words[5];
    std::memcpy(words, hand.data(), sizeof words);
    const unsigned c0 = words[0] & 0xFF, c1 = words[1] & 0xFF, c2 = words[2] & 0xFF, c3 = words[3] & 0xFF,
                   c4 = words[4] & 0xFF;
    const std::uint32_t malformed = (words[0] ^ Tables.slotWord[c0]) | (words[1] ^ Tables.slotWord[c1]) |
                                    (words[2] ^ Tables.slotWord[c2]) | (words[3] ^ Tables.slotWord[c3]) |
                                    (words[4] ^ Tables.slotWord[c4]);
    const std::uint64_t b0 = Tables.codeBit[c0], b1 = Tables.codeBit[c1], b2 = Tables.codeBit[c2],
                        b3 = Tables.codeBit[c3], b4 = Tables.codeBit[c4];
    // A code that occurs twice carries into another bit of the sum.
    const std::uint64_t repeated = ((b0 + b1) + (b2 + b3) + b4) ^ (b0 | b1 | b2 | b3 | b4);
    if ((malformed | repeated) != 0) return false;

    const std::uint64_t counts =
        (Tables.counts[c0] + Tables.counts[c1]) + (Tables.counts[c2] + Tables.counts[c3]) + Tables.counts[c4];
    const unsigned jokers = static_cast<unsigned>(counts >> JokerShift) & 7;

    // Natural counts are 1..4 per rank; bits 0..2 of each field tell them apart.
    const std::uint64_t ranks = counts & RankFields;
    const std::uint64_t bit0 = ranks & RankLowBits;
    const std::uint64_t bit1 = (ranks >> 1) & RankLowBits;
    const std::uint64_t bit2 = (ranks >> 2) & RankLowBits;
    const std::uint64_t present = bit0 | bit1 | bit2;
    const std::uint64_t twoOrMore = bit1 | bit2;
    const std::uint64_t threeOrMore = (bit0 & bit1) | bit2;

    // The first group: the largest count (the sets nest, four within three within two within
    // present) and its highest rank.
    const unsigned largest = 1u + (twoOrMore != 0) + (threeOrMore != 0) + (bit2 != 0);
    const std::uint64_t largestRanks = Prefer(bit2, Prefer(threeOrMore, Prefer(twoOrMore, present)));
    const unsigned groupBit = HighestBit(largestRanks);
    const unsigned groupRank = Tables.rankAtBit[groupBit];
    const unsigned secondPair = (twoOrMore & (twoOrMore - 1)) != 0; // two ranks counted twice
    const std::uint64_t groupCodes =
        Tables.codesAtBit[groupBit] | Tables.codesAtBit[HighestBit(twoOrMore | 1ull << NoRankBit)] |
        Tables.codesAtBit[LowestBit(twoOrMore | 1ull << NoRankHighBit)] | JokerCodes;

    const unsigned topBit = HighestBit(present);
    const unsigned topRank = Tables.rankAtBit[topBit];
    const unsigned straight = (twoOrMore == 0) & (topBit - LowestBit(present) <= 3 * 4);

    const std::uint64_t suits = counts >> SuitShift(1);
    const std::uint64_t suitsUsed = (suits | suits >> 1 | suits >> 2) & SuitLowBits;
    const unsigned flush = (suitsUsed & (suitsUsed - 1)) == 0;
    const unsigned oneOff = ((counts >> Tables.suitShift[c0]) & 7) == 4;

    const Outcome& outcome = Outcomes[OutcomeIndex(largest + jokers, secondPair, flush, straight, oneOff)];
    value =
        outcome.base + static_cast<HandValue>((groupRank & outcome.groupKey) + (topRank & outcome.topKey));

    const std::uint64_t marked = (groupCodes & AllOrNone(outcome.markGroups)) | AllOrNone(outcome.markEvery) |
                                 (Tables.suitCodes[c0] & AllOrNone(outcome.markOneOff));
    hand[0].Mark = static_cast<std::uint8_t>((marked >> c0) & 1);
    hand[1].Mark = static_cast<std::uint8_t>((marked >> c1) & 1);
    hand[2].Mark = static_cast<std::uint8_t>((marked >> c2) & 1);
    hand[3].Mark = static_cast<std::uint8_t>((marked >> c3) & 1);
    hand[4].Mark = static_cast<std::uint8_t>((marked >> c4) & 1);
    return true;
}

} // namespace

HandValue EvaluateHand(Hand& hand, int last) {
    last = ClampLast(last);
    HandValue value = 0;
    if (last == HandLast && EvaluateDealtHand(hand, value)) return value;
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
