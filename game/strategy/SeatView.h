// What a person sitting at one seat of the table is shown, and the betting decision taken from it.
//
// A computer player decides only from a SeatView: every field is something the table shows this
// seat (its own cards, the announcements, the money, the buttons). The partner's hand, which the
// client's copy of the game holds before the showdown, and the seat's own reserve are never part of
// it, so a player cannot look at them even by mistake.
#pragma once

#include "game/rules/CardSlot.h"
#include "game/rules/Packet.h"

#include <array>
#include <cstdint>

namespace strategy {

// One announced betting action, as either player makes it.
enum class Action : std::uint8_t {
    None,  // nothing yet this round
    Raise, // "Поднимаю на N баксов !"
    Stand, // "Стою..." (and the second stand, "Оба стоим.")
    Call,  // "Равняю, ..."
    Pass,  // "Пас - забери деньги"
};

struct SeatView {
    // The seat's own five cards in the order the bottom row shows them (slot 0 leftmost). After
    // the own draw these are the new cards.
    HandCodes own{};
    // The partner's cards once the showdown has turned them up, in the top row's order; 0 for a
    // card still face down (always 0 while the seat is asked to bet or draw).
    HandCodes partnerShown{};

    // Match settings agreed at set-up.
    bool jokersOn = true; // "Выдавать по": the two jokers are in the deck
    int raiseLimit = 4;   // 2, 4 or 99 ("3 круга", "5 кругов", "Беспредел")

    // The bank on the side panel.
    std::int32_t bank = 0;

    // The raise this seat would pay by calling: the amount of the partner's last raise
    // ("Поднимаю на N баксов !"), 0 when the stand-or-call button reads "Стою".
    std::int32_t pending = 0;

    // Actions (raises and stands alike) taken in the current betting round by this seat, and the
    // partner's last one in it (None before its first).
    int ownActs = 0;
    Action partnerLast = Action::None;

    // The betting round: false before the draw, true after both have drawn.
    bool afterDraw = false;
    // How many cards the partner exchanged ("Я выкинул N Карт(ы)"); -1 while not yet announced in
    // this deal (the server, which draws first, is asked before the client's draw).
    int partnerDrew = -1;
    // How many cards this seat exchanged in this deal; -1 before its draw.
    int ownDrew = -1;
    // This seat opened the deal (and opens the second round).
    bool ownStarts = false;
    // This seat is the server: it deals and draws first.
    bool isServer = false;

    // The buttons offered right now when the seat is asked to bet: raise ("Поднять>>"), the
    // stand-or-call button (Button6, "Стою" when pending is 0, "Равняю" otherwise) and pass ("Пас").
    bool canRaise = false;
    bool canStandOrCall = false;
    bool canPass = false;
};

// A betting decision. Raise by raiseSteps * 5 (1..5, the stake group's items "5" to "25"); Stand
// presses "Стою", Call presses "Равняю", Pass presses "Пас".
struct Bet {
    Action action = Action::Stand;
    int raiseSteps = 0;

    static constexpr Bet raise(int steps) { return Bet{Action::Raise, steps}; }
    static constexpr Bet stand() { return Bet{Action::Stand, 0}; }
    static constexpr Bet call() { return Bet{Action::Call, 0}; }
    static constexpr Bet pass() { return Bet{Action::Pass, 0}; }

    // The game's action code for this decision: 1..5 a raise, 6 stand, 7 pass, 22 call.
    constexpr int actionCode() const {
        switch (action) {
        case Action::Raise:
            return raiseSteps;
        case Action::Stand:
            return acStand;
        case Action::Pass:
            return acPass;
        case Action::Call:
            return acCall;
        case Action::None:
            break;
        }
        return 0;
    }
    friend constexpr bool operator==(const Bet&, const Bet&) = default;
};

// True when the bet is one the offered buttons allow: a raise of 1..5 steps with the raise button,
// a stand with the button on its stand face (nothing pending), a call with it on its call face, a
// pass with the pass button.
constexpr bool isLegal(const SeatView& view, const Bet& bet) {
    switch (bet.action) {
    case Action::Raise:
        return view.canRaise && bet.raiseSteps >= acRaise && bet.raiseSteps <= acRaiseLast;
    case Action::Stand:
        return view.canStandOrCall && view.pending == 0;
    case Action::Call:
        return view.canStandOrCall && view.pending > 0;
    case Action::Pass:
        return view.canPass;
    case Action::None:
        break;
    }
    return false;
}

// Slots to exchange in the draw: bit i set replaces slot i (by reserve card i).
using DrawMask = std::uint8_t;

constexpr bool replaces(DrawMask mask, int slot) {
    return (mask >> slot) & 1U;
}
constexpr int exchangeCount(DrawMask mask) {
    int count = 0;
    for (int slot = 0; slot < 5; ++slot)
        count += replaces(mask, slot) ? 1 : 0;
    return count;
}

} // namespace strategy
