// A computer player: the interface every level implements, and the factory for the levels.
//
// The front end asks for a decision whenever the game offers this seat its buttons (bet) or the
// draw (draw), and tells the player what the table announced in between (the partner's actions,
// the end of a deal), so a player can build a picture of its partner over a match. Every decision
// depends only on the views and announcements handed in and on the seed: the same match replays
// the same decisions.
#pragma once

#include "game/strategy/SeatView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace strategy {

enum class Level : std::uint8_t {
    Random,     // any offered button, any draw: a baseline
    AlwaysCall, // stands or calls, never raises or passes, keeps its cards: a baseline
    Easy,       // "Новичок"
    Middle,     // "Игрок"
    Strong,     // "Мастер"
};

// The levels a person chooses from, in the order the window lists them.
inline constexpr Level ComputerLevels[] = {Level::Easy, Level::Middle, Level::Strong};

// The pause before each move of the computer, so that a person can follow (0 between programs).
inline constexpr int DefaultThinkMs = 700;

inline constexpr Level AllLevels[] = {Level::Random, Level::AlwaysCall, Level::Easy, Level::Middle,
                                      Level::Strong};

// The name used on command lines and in the settings file: "random", "call", "easy", "middle",
// "strong".
std::string_view levelName(Level level);
// The name a person sees (UTF-8): "Новичок", "Игрок", "Мастер"; the baselines have Russian names
// of their own ("Случайный", "Равняющий").
std::string_view levelTitle(Level level);
// Reads a command-line or settings name (as levelName writes it, any letter case); nothing for
// an unknown name.
std::optional<Level> parseLevel(std::string_view name);

// One partner action as announced to this seat.
struct PartnerAction {
    Action action = Action::None;
    int raiseSteps = 0; // 1..5 for a raise (the raise is raiseSteps * 5), else 0
};

// How a deal ended, as this seat saw it.
enum class DealOutcome : std::uint8_t {
    Showdown,    // cards turned up; see SeatView::partnerShown
    OwnPass,     // this seat passed
    PartnerPass, // the partner passed
    BothStood,   // two stands before the draw: nobody paid, the bank stays
};

struct DealEnd {
    DealOutcome outcome = DealOutcome::Showdown;
    // 1 this seat won the bank, -1 the partner did, 0 a split or nobody paid.
    int result = 0;
    // The table after settlement: own cards, the partner's cards face up after a showdown (0 for
    // every card otherwise), money and bank.
    SeatView view;
};

class Player {
public:
    virtual ~Player() = default;

    // A new deal: the seat's cards are shown and the ante is taken. Called before the first
    // decision of every deal.
    virtual void dealStarted(const SeatView& view) { (void)view; }
    // The seat's turn to bet; the returned bet is legal for view (isLegal).
    virtual Bet bet(const SeatView& view) = 0;
    // The seat's draw (the change button is offered); the slots to exchange.
    virtual DrawMask draw(const SeatView& view) = 0;
    // The partner's announced action; view is the table after it (money and bank moved).
    virtual void partnerActed(const SeatView& view, const PartnerAction& action) {
        (void)view;
        (void)action;
    }
    // The partner's draw was announced: view.partnerDrew holds the count.
    virtual void partnerDrew(const SeatView& view) { (void)view; }
    // The deal is over (after a showdown, a pass or two stands).
    virtual void dealEnded(const DealEnd& end) { (void)end; }

    // This seat's money is gone: offer the partner a new match ("Предложишь сыгрануть еще разок ?")?
    virtual bool offerRestart(const SeatView& view) {
        (void)view;
        return true;
    }
    // The partner offers a new match ("Начнем ?")?
    virtual bool acceptRestart(const SeatView& view) {
        (void)view;
        return true;
    }
};

// A player of the given level whose every random choice comes from seed, prepared (below).
std::unique_ptr<Player> makePlayer(Level level, std::uint64_t seed);

// Builds what the level's decisions read, once per process (for the levels that read a typical
// partner's hands, their tables: some tens of milliseconds; for "Мастер" also the equilibrium's
// tables, decoded from the shipped data); safe on any thread, at once. A front
// end that must not wait for it at start makes its player unprepared and prepares the level
// before the first decision.
void prepareLevel(Level level);
std::unique_ptr<Player> makeUnpreparedPlayer(Level level, std::uint64_t seed);

} // namespace strategy
