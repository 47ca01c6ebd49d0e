// Hands written as text for the strategy tests ("8S 8H jk 3D KC", see the rules tests' helper).
#pragma once

#include "game/strategy/Cards.h"
#include "game/strategy/Player.h"
#include "game/strategy/SeatView.h"
#include "tests/rules/RulesTestSupport.h"

#include <ostream>
#include <string>

namespace strategy {
// A level prints as its name in the tests' output and names.
inline void PrintTo(Level level, std::ostream* out) {
    *out << levelName(level);
}
} // namespace strategy

namespace strategytest {

inline strategy::Codes codesOf(const std::string& text) {
    const Hand hand = rulestest::MakeHand(text);
    strategy::Codes codes{};
    for (int i = 0; i < 5; ++i)
        codes[i] = hand[i].Code;
    return codes;
}

// A mask as the slots it exchanges, e.g. "00011" for slots 3 and 4.
inline std::string slotsOf(strategy::DrawMask mask) {
    std::string slots;
    for (int i = 0; i < 5; ++i)
        slots += strategy::replaces(mask, i) ? '1' : '0';
    return slots;
}

} // namespace strategytest
