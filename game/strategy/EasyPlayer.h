// "Новичок": draws by plain rules and bets by the category of its hand, with some noise.
#pragma once

#include "game/strategy/Player.h"
#include "game/strategy/Random.h"

namespace strategy {

class EasyPlayer : public Player {
public:
    explicit EasyPlayer(std::uint64_t seed) : random_(seed) {}
    Bet bet(const SeatView& view) override;
    DrawMask draw(const SeatView& view) override;

private:
    Random random_;
};

} // namespace strategy
