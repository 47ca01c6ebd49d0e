/*
 * Maps each difficulty level to its names and to a newly built player. One constant table serves
 * the lookups in both directions, so a level without a row there has an empty name and title and
 * cannot be parsed. Creating a player has two steps, building the tables its level reads and then
 * the object, which callers may also run separately.
 */
#include "game/strategy/Player.h"

#include "game/strategy/Abstraction.h"
#include "game/strategy/Baselines.h"
#include "game/strategy/EasyPlayer.h"
#include "game/strategy/EquilibriumPlayer.h"
#include "game/strategy/Odds.h"
#include "game/strategy/SkilledPlayer.h"

#include <cctype>

namespace strategy {

namespace {

struct LevelNames {
    Level level;
    std::string_view name;
    std::string_view title;
};

constexpr LevelNames Names[] = {
    {Level::Random, "random", "Случайный"}, {Level::AlwaysCall, "call", "Равняющий"},
    {Level::Easy, "easy", "Новичок"},       {Level::Middle, "middle", "Игрок"},
    {Level::Strong, "strong", "Мастер"},
};

// Equal sizes are required first, which lets the loop index b by a's positions: "Easy" matches
// "easy", "eas" does not.
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for the negative values a plain char can hold.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string_view levelName(Level level) {
    for (const auto& names : Names)
        if (names.level == level) return names.name;
    return {};
}

std::string_view levelTitle(Level level) {
    for (const auto& names : Names)
        if (names.level == level) return names.title;
    return {};
}

std::optional<Level> parseLevel(std::string_view name) {
    for (const auto& names : Names)
        if (sameLetters(names.name, name)) return names.level;
    return std::nullopt;
}

// The results are dropped on purpose: partnerTables keeps them in static locals for later calls.
// The deck and raise limit are not known here, so each combination is prepared.
void prepareLevel(Level level) {
    if (level == Level::Easy || level == Level::Middle || level == Level::Strong) {
        partnerTables(true);
        partnerTables(false);
    }
    if (level == Level::Strong)
        for (const int limit : abstraction::SettingLimits)
            for (const bool jokersOn : {false, true})
                abstraction::equilibrium(limit, jokersOn);
}

std::unique_ptr<Player> makePlayer(Level level, std::uint64_t seed) {
    // Prepared now, so that no decision of a match waits.
    prepareLevel(level);
    return makeUnpreparedPlayer(level, seed);
}

std::unique_ptr<Player> makeUnpreparedPlayer(Level level, std::uint64_t seed) {
    switch (level) {
    case Level::Random:
        return std::make_unique<RandomPlayer>(seed);
    case Level::AlwaysCall:
        break;
    case Level::Easy:
        return std::make_unique<EasyPlayer>(seed);
    case Level::Middle:
        return std::make_unique<SkilledPlayer>(seed, false);
    case Level::Strong:
        // The solved equilibrium, or the mixed judgement of the skilled play where no tables are shipped.
        return std::make_unique<EquilibriumPlayer>(seed, std::make_unique<SkilledPlayer>(seed, true));
    }
    // Reached for AlwaysCall and for a value outside the enum, so the result is never null.
    return std::make_unique<AlwaysCallPlayer>();
}

} // namespace strategy
