#include "game/strategy/EquilibriumPlayer.h"

#include "game/strategy/Baselines.h"
#include "game/strategy/Odds.h"

#include <algorithm>

namespace strategy {

using namespace abstraction;

namespace {

// A move's share of 255 below which the tables' move is not played.
constexpr int RarestMove = 6;

// Before this much is seen the partner is taken to play like anyone else.
constexpr double Evidence = 30;

double confidence(int seen) {
    return std::min(1.0, seen / Evidence);
}

Move moveOf(const Bet& bet) {
    switch (bet.action) {
    case Action::Raise:
        return bet.raiseSteps <= 2 ? Move::RaiseSmall : Move::RaiseBig;
    case Action::Call:
        return Move::Call;
    case Action::Pass:
        return Move::Pass;
    case Action::Stand:
    case Action::None:
        break;
    }
    return Move::Stand;
}

Bet betOf(Move move) {
    switch (move) {
    case Move::Stand:
        return Bet::stand();
    case Move::Call:
        return Bet::call();
    case Move::Pass:
        return Bet::pass();
    case Move::RaiseSmall:
        return Bet::raise(RaiseSteps[0]);
    case Move::RaiseBig:
        return Bet::raise(RaiseSteps[1]);
    }
    return Bet::stand();
}

} // namespace

double overFolding(const PartnerModel& model, int round) {
    const double rate = model.foldToRaise(round);
    // Against a raise of the solved game's sizes a sound partner gives up some fifth to a third of
    // the time.
    const double excess = rate > 0.45 ? (rate - 0.45) / 0.35 : rate < 0.12 ? (rate - 0.12) / 0.09 : 0.0;
    return std::clamp(excess, -1.0, 1.0) * confidence(model.raisesAnswered(round));
}

double overRaising(const PartnerModel& model, int round) {
    return std::clamp((model.raiseRate(round) - 0.5) / 0.4, 0.0, 1.0) * confidence(model.actionsSeen(round));
}

void lean(const RoundNode& node, int round, int bucket, double folding, double raising, double* chance) {
    const auto shift = [&](Move from, Move to, double share) {
        int f = -1, t = -1;
        for (int m = 0; m < node.moves; ++m) {
            if (node.move[m] == from) f = m;
            if (node.move[m] == to) t = m;
        }
        if (f < 0 || t < 0) return;
        const double moved = std::clamp(share, 0.0, MostLean) * chance[f];
        chance[f] -= moved;
        chance[t] += moved;
    };
    const bool weak = round == 1 && bucket <= 1;
    if (node.pending == 0 && weak && folding > 0) shift(Move::Stand, Move::RaiseSmall, MostLean * folding);
    if (node.pending == 0 && weak && folding < 0) {
        shift(Move::RaiseSmall, Move::Stand, -MostLean * folding);
        shift(Move::RaiseBig, Move::Stand, -MostLean * folding);
    }
    // Against a partner that raises too often the hands that catch a bluff call more; the weakest
    // still give up.
    if (node.pending > 0 && round == 1 && bucket >= 3) shift(Move::Pass, Move::Call, MostLean * raising);
}

EquilibriumPlayer::EquilibriumPlayer(std::uint64_t seed, std::unique_ptr<Player> fallback)
    : random_(seed), fallback_(std::move(fallback)) {}

bool EquilibriumPlayer::playsTables(const SeatView& view) const {
    return tables_ != nullptr && !tables_->chances.empty() && layoutLimit_ == view.raiseLimit;
}

void EquilibriumPlayer::dealStarted(const SeatView& view) {
    tables_ = &equilibrium(view.raiseLimit, view.jokersOn);
    if (tables_->chances.empty()) {
        fallback_->dealStarted(view);
        return;
    }
    if (!layout_ || layoutLimit_ != view.raiseLimit) layout_ = std::make_unique<Layout>(view.raiseLimit);
    layoutLimit_ = view.raiseLimit;
    role_ = view.ownStarts ? 0 : 1;
    serverFirst_ = view.isServer == view.ownStarts;
    round_ = 0;
    node_ = 0;
    lastOwnNode_ = -1;
    offTree_ = false;
    call_ = -1;
    ownRaisedLast_ = false;
    preBucket_ = preBucket(view.own, tables_->bounds);
}

void EquilibriumPlayer::follow(Move move) {
    if (offTree_) return;
    const RoundNode& node = layout_->tree().nodes[node_];
    for (int m = 0; m < node.moves; ++m) {
        if (node.move[m] != move) continue;
        if (node.child[m] >= 0) node_ = node.child[m];
        if (node.child[m] == EndCall && round_ == 0) call_ = node.call[m];
        return;
    }
    offTree_ = true; // a raise past the tree's last
}

Bet EquilibriumPlayer::choose(const SeatView& view) {
    const RoundNode& node = layout_->tree().nodes[node_];
    const int bucket = round_ == 0 ? preBucket_ : postBucket(strengthOf(view.own).key, tables_->bounds);
    if (offTree_ || node.mover != role_ || (node.pending > 0) != (view.pending > 0) ||
        (round_ == 1 && call_ < 0)) {
        // Outside the solved game: the call-or-pass line of the last decision taken inside it, or a
        // stand when nothing is pending.
        if (view.pending == 0) return Bet::stand();
        const bool strong = round_ == 0 ? bucket % PreSplits >= 2 || countClass(groupOf(bucket)) <= 1
                                        : bucket >= PostBuckets / 2 + 1;
        return strong ? Bet::call() : Bet::pass();
    }
    std::size_t at = 0;
    if (round_ == 0) {
        at = layout_->firstRound(serverFirst_, node_, bucket);
    } else {
        const int own = countClass(view.ownDrew), partner = countClass(view.partnerDrew);
        const SecondContext context{call_, serverFirst_, role_ == 0 ? own : partner,
                                    role_ == 0 ? partner : own};
        at = layout_->secondRound(context, node_, bucket);
    }
    // The rarest moves are left out: most of them are what remains of the solve's first
    // iterations, not of the equilibrium (the best hand passing one time in 255).
    double chance[MoveCount] = {};
    double kept = 0;
    for (int m = 0; m < node.moves; ++m) {
        const int share = tables_->chances[at + m];
        chance[m] = share >= RarestMove ? share : 0;
        kept += chance[m];
    }
    for (int m = 0; m < node.moves; ++m)
        chance[m] /= kept;

    lean(node, round_, bucket, overFolding(model_, round_), overRaising(model_, round_), chance);

    double pick = random_.unit();
    int chosen = node.moves - 1;
    for (int m = 0; m < node.moves; ++m) {
        if (pick < chance[m]) {
            chosen = m;
            break;
        }
        pick -= chance[m];
    }
    return betOf(node.move[chosen]);
}

Bet EquilibriumPlayer::bet(const SeatView& view) {
    if (!playsTables(view)) return fallback_->bet(view);
    if (view.afterDraw && round_ == 0) {
        round_ = 1;
        node_ = 0;
        offTree_ = false;
    }
    const Bet chosen = legalize(view, choose(view));
    lastOwnNode_ = node_;
    follow(moveOf(chosen));
    ownRaisedLast_ = chosen.action == Action::Raise;
    return chosen;
}

DrawMask EquilibriumPlayer::draw(const SeatView& view) {
    if (!playsTables(view)) return fallback_->draw(view);
    const DrawMask plain = plainDraw(view.own);
    if (call_ < 0 || plain == 0) return plain;
    const DrawContext context{call_, serverFirst_, view.isServer ? 0 : countClass(view.partnerDrew)};
    const std::size_t at =
        view.isServer ? layout_->serverDraw(context, preBucket_) : layout_->clientDraw(context, preBucket_);
    const int plainShare = tables_->chances[at];
    const bool drawing =
        plainShare >= RarestMove && (255 - plainShare < RarestMove || random_.unit() < plainShare / 255.0);
    return drawing ? countedDraw(view, plain) : DrawMask{0};
}

DrawMask EquilibriumPlayer::countedDraw(const SeatView& view, DrawMask plain) {
    // As many cards as the plain rules exchange (the count the solved game expects), but the ones
    // whose exchange is likeliest to win, counted over the unseen cards. Three and more are the
    // plain rules' own (a pair kept, or a high card): counting them would take tens of
    // milliseconds for no better choice.
    if (exchangeCount(plain) > 2) return plain;
    const StrengthTable& partner = partnerTables(view.jokersOn).any;
    const std::array<double, 32> chances = drawChances(
        view.own, view.jokersOn, [&](std::uint32_t key) { return partner.winShare(key); }, random_, 0,
        exchangeCount(plain));
    DrawMask best = plain;
    for (int mask = 0; mask < 32; ++mask)
        if (exchangeCount(static_cast<DrawMask>(mask)) == exchangeCount(plain) &&
            chances[mask] > chances[best] + 1e-9)
            best = static_cast<DrawMask>(mask);
    return best;
}

void EquilibriumPlayer::partnerActed(const SeatView& view, const PartnerAction& action) {
    if (!playsTables(view)) {
        fallback_->partnerActed(view, action);
        return;
    }
    if (view.afterDraw && round_ == 0) {
        round_ = 1;
        node_ = 0;
        offTree_ = false;
    }
    if (action.action == Action::None) return;
    if (ownRaisedLast_) model_.answeredRaise(round_, action.action == Action::Pass);
    ownRaisedLast_ = false;
    if (action.action != Action::Pass) model_.acted(round_, action.action == Action::Raise);
    follow(moveOf(Bet{action.action, action.raiseSteps}));
}

void EquilibriumPlayer::partnerDrew(const SeatView& view) {
    if (!playsTables(view)) fallback_->partnerDrew(view);
}

void EquilibriumPlayer::dealEnded(const DealEnd& end) {
    if (!playsTables(end.view)) fallback_->dealEnded(end);
}

} // namespace strategy
