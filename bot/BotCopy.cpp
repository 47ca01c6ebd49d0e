/*
 * Replaces the game's shuffle and remark number with draws from one shared seeded generator, which
 * lives as long as either closure holds it.
 */
#include "bot/BotCopy.h"

#include "game/strategy/Random.h"

#include <numeric>

void BotCopy::seedDeals(std::uint64_t seed) {
    auto random = std::make_shared<strategy::Random>(seed ^ 0xD1CEu);
    game.setShuffle([random](std::uint8_t* deck) {
        std::iota(deck, deck + DeckSize, std::uint8_t{1});
        for (std::uint32_t i = 53; i > 0; --i)
            std::swap(deck[i], deck[random->below(i + 1)]);
    });
    game.setRemarkNumber([random] { return static_cast<int>(random->below(100)); });
}
