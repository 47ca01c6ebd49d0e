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
