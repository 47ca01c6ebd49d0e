// The duel tool: computer partners play each other through the real game over loopback, without a
// window and without pauses. Every deck is played twice with the seats swapped (duplicate deals),
// so the luck of the cards cancels out; each result is what one deal was worth to the first player,
// in dollars, with its 95% confidence interval. After every deal both copies must agree on the
// money, the bank and the hands. Prints the ladder: each level against the one below it; with
// --gallery, every level against every style of the gallery (results as server, as client and over
// both seats).
#include "Styles.h"
#include "bot/BotMatch.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

namespace {

using strategy::Level;

// One line of the result table. Both names are understood by styles::makeContender, and the money
// figures are told from the side of the first.
struct Pairing {
    std::string first, second; // levels or styles
};

// One match to play: the index of its pairing, the number of its chunk and which player takes the
// server's seat. The same three values are the key under which its result is stored.
struct Task {
    std::size_t pairing;
    int chunk;
    bool firstServes;
};

// The half width stays 0 when there are fewer than two samples, so an interval of zero width can
// mean too little data.
struct Outcome {               // of one line
    double mean = 0, half = 0; // result of the first per deal and the half width of its 95% interval
    std::size_t pairs = 0;
};

// Uses the sample deviation (divided by n - 1) and the normal factor 1.96. For 10, -5, 10, 5 the
// mean is 5, the squares add up to 150, the deviation is sqrt(150 / 3) = 7.07 and the half width
// 1.96 * 7.07 / 2 = 6.93.
Outcome Summarise(const std::vector<double>& samples) {
    Outcome outcome;
    outcome.pairs = samples.size();
    if (samples.empty()) return outcome;
    double sum = 0;
    for (const double sample : samples)
        sum += sample;
    outcome.mean = sum / static_cast<double>(samples.size());
    // A single sample has no spread, and the division by n - 1 below would be by zero.
    if (samples.size() < 2) return outcome;
    double squares = 0;
    for (const double sample : samples)
        squares += (sample - outcome.mean) * (sample - outcome.mean);
    const double deviation = std::sqrt(squares / static_cast<double>(samples.size() - 1));
    outcome.half = 1.96 * deviation / std::sqrt(static_cast<double>(samples.size()));
    return outcome;
}

// Nearest-rank percentile: takes microseconds, gives milliseconds and sorts the caller's vector in
// place. With 5 values and fraction 0.5, ceil(2.5) - 1 = 2 picks the middle one. The fraction must
// be above 0, or the subtraction would wrap around.
double Percentile(std::vector<std::int64_t>& values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return static_cast<double>(values[std::min(at, values.size() - 1)]) / 1000.0;
}

// Turns a level into the string form that Pairing holds, so that levels and styles go through the
// same lookup.
std::string Name(Level level) {
    return std::string(strategy::levelName(level));
}

// The name is captured by value, so the returned function does not depend on the caller's string.
// Each call builds a new player from the seed it is given.
std::function<std::unique_ptr<strategy::Player>(std::uint64_t)> Maker(const std::string& name) {
    return [name](std::uint64_t seed) { return styles::makeContender(name, seed); };
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Duplicate-deal duels between the computer levels."));
    parser.addHelpOption();
    const QCommandLineOption pairsOption(QStringLiteral("pairs"),
                                         QStringLiteral("Duplicate deal pairs per line (default 2000)."),
                                         QStringLiteral("N"), QStringLiteral("2000"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
                                        QStringLiteral("One line instead of the ladder, e.g. strong,middle."),
                                        QStringLiteral("A,B"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
                                        QStringLiteral("Matches played at once (default 4)."),
                                        QStringLiteral("N"), QStringLiteral("4"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of decks and players."),
                                        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption chunkOption(QStringLiteral("chunk"),
                                         QStringLiteral("Deals per match before both copies start afresh "
                                                        "(default 500)."),
                                         QStringLiteral("N"), QStringLiteral("500"));
    const QCommandLineOption galleryOption(QStringLiteral("gallery"),
                                           QStringLiteral("Every level against every style of the gallery."));
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"), QStringLiteral("The settings dialog's four items (default 0,3,0,0)."),
        QStringLiteral("A,B,C,D"), QStringLiteral("0,3,0,0"));
    parser.addOptions(
        {pairsOption, onlyOption, jobsOption, seedOption, chunkOption, galleryOption, settingsOption});
    // Ends the process itself on --help or on an unknown option, so the code below sees parsed
    // options only.
    parser.process(app);

    // Text that is not a number reads as 0 and is raised to 1 here. For the chunk this also keeps
    // the division that counts the chunks valid.
    const int pairs = std::max(1, parser.value(pairsOption).toInt());
    const int jobs = std::max(1, parser.value(jobsOption).toInt());
    const int chunk = std::max(1, parser.value(chunkOption).toInt());
    const std::uint64_t seed = parser.value(seedOption).toULongLong();

    // Items left out stay 0 and those after the fourth are ignored: "1,3" gives 1, 3, 0, 0.
    std::array<int, 4> settings{};
    const QStringList items = parser.value(settingsOption).split(QLatin1Char(','));
    for (int i = 0; i < 4 && i < items.size(); ++i)
        settings[static_cast<std::size_t>(i)] = items[i].toInt();

    std::vector<Pairing> pairings;
    if (parser.isSet(onlyOption)) {
        // --only is looked at first, so it wins when --gallery is given too. Both names are tried
        // with a throwaway player, so a misspelt one stops the program before a thread is started.
        const QStringList names = parser.value(onlyOption).split(QLatin1Char(','));
        if (names.size() != 2 || !styles::makeContender(names[0].toStdString(), 0) ||
            !styles::makeContender(names[1].toStdString(), 0)) {
            std::fprintf(stderr, "duel: --only wants two levels or styles, e.g. strong,middle\n");
            return 2;
        }
        pairings.push_back({names[0].toStdString(), names[1].toStdString()});
    } else if (parser.isSet(galleryOption)) {
        for (const Level level : {Level::Easy, Level::Middle, Level::Strong})
            for (const styles::Style& style : styles::gallery())
                pairings.push_back({Name(level), std::string(style.name)});
    } else {
        pairings = {{"call", "random"},
                    {"easy", "call"},
                    {"middle", "easy"},
                    {"strong", "middle"},
                    {"strong", "strong"}};
    }

    // Each chunk of a line is two matches with the same decks, the seats swapped.
    const int chunks = (pairs + chunk - 1) / chunk;
    // The count of chunks is rounded up: 1200 pairs in chunks of 500 make 3 chunks, hence 6
    // matches per pairing. The list is complete before the threads start and is not changed
    // afterwards, so they read it without a lock.
    std::vector<Task> tasks;
    for (std::size_t p = 0; p < pairings.size(); ++p)
        for (int c = 0; c < chunks; ++c)
            for (const bool firstServes : {true, false})
                tasks.push_back({p, c, firstServes});

    // The workers write results and micros under the mutex; the main thread reads them only after
    // it has waited for all workers.
    std::map<std::tuple<std::size_t, int, bool>, MatchResult> results;
    // Decision times by player name, gathered over all pairings and both seats.
    std::map<std::string, std::vector<std::int64_t>> micros;
    std::mutex mutex;
    // Index of the next task nobody has taken yet.
    std::atomic<std::size_t> next{0};
    std::atomic<int> problems{0};

    std::vector<QThread*> threads;
    for (int j = 0; j < jobs; ++j) {
        // Captures by reference: the locals used here must outlive the threads, which the waiting
        // loop below ensures.
        threads.push_back(QThread::create([&] {
            // The atomic increment hands each index to one worker only, and a worker ends once its
            // index is past the list. A long match therefore holds up no other worker.
            for (std::size_t t = next++; t < tasks.size(); t = next++) {
                const Task& task = tasks[t];
                const Pairing& pairing = pairings[task.pairing];
                // The last chunk takes what remains: with 1200 pairs in chunks of 500, chunk 2
                // gets min(500, 1200 - 1000) = 200.
                const int deals = std::min(chunk, pairs - task.chunk * chunk);
                MatchPlan setup;
                const std::string& serverName = task.firstServes ? pairing.first : pairing.second;
                const std::string& clientName = task.firstServes ? pairing.second : pairing.first;
                setup.makeServer = Maker(serverName);
                setup.makeClient = Maker(clientName);
                setup.settings = settings;
                // The seat is left out of this sum, so both matches of a chunk get the same deck
                // seed. Seed 1, pairing 1, chunk 2 give 1000003 + 7919 + 2 = 1007924.
                const std::uint64_t base =
                    seed * 1000003 + task.pairing * 7919 + static_cast<std::uint64_t>(task.chunk);
                // Each player keeps its own seed whichever seat it takes.
                setup.serverSeed = base * 2 + (task.firstServes ? 0 : 1);
                // With base 1007924 the first player has seed 2015848 and the second 2015849, in
                // both matches.
                setup.clientSeed = base * 2 + (task.firstServes ? 1 : 0);
                setup.deckSeed = base;
                // For 500 deals this asks for 500 + 50 + 4 = 554; the evaluation below stops at
                // the wanted number.
                setup.deals = deals + deals / 10 + 4; // a few more, so both streams fill up
                // Played before the lock is taken, so that matches run side by side; only the
                // bookkeeping after it is serialised.
                MatchResult result = PlayMatch(setup);
                std::lock_guard lock(mutex);
                // A match with a problem is counted and reported, but its deals still enter the
                // table; the exit code tells of it at the end.
                if (!result.problem.isEmpty()) {
                    ++problems;
                    std::fprintf(stderr, "duel: %s against %s: %s\n", serverName.c_str(), clientName.c_str(),
                                 qPrintable(result.problem));
                }
                auto& serverTimes = micros[serverName];
                for (const BotSeat::Decision& decision : result.serverDecisions)
                    serverTimes.push_back(decision.micros);
                auto& clientTimes = micros[clientName];
                for (const BotSeat::Decision& decision : result.clientDecisions)
                    clientTimes.push_back(decision.micros);
                // Moved from last, since the decision lists above are read from the same object.
                results[{task.pairing, task.chunk, task.firstServes}] = std::move(result);
            }
        }));
        // QThread::create only prepares the thread; it runs from here.
        threads.back()->start();
    }
    // The caller owns threads made by QThread::create, and one may be deleted only after it has
    // finished.
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }

    std::printf("%-8s %-9s %6s  %18s  %18s  %18s   ($/deal of the first, 95%% interval)\n", "first", "second",
                "pairs", "as server", "as client", "both seats");
    for (std::size_t p = 0; p < pairings.size(); ++p) {
        std::vector<double> samples, asServerSamples, asClientSamples;
        for (int c = 0; c < chunks; ++c) {
            const MatchResult& asServer = results[{p, c, true}];
            const MatchResult& asClient = results[{p, c, false}];
            // The first player's result for a deck: as server in one match, as client in the other.
            std::map<std::pair<bool, int>, std::int32_t> firstAsServer;
            // Deals are matched by who starts and by index, not by their place in the list, as the
            // two matches need not record them in the same order.
            for (const DealRecord& deal : asServer.deals)
                firstAsServer[{deal.serverStarts, deal.index}] = deal.serverResult;
            int taken = 0;
            const int wanted = std::min(chunk, pairs - c * chunk);
            for (const DealRecord& deal : asClient.deals) {
                if (taken == wanted) break;
                const auto found = firstAsServer.find({deal.serverStarts, deal.index});
                // Dealt in one match only: without its counterpart the deal gives no sample.
                if (found == firstAsServer.end()) continue;
                // One sample per deck, not per match: +20 as server and -10 as client give (20 -
                // 10) / 2 = +5. The interval over both seats thus rests on the spread of these
                // averages.
                samples.push_back((found->second + deal.clientResult) / 2.0);
                asServerSamples.push_back(found->second);
                asClientSamples.push_back(deal.clientResult);
                ++taken;
            }
        }
        const Outcome outcome = Summarise(samples);
        const Outcome server = Summarise(asServerSamples), client = Summarise(asClientSamples);
        // Gives 18 characters, the width of the table's columns, while both numbers fit in 7;
        // snprintf cuts off what would not fit the buffer.
        const auto interval = [](const Outcome& o) {
            char text[40];
            std::snprintf(text, sizeof text, "[%+7.2f, %+7.2f]", o.mean - o.half, o.mean + o.half);
            return std::string(text);
        };
        std::printf("%-8s %-9s %6zu  %18s  %18s  %18s  %+7.2f\n", pairings[p].first.c_str(),
                    pairings[p].second.c_str(), outcome.pairs, interval(server).c_str(),
                    interval(client).c_str(), interval(outcome).c_str(), outcome.mean);
        // Shows each line at once, even when the output goes to a file or pipe.
        std::fflush(stdout);
    }
    std::printf("\n%-8s %10s %8s %8s %8s %8s\n", "level", "decisions", "p50 ms", "p90 ms", "p99 ms",
                "max ms");
    // The reference cannot be const because Percentile sorts the times. Fraction 1.0 picks the
    // last value, the maximum.
    for (auto& [level, times] : micros)
        std::printf("%-8s %10zu %8.3f %8.3f %8.3f %8.3f\n", level.c_str(), times.size(),
                    Percentile(times, 0.5), Percentile(times, 0.9), Percentile(times, 0.99),
                    Percentile(times, 1.0));
    // Checked after the tables are printed, so they appear even when the exit code is 1.
    if (problems > 0) {
        std::fprintf(stderr, "duel: %d matches went wrong\n", problems.load());
        return 1;
    }
    return 0;
}
