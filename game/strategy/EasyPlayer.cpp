#include "game/strategy/EasyPlayer.h"

#include "game/strategy/Baselines.h"
#include "game/strategy/Cards.h"
#include "game/strategy/Odds.h"

#include <algorithm>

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

// A newcomer's habits: it likes to see what comes, so it calls a great deal, raises only what looks
// very good and hardly ever bluffs; it gives up only a hand that looks like nothing.
Bet EasyPlayer::bet(const SeatView& view) {
    const double tail = tailShare(view);
    // Noise: now and then the hand looks a tier better or worse than it is.
    const double noise = random_.unit();
    const double looks = noise < 0.1 ? tail * 0.5 : noise > 0.9 ? std::min(1.0, tail * 2) : tail;
    const int step = 1 + static_cast<int>(random_.below(2));
    Bet wanted;
    if (view.pending == 0) {
        // The top tenth raises a little; a rare raise on anything.
        wanted = looks <= 0.10 || random_.chance(0.03) ? Bet::raise(step) : Bet::stand();
    } else if (looks <= 0.12 && view.ownActs < 2) {
        wanted = Bet::raise(step + 1);
    } else if (!view.afterDraw) {
        // Before the draw anything may still come: it calls with all but the plainest nothing.
        wanted = looks < 1.0 || random_.chance(0.6) ? Bet::call() : Bet::pass();
    } else {
        // After it, a pair or better calls whatever comes; nothing gives up, now and then not.
        wanted = looks <= 0.85 || random_.chance(0.15) ? Bet::call() : Bet::pass();
    }
    return legalize(view, wanted);
}

DrawMask EasyPlayer::draw(const SeatView& view) {
    DrawMask mask = plainDraw(view.own);
    // Now and then it keeps a high card it should have thrown, as newcomers do.
    if (exchangeCount(mask) >= 2 && random_.chance(0.15)) {
        int kept = -1;
        for (int slot = 0; slot < 5; ++slot)
            if (replaces(mask, slot) && (kept < 0 || RankOf(view.own[slot]) > RankOf(view.own[kept])))
                kept = slot;
        mask = static_cast<DrawMask>(mask & ~(1U << kept));
    }
    return mask;
}

} // namespace strategy
