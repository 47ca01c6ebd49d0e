// The two baseline players the levels are measured against.
#pragma once

#include "game/strategy/Player.h"
#include "game/strategy/Random.h"

namespace strategy {

// Presses any offered button with equal chance (a raise of any size) and exchanges any set of slots.
class RandomPlayer : public Player {
public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}
    Bet bet(const SeatView& view) override;
    DrawMask draw(const SeatView& view) override;

private:
    Random random_;
};

// Stands when nothing is pending and calls every raise; never raises, never passes, never draws.
class AlwaysCallPlayer : public Player {
public:
    Bet bet(const SeatView& view) override;
    DrawMask draw(const SeatView& view) override;
};

// A legal bet close to the wanted one: a raise the buttons refuse becomes a call or stand, a stand
// with a raise pending becomes a call and the reverse, a refused pass becomes a stand or call.
Bet legalize(const SeatView& view, Bet wanted);

} // namespace strategy
