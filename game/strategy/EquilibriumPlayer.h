// "Мастер": plays the solved equilibrium of the abstract game (Abstraction.h) from the shipped
// tables, following each deal's betting through the solved game's tree, and leans from it only a
// bounded step towards what its partner's observed habits invite.
#pragma once

#include "game/strategy/Abstraction.h"
#include "game/strategy/PartnerModel.h"
#include "game/strategy/Player.h"
#include "game/strategy/Random.h"

#include <memory>

namespace strategy {

// How far what is seen of the partner (PartnerModel) says it gives up too often (> 0) or too rarely
// (< 0) to a raise, and raises too often (> 0), in the round; each from -1 to 1, near 0 until
// enough is seen.
double overFolding(const PartnerModel& model, int round);
double overRaising(const PartnerModel& model, int round);

// The lean from the equilibrium at one decision of a betting round (round 0 or 1, the seat's bucket),
// given the partner's over-folding (-1..1) and over-raising (0..1): stands become raises with weak
// hands against a partner that gives up too often, raises become stands against one that hardly
// ever does, passes become calls against one that raises too often; never more than MostLean of a
// move's probability. chance holds the node's moves' probabilities and is changed in place.
inline constexpr double MostLean = 0.15;
void lean(const abstraction::RoundNode& node, int round, int bucket, double folding, double raising,
          double* chance);

class EquilibriumPlayer : public Player {
public:
    // Falls back on `fallback` for a setting without shipped tables.
    EquilibriumPlayer(std::uint64_t seed, std::unique_ptr<Player> fallback);

    void dealStarted(const SeatView& view) override;
    Bet bet(const SeatView& view) override;
    DrawMask draw(const SeatView& view) override;
    void partnerActed(const SeatView& view, const PartnerAction& action) override;
    void partnerDrew(const SeatView& view) override;
    void dealEnded(const DealEnd& end) override;

private:
    bool playsTables(const SeatView& view) const;
    void follow(abstraction::Move move);
    Bet choose(const SeatView& view);
    DrawMask countedDraw(const SeatView& view, DrawMask plain);

    Random random_;
    std::unique_ptr<Player> fallback_;
    PartnerModel model_;

    // This deal, in the solved game.
    const abstraction::Tables* tables_ = nullptr;
    std::unique_ptr<abstraction::Layout> layout_;
    int layoutLimit_ = 0;
    int role_ = 0;  // 0 this seat moves first in the deal, 1 the other
    int round_ = 0; // 0 before the draw, 1 after
    int node_ = 0;  // where the round stands in the tree
    int lastOwnNode_ = -1;
    bool offTree_ = false; // more raises than the tree holds: answered by calling or passing
    int call_ = -1;        // how the first round ended
    int preBucket_ = 0;
    bool serverFirst_ = false;
    bool ownRaisedLast_ = false;
};

} // namespace strategy
