// The building blocks of a hand's value and marks: the reference definition that EvaluateHand
// composes for any input, and from which the tables of its shortcut for card hands are built.
#include "game/rules/CardHandTables.h"
#include "game/rules/HandBands.h"
#include "game/rules/HandEvaluation.h"

#include <algorithm>
#include <utility>

namespace {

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

} // namespace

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
        return secondRank == 0 ? rank : bandTwoPairs + std::max(rank, secondRank);
    case 3:
        FindGroup(hand, last, secondSize, secondRank);
        return secondRank > 0 ? bandFullHouse + rank : bandThree + rank;
    case 4:
        return bandFour + rank;
    case 5:
        return bandFive + rank;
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
