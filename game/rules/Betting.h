// The rule of the betting rounds: which actions a seat may take, what each costs, what goes out on
// the wire for it and what follows. Both copies settle every action with it, their own and the
// partner's, so the two mirrors of the money cannot part while both keep to it.
#pragma once

#include "game/rules/Packet.h"

#include <cstdint>
#include <optional>

enum class Seat : std::uint8_t { Server, Client };

constexpr Seat OtherSeat(Seat seat) {
    return seat == Seat::Server ? Seat::Client : Seat::Server;
}

// The money and the counters of the betting round, as both copies hold them.
struct BettingRound {
    std::int32_t serverMoney = 0;
    std::int32_t clientMoney = 0;
    std::int32_t bank = 0;
    std::int32_t lastBet = 0; // the raise the seat to act still has to match, 0 when none is pending
    std::uint8_t serverActs = 0;
    std::uint8_t clientActs = 0;
    bool afterDraw = false; // the second betting round
    std::uint8_t raiseLimit = 0;

    std::int32_t& money(Seat seat) { return seat == Seat::Server ? serverMoney : clientMoney; }
    std::uint8_t& acts(Seat seat) { return seat == Seat::Server ? serverActs : clientActs; }
    bool operator==(const BettingRound&) const = default;
};

// What an action leads to.
enum class AfterAction : std::uint8_t {
    OtherActs, // a raise or the round's first stand: the other seat's turn
    Draw,      // a call before the draw
    Showdown,  // a call or a second stand after the draw
    DealOver,  // a pass, or a second stand before the draw
};

struct Settlement {
    bool allowed = false;
    std::uint8_t sent = 0;  // the ActionCode that goes out on the wire
    std::int32_t value = 0; // the record's Value: the new LastBet of a raise, the amount of a call
    BettingRound after;     // the round once the action is settled
    AfterAction next = AfterAction::OtherActs;
};

// Settles an action of the seat whose turn it is. Without an amount, code is what this side's player
// pressed: a raise acRaise..acRaiseLast, acStand, acPass or acCall. With one, code and amount are what
// the partner's record says (codes 1..11): the record is allowed only when it is exactly what the
// partner's copy sends for an action the rules let it take now, its amount included. A stand needs
// nothing pending, a call a pending raise; a raise that answers a raise needs both seats' action
// counts below the raise limit. Nothing checks that a seat can afford an action.
Settlement SettleAction(const BettingRound& round, Seat seat, std::uint8_t code,
                        std::optional<std::int32_t> amount = std::nullopt);
