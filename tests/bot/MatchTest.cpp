// Two computer partners play whole matches through the game over loopback: every pairing of levels
// plays to its end with both copies agreeing after every deal, and a seeded match replays exactly.
#include "MatchLength.h"
#include "bot/BotCopy.h"
#include "bot/BotMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using strategy::Level;

constexpr int Deals = MatchDeals(200);

struct Pairing {
    Level server, client;
};

std::vector<Pairing> EveryPairing() {
    std::vector<Pairing> pairings;
    for (std::size_t first = 0; first < std::size(strategy::AllLevels); ++first)
        for (std::size_t second = first; second < std::size(strategy::AllLevels); ++second)
            pairings.push_back({strategy::AllLevels[first], strategy::AllLevels[second]});
    return pairings;
}

class LevelPairing : public testing::TestWithParam<Pairing> {};

TEST_P(LevelPairing, PlaysToItsEndAndBothCopiesAgreeAfterEveryDeal) {
    MatchPlan plan;
    plan.serverLevel = GetParam().server;
    plan.clientLevel = GetParam().client;
    plan.deals = Deals;
    plan.settings = {2, 0, 0, 1}; // no raise limit and 100 each: long raising wars and many ruined matches
    plan.timeoutMs = 240000;
    const MatchResult result = PlayMatch(plan);
    EXPECT_TRUE(result.finished);
    EXPECT_TRUE(result.problem.isEmpty()) << result.problem.toStdString();
    EXPECT_EQ(result.deals.size(), static_cast<std::size_t>(Deals));
    EXPECT_FALSE(result.serverDecisions.empty());
    EXPECT_FALSE(result.clientDecisions.empty());
}

INSTANTIATE_TEST_SUITE_P(Bot, LevelPairing, testing::ValuesIn(EveryPairing()),
                         [](const testing::TestParamInfo<Pairing>& info) {
                             return std::string(strategy::levelName(info.param.server)) + "_" +
                                    std::string(strategy::levelName(info.param.client));
                         });

TEST(BotMatch, SeededMatchReplaysExactly) {
    MatchPlan plan;
    plan.serverLevel = Level::Strong;
    plan.clientLevel = Level::Middle;
    plan.deals = MatchDeals(30);
    plan.serverSeed = 11;
    plan.clientSeed = 12;
    plan.deckSeed = 13;
    const MatchResult first = PlayMatch(plan);
    const MatchResult second = PlayMatch(plan);
    ASSERT_TRUE(first.problem.isEmpty()) << first.problem.toStdString();
    ASSERT_EQ(first.deals.size(), second.deals.size());
    for (std::size_t i = 0; i < first.deals.size(); ++i) {
        EXPECT_EQ(first.deals[i].serverResult, second.deals[i].serverResult) << "deal " << i + 1;
        EXPECT_EQ(first.deals[i].clientResult, second.deals[i].clientResult) << "deal " << i + 1;
    }
    EXPECT_EQ(first.serverDecisions, second.serverDecisions);
    EXPECT_EQ(first.clientDecisions, second.clientDecisions);

    plan.serverSeed = 99; // the strong level's mixed play takes another course
    EXPECT_NE(PlayMatch(plan).serverDecisions, first.serverDecisions);
}

TEST(BotMatch, DuplicateDecksDependOnlyOnSeedStreamAndIndex) {
    EXPECT_EQ(DuelDeck(5, true, 3), DuelDeck(5, true, 3));
    EXPECT_NE(DuelDeck(5, true, 3), DuelDeck(5, false, 3));
    EXPECT_NE(DuelDeck(5, true, 3), DuelDeck(5, true, 4));
    std::array<CardCode, DeckSize> sorted = DuelDeck(7, false, 0);
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(sorted[i], i + 1);
}

} // namespace

namespace {

// Each seat decides from the settings as it was told them: the client's table shows what the server
// chose, and the seat reads them from there.
TEST(BotMatch, EachSeatKnowsTheSettingsItWasShown) {
    struct Case {
        std::array<int, 4> settings;
        bool jokersOn;
        int raiseLimit;
    };
    for (const Case& c : {Case{{1, 1, 1, 1}, false, 4}, Case{{2, 3, 0, 0}, true, 99}}) {
        MatchPlan plan;
        plan.deals = 2;
        plan.settings = c.settings;
        std::vector<strategy::SeatView> seen;
        plan.aroundDecision = [&](BotCopy& copy, bool before) {
            if (before) seen.push_back(copy.seat.view());
        };
        const MatchResult result = PlayMatch(plan);
        ASSERT_TRUE(result.problem.isEmpty()) << result.problem.toStdString();
        ASSERT_FALSE(seen.empty());
        bool clientSeen = false;
        for (const strategy::SeatView& view : seen) {
            clientSeen = clientSeen || !view.isServer;
            EXPECT_EQ(view.jokersOn, c.jokersOn);
            EXPECT_EQ(view.raiseLimit, c.raiseLimit);
        }
        EXPECT_TRUE(clientSeen);
    }
}

} // namespace
