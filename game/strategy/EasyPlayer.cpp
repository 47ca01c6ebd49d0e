#include "game/strategy/EasyPlayer.h"

#include "game/strategy/Baselines.h"
#include "game/strategy/Cards.h"
#include "game/strategy/Odds.h"

namespace strategy {

namespace {

// How good the hand looks: the share of hands at least as good by category, among dealt hands
// before the draw and among hands after a typical draw after it. Both come from this deck.
double tailShare(const SeatView& view) {
    const int category = categoryOf(strengthOf(view.own).value);
    if (!view.afterDraw) return dealtTail(view.jokersOn, category);
    return partnerTables(view.jokersOn).categoryTail[category];
}

} // namespace

Bet EasyPlayer::bet(const SeatView& view) {
    const double tail = tailShare(view);
    // Noise: now and then the hand looks a tier better or worse than it is.
    const double noise = random_.unit();
    const double looks = noise < 0.1 ? tail * 0.5 : noise > 0.9 ? tail * 2 : tail;
    const int step = 1 + static_cast<int>(random_.below(2));
    Bet wanted;
    if (looks <= 0.10) // the top tenth: raise, and again
        wanted = Bet::raise(step + 2);
    else if (looks <= 0.30) // good: raise a little when nothing is pending, call up to 20
        wanted = view.pending == 0 ? Bet::raise(step) : view.pending <= 20 ? Bet::call() : Bet::pass();
    else if (looks <= 0.65) // fair: stand, call up to 10
        wanted = view.pending == 0 ? Bet::stand() : view.pending <= 10 ? Bet::call() : Bet::pass();
    else // weak: stand, give up to a raise
        wanted = view.pending == 0 ? Bet::stand() : Bet::pass();
    return legalize(view, wanted);
}

DrawMask EasyPlayer::draw(const SeatView& view) {
    return plainDraw(view.own);
}

} // namespace strategy
