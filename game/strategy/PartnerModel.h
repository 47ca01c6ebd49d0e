// What a player learns of its partner over a match: how often it gives up to a raise, how strong
// its hands turn out when it raises (before or after the draw), and how weak they may be when it
// calls. Estimates
// start from a typical player's habits and move with what the table shows.
#pragma once

#include <cstdint>

namespace strategy {

class PartnerModel {
public:
    // The partner answered one of this seat's raises, before the draw (round 0) or after it (1).
    void answeredRaise(int round, bool passed);
    // A showdown showed the partner's final hand, whose share (the part of a typical partner's hands
    // with the same draw that it beats) is given; it had raised in the round, or called a raise
    // after the draw.
    void showedAfterRaise(int round, double share);
    void showedAfterCall(double share);
    // The partner's draw was announced (it exchanged no card: stood pat), and a showdown showed
    // a hand it had stood pat with, made (a straight or better) or not.
    void drew(bool stoodPat);
    // The partner acted in the round with the raise button offered; raised or not.
    void acted(int round, bool raised);
    void showedPat(bool made);

    // How often the partner passes when this seat raises in the round.
    int raisesAnswered(int round) const { return raisesAnswered_[round]; }
    double foldToRaise(int round) const { return (folds_[round] + 1.4) / (raisesAnswered_[round] + 4.0); }
    // How often the partner raises when it may, and how many such actions were seen.
    int actionsSeen(int round) const { return actions_[round]; }
    double raiseRate(int round) const { return (actionRaises_[round] + 0.3 * 4) / (actions_[round] + 4.0); }
    // The share above which the partner's raises come, and how many of them are bluffs, as a
    // raise range (see RaiseRange).
    double raiseThreshold(int round) const;
    double bluffWeight(int round) const;
    // The average share of the hands the partner calls a raise with.
    double callShare() const { return (calledShares_ + 0.6 * 3) / (calls_ + 3.0); }
    // The part of the partner's pat hands that are not made hands, given how often a typical
    // partner stands pat (typicalPat): a partner that stands pat more often than the made hands
    // come cannot hold one every time, and the pat hands shown down say so directly.
    double patBluffShare(double typicalPat) const;

private:
    int raisesAnswered_[2] = {0, 0};
    int folds_[2] = {0, 0};
    int raises_[2] = {0, 0};
    double raisedShares_[2] = {0, 0};
    int weakRaises_[2] = {0, 0};
    int calls_ = 0;
    double calledShares_ = 0;
    int actions_[2] = {0, 0};
    int actionRaises_[2] = {0, 0};
    int draws_ = 0;
    int pats_ = 0;
    int patsShown_ = 0;
    int weakPatsShown_ = 0;
};

} // namespace strategy
