// strategy_solve: solves the abstract game of every setting by CFR+ and writes the tables the
// strong level plays from, printing how far each is from the equilibrium as the solve goes.
//   strategy_solve [--iterations N] [--out FILE] [--every N]
//   strategy_solve --measure   (the shipped tables: how far they and their leaning lie from it)
// The shipped tables come from
//   build/bin/strategy_solve --iterations 2000 --out game/strategy/EquilibriumData.cpp
#include "game/strategy/solver/Solver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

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
    int iterations = 2000, every = 100;
    std::string out;
    if (argc == 2 && std::strcmp(argv[1], "--measure") == 0) {
        for (const bool jokersOn : {false, true}) {
            const AbstractDeck deck = sampleDeck(jokersOn, SampledHands, SampleSeed);
            for (const int limit : SettingLimits) {
                const Solver solver(deck, limit);
                const std::vector<std::uint8_t>& chances =
                    strategy::abstraction::equilibrium(limit, jokersOn).chances;
                std::printf("limit %d, jokers %s: exploitability %.4f $/deal\n", limit,
                            jokersOn ? "on" : "off", solver.exploitability(chances));
                reportLean(solver, limit, chances);
            }
        }
        return 0;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--iterations") == 0)
            iterations = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--every") == 0)
            every = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: strategy_solve [--iterations N] [--out FILE] [--every N]\n");
            return 2;
        }
    }
    using Clock = std::chrono::steady_clock;
    std::string settings, check;
    for (const bool jokersOn : {false, true}) {
        const auto sampling = Clock::now();
        const AbstractDeck deck = sampleDeck(jokersOn, SampledHands, SampleSeed);
        std::printf("jokers %s: deck sampled in %.1f s\n", jokersOn ? "on" : "off",
                    std::chrono::duration<double>(Clock::now() - sampling).count());
        for (const int limit : SettingLimits) {
            Solver solver(deck, limit);
            const auto start = Clock::now();
            std::printf("limit %d, jokers %s: %zu entries\n", limit, jokersOn ? "on" : "off",
                        Layout(limit).size());
            while (solver.iterations() < iterations) {
                solver.iterate();
                if (!jokersOn && limit == 2 && solver.iterations() == CheckIterations)
                    check = encodeBase64(firstRound(solver.averageChances(), limit));
                if (solver.iterations() % every == 0 || solver.iterations() == iterations) {
                    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                    std::printf(
                        "  %5d iterations  %7.1f s  exploitability %.4f $/deal (%.4f before rounding)\n",
                        solver.iterations(), seconds, solver.exploitability(solver.averageChances()),
                        solver.exploitability(solver.averageStrategy()));
                    std::fflush(stdout);
                }
            }
            const std::vector<std::uint8_t> chances = solver.averageChances();
            reportLean(solver, limit, chances);
            settings += "    {" + std::to_string(limit) + ", " + (jokersOn ? "true" : "false") + ", \"" +
                        boundariesText(deck.bounds) + "\"," +
                        literal(encodeBase64(pack(Layout(limit), chances))) + "},\n";
        }
    }
    if (out.empty()) return 0;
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
