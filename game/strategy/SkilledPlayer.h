// "Игрок" and "Мастер": the draw chosen by its chance of winning, counted over the unseen cards,
// and bets from that chance against the hands the partner is likely to hold.
//
// The stronger level plays the same judgement with mixed choices at balanced frequencies (bluffs,
// slow play, standing pat on nothing at times) and reads its partner's habits over the match.
#pragma once

#include "game/strategy/Odds.h"
#include "game/strategy/PartnerModel.h"
#include "game/strategy/Player.h"
#include "game/strategy/Random.h"

#include <array>

namespace strategy {

class SkilledPlayer : public Player {
public:
    SkilledPlayer(std::uint64_t seed, bool mixed) : random_(seed), mixed_(mixed) {}

    void dealStarted(const SeatView& view) override;
    Bet bet(const SeatView& view) override;
    DrawMask draw(const SeatView& view) override;
    void partnerActed(const SeatView& view, const PartnerAction& action) override;
    void partnerDrew(const SeatView& view) override;
    void dealEnded(const DealEnd& end) override;

    const PartnerModel& partnerModel() const { return model_; }

private:
    // The chance of winning against the partner's likely hands as the table now stands.
    double winChance(const SeatView& view);
    RaiseRange partnerRange(const SeatView& view) const;
    // The share of the partner's likely final hands that a hand of this key beats, by the number of
    // cards the partner exchanged (-1: not announced yet).
    double partnerShare(bool jokersOn, int partnerDrew, std::uint32_t key) const;
    void startDeal(const SeatView& view);
    Bet open(const SeatView& view, double chance);
    Bet answer(const SeatView& view, double chance);
    int raiseSize(double chance);

    Random random_;
    bool mixed_;
    PartnerModel model_;

    // This deal.
    Codes dealt_{};
    bool dealKnown_ = false;
    bool haveChances_ = false;
    std::array<double, 32> chances_{};
    int partnerRaises_[2] = {0, 0};          // before and after the draw
    bool ownRaisedLast_ = false;             // this seat's last action in the round was a raise
    bool partnerRaised_[2] = {false, false}; // before and after the draw
    bool partnerCalledAfterDraw_ = false;
    bool bluffing_ = false; // stood pat on nothing, to raise after the draw
    bool slowPlaying_ = false;
};

} // namespace strategy
