// The strong level's equilibrium: the solved game's tree keeps the game's raise limit, the solver
// converges, the shipped tables are what the solver makes and lie close to the equilibrium, and the
// player reads them as the betting goes.
#include "StrategyTestSupport.h"

#include "game/strategy/EquilibriumPlayer.h"
#include "game/strategy/solver/Solver.h"

#include <gtest/gtest.h>

namespace strategy {
namespace {

using namespace abstraction;

// The most raises one round of the tree allows, from a node on.
int mostRaises(const RoundTree& tree, int index) {
    int most = 0;
    const RoundNode& node = tree.nodes[index];
    for (int m = 0; m < node.moves; ++m)
        if (node.child[m] >= 0) {
            const bool raise = node.move[m] == Move::RaiseSmall || node.move[m] == Move::RaiseBig;
            most = std::max(most, (raise ? 1 : 0) + mostRaises(tree, node.child[m]));
        }
    return most;
}

TEST(SolvedGame, KeepsTheGamesRaiseLimit) {
    // With the limit of 2: three raises when the round opens with a raise, two after a stand.
    const RoundTree& limited = roundTree(2);
    EXPECT_EQ(mostRaises(limited, 0), 3);
    EXPECT_EQ(mostRaises(limited, limited.nodes[0].child[0]), 2); // move 0: the opening stand
    EXPECT_EQ(limited.nodes[0].move[0], Move::Stand);
    EXPECT_EQ(mostRaises(roundTree(4), roundTree(4).nodes[0].child[0]), 3);
    EXPECT_EQ(settingIndex(99, true), settingIndex(4, true));
}

TEST(SolvedGame, PackedTablesComeBackWhole) {
    const Layout layout(2);
    std::vector<std::uint8_t> chances(layout.size(), 0);
    Random random(3);
    forEachDecision(layout, [&](std::size_t at, int moves) {
        int rest = 255;
        for (int m = 0; m + 1 < moves; ++m) {
            chances[at + m] = static_cast<std::uint8_t>(random.below(static_cast<std::uint32_t>(rest + 1)));
            rest -= chances[at + m];
        }
        chances[at + moves - 1] = static_cast<std::uint8_t>(rest);
    });
    const std::vector<std::uint8_t> packed = pack(layout, chances);
    EXPECT_LT(packed.size(), chances.size());
    EXPECT_EQ(unpack(layout, decodeBase64(encodeBase64(packed).c_str())), chances);
    EXPECT_TRUE(unpack(layout, std::vector<std::uint8_t>(packed.begin(), packed.end() - 1)).empty());
}

// A small deck keeps the test short; the solve's own convergence does not depend on its size.
TEST(Solver, ComesCloserToTheEquilibriumAsItGoes) {
    const solver::AbstractDeck deck = solver::sampleDeck(false, 40000, 5);
    solver::Solver solve(deck, 2);
    solve.iterate();
    const double early = solve.exploitability(solve.averageChances());
    while (solve.iterations() < 60)
        solve.iterate();
    const double later = solve.exploitability(solve.averageChances());
    EXPECT_GT(early, 1.0);
    EXPECT_LT(later, early / 3);
    EXPECT_GT(later, 0.0);
}

// The shipped data is what the command written in it makes: the same buckets, and a short solve from
// the same deck reproduces the first round it recorded.
TEST(ShippedTables, ASmallSolveReproducesTheirSlice) {
    const solver::AbstractDeck deck = solver::sampleDeck(false, SampledHands, SampleSeed);
    const Tables& shipped = equilibrium(2, false);
    ASSERT_FALSE(shipped.chances.empty());
    EXPECT_EQ(shipped.bounds, deck.bounds);
    solver::Solver solve(deck, 2);
    while (solve.iterations() < CheckIterations)
        solve.iterate();
    const std::vector<std::uint8_t> chances = solve.averageChances();
    const Layout layout(2);
    const std::vector<std::uint8_t> first(
        chances.begin(), chances.begin() + static_cast<long>(layout.serverDraw(DrawContext{}, 0)));
    EXPECT_EQ(encodeBase64(first), ShippedCheck);
}

TEST(ShippedTables, LieCloseToTheEquilibriumOfEverySetting) {
    for (const bool jokersOn : {false, true})
        for (const int limit : SettingLimits) {
            const Tables& shipped = equilibrium(limit, jokersOn);
            ASSERT_EQ(shipped.chances.size(), Layout(limit).size());
            const solver::Solver solve(solver::sampleDeck(jokersOn, 40000, 7), limit);
            // Measured on another sample of the deck than the one solved: a little further off.
            EXPECT_LT(solve.exploitability(shipped.chances), 0.5) << limit << " " << jokersOn;
        }
}

// However far "Мастер" leans towards a partner's habits, a best response gains little more from it
// than from the equilibrium.
TEST(ShippedTables, LeaningStaysCloseToTheEquilibrium) {
    const Tables& shipped = equilibrium(2, false);
    const solver::Solver solve(solver::sampleDeck(false, 40000, 7), 2);
    const double plain = solve.exploitability(shipped.chances);
    for (const auto& [folding, raising] : {std::pair{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}})
        EXPECT_LT(solve.exploitability(solver::leanedChances(2, shipped.chances, folding, raising)),
                  plain + 0.6)
            << folding << " " << raising;
}

// Five of a kind never gives up to a raise after the draw; nothing does at times.
TEST(EquilibriumPlayer, StrongHandsNeverGiveUpAndNothingFoldsToABigRaise) {
    int strongPasses = 0, weakPasses = 0;
    constexpr int Deals = 200;
    EquilibriumPlayer player(11, makePlayer(Level::Middle, 11));
    for (int deal = 0; deal < Deals; ++deal)
        for (const bool strong : {true, false}) {
            SeatView view;
            view.own = strategytest::codesOf(strong ? "jk 8S 8H 8D 8C" : "2S 5H 9D JC 7S");
            view.raiseLimit = 2;
            view.ownStarts = false; // the partner opens
            view.isServer = false;
            view.canRaise = view.canStandOrCall = view.canPass = true;
            player.dealStarted(view);
            // The partner raises 5 and this seat calls: the first round ends, the draw follows.
            view.pending = 5;
            player.partnerActed(view, PartnerAction{Action::Raise, 1});
            SeatView answer = view;
            answer.canRaise = false;
            const Bet first = player.bet(answer);
            if (first.action != Action::Call) continue; // raised or passed: another line
            view.pending = 0;
            view.partnerDrew = 3;
            view.own = strategytest::codesOf(strong ? "jk 8S 8H 8D 8C" : "2S 5H 9D JC 3S");
            player.draw(view);
            view.ownDrew = strong ? 0 : 1;
            view.afterDraw = true;
            view.pending = 25;
            player.partnerActed(view, PartnerAction{Action::Raise, 5});
            const Bet second = player.bet(view);
            (strong ? strongPasses : weakPasses) += second.action == Action::Pass;
        }
    EXPECT_EQ(strongPasses, 0);
    EXPECT_GT(weakPasses, 0);
}

// Leaning the most towards any habit moves no decision by more than MostLean of a move's share,
// and keeps the probabilities whole.
TEST(Lean, StaysWithinItsBound) {
    const RoundTree& tree = roundTree(2);
    for (const RoundNode& node : tree.nodes)
        for (int bucket = 0; bucket < PostBuckets; ++bucket)
            for (const double folding : {-1.0, 0.0, 1.0})
                for (const double raising : {0.0, 1.0}) {
                    double chance[MoveCount] = {};
                    for (int m = 0; m < node.moves; ++m)
                        chance[m] = 1.0 / node.moves;
                    double before[MoveCount];
                    std::copy(chance, chance + MoveCount, before);
                    lean(node, 1, bucket, folding, raising, chance);
                    double total = 0;
                    for (int m = 0; m < node.moves; ++m) {
                        total += chance[m];
                        EXPECT_GE(chance[m], before[m] * (1 - MostLean) - 1e-12);
                        EXPECT_LE(chance[m], before[m] + 2 * MostLean * before[m] + 1e-12);
                    }
                    EXPECT_NEAR(total, 1.0, 1e-12);
                }
}

TEST(PartnerHabits, LeanOnlyOnceEnoughIsSeen) {
    PartnerModel folding;
    for (int i = 0; i < 5; ++i)
        folding.answeredRaise(1, true);
    EXPECT_LT(overFolding(folding, 1), 0.2);
    for (int i = 0; i < 40; ++i)
        folding.answeredRaise(1, true);
    EXPECT_GT(overFolding(folding, 1), 0.9);
    EXPECT_EQ(overFolding(folding, 0), 0);
    PartnerModel calling;
    for (int i = 0; i < 40; ++i)
        calling.answeredRaise(1, false);
    EXPECT_LT(overFolding(calling, 1), -0.9);
    EXPECT_EQ(overRaising(calling, 0), 0);
    for (int i = 0; i < 40; ++i)
        calling.acted(0, true);
    EXPECT_GT(overRaising(calling, 0), 0.9);
}

} // namespace
} // namespace strategy
