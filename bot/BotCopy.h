// One running copy of the game with the computer partner as its front end.
#pragma once

#include "bot/BotSeat.h"
#include "bot/BotTable.h"
#include "game/play/Game.h"

#include <cstdint>
#include <memory>

struct BotCopy {
    BotTable table;
    Game game{table, table};
    BotSeat seat;

    BotCopy(std::unique_ptr<strategy::Player> player, int thinkMs)
        : seat(game, table, std::move(player), thinkMs) {
        table.setGame(&game);
    }
    GameState& gs() { return game.state(); }

    // The deal and the remarks take their numbers from the seed, so a seeded match replays.
    void seedDeals(std::uint64_t seed);
};
