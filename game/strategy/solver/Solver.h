// Counterfactual regret minimisation (CFR+, every decision of the abstract game visited at every
// iteration, a whole bucket range at a time) of the solved game of Abstraction.h, and the best
// response that measures how far a strategy is from the equilibrium.
#pragma once

#include "game/strategy/Abstraction.h"

#include <array>
#include <cstdint>
#include <vector>

namespace strategy::solver {

using namespace strategy::abstraction;

// The deck as the solved game sees it: the bucket boundaries, how often each bucket is dealt, and
// where each bucket ends after the plain draw (choice 0) and after standing pat (choice 1).
struct AbstractDeck {
    bool jokersOn = true;
    Boundaries bounds;
    std::array<double, PreBuckets> prior{};
    std::array<std::array<std::array<double, PostBuckets>, 2>, PreBuckets> transition{};
};
// From `hands` dealt hands of a fixed-seed shuffle, each drawn once by the plain rules.
AbstractDeck sampleDeck(bool jokersOn, int hands, std::uint64_t seed);

// The chances as "Мастер" plays them when it leans towards a partner's habits at every decision
// (see lean in EquilibriumPlayer.h): over-folding -1..1, over-raising 0..1.
std::vector<double> leanedChances(int raiseLimit, const std::vector<std::uint8_t>& chances, double folding,
                                  double raising);

class Solver {
public:
    Solver(const AbstractDeck& deck, int raiseLimit);

    // One iteration: each of the two players' regrets updated in turn.
    void iterate();
    int iterations() const { return iterations_; }
    // The average strategy so far, in 1/255ths, laid out by Layout.
    std::vector<std::uint8_t> averageChances() const;
    // What a best response to the chances gains, in dollars a deal over both seats (the first
    // mover's and the other's, each half the deals).
    double exploitability(const std::vector<std::uint8_t>& chances) const;
    // The same of the average strategy before it is rounded (unnormalised weights).
    std::vector<double> averageStrategy() const;
    double exploitability(const std::vector<double>& weights) const;

private:
    using Range = std::array<double, PreBuckets>; // post-draw ranges use the first PostBuckets
    struct Walk;

    AbstractDeck deck_;
    int raiseLimit_;
    Layout layout_;
    std::vector<double> regrets_, sums_;
    int iterations_ = 0;
};

} // namespace strategy::solver
