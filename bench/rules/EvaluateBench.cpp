// Speed of EvaluateHand (with its marks) and CompareHands over every hand of the deck, next to a
// plain reference evaluator run in the same process in turn with ours.
#include "ReferenceEvaluator.h"

#include "game/rules/HandComparison.h"
#include "game/rules/HandEvaluation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// The values index HandSetNames, the cached sets, inTurnTotals and the benchmark argument, so a
// new kind goes before HandSetCount with its name at the same position.
enum HandSetKind { AllInOrder, AllShuffled, JokerFreeInOrder, JokerFreeShuffled, HandSetCount };
const char* const HandSetNames[HandSetCount] = {"all 54-card hands, in order", "all 54-card hands, shuffled",
                                                "joker-free hands, in order", "joker-free hands, shuffled"};

Hand SlotsOf(const HandCodes& codes) {
    return HandOf(codes);
}

// In order: codes ascending, hands in lexicographic order. Shuffled: the hands in random order and
// the slots of each hand in random order, as a deal leaves them.
std::vector<Hand> BuildHandSet(HandSetKind kind) {
    // Codes 53 and 54 are the jokers, so stopping at 52 leaves them out.
    const int lastCode = kind == JokerFreeInOrder || kind == JokerFreeShuffled ? 52 : 54;
    std::vector<Hand> hands;
    // Each loop starts one above the code chosen before it, so no hand repeats a card and each
    // combination comes up once: 3,162,510 hands from 54 codes, 2,598,960 from 52.
    for (int a = 1; a <= lastCode; ++a)
        for (int b = a + 1; b <= lastCode; ++b)
            for (int c = b + 1; c <= lastCode; ++c)
                for (int d = c + 1; d <= lastCode; ++d)
                    for (int e = d + 1; e <= lastCode; ++e)
                        hands.push_back(
                            SlotsOf({CardCode(a), CardCode(b), CardCode(c), CardCode(d), CardCode(e)}));
    if (kind == AllShuffled || kind == JokerFreeShuffled) {
        // The fixed seed repeats the same shuffle on each run with the same standard library,
        // which keeps runs comparable.
        std::mt19937 random(2024);
        for (Hand& hand : hands)
            std::shuffle(hand.begin(), hand.end(), random);
        std::shuffle(hands.begin(), hands.end(), random);
    }
    return hands;
}

// Builds and checks a set on first use and keeps it for the rest of the process. The returned
// reference stays valid, since a filled set is not built again.
const std::vector<Hand>& HandSet(int kind) {
    static std::vector<Hand> sets[HandSetCount];
    if (sets[kind].empty()) {
        sets[kind] = BuildHandSet(static_cast<HandSetKind>(kind));
        for (const Hand& hand : sets[kind]) { // both evaluators must agree, or the ratio means nothing
            // EvaluateHand writes marks into its argument, so it gets a copy and the cached hand
            // stays unmarked for the timed passes.
            Hand copy = hand;
            if (EvaluateHand(copy, HandLast) != ReferenceEvaluate(hand)) {
                std::fprintf(stderr, "reference evaluator disagrees\n");
                std::abort();
            }
        }
    }
    return sets[kind];
}

// One pass of each evaluator over a set; the result feeds DoNotOptimize.
long long EvaluateAll(const std::vector<Hand>& hands) {
    // Summing the values makes the result depend on each call, so none can be dropped as unused.
    long long sum = 0;
    for (const Hand& source : hands) {
        Hand hand = source; // fresh marks, as the table leaves them
        sum += EvaluateHand(hand, HandLast);
        benchmark::DoNotOptimize(hand); // the marks are part of the work
    }
    return sum;
}

// ReferenceEvaluate takes a const hand and sets no marks, so no copy is made here; in EvaluateAll
// the copy is part of the measured time.
long long ReferenceAll(const std::vector<Hand>& hands) {
    long long sum = 0;
    for (const Hand& hand : hands)
        sum += ReferenceEvaluate(hand);
    return sum;
}

void SetPerHand(benchmark::State& state, std::size_t hands) {
    // The rate flag multiplies the count by the iterations and divides by the elapsed time; the
    // invert flag turns hands per second into seconds per hand. A 26 ms pass over 2,598,960 hands
    // gives about 10 ns.
    state.counters["per_hand"] =
        benchmark::Counter(static_cast<double>(hands),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Unlike the counter above, this call expects the total over all iterations, hence the
    // multiplication.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * hands));
    state.SetLabel(HandSetNames[state.range(0)]);
}

void BM_EvaluateHand(benchmark::State& state) {
    // Fetched before the loop, so building and checking the set stays out of the measured time.
    const auto& hands = HandSet(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateAll(hands));
    SetPerHand(state, hands.size());
}

// Uses the same sets and counters as BM_EvaluateHand, so the rows for one argument compare
// directly.
void BM_ReferenceEvaluate(benchmark::State& state) {
    const auto& hands = HandSet(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceAll(hands));
    SetPerHand(state, hands.size());
}

// Ours and the reference in turn, chunk by chunk, so that drifts of the machine's speed hit both.
struct InTurnTotals {
    double oursSeconds = 0;
    double referenceSeconds = 0;
    double hands = 0;
};
// BM_InTurn adds to these and main prints them. They accumulate because the library may call a
// benchmark function several times while it settles the iteration count, and those trial calls
// count too.
InTurnTotals inTurnTotals[HandSetCount];

void BM_InTurn(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const auto& hands = HandSet(kind);
    // 32,768 hands make the two clock reads around a span negligible, yet a joker-free set still
    // alternates over 80 chunks, the last with 10,288 hands.
    constexpr std::size_t Chunk = 1 << 15;
    using Clock = std::chrono::steady_clock;
    // The library's own time covers both evaluators together, so each one's share is added up by
    // hand.
    double ours = 0;
    double reference = 0;
    for (auto _ : state) {
        for (std::size_t start = 0; start < hands.size(); start += Chunk) {
            const std::size_t end = std::min(hands.size(), start + Chunk);
            const auto t0 = Clock::now();
            long long sum = 0;
            for (std::size_t i = start; i < end; ++i) {
                Hand hand = hands[i];
                sum += EvaluateHand(hand, HandLast);
                benchmark::DoNotOptimize(hand);
            }
            // One reading ends our span and starts the reference's, so no time falls between them.
            const auto t1 = Clock::now();
            for (std::size_t i = start; i < end; ++i)
                sum += ReferenceEvaluate(hands[i]);
            const auto t2 = Clock::now();
            // Both evaluators add to the same sum; consuming it after the last clock reading keeps
            // both loops alive without charging either.
            benchmark::DoNotOptimize(sum);
            ours += std::chrono::duration<double>(t1 - t0).count();
            reference += std::chrono::duration<double>(t2 - t1).count();
        }
    }
    const double handCount = static_cast<double>(state.iterations()) * static_cast<double>(hands.size());
    state.counters["ours_ns"] = ours / handCount * 1e9;
    state.counters["reference_ns"] = reference / handCount * 1e9;
    // Above 1 means EvaluateHand is the faster: 30 ns for the reference against 10 ns for ours
    // gives 3.
    state.counters["ratio"] = reference / ours;
    state.SetLabel(HandSetNames[kind]);
    inTurnTotals[kind].oursSeconds += ours;
    inTurnTotals[kind].referenceSeconds += reference;
    inTurnTotals[kind].hands += handCount;
}

// Pairs of evaluated hands: random pairs, and pairs of equal value (every comparison a tie-break).
struct EvaluatedHand {
    Hand hand;
    HandValue value;
};

std::vector<std::pair<EvaluatedHand, EvaluatedHand>> BuildPairs(bool equalValues) {
    const auto& hands = HandSet(AllShuffled);
    std::vector<EvaluatedHand> evaluated;
    evaluated.reserve(hands.size());
    for (const Hand& hand : hands) {
        EvaluatedHand e{hand, 0};
        // Evaluates the stored copy, not the source, so the marks end up in the hand that is later
        // compared.
        e.value = EvaluateHand(e.hand, HandLast);
        evaluated.push_back(e);
    }
    std::vector<std::pair<EvaluatedHand, EvaluatedHand>> pairs;
    constexpr std::size_t PairCount = 1 << 20;
    std::mt19937 random(77);
    if (!equalValues) {
        // Draws with replacement: a hand may appear in many pairs, or even meet itself.
        for (std::size_t i = 0; i < PairCount; ++i)
            pairs.emplace_back(evaluated[random() % evaluated.size()],
                               evaluated[random() % evaluated.size()]);
        return pairs;
    }
    // Sorting brings hands of equal value together in one run, which the binary search below
    // relies on.
    std::sort(evaluated.begin(), evaluated.end(), [](auto& a, auto& b) { return a.value < b.value; });
    while (pairs.size() < PairCount) {
        // Picking a hand rather than a value makes frequent values frequent among the pairs too.
        const std::size_t i = random() % evaluated.size();
        const auto range = std::equal_range(evaluated.begin(), evaluated.end(), evaluated[i],
                                            [](auto& a, auto& b) { return a.value < b.value; });
        // The run contains the picked hand itself, so span is at least 1 and the modulo is valid;
        // a hand with a unique value is paired with itself.
        const std::size_t span = static_cast<std::size_t>(range.second - range.first);
        pairs.emplace_back(evaluated[i], *(range.first + static_cast<std::ptrdiff_t>(random() % span)));
    }
    std::shuffle(pairs.begin(), pairs.end(), random);
    return pairs;
}

void BM_CompareHands(benchmark::State& state) {
    const bool equalValues = state.range(0) != 0;
    // Both lists are built on the first call, whichever argument it has, and reused by later
    // calls; this happens before the timed loop.
    static const auto randomPairs = BuildPairs(false);
    static const auto equalPairs = BuildPairs(true);
    const auto& pairs = equalValues ? equalPairs : randomPairs;
    for (auto _ : state) {
        int sum = 0;
        // The values were computed beforehand, so only the comparison is timed.
        for (const auto& [a, b] : pairs)
            sum += CompareHands(a.hand, HandLast, b.hand, HandLast, a.value, b.value);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per_pair"] =
        benchmark::Counter(static_cast<double>(pairs.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(equalValues ? "pairs of equal value" : "random pairs");
}

// DenseRange includes both ends, so the last argument is HandSetCount - 1 and each kind runs once.
BENCHMARK(BM_EvaluateHand)->DenseRange(0, HandSetCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceEvaluate)->DenseRange(0, HandSetCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InTurn)->DenseRange(0, HandSetCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareHands)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Initialize removes the library's own flags from argv; whatever remains is reported as
    // unrecognized and ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int kind = 0; kind < HandSetCount; ++kind) {
        const InTurnTotals& t = inTurnTotals[kind];
        // A benchmark filter can leave a kind unrun; skipping it avoids dividing by zero.
        if (t.hands == 0) continue;
        std::printf("EvaluateHand %.2f ns/hand, reference %.2f ns/hand, reference/ours %.2fx (%s, in turn)\n",
                    t.oursSeconds / t.hands * 1e9, t.referenceSeconds / t.hands * 1e9,
                    t.referenceSeconds / t.oursSeconds, HandSetNames[kind]);
    }
    return 0;
}
