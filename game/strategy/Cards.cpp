/*
 * Turns card codes into keys that sort as the showdown does, lists the cards still unseen, and
 * reads category odds from precomputed deal counts.
 */
#include "game/strategy/Cards.h"

#include "game/rules/HandComparison.h"
#include "game/rules/HandEvaluation.h"

#include <algorithm>

namespace strategy {

Hand handOf(const Codes& codes) {
    return HandOf(codes);
}

// The value fills the high bits, so the tie-break decides only between equal values and must fit
// in StrengthKeyBits.
Strength strengthOf(const Codes& codes) {
    Hand hand = handOf(codes);
    const HandValue value = EvaluateHand(hand, HandLast);
    // Values run 0..814; a pair's bare rank sits below every two pairs, as in the comparison.
    return Strength{value, static_cast<std::uint32_t>(value) << StrengthKeyBits |
                               TieBreakKey(hand, HandLast, value)};
}

std::vector<CardCode> unseenCards(bool jokersOn, const Codes& known) {
    std::vector<CardCode> cards;
    const int last = jokersOn ? LastJoker : LastNatural;
    // Starting at 1 means zeros in known match nothing and remove no card.
    for (int code = 1; code <= last; ++code)
        if (std::find(known.begin(), known.end(), code) == known.end())
            cards.push_back(static_cast<CardCode>(code));
    return cards;
}

} // namespace strategy

namespace strategy {

// Without jokers, category 1 gives 1295400 / 2598960, about 0.498; category 0 gives 1.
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
