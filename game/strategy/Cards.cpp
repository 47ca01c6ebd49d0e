#include "game/strategy/Cards.h"

#include "game/rules/HandEvaluation.h"

#include <algorithm>

namespace strategy {

namespace {

// Ranks packed from the highest down, four bits each.
std::uint32_t packDescending(std::array<std::uint8_t, HandSize> ranks) {
    std::sort(ranks.begin(), ranks.end());
    std::uint32_t packed = 0;
    for (int i = 4; i >= 0; --i)
        packed = packed << 4 | ranks[i];
    return packed;
}

// The part of the key that tells hands of equal value apart, read from the marks the evaluation
// left: the same cards the showdown looks at, in the same order of importance.
std::uint32_t tieBreak(const Hand& hand, HandValue value) {
    std::array<std::uint8_t, HandSize> all{};
    std::array<std::uint8_t, HandSize> unmarked{};
    for (int i = 0; i < 5; ++i) {
        all[i] = hand[i].Rank;
        unmarked[i] = hand[i].Mark != 0 ? 0 : hand[i].Rank;
    }
    const int category = categoryOf(value);
    switch (category) {
    case 0: // nothing, and a flush (a joker counting 15): every rank from the top
    case 5:
        return packDescending(all);
    case 1:
        return packDescending(unmarked); // one pair: the kickers
    case 2: {                            // two pairs: the lower pair, then the odd card
        std::uint32_t lower = 0, odd = 0;
        for (const auto& slot : hand) {
            if (slot.Mark != 0 && slot.Rank != value % 100) lower = slot.Rank;
            if (slot.Mark == 0) odd = slot.Rank;
        }
        return lower << 4 | odd;
    }
    case 3: { // three of a kind: the higher outside card, then the lower
        std::sort(unmarked.begin(), unmarked.end());
        return std::uint32_t{unmarked[4]} << 4 | unmarked[3];
    }
    case 4: // straights: the top natural rank plus the jokers above it, at most an ace
    case 8: {
        std::sort(all.begin(), all.end());
        int index = 4, credit = 0;
        while (index > 2 && all[index] == JokerRank) {
            --index;
            ++credit;
        }
        return static_cast<std::uint32_t>(std::min(all[index] + credit, int{AceRank}));
    }
    default:
        return 0; // equal full houses, fours and fives tie
    }
}

} // namespace

Hand handOf(const Codes& codes) {
    return HandOf(codes);
}

Strength strengthOf(const Codes& codes) {
    Hand hand = handOf(codes);
    const HandValue value = EvaluateHand(hand, HandLast);
    // Values run 0..814; a pair's bare rank sits below every two pairs, as in the comparison.
    return Strength{value, static_cast<std::uint32_t>(value) << StrengthKeyBits | tieBreak(hand, value)};
}

std::vector<CardCode> unseenCards(bool jokersOn, const Codes& known) {
    std::vector<CardCode> cards;
    const int last = jokersOn ? LastJoker : LastNatural;
    for (int code = 1; code <= last; ++code)
        if (std::find(known.begin(), known.end(), code) == known.end())
            cards.push_back(static_cast<CardCode>(code));
    return cards;
}

} // namespace strategy

namespace strategy {

double dealtTail(bool jokersOn, int category) {
    const auto& counts = jokersOn ? DealtWithJokers : DealtWithoutJokers;
    long total = 0, atLeast = 0;
    for (int i = 0; i < CategoryCount; ++i) {
        total += counts[i];
        if (i >= category) atLeast += counts[i];
    }
    return static_cast<double>(atLeast) / static_cast<double>(total);
}

} // namespace strategy
