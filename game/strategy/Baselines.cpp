/*
 * Keeps baseline bets to the buttons on offer: the calling player puts its fixed choice through
 * legalize, while the random one counts the offered buttons and picks among them directly.
 */
#include "game/strategy/Baselines.h"

namespace strategy {

Bet legalize(const SeatView& view, Bet wanted) {
    if (isLegal(view, wanted)) return wanted;
    if (wanted.action == Action::Raise && view.canRaise)
        return Bet::raise(wanted.raiseSteps < acRaise ? acRaise : acRaiseLast);
    // Stand and call share one flag, so pending decides which it is; a refused pass also lands
    // here before a raise is tried.
    if (view.canStandOrCall) return view.pending > 0 ? Bet::call() : Bet::stand();
    if (view.canPass) return Bet::pass();
    if (view.canRaise) return Bet::raise(1);
    return wanted; // nothing is offered: there is no legal bet to give
}

Bet RandomPlayer::bet(const SeatView& view) {
    // Each button has the same chance; the raise's size is chosen after the button.
    const std::uint32_t buttons =
        (view.canRaise ? 1U : 0U) + (view.canStandOrCall ? 1U : 0U) + (view.canPass ? 1U : 0U);
    if (buttons == 0) return Bet::stand();
    std::uint32_t button = random_.below(buttons);
    if (view.canRaise) {
        if (button == 0) return Bet::raise(1 + static_cast<int>(random_.below(5)));
        // With the raise ruled out, 0 now means stand or call: when all three are offered, a roll
        // of 2 becomes 1 and falls through to the pass.
        --button;
    }
    if (view.canStandOrCall) {
        if (button == 0) return view.pending > 0 ? Bet::call() : Bet::stand();
    }
    return Bet::pass();
}

DrawMask RandomPlayer::draw(const SeatView&) {
    return static_cast<DrawMask>(random_.below(32));
}

Bet AlwaysCallPlayer::bet(const SeatView& view) {
    return legalize(view, view.pending > 0 ? Bet::call() : Bet::stand());
}

DrawMask AlwaysCallPlayer::draw(const SeatView&) {
    return 0;
}

} // namespace strategy
