#include "game/strategy/PartnerModel.h"

#include <algorithm>

namespace strategy {

namespace {
constexpr double PriorWeight = 4;
// A typical player raises with about the top half after the draw, more loosely before it.
constexpr double PriorRaisedShare[2] = {0.70, 0.78};
constexpr double PriorBluffs[2] = {0.2, 0.12};
constexpr double WeakShare = 0.4; // a raise with a hand below this share counts as a bluff
} // namespace

void PartnerModel::answeredRaise(int round, bool passed) {
    ++raisesAnswered_[round];
    if (passed) ++folds_[round];
}

void PartnerModel::showedAfterRaise(int round, double share) {
    ++raises_[round];
    raisedShares_[round] += share;
    if (share < WeakShare) ++weakRaises_[round];
}

void PartnerModel::showedAfterCall(double share) {
    ++calls_;
    calledShares_ += share;
}

void PartnerModel::drew(bool stoodPat) {
    ++draws_;
    if (stoodPat) ++pats_;
}

void PartnerModel::acted(int round, bool raised) {
    ++actions_[round];
    if (raised) ++actionRaises_[round];
}

void PartnerModel::showedPat(bool made) {
    ++patsShown_;
    if (!made) ++weakPatsShown_;
}

double PartnerModel::patBluffShare(double typicalPat) const {
    // Ten typical draws and four typical pat showdowns of weight before any are seen.
    constexpr double DrawsPrior = 10, ShownPrior = 4, TypicalPatBluff = 0.1;
    const double patRate = (pats_ + typicalPat * DrawsPrior) / (draws_ + DrawsPrior);
    const double byRate = 1 - typicalPat * (1 - TypicalPatBluff) / patRate;
    const double byShown = (weakPatsShown_ + TypicalPatBluff * ShownPrior) / (patsShown_ + ShownPrior);
    return std::clamp(std::max(byRate, byShown), TypicalPatBluff, 0.95);
}

double PartnerModel::raiseThreshold(int round) const {
    // Raising hands spread evenly above the threshold average halfway between it and the top.
    const double mean =
        (raisedShares_[round] + PriorRaisedShare[round] * PriorWeight) / (raises_[round] + PriorWeight);
    return std::clamp(2 * mean - 1, 0.1, 0.9);
}

double PartnerModel::bluffWeight(int round) const {
    return std::clamp(
        (weakRaises_[round] + PriorBluffs[round] * PriorWeight) / (raises_[round] + PriorWeight), 0.02, 0.6);
}

} // namespace strategy
