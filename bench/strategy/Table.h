// A bare table for two computer players, standard library only: the deal, the two betting rounds,
// the draw from the reserves and the showdown, by the game's rules and its evaluator. It plays
// quickly enough to tune the levels; the real ladder is measured through the game itself.
#pragma once

#include "game/strategy/Player.h"

#include <array>
#include <cstdint>
#include <vector>

namespace strategytune {

struct TableSettings {
    bool jokersOn = true;
    int raiseLimit = 4;
};

// Plays one deal between the two seats (0 the server) from a shuffled 54-card deck; money and bank
// carry over between deals. Returns the change of each seat's money.
class BareTable {
public:
    BareTable(TableSettings settings, strategy::Player& server, strategy::Player& client);
    std::array<std::int32_t, 2> playDeal(const std::array<CardCode, DeckSize>& deck);
    int decisions() const { return decisions_; }

private:
    strategy::SeatView viewFor(int seat) const;
    // Runs one betting round; returns the seat that passed, or -1 when it ended with a call or two stands.
    int bettingRound(bool& bothStood);
    void drawFor(int seat);

    TableSettings settings_;
    strategy::Player* players_[2];
    std::int32_t money_[2] = {500, 500};
    std::int32_t bank_ = 0;
    bool serverStarts_ = false;
    int decisions_ = 0;

    // This deal.
    std::array<HandCodes, 2> hands_{};
    std::array<HandCodes, 2> reserves_{};
    bool afterDraw_ = false;
    std::int32_t pending_ = 0;
    int acts_[2] = {0, 0};
    strategy::Action last_[2] = {};
    int drew_[2] = {-1, -1};
    bool showCards_ = false;
};

} // namespace strategytune
