#include "Styles.h"

#include "game/strategy/Baselines.h"
#include "game/strategy/Cards.h"
#include "game/strategy/Odds.h"
#include "game/strategy/Random.h"

#include <algorithm>

namespace styles {

namespace {

using namespace strategy;

// The share of hands at least as good by category: among dealt hands before the draw, among
// typical final hands after it (0 the best hands, 1 the worst).
double tailOf(const SeatView& view) {
    const int category = categoryOf(strengthOf(view.own).value);
    if (!view.afterDraw) return dealtTail(view.jokersOn, category);
    return partnerTables(view.jokersOn).categoryTail[category];
}

Bet raiseOrCall(const SeatView& view, int steps) {
    return legalize(view, view.canRaise ? Bet::raise(steps) : Bet::call());
}

Bet standOrCall(const SeatView& view) {
    return view.pending > 0 ? Bet::call() : Bet::stand();
}

// Raises the most whenever it may, calls otherwise; draws by the plain rules.
class MaxRaiser : public Player {
public:
    Bet bet(const SeatView& view) override { return raiseOrCall(view, 5); }
    DrawMask draw(const SeatView& view) override { return plainDraw(view.own); }
};

// Stands or calls everything; draws by the plain rules.
class Caller : public Player {
public:
    Bet bet(const SeatView& view) override { return standOrCall(view); }
    DrawMask draw(const SeatView& view) override { return plainDraw(view.own); }
};

// Plays only strong hands: raises with the top tenth, calls with the top quarter, gives up the rest
// to any raise.
class Tight : public Player {
public:
    Bet bet(const SeatView& view) override {
        const double tail = tailOf(view);
        if (tail <= 0.1) return raiseOrCall(view, 3);
        if (tail <= 0.25 || view.pending == 0) return standOrCall(view);
        return Bet::pass();
    }
    DrawMask draw(const SeatView& view) override { return plainDraw(view.own); }
};

// Calls before the draw, stands pat with whatever it holds, then raises the most.
class PatRaiser : public Player {
public:
    Bet bet(const SeatView& view) override {
        return view.afterDraw ? raiseOrCall(view, 5) : standOrCall(view);
    }
    DrawMask draw(const SeatView&) override { return 0; }
};

// Stands pat with every hand and bets what it was dealt: raises with the top third, calls otherwise.
class PatAll : public Player {
public:
    Bet bet(const SeatView& view) override {
        const int category = categoryOf(strengthOf(view.own).value);
        if (dealtTail(view.jokersOn, category) <= 0.33) return raiseOrCall(view, 3);
        return standOrCall(view);
    }
    DrawMask draw(const SeatView&) override { return 0; }
};

// Bets its good hands, and raises with a share of its weak ones as a bluff, giving them up to a
// raise back.
class Bluffer : public Player {
public:
    explicit Bluffer(std::uint64_t seed) : random_(seed) {}
    void dealStarted(const SeatView&) override { bluffing_ = random_.chance(0.3); }
    Bet bet(const SeatView& view) override {
        const double tail = tailOf(view);
        if (tail <= 0.2) return raiseOrCall(view, 4);
        if (tail <= 0.5) return standOrCall(view);
        if (bluffing_ && view.ownActs == 0) return raiseOrCall(view, 4);
        return view.pending > 0 ? Bet::pass() : Bet::stand();
    }
    DrawMask draw(const SeatView& view) override { return plainDraw(view.own); }

private:
    Random random_;
    bool bluffing_ = false;
};

// Watches how often its partner raises and moves its calling line with it: against a partner that
// raises a lot it calls down with less, against a quiet one it gives up more; it bluffs a partner
// that gives up often.
class Sampler : public Player {
public:
    explicit Sampler(std::uint64_t seed) : random_(seed) {}
    Bet bet(const SeatView& view) override {
        const double tail = tailOf(view);
        const double raiseRate = (partnerRaises_ + 1.0) / (partnerActions_ + 4.0);
        const double foldRate = (partnerFolds_ + 1.0) / (ownRaises_ + 4.0);
        const double callLine = std::clamp(0.15 + raiseRate, 0.2, 0.8);
        lastRaised_ = false;
        Bet wanted = standOrCall(view);
        if (tail <= 0.12 || (view.pending == 0 && random_.chance(foldRate * 0.5)))
            wanted = raiseOrCall(view, 3);
        else if (view.pending > 0 && tail > callLine)
            wanted = Bet::pass();
        lastRaised_ = wanted.action == Action::Raise;
        if (lastRaised_) ++ownRaises_;
        return legalize(view, wanted);
    }
    DrawMask draw(const SeatView& view) override { return plainDraw(view.own); }
    void partnerActed(const SeatView&, const PartnerAction& action) override {
        ++partnerActions_;
        if (action.action == Action::Raise) ++partnerRaises_;
        if (lastRaised_ && action.action == Action::Pass) ++partnerFolds_;
        lastRaised_ = false;
    }

private:
    Random random_;
    int partnerActions_ = 0, partnerRaises_ = 0, ownRaises_ = 0, partnerFolds_ = 0;
    bool lastRaised_ = false;
};

} // namespace

const std::vector<Style>& gallery() {
    static const std::vector<Style> styles = {
        {"maxraise", "always raises the most", true},
        {"calling", "always stands or calls", true},
        {"tight", "plays only strong hands", false},
        {"patraise", "stands pat, then raises the most", true},
        {"patall", "stands pat with everything, bets what it was dealt", false},
        {"bluffer", "bluffs three in ten weak hands", false},
        {"sampler", "follows the partner's raise rate", false},
    };
    return styles;
}

std::unique_ptr<Player> makeContender(std::string_view name, std::uint64_t seed) {
    if (const auto level = parseLevel(name)) return makePlayer(*level, seed);
    if (name == "maxraise") return std::make_unique<MaxRaiser>();
    if (name == "calling") return std::make_unique<Caller>();
    if (name == "tight") return std::make_unique<Tight>();
    if (name == "patraise") return std::make_unique<PatRaiser>();
    if (name == "patall") return std::make_unique<PatAll>();
    if (name == "bluffer") return std::make_unique<Bluffer>(seed);
    if (name == "sampler") return std::make_unique<Sampler>(seed);
    return nullptr;
}

} // namespace styles
