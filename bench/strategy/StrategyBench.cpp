// Decision time of every level, on one core: each level plays deals against its own kind on the
// bare table and every bet and draw of one seat is timed. Reports percentiles in milliseconds.
// The partner tables are built when a player is made, before its first decision.
#include "Table.h"

#include "game/strategy/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace strategy;

// Times the decisions of the player it stands in for.
class TimedPlayer : public Player {
public:
    explicit TimedPlayer(std::unique_ptr<Player> inner) : inner_(std::move(inner)) {}
    template <typename Decide> auto timed(Decide decide) {
        const auto start = std::chrono::steady_clock::now();
        auto result = decide();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return result;
    }
    void dealStarted(const SeatView& view) override { inner_->dealStarted(view); }
    Bet bet(const SeatView& view) override {
        return timed([&] { return inner_->bet(view); });
    }
    DrawMask draw(const SeatView& view) override {
        return timed([&] { return inner_->draw(view); });
    }
    void partnerActed(const SeatView& view, const PartnerAction& action) override {
        inner_->partnerActed(view, action);
    }
    void partnerDrew(const SeatView& view) override { inner_->partnerDrew(view); }
    void dealEnded(const DealEnd& end) override { inner_->dealEnded(end); }

    std::vector<double> milliseconds;

private:
    std::unique_ptr<Player> inner_;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

void DecisionTime(benchmark::State& state) {
    const auto level = static_cast<Level>(state.range(0));
    TimedPlayer timed(makePlayer(level, 11));
    auto partner = makePlayer(level, 12);
    strategytune::BareTable table({}, timed, *partner);
    Random random(5);
    std::array<CardCode, DeckSize> deck;
    for (auto _ : state) {
        for (int i = 0; i < 54; ++i)
            deck[i] = static_cast<CardCode>(i + 1);
        for (int i = 53; i > 0; --i)
            std::swap(deck[i], deck[random.below(static_cast<std::uint32_t>(i + 1))]);
        benchmark::DoNotOptimize(table.playDeal(deck));
    }
    state.counters["decisions"] = static_cast<double>(timed.milliseconds.size());
    state.counters["p50_ms"] = percentile(timed.milliseconds, 0.50);
    state.counters["p90_ms"] = percentile(timed.milliseconds, 0.90);
    state.counters["p99_ms"] = percentile(timed.milliseconds, 0.99);
    state.counters["max_ms"] = percentile(timed.milliseconds, 1.0);
    state.SetLabel(std::string(levelName(level)));
}

BENCHMARK(DecisionTime)->DenseRange(0, 4)->Iterations(400)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
