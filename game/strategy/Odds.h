// Chances at the draw: the strength a partner's hand reaches after its draw, and the chance of
// winning of every way this seat can draw.
#pragma once

#include "game/strategy/Cards.h"
#include "game/strategy/Random.h"
#include "game/strategy/SeatView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace strategy {

// The strengths a hand may end with, as sorted keys with their share of the whole.
class StrengthTable {
public:
    StrengthTable() = default;
    explicit StrengthTable(std::vector<std::uint32_t> keys);

    // The chance that a hand of this key beats one drawn from the table, a tie counting half.
    double winShare(std::uint32_t key) const;
    std::size_t size() const { return total_; }

private:
    std::vector<std::uint32_t> keys_;  // distinct keys, ascending
    std::vector<std::uint32_t> below_; // by index into keys_: how many keys are smaller
    std::vector<std::uint32_t> equal_; // by index into keys_: how many keys are equal
    std::size_t total_ = 0;
};

// Where a typical partner ends up after its draw, by the number of cards it exchanged (0..5), and
// over all draws together; from a fixed-seed simulation of deals drawn by the plain rules below.
struct PartnerTables {
    std::array<StrengthTable, 6> byDrawn;
    StrengthTable any;
    // The hands as dealt, before any draw: what a partner holds who stands pat whatever it has.
    StrengthTable dealt;
    std::array<double, 6> drawnShare{}; // how often a typical partner exchanges 0..5 cards
    // The share of final hands of each category and better (index: categoryOf), over all draws.
    std::array<double, CategoryCount> categoryTail{};
};
const PartnerTables& partnerTables(bool jokersOn);

// What a partner's raises say about its hand: it raises with the hands above the share threshold
// of its table and, as a bluff, with any hand at weight bluff. The chance of winning against such a
// partner follows from the plain chance (share) against its whole table.
struct RaiseRange {
    double threshold = 0; // 0: no raise seen, the whole table
    double bluff = 1;

    double winChance(double share) const {
        if (threshold <= 0) return share;
        const double above = share > threshold ? share - threshold : 0;
        return (bluff * share + (1 - bluff) * above) / (bluff + (1 - bluff) * (1 - threshold));
    }
};

// The plain rules of drawing: keep jokers, pairs, threes and better; a pat hand stands; draw one
// to four cards of a flush or an open-ended straight; otherwise keep the jokers and a high card.
DrawMask plainDraw(const Codes& own);

// The chance of winning, against a partner's final hand drawn from the table, of every draw: index
// = the mask of slots exchanged. Draws of up to three cards are counted exactly over every set of
// unseen cards; four and five are sampled (samples sets each). A draw that throws away a joker is
// never better than keeping it and is given -1.
std::array<double, 32> drawChances(const Codes& own, bool jokersOn, const StrengthTable& partner,
                                   const RaiseRange& range, Random& random, int samples);

// The same with the chance of winning of each final hand given by its key; with exchanging >= 0
// only the draws of that many cards are counted (the others are given -1).
using ShareOfKey = std::function<double(std::uint32_t key)>;
std::array<double, 32> drawChances(const Codes& own, bool jokersOn, const ShareOfKey& share, Random& random,
                                   int samples, int exchanging = -1);

// The best entry of drawChances (the fewest cards exchanged among equals).
struct BestDraw {
    DrawMask mask = 0;
    double chance = 0;
};
BestDraw bestDraw(const std::array<double, 32>& chances);

} // namespace strategy
