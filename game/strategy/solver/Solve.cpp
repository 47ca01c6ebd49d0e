// strategy_solve: solves the abstract game of every setting by CFR+ and writes the tables the
// strong level plays from, printing how far each is from the equilibrium as the solve goes.
//   strategy_solve [--iterations N] [--every N] [--jobs N] [--out FILE]
//   strategy_solve --measure   (the shipped tables: how far they and their leaning lie from it)
// The shipped tables come from
//   build/bin/strategy_solve --iterations 2000 --out game/strategy/EquilibriumData.cpp
#include "game/strategy/solver/Solver.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

using namespace strategy::solver;

namespace {

std::string literal(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 96)
        out += "\n        \"" + text.substr(i, 96) + "\"";
    return out;
}

std::string boundariesText(const Boundaries& bounds) {
    std::string text;
    for (const auto& group : bounds.pre)
        for (const std::uint32_t key : group)
            text += std::to_string(key) + " ";
    for (const std::uint32_t key : bounds.post)
        text += std::to_string(key) + " ";
    text.pop_back();
    return text;
}

std::vector<std::uint8_t> firstRound(const std::vector<std::uint8_t>& chances, int raiseLimit) {
    const Layout layout(raiseLimit);
    return {chances.begin(), chances.begin() + static_cast<long>(layout.serverDraw(DrawContext{}, 0))};
}

void reportLean(const Solver& solver, int limit, const std::vector<std::uint8_t>& chances) {
    std::printf("  leaning the most: against a folder %.4f, a caller %.4f, a raiser %.4f $/deal\n",
                solver.exploitability(leanedChances(limit, chances, 1, 0)),
                solver.exploitability(leanedChances(limit, chances, -1, 0)),
                solver.exploitability(leanedChances(limit, chances, 0, 1)));
}

} // namespace

int main(int argc, char** argv) {
    int iterations = 2000, every = 100, jobs = 4;
    std::string out;
    struct Setting {
        bool jokersOn;
        int limit;
        std::string name() const {
            return "limit " + std::to_string(limit) + ", jokers " + (jokersOn ? "on" : "off");
        }
    };
    std::vector<Setting> all;
    for (const bool jokersOn : {false, true})
        for (const int limit : SettingLimits)
            all.push_back({jokersOn, limit});
    std::array<AbstractDeck, 2> decks;
    const auto sampleDecks = [&] {
        for (const bool jokersOn : {false, true})
            decks[jokersOn ? 1 : 0] = sampleDeck(jokersOn, SampledHands, SampleSeed);
    };

    if (argc == 2 && std::strcmp(argv[1], "--measure") == 0) {
        sampleDecks();
        for (const Setting& setting : all) {
            const Solver solver(decks[setting.jokersOn ? 1 : 0], setting.limit);
            const auto& chances = strategy::abstraction::equilibrium(setting.limit, setting.jokersOn).chances;
            std::printf("%s: exploitability %.4f $/deal\n", setting.name().c_str(),
                        solver.exploitability(chances));
            reportLean(solver, setting.limit, chances);
        }
        return 0;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--iterations") == 0)
            iterations = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--every") == 0)
            every = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--jobs") == 0)
            jobs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
        else {
            std::fprintf(stderr,
                         "usage: strategy_solve [--iterations N] [--every N] [--jobs N] [--out FILE]\n");
            return 2;
        }
    }
    using Clock = std::chrono::steady_clock;
    const auto sampling = Clock::now();
    sampleDecks();
    std::printf("decks sampled in %.1f s\n", std::chrono::duration<double>(Clock::now() - sampling).count());

    // The settings are solved side by side; each one's progress is printed as it goes.
    std::vector<std::string> tables(all.size());
    std::string check;
    std::mutex printing;
    std::atomic<std::size_t> next{0};
    const auto solveSettings = [&] {
        for (std::size_t index = next++; index < all.size(); index = next++) {
            const Setting& setting = all[index];
            const AbstractDeck& deck = decks[setting.jokersOn ? 1 : 0];
            Solver solver(deck, setting.limit);
            const auto start = Clock::now();
            while (solver.iterations() < iterations) {
                solver.iterate();
                if (!setting.jokersOn && setting.limit == 2 && solver.iterations() == CheckIterations)
                    check = encodeBase64(firstRound(solver.averageChances(), setting.limit));
                if (solver.iterations() % every == 0 || solver.iterations() == iterations) {
                    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                    const double rounded = solver.exploitability(solver.averageChances());
                    const double exact = solver.exploitability(solver.averageStrategy());
                    const std::lock_guard lock(printing);
                    std::printf("%s (%zu entries): %5d iterations  %7.1f s  exploitability %.4f $/deal (%.4f "
                                "before rounding)\n",
                                setting.name().c_str(), Layout(setting.limit).size(), solver.iterations(),
                                seconds, rounded, exact);
                    std::fflush(stdout);
                }
            }
            const std::vector<std::uint8_t> chances = solver.averageChances();
            {
                const std::lock_guard lock(printing);
                std::printf("%s:", setting.name().c_str());
                reportLean(solver, setting.limit, chances);
            }
            tables[index] = "    {" + std::to_string(setting.limit) + ", " +
                            (setting.jokersOn ? "true" : "false") + ", \"" + boundariesText(deck.bounds) +
                            "\"," + literal(encodeBase64(pack(Layout(setting.limit), chances))) + "},\n";
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back(solveSettings);
    for (std::thread& worker : workers)
        worker.join();

    if (out.empty()) return 0;
    std::string settings;
    for (const std::string& table : tables)
        settings += table;
    std::ofstream file(out);
    file << "// Generated by strategy_solve; do not edit. Made with\n"
         << "//   build/bin/strategy_solve --iterations " << iterations
         << " --out game/strategy/EquilibriumData.cpp\n"
         << "// clang-format off\n"
         << "#include \"game/strategy/Abstraction.h\"\n\n"
         << "namespace strategy::abstraction {\n\n"
         << "const ShippedSetting ShippedSettings[] = {\n"
         << settings << "};\n"
         << "const int ShippedSettingCount = " << SettingCount << ";\n\n"
         << "const char* const ShippedCheck =" << literal(check) << ";\n\n"
         << "} // namespace strategy::abstraction\n";
    return file ? 0 : 1;
}
