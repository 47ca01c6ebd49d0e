#include "game/strategy/SkilledPlayer.h"

#include "game/rules/Stakes.h"
#include "game/strategy/Baselines.h"

#include <algorithm>
#include <cmath>

namespace strategy {

namespace {

constexpr int SampledDraws = 3000; // per way of exchanging four or five cards
// A bluff pays when the bank it wins by the partner's passing outweighs the raises lost when it
// answers; the margin covers the times it raises back.
constexpr double BluffPayback = 1.3;
constexpr int MostRaises = 3; // in one round, unless the hand can hardly lose

// Thresholds on the chance of winning. Before the draw the chance is that of the best draw against
// a typical partner's final hand; after it, against the hands a partner ends with after exchanging
// as many cards as this one did.
struct Thresholds {
    double open;       // raise when nothing is pending
    double afterStand; // raise after the partner stood
    double reraise;    // raise again over a raise
    double callMargin; // above the pot's odds
};
constexpr Thresholds BeforeDraw{0.62, 0.56, 0.74, 0.0};
constexpr Thresholds AfterDraw{0.70, 0.62, 0.84, 0.03};

// What a typical partner's raises mean before any are seen of this one.
constexpr double TypicalRaiseThreshold[2] = {0.40, 0.50};
constexpr double TypicalBluff[2] = {0.20, 0.15};

} // namespace

double SkilledPlayer::partnerShare(bool jokersOn, int partnerDrew, std::uint32_t key) const {
    const PartnerTables& tables = partnerTables(jokersOn);
    if (partnerDrew < 0 || partnerDrew > 5) return tables.any.winShare(key);
    if (partnerDrew > 0) return tables.byDrawn[partnerDrew].winShare(key);
    // A pat hand is a made hand or, as often as this partner's habits say, whatever it was dealt.
    const double unmade = model_.patBluffShare(tables.drawnShare[0]);
    return (1 - unmade) * tables.byDrawn[0].winShare(key) + unmade * tables.dealt.winShare(key);
}

void SkilledPlayer::startDeal(const SeatView& view) {
    dealt_ = view.own;
    dealKnown_ = true;
    haveChances_ = false;
    partnerRaises_[0] = partnerRaises_[1] = 0;
    ownRaisedLast_ = false;
    partnerRaised_[0] = partnerRaised_[1] = partnerCalledAfterDraw_ = false;
    bluffing_ = slowPlaying_ = false;
}

void SkilledPlayer::dealStarted(const SeatView& view) {
    startDeal(view);
}

RaiseRange SkilledPlayer::partnerRange(const SeatView& view) const {
    const int round = view.afterDraw ? 1 : 0;
    // Raises before the draw say less once the partner has drawn; count them half.
    const double raises = partnerRaises_[round] + (round == 1 ? 0.5 * partnerRaises_[0] : 0.0);
    if (raises <= 0) return RaiseRange{};
    double threshold = TypicalRaiseThreshold[round];
    double bluff = TypicalBluff[round];
    if (mixed_) {
        threshold = model_.raiseThreshold(round);
        const double weak = model_.bluffWeight(round);
        bluff = std::clamp(weak * (1 - threshold) / (threshold * (1 - weak)), 0.02, 0.6);
    }
    // Every further raise narrows the range towards the top.
    threshold = 1 - (1 - threshold) * std::pow(0.6, raises - 1);
    return RaiseRange{threshold, bluff};
}

double SkilledPlayer::winChance(const SeatView& view) {
    if (!dealKnown_ || (!view.afterDraw && view.own != dealt_)) startDeal(view);
    const RaiseRange range = partnerRange(view);
    if (view.afterDraw)
        return range.winChance(partnerShare(view.jokersOn, view.partnerDrew, strengthOf(view.own).key));
    if (!haveChances_) {
        chances_ = drawChances(view.own, view.jokersOn, partnerTables(view.jokersOn).any, RaiseRange{},
                               random_, SampledDraws);
        haveChances_ = true;
    }
    return range.winChance(bestDraw(chances_).chance);
}

int SkilledPlayer::raiseSize(double chance) {
    int steps = 1 + static_cast<int>((chance - 0.6) / 0.09);
    // The mixed level hides its hand's strength behind the size: any size at times.
    if (mixed_) steps += static_cast<int>(random_.below(3)) - 1;
    return std::clamp(steps, 1, 5);
}

Bet SkilledPlayer::open(const SeatView& view, double chance) {
    const Thresholds& limits = view.afterDraw ? AfterDraw : BeforeDraw;
    const bool partnerStood = view.partnerLast == Action::Stand;
    double threshold = partnerStood ? limits.afterStand : limits.open;
    if (mixed_ && view.afterDraw) {
        // A partner that calls with weak hands is raised for value with less.
        threshold -= std::clamp(0.6 - model_.callShare(), -0.05, 0.1) * 0.5;
        // One that hardly ever passes pays off every raise: raise for value with less.
        if (model_.foldToRaise(1) < 0.15) threshold -= 0.06;
        if (bluffing_) return Bet::raise(raiseSize(0.75 + 0.2 * random_.unit()));
    }
    if (chance >= threshold) {
        // Slow play: the best hands stand now and then when the partner may raise into them.
        if (mixed_ && !partnerStood && chance > 0.9 && random_.chance(0.25)) {
            slowPlaying_ = true;
            return Bet::stand();
        }
        return Bet::raise(raiseSize(chance));
    }
    if (mixed_) {
        // Bluffs with the weakest hands, about as often as a balanced raiser's: a raise s into a
        // bank P is a bluff s / (P + 2s) of the time, more against a partner that gives up often,
        // and whenever its giving up pays for the raises it calls.
        const int round = view.afterDraw ? 1 : 0;
        const int steps = raiseSize(0.6 + 0.3 * random_.unit());
        const double raise = steps * double{RaiseStep};
        const double balanced = raise / (view.bank + 2 * raise);
        const double valueShare = 1 - threshold, bluffShare = view.afterDraw ? 0.3 : 0.25;
        const double folds = model_.foldToRaise(round);
        double frequency =
            std::clamp(balanced / (1 - balanced) * valueShare / bluffShare * folds / 0.35, 0.0, 0.6);
        if (model_.raisesAnswered(round) >= 12 && folds * view.bank > (1 - folds) * raise * BluffPayback)
            frequency = 0.7;
        const double weakLimit = view.afterDraw ? 0.3 : 0.45;
        if (chance < weakLimit && random_.chance(frequency)) return Bet::raise(steps);
    }
    return Bet::stand();
}

Bet SkilledPlayer::answer(const SeatView& view, double chance) {
    const Thresholds& limits = view.afterDraw ? AfterDraw : BeforeDraw;
    // Without a raise limit two strong hands could raise each other for ever: after a few raises
    // of its own this seat raises again only with a hand that can hardly lose.
    const bool mayRaise = view.ownActs < MostRaises || (view.ownActs < 2 * MostRaises && chance > 0.97);
    if (view.canRaise && mayRaise && (chance >= limits.reraise || (slowPlaying_ && chance > 0.85))) {
        slowPlaying_ = false;
        return Bet::raise(raiseSize(chance));
    }
    const double needed = static_cast<double>(view.pending) / (view.bank + view.pending);
    if (chance >= needed + limits.callMargin) return Bet::call();
    return Bet::pass();
}

Bet SkilledPlayer::bet(const SeatView& view) {
    const double chance = winChance(view);
    Bet wanted = view.pending > 0 ? answer(view, chance) : open(view, chance);
    if (bluffing_ && view.pending > 0) wanted = Bet::pass(); // a bluff raised back gives up
    const Bet chosen = legalize(view, wanted);
    ownRaisedLast_ = chosen.action == Action::Raise;
    return chosen;
}

DrawMask SkilledPlayer::draw(const SeatView& view) {
    if (!dealKnown_ || view.own != dealt_) startDeal(view);
    // The client draws knowing what the server exchanged: count against that draw's hands.
    std::array<double, 32> chances;
    if (view.partnerDrew >= 0 && view.partnerDrew <= 5) {
        const RaiseRange range = partnerRange(view);
        chances = drawChances(
            view.own, view.jokersOn,
            [&](std::uint32_t key) {
                return range.winChance(partnerShare(view.jokersOn, view.partnerDrew, key));
            },
            random_, SampledDraws);
    } else {
        if (!haveChances_)
            chances_ = drawChances(view.own, view.jokersOn, partnerTables(view.jokersOn).any, RaiseRange{},
                                   random_, SampledDraws);
        haveChances_ = true;
        chances = chances_;
    }
    const BestDraw best = bestDraw(chances);
    // Standing pat on nothing now and then, to raise after the draw as if the hand were made.
    if (mixed_ && best.chance < 0.3 && random_.chance(0.08 * model_.foldToRaise(1) / 0.35)) {
        bluffing_ = true;
        return 0;
    }
    return best.mask;
}

void SkilledPlayer::partnerActed(const SeatView& view, const PartnerAction& action) {
    if (ownRaisedLast_ && action.action != Action::None)
        model_.answeredRaise(view.afterDraw ? 1 : 0, action.action == Action::Pass);
    ownRaisedLast_ = false;
    if (action.action == Action::Raise) {
        ++partnerRaises_[view.afterDraw ? 1 : 0];
        partnerRaised_[view.afterDraw ? 1 : 0] = true;
    }
    if (action.action == Action::Call && view.afterDraw) partnerCalledAfterDraw_ = true;
}

void SkilledPlayer::partnerDrew(const SeatView& view) {
    if (view.partnerDrew >= 0) model_.drew(view.partnerDrew == 0);
}

void SkilledPlayer::dealEnded(const DealEnd& end) {
    const SeatView& view = end.view;
    if (end.outcome == DealOutcome::Showdown && view.partnerDrew >= 0 && view.partnerDrew <= 5 &&
        std::all_of(view.partnerShown.begin(), view.partnerShown.end(),
                    [](CardCode code) { return code != 0; })) {
        // After the draw its hand is measured among those of the same draw, as the bets then are;
        // a raise before the draw among all final hands, as the chance before the draw is.
        const PartnerTables& tables = partnerTables(view.jokersOn);
        const std::uint32_t key = strengthOf(view.partnerShown).key;
        const double share = partnerShare(view.jokersOn, view.partnerDrew, key);
        if (view.partnerDrew == 0) model_.showedPat(categoryOf(strengthOf(view.partnerShown).value) >= 4);
        if (partnerRaised_[0]) model_.showedAfterRaise(0, tables.any.winShare(key));
        if (partnerRaised_[1]) model_.showedAfterRaise(1, share);
        if (partnerCalledAfterDraw_) model_.showedAfterCall(share);
    }
    dealKnown_ = false;
}

} // namespace strategy
