// No cheating: a seat decides from what it is shown only. A recorded match is played again while,
// before every decision, the cards the seat must not see in its own copy of the game are replaced
// by others (the partner's hand, the reserves, the deck, the faces of the partner's row lying
// down); every decision stays as recorded. Replacing what the seat does see changes them.
#include "MatchLength.h"
#include "bot/BotCopy.h"
#include "bot/BotMatch.h"
#include "game/strategy/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

// Reaches into the seat's table for the faces of the cards it shows.
class HiddenFaces {
public:
    static HandCodes& partnerRow(BotTable& table) { return table.partnerFaces_; }
    static HandCodes& ownRow(BotTable& table) { return table.own_; }
};

namespace {

using strategy::Level;

// Everything of one copy that the swap changes, to put back after the decision: the match must go
// on as recorded, or the decisions that follow could not be compared.
struct Saved {
    Hand partnerHand;
    HandCodes ownReserve, partnerReserve, partnerRow, ownRow;
    std::array<CardCode, DeckSize> deck;
};

enum class Swap { Hidden, Shown };

struct Swapper {
    explicit Swapper(Swap swapped) : what(swapped) {}
    Swap what;
    strategy::Random random{20261218};
    std::map<BotCopy*, Saved> saved;
    int swaps = 0;

    CardCode anyCard() { return static_cast<CardCode>(1 + random.below(54)); }
    void fill(HandCodes& codes) {
        for (CardCode& code : codes)
            code = anyCard();
    }

    void around(BotCopy& copy, bool before) {
        GameState& gs = copy.gs();
        HandCodes& partnerReserve = gs.IsServer ? gs.ClientReserve : gs.ServerReserve;
        if (!before) {
            const Saved& s = saved.at(&copy);
            gs.partnerHand() = s.partnerHand;
            gs.ownReserve() = s.ownReserve;
            partnerReserve = s.partnerReserve;
            gs.Deck = s.deck;
            HiddenFaces::partnerRow(copy.table) = s.partnerRow;
            HiddenFaces::ownRow(copy.table) = s.ownRow;
            return;
        }
        saved[&copy] = {gs.partnerHand(),
                        gs.ownReserve(),
                        partnerReserve,
                        HiddenFaces::partnerRow(copy.table),
                        HiddenFaces::ownRow(copy.table),
                        gs.Deck};
        ++swaps;
        if (what == Swap::Shown) {
            fill(HiddenFaces::ownRow(copy.table));
            return;
        }
        for (CardSlot& slot : gs.partnerHand())
            slot = SlotOf(anyCard());
        fill(gs.ownReserve());
        fill(partnerReserve);
        for (CardCode& code : gs.Deck)
            code = anyCard();
        // Bets are asked for only while the partner's row lies face down.
        fill(HiddenFaces::partnerRow(copy.table));
    }
};

MatchPlan Recorded(Level server, Level client) {
    MatchPlan plan;
    plan.serverLevel = server;
    plan.clientLevel = client;
    plan.deals = MatchDeals(40);
    plan.serverSeed = 31;
    plan.clientSeed = 32;
    plan.deckSeed = 33;
    return plan;
}

class HiddenCards : public testing::TestWithParam<std::pair<Level, Level>> {};

TEST_P(HiddenCards, ChangingThemChangesNoDecision) {
    MatchPlan plan = Recorded(GetParam().first, GetParam().second);
    const MatchResult recorded = PlayMatch(plan);
    ASSERT_TRUE(recorded.problem.isEmpty()) << recorded.problem.toStdString();

    Swapper swapper{Swap::Hidden};
    plan.aroundDecision = [&](BotCopy& copy, bool before) { swapper.around(copy, before); };
    const MatchResult replayed = PlayMatch(plan);
    ASSERT_TRUE(replayed.problem.isEmpty()) << replayed.problem.toStdString();
    EXPECT_EQ(static_cast<std::size_t>(swapper.swaps),
              recorded.serverDecisions.size() + recorded.clientDecisions.size());
    EXPECT_EQ(replayed.serverDecisions, recorded.serverDecisions);
    EXPECT_EQ(replayed.clientDecisions, recorded.clientDecisions);
}

INSTANTIATE_TEST_SUITE_P(Bot, HiddenCards,
                         testing::Values(std::pair{Level::Strong, Level::Middle},
                                         std::pair{Level::Easy, Level::Strong}),
                         [](const testing::TestParamInfo<std::pair<Level, Level>>& info) {
                             return std::string(strategy::levelName(info.param.first)) + "_" +
                                    std::string(strategy::levelName(info.param.second));
                         });

TEST(HiddenCards, ChangingTheSeatsOwnCardsChangesDecisions) {
    // The same swap applied to what the seat is shown: the comparison above can tell.
    MatchPlan plan = Recorded(Level::Strong, Level::Middle);
    const MatchResult recorded = PlayMatch(plan);
    Swapper swapper{Swap::Shown};
    plan.aroundDecision = [&](BotCopy& copy, bool before) { swapper.around(copy, before); };
    const MatchResult replayed = PlayMatch(plan);
    EXPECT_TRUE(replayed.serverDecisions != recorded.serverDecisions ||
                replayed.clientDecisions != recorded.clientDecisions);
}

} // namespace
