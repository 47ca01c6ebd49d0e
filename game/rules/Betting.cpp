#include "game/rules/Betting.h"

#include "game/rules/Money.h"
#include "game/rules/Stakes.h"

namespace {

bool IsRaise(std::uint8_t code) {
    return code >= acRaise && code <= acRaiseLast;
}

// The action a code stands for: a press (acCall is the press of a call) or the code a record carries.
std::optional<std::uint8_t> PressOf(std::uint8_t code, bool received) {
    if (IsRaise(code) || code == acStand || code == acPass) return code;
    if (!received) return code == acCall ? std::optional<std::uint8_t>(acCall) : std::nullopt;
    switch (code) {
    case acBothStandEnd:
    case acBothStandShow:
        return acStand;
    case acCallShow:
    case acCallDraw:
        return acCall;
    default:
        return std::nullopt;
    }
}

} // namespace

Settlement SettleAction(const BettingRound& round, Seat seat, std::uint8_t code,
                        std::optional<std::int32_t> amount) {
    Settlement settled;
    const std::optional<std::uint8_t> press = PressOf(code, amount.has_value());
    if (!press) return settled;
    BettingRound after = round;
    const Seat other = OtherSeat(seat);
    after.acts(seat) += 1;
    const int roundTotal = after.serverActs + after.clientActs;

    if (IsRaise(*press)) {
        // A raise that answers a raise needs both counts, this one not yet counted, below the limit.
        const bool underLimit = round.serverActs < round.raiseLimit && round.clientActs < round.raiseLimit;
        if (round.lastBet != 0 && !underLimit) return settled;
        const std::int32_t raise = *press * RaiseStep;
        const std::int64_t payment = static_cast<std::int64_t>(round.lastBet) + raise;
        AddMoney(after.bank, payment);
        SubtractMoney(after.money(seat), payment);
        after.lastBet = raise;
        settled.sent = *press;
        settled.value = raise;
        settled.next = AfterAction::OtherActs;
    } else if (*press == acStand) {
        if (round.lastBet != 0) return settled;
        if (roundTotal < 2) {
            settled.sent = acStand;
            settled.next = AfterAction::OtherActs;
        } else {
            // The second stand in a row closes the round.
            settled.sent = round.afterDraw ? acBothStandShow : acBothStandEnd;
            settled.next = round.afterDraw ? AfterAction::Showdown : AfterAction::DealOver;
        }
    } else if (*press == acPass) {
        after.lastBet = 0;
        AddMoney(after.money(other), round.bank);
        after.bank = 0;
        settled.sent = acPass;
        settled.next = AfterAction::DealOver;
    } else {
        if (round.lastBet == 0) return settled;
        AddMoney(after.bank, round.lastBet);
        SubtractMoney(after.money(seat), round.lastBet);
        settled.sent = round.afterDraw ? acCallShow : acCallDraw;
        settled.value = round.lastBet;
        settled.next = round.afterDraw ? AfterAction::Showdown : AfterAction::Draw;
    }
    if (amount) {
        // The record must be what the partner's copy sends for this action, amount and all.
        if (settled.sent != code) return Settlement{};
        const bool hasAmount = IsRaise(code) || code == acCallShow || code == acCallDraw;
        if (hasAmount && *amount != settled.value) return Settlement{};
    }
    settled.allowed = true;
    settled.after = after;
    return settled;
}
