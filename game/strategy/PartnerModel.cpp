#include "game/strategy/PartnerModel.h"

#include <algorithm>

namespace strategy {

namespace {
constexpr double PriorWeight = 4;
constexpr double PriorRaisedShare = 0.78; // a typical player raises with about the top half
constexpr double PriorBluffs = 0.12;
constexpr double WeakShare = 0.4; // a raise with a hand below this share counts as a bluff
} // namespace

void PartnerModel::answeredRaise(int round, bool passed) {
    ++raisesAnswered_[round];
    if (passed) ++folds_[round];
}

void PartnerModel::showedAfterRaise(double share) {
    ++raises_;
    raisedShares_ += share;
    if (share < WeakShare) ++weakRaises_;
}

void PartnerModel::showedAfterCall(double share) {
    ++calls_;
    calledShares_ += share;
}

double PartnerModel::raiseThreshold() const {
    // Raising hands spread evenly above the threshold average halfway between it and the top.
    const double mean = (raisedShares_ + PriorRaisedShare * PriorWeight) / (raises_ + PriorWeight);
    return std::clamp(2 * mean - 1, 0.1, 0.9);
}

double PartnerModel::bluffWeight() const {
    return std::clamp((weakRaises_ + PriorBluffs * PriorWeight) / (raises_ + PriorWeight), 0.02, 0.6);
}

} // namespace strategy
