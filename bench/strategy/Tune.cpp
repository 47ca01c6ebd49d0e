// Duplicate matches between two levels on the bare table: every deck is played twice with the
// seats swapped. Prints the first level's result per deal with a 95% interval.
//   strategy_tune LEVEL_A LEVEL_B [PAIRS] [THREADS] [SEED] [RAISE_LIMIT] [JOKERS 0/1]
#include "Table.h"

#include "game/strategy/Random.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace strategy;
using namespace strategytune;

namespace {

// One thread's share: a match of `pairs` deals in each seating, with decks from `seed`.
std::vector<double> playShare(Level a, Level b, int pairs, std::uint64_t seed, TableSettings settings) {
    auto a1 = makePlayer(a, seed * 4 + 1), b1 = makePlayer(b, seed * 4 + 2);
    auto a2 = makePlayer(a, seed * 4 + 3), b2 = makePlayer(b, seed * 4 + 4);
    BareTable first(settings, *a1, *b1), second(settings, *b2, *a2);
    Random random(seed);
    std::vector<double> results;
    std::array<CardCode, 54> deck;
    for (int pair = 0; pair < pairs; ++pair) {
        for (int i = 0; i < 54; ++i)
            deck[i] = static_cast<CardCode>(i + 1);
        for (int i = 53; i > 0; --i)
            std::swap(deck[i], deck[random.below(static_cast<std::uint32_t>(i + 1))]);
        const auto one = first.playDeal(deck);
        const auto two = second.playDeal(deck);
        results.push_back((one[0] + two[1]) / 2.0);
    }
    return results;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: strategy_tune LEVEL_A LEVEL_B [PAIRS] [THREADS] [SEED] [RAISE_LIMIT] [JOKERS]\n");
        return 2;
    }
    const auto a = parseLevel(argv[1]), b = parseLevel(argv[2]);
    if (!a || !b) {
        std::fprintf(stderr, "unknown level\n");
        return 2;
    }
    const int pairs = argc > 3 ? std::atoi(argv[3]) : 2000;
    const int threads = argc > 4 ? std::atoi(argv[4]) : 4;
    const std::uint64_t seed = argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 1;
    TableSettings settings;
    settings.raiseLimit = argc > 6 ? std::atoi(argv[6]) : 2; // "3 круга", the set-up's first choice
    settings.jokersOn = argc > 7 ? std::atoi(argv[7]) != 0 : true;
    std::vector<std::vector<double>> shares(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(
            [&, t] { shares[t] = playShare(*a, *b, pairs / threads, seed * 1000 + t, settings); });
    for (auto& worker : workers)
        worker.join();
    double sum = 0, squares = 0;
    long count = 0;
    for (const auto& share : shares)
        for (const double value : share) {
            sum += value;
            squares += value * value;
            ++count;
        }
    const double mean = sum / count;
    const double deviation = std::sqrt((squares / count - mean * mean) / (count - 1));
    std::printf("%s vs %s: %+.3f $/deal, 95%% interval %+.3f .. %+.3f over %ld deal pairs\n", argv[1],
                argv[2], mean, mean - 1.96 * deviation, mean + 1.96 * deviation, count);
}
