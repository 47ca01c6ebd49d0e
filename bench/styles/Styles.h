// The duel tools' gallery of opponents: plain habits a person might fall into, each one simple
// enough to name, so that a level that loses to one of them has a hole anyone could find.
#pragma once

#include "game/strategy/Player.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace styles {

struct Style {
    std::string_view name;
    std::string_view habit;
    bool cardBlind; // its bets ignore its own cards
};

// Every style of the gallery, in the order the tables print them.
const std::vector<Style>& gallery();

// A player of the named style, or of the named level; nothing for an unknown name.
std::unique_ptr<strategy::Player> makeContender(std::string_view name, std::uint64_t seed);

} // namespace styles
