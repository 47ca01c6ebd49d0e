// Duplicate matches on the bare table: every deck is played twice with the seats swapped. Prints
// the first player's result per deal with a 95% interval, as the server, as the client and over
// both seats of each pair. Either player is a level or a style of the gallery.
//   strategy_tune A B [PAIRS] [THREADS] [SEED] [RAISE_LIMIT] [JOKERS 0/1]
//   strategy_tune --gallery [PAIRS] [THREADS] [SEED] [RAISE_LIMIT] [JOKERS 0/1]
// The gallery plays every level against every style.
#include "Styles.h"
#include "Table.h"

#include "game/strategy/Random.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace strategy;
using namespace strategytune;

namespace {

// One duplicate pair: the first player's result as the server and as the client of the same deck.
struct PairResult {
    double asServer, asClient;
};

// One thread's share: a match of `pairs` deals in each seating, with decks from `seed`.
std::vector<PairResult> playShare(const std::string& a, const std::string& b, int pairs, std::uint64_t seed,
                                  TableSettings settings) {
    auto a1 = styles::makeContender(a, seed * 4 + 1), b1 = styles::makeContender(b, seed * 4 + 2);
    auto a2 = styles::makeContender(a, seed * 4 + 3), b2 = styles::makeContender(b, seed * 4 + 4);
    BareTable first(settings, *a1, *b1), second(settings, *b2, *a2);
    Random random(seed);
    std::vector<PairResult> results;
    std::array<CardCode, DeckSize> deck;
    for (int pair = 0; pair < pairs; ++pair) {
        for (int i = 0; i < 54; ++i)
            deck[i] = static_cast<CardCode>(i + 1);
        for (int i = 53; i > 0; --i)
            std::swap(deck[i], deck[random.below(static_cast<std::uint32_t>(i + 1))]);
        const auto one = first.playDeal(deck);
        const auto two = second.playDeal(deck);
        results.push_back({static_cast<double>(one[0]), static_cast<double>(two[1])});
    }
    return results;
}

struct Interval {
    double mean = 0, half = 0;
};

template <typename Value> Interval intervalOf(const std::vector<PairResult>& results, Value value) {
    double sum = 0, squares = 0;
    for (const PairResult& result : results) {
        sum += value(result);
        squares += value(result) * value(result);
    }
    const double count = static_cast<double>(results.size());
    const double mean = sum / count;
    return {mean, 1.96 * std::sqrt(std::max(0.0, squares / count - mean * mean) / (count - 1))};
}

std::vector<PairResult> duel(const std::string& a, const std::string& b, int pairs, int threads,
                             std::uint64_t seed, TableSettings settings) {
    std::vector<std::vector<PairResult>> shares(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(
            [&, t] { shares[t] = playShare(a, b, pairs / threads, seed * 1000 + t, settings); });
    for (auto& worker : workers)
        worker.join();
    std::vector<PairResult> all;
    for (const auto& share : shares)
        all.insert(all.end(), share.begin(), share.end());
    return all;
}

void printLine(const std::string& a, const std::string& b, const std::vector<PairResult>& results) {
    const Interval server = intervalOf(results, [](const PairResult& r) { return r.asServer; });
    const Interval client = intervalOf(results, [](const PairResult& r) { return r.asClient; });
    const Interval both =
        intervalOf(results, [](const PairResult& r) { return (r.asServer + r.asClient) / 2; });
    std::printf("%-8s %-9s %6zu  %+7.2f ±%5.2f  %+7.2f ±%5.2f  %+7.2f ±%5.2f\n", a.c_str(), b.c_str(),
                results.size(), server.mean, server.half, client.mean, client.half, both.mean, both.half);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const bool gallery = argc >= 2 && std::string(argv[1]) == "--gallery";
    const int first = gallery ? 2 : 3;
    if (argc < first) {
        std::fprintf(stderr,
                     "usage: strategy_tune A B [PAIRS] [THREADS] [SEED] [RAISE_LIMIT] [JOKERS]\n"
                     "       strategy_tune --gallery [PAIRS] [THREADS] [SEED] [RAISE_LIMIT] [JOKERS]\n");
        return 2;
    }
    const int pairs = argc > first ? std::atoi(argv[first]) : 2000;
    const int threads = std::max(1, argc > first + 1 ? std::atoi(argv[first + 1]) : 4);
    const std::uint64_t seed = argc > first + 2 ? std::strtoull(argv[first + 2], nullptr, 10) : 1;
    TableSettings settings;
    settings.raiseLimit = argc > first + 3 ? std::atoi(argv[first + 3]) : 2; // "3 круга", the first choice
    settings.jokersOn = argc > first + 4 ? std::atoi(argv[first + 4]) != 0 : true;

    std::printf("%-8s %-9s %6s  %14s  %14s  %14s   ($/deal of the first, 95%%)\n", "first", "second", "pairs",
                "as server", "as client", "both seats");
    if (!gallery) {
        if (!styles::makeContender(argv[1], 0) || !styles::makeContender(argv[2], 0)) {
            std::fprintf(stderr, "unknown level or style\n");
            return 2;
        }
        printLine(argv[1], argv[2], duel(argv[1], argv[2], pairs, threads, seed, settings));
        return 0;
    }
    for (const Level level : {Level::Easy, Level::Middle, Level::Strong})
        for (const styles::Style& style : styles::gallery()) {
            const std::string a(levelName(level)), b(style.name);
            printLine(a, b, duel(a, b, pairs, threads, seed, settings));
        }
}
