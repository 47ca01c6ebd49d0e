#include "ReferenceEvaluator.h"

#include <algorithm>
#include <array>

// Kept out of line (its own file), like EvaluateHand, so that neither gains from inlining.
HandValue ReferenceEvaluate(const Hand& hand) {
    constexpr int JokerRank = 15;
    std::array<int, 5> ranks{};
    for (int i = 0; i < 5; ++i)
        ranks[i] = hand[i].Rank;
    std::sort(ranks.begin(), ranks.end()); // jokers last
    const int jokers = static_cast<int>(std::count(ranks.begin(), ranks.end(), JokerRank));
    const int naturals = 5 - jokers;

    // The largest run of equal natural ranks (the higher rank among equal sizes) and the next one.
    int largest = 0, largestRank = 0, next = 0;
    for (int i = 0; i < naturals;) {
        int j = i;
        while (j < naturals && ranks[j] == ranks[i])
            ++j;
        const int length = j - i;
        if (length >= largest) {
            next = largest;
            largest = length;
            largestRank = ranks[i];
        } else if (length > next) {
            next = length;
        }
        i = j;
    }
    const int groupSize = largest + jokers; // jokers join the largest group

    bool flush = true;
    int suit = 0;
    for (const CardSlot& slot : hand) {
        if (slot.Rank == JokerRank) continue;
        if (suit == 0) suit = slot.Suit;
        flush = flush && slot.Suit == suit;
    }
    const int top = ranks[naturals - 1];
    const bool straight = largest == 1 && top - ranks[0] <= 4; // aces high only

    if (groupSize >= 5) return 800 + largestRank;
    if (straight && flush) return 700 + top;
    if (groupSize == 4) return 600 + largestRank;
    if (groupSize == 3 && next == 2) return 500 + largestRank;
    if (flush) return 400 + top;
    if (straight) return 300 + top;
    if (groupSize == 3) return 200 + largestRank;
    if (groupSize == 2 && next == 2) return 100 + largestRank;
    if (groupSize == 2) return largestRank;
    return 0;
}
