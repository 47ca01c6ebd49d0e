// Helpers shared by the rules tests: hands written as text, the evaluation composed step by step
// from its building blocks, and the enumeration of every hand of the 54-card deck.
#pragma once

#include "game/rules/CardSlot.h"
#include "game/rules/HandEvaluation.h"
#include "tests/support/CardNames.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace rulestest {

// A hand written as "8S 8H jk 3D KC" (see CardNames.h), its slots complete as the game completes
// them.
inline Hand MakeHand(const std::string& text) {
    return HandOf(CardsNamed(text));
}

inline Hand HandFromCodes(const HandCodes& codes) {
    return HandOf(codes);
}

// The marks as five digits in slot order, e.g. "11100".
inline std::string MarksOf(const Hand& hand) {
    std::string marks;
    for (const CardSlot& slot : hand)
        marks += static_cast<char>('0' + slot.Mark);
    return marks;
}

// The evaluation written out step by step from its building blocks: the oracle for EvaluateHand.
inline HandValue EvaluateStepByStep(Hand& hand, int last) {
    const int groups = EvalGroups(hand, last); // 1
    if (groups > 800) return groups;
    SavedMarkArray saved{};
    SaveMarks(saved, hand);                  // 2
    const int flush = EvalFlush(hand, last); // 3
    const int straight = EvalStraight(hand, last);
    if (straight > 0 && flush > 0) { // 4
        MarkAll(hand, last, 1);
        return 700 + straight;
    }
    if (groups > 500) { // 5
        RestoreMarks(saved, hand);
        return groups;
    }
    if (flush > 0) return 400 + flush;       // 6
    if (straight > 0) return 300 + straight; // 7
    if (groups > 200) {                      // 8
        RestoreMarks(saved, hand);
        return groups;
    }
    if (groups > 100) { // 9
        RestoreMarks(saved, hand);
        return groups;
    }
    if (groups <= 0) return 0; // 10
    RestoreMarks(saved, hand); // 11
    return groups;
}

// Every five-card hand of the 54-card deck (3,162,510), codes ascending within a hand.
inline const std::vector<HandCodes>& AllHands() {
    static const std::vector<HandCodes> hands = [] {
        std::vector<HandCodes> all;
        all.reserve(3162510);
        for (int a = 1; a <= 54; ++a)
            for (int b = a + 1; b <= 54; ++b)
                for (int c = b + 1; c <= 54; ++c)
                    for (int d = c + 1; d <= 54; ++d)
                        for (int e = d + 1; e <= 54; ++e)
                            all.push_back({static_cast<CardCode>(a), static_cast<CardCode>(b),
                                           static_cast<CardCode>(c), static_cast<CardCode>(d),
                                           static_cast<CardCode>(e)});
        return all;
    }();
    return hands;
}

// Sanitizer builds run the all-hands checks on every n-th hand only.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RULES_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(RULES_TEST_SANITIZED)
inline constexpr std::size_t HandStride = 5;
#else
inline constexpr std::size_t HandStride = 1;
#endif

} // namespace rulestest
