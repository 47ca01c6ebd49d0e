// The levels' key betting choices, and what the strong level learns of its partner.
#include "StrategyTestSupport.h"

#include "game/strategy/PartnerModel.h"
#include "game/strategy/Player.h"
#include "game/strategy/Random.h"
#include "game/strategy/SkilledPlayer.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace strategy {
namespace {

using strategytest::codesOf;

SeatView afterDrawView(const std::string& hand, int partnerDrew, std::int32_t pending, bool canRaise) {
    SeatView view;
    view.own = codesOf(hand);
    view.afterDraw = true;
    view.partnerDrew = partnerDrew;
    view.ownDrew = 0;
    view.bank = 40 + 2 * pending;
    view.pending = pending;
    view.partnerLast = pending > 0 ? Action::Raise : Action::None;
    view.canRaise = canRaise;
    view.canStandOrCall = view.canPass = true;
    return view;
}

// Tells the player about a partner's raise before asking it, as the table would.
Bet answerRaise(Player& player, const SeatView& view) {
    player.dealStarted(view);
    player.partnerActed(view, PartnerAction{Action::Raise, view.pending / 5});
    return player.bet(view);
}

// The skilled play, straight ("Игрок") and mixed (what "Мастер" plays where no tables are shipped).
class SkilledLevels : public testing::TestWithParam<Level> {};

std::unique_ptr<Player> skilledPlayer(Level level, std::uint64_t seed) {
    return std::make_unique<SkilledPlayer>(seed, level == Level::Strong);
}

TEST_P(SkilledLevels, RaisesBackWithTheBestHand) {
    auto player = skilledPlayer(GetParam(), 3);
    EXPECT_EQ(answerRaise(*player, afterDrawView("jk 8S 8H 8D 8C", 1, 10, true)).action, Action::Raise);
    EXPECT_EQ(answerRaise(*player, afterDrawView("jk 8S 8H 8D 8C", 1, 10, false)), Bet::call());
}

TEST_P(SkilledLevels, GivesUpNothingToABigRaise) {
    auto player = skilledPlayer(GetParam(), 3);
    EXPECT_EQ(answerRaise(*player, afterDrawView("2S 5H 9D JC 7S", 0, 25, true)), Bet::pass());
}

TEST_P(SkilledLevels, CallsASmallRaiseIntoABigBankWithAFairHand) {
    auto player = skilledPlayer(GetParam(), 3);
    SeatView view = afterDrawView("QS QH 9D 5C 2S", 3, 5, true);
    view.bank = 200;
    EXPECT_EQ(answerRaise(*player, view), Bet::call());
}

INSTANTIATE_TEST_SUITE_P(Levels, SkilledLevels, testing::Values(Level::Middle, Level::Strong),
                         [](const auto& info) { return std::string(levelName(info.param)); });

// No level gives the bank away when nothing is pending, whatever its hand.
TEST(EveryLevel, NeverPassesWithNothingPending) {
    Random random(8);
    std::vector<CardCode> deck = unseenCards(true, Codes{});
    for (const Level level : {Level::AlwaysCall, Level::Easy, Level::Middle, Level::Strong}) {
        auto player = makePlayer(level, 5);
        for (int deal = 0; deal < 60; ++deal) {
            for (int i = 0; i < 5; ++i)
                std::swap(deck[i], deck[i + random.below(static_cast<std::uint32_t>(deck.size() - i))]);
            SeatView view = afterDrawView("2S 5H 9D JC 7S", deal % 6, 0, true);
            view.own = {deck[0], deck[1], deck[2], deck[3], deck[4]};
            view.afterDraw = deal % 2 == 0;
            player->dealStarted(view);
            EXPECT_NE(player->bet(view).action, Action::Pass) << levelName(level);
        }
    }
}

// The middle level plays its hands straight: the same view, the same bet.
TEST(MiddleLevel, NoBluffsNoSlowPlay) {
    auto player = makePlayer(Level::Middle, 4);
    for (int repeat = 0; repeat < 50; ++repeat) {
        EXPECT_EQ(player->bet(afterDrawView("2S 5H 9D JC 7S", 1, 0, true)), Bet::stand());
        EXPECT_EQ(player->bet(afterDrawView("jk 8S 8H 8D 8C", 1, 0, true)).action, Action::Raise);
    }
}

// The mixed skilled play: with nothing it raises at times, with the best hand it stands at times,
// and it raises its value hands at more than one size.
TEST(StrongLevel, MixesItsPlay) {
    auto player = skilledPlayer(Level::Strong, 4);
    int bluffs = 0, slowPlays = 0;
    std::vector<int> sizes(6, 0);
    constexpr int Trials = 400;
    for (int repeat = 0; repeat < Trials; ++repeat) {
        const SeatView nothing = afterDrawView("2S 5H 9D JC 7S", 1, 0, true);
        player->dealStarted(nothing);
        bluffs += player->bet(nothing).action == Action::Raise;
        const SeatView best = afterDrawView("jk 8S 8H 8D 8C", 1, 0, true);
        player->dealStarted(best);
        const Bet bet = player->bet(best);
        if (bet.action == Action::Stand) ++slowPlays;
        if (bet.action == Action::Raise) ++sizes[bet.raiseSteps];
    }
    EXPECT_GT(bluffs, Trials / 20);
    EXPECT_LT(bluffs, Trials / 2);
    EXPECT_GT(slowPlays, Trials / 10);
    EXPECT_LT(slowPlays, Trials / 2);
    EXPECT_GE(std::count_if(sizes.begin(), sizes.end(), [](int count) { return count > 0; }), 2);
}

TEST(PartnerModel, LearnsFoldsAndBluffs) {
    PartnerModel model;
    const double typicalFolds = model.foldToRaise(1);
    const double typicalBluffs = model.bluffWeight(1);
    for (int i = 0; i < 30; ++i)
        model.answeredRaise(1, true);
    EXPECT_GT(model.foldToRaise(1), 0.8);
    EXPECT_GT(model.foldToRaise(1), typicalFolds);
    EXPECT_DOUBLE_EQ(model.foldToRaise(0), typicalFolds); // the rounds are told apart
    for (int i = 0; i < 30; ++i)
        model.showedAfterRaise(1, 0.1);
    EXPECT_GT(model.bluffWeight(1), typicalBluffs);
    EXPECT_LT(model.raiseThreshold(1), 0.2);
    PartnerModel honest;
    for (int i = 0; i < 30; ++i)
        honest.showedAfterRaise(1, 0.95);
    EXPECT_LT(honest.bluffWeight(1), typicalBluffs);
    EXPECT_GT(honest.raiseThreshold(1), 0.8);
}

} // namespace
} // namespace strategy

namespace strategy {
namespace {

// The strong level's model is fed by the table's announcements alone: a partner that keeps showing
// nothing after raising is read as a bluffer, one that passes to every raise as a folder.
TEST(StrongLevel, LearnsFromTheAnnouncements) {
    SkilledPlayer player(6, true);
    const PartnerModel typical;
    for (int deal = 0; deal < 20; ++deal) {
        SeatView view = afterDrawView("QS QH 9D 5C 2S", 1, 10, true);
        player.dealStarted(view);
        player.partnerActed(view, PartnerAction{Action::Raise, 2});
        DealEnd end;
        end.outcome = DealOutcome::Showdown;
        end.result = 1;
        end.view = view;
        end.view.partnerShown = codesOf("2D 4C 7H 9S JD");
        player.dealEnded(end);
    }
    EXPECT_GT(player.partnerModel().bluffWeight(1), typical.bluffWeight(1));

    int raises = 0;
    for (int deal = 0; deal < 100 && raises < 20; ++deal) {
        SeatView view = afterDrawView("jk 8S 8H 8D 8C", 1, 0, true);
        player.dealStarted(view);
        const bool raised = player.bet(view).action == Action::Raise; // or a slow play
        raises += raised;
        player.partnerActed(view, PartnerAction{raised ? Action::Pass : Action::Stand, 0});
    }
    ASSERT_EQ(raises, 20);
    EXPECT_GT(player.partnerModel().foldToRaise(1), 0.7);
    EXPECT_DOUBLE_EQ(player.partnerModel().foldToRaise(0), typical.foldToRaise(0));
}

} // namespace
} // namespace strategy

namespace strategy {
namespace {

// A pat hand is not always a made hand: a full house calls a pat partner's raise from the first
// deal, and a partner seen standing pat on every deal is called down with far less.
TEST_P(SkilledLevels, CallsAPatPartnersRaise) {
    auto player = skilledPlayer(GetParam(), 7);
    EXPECT_NE(answerRaise(*player, afterDrawView("9S 9H 9D 4C 4S", 0, 25, false)), Bet::pass());

    auto fresh = skilledPlayer(GetParam(), 7);
    const SeatView twoPairs = afterDrawView("QS QH 9D 9C 2S", 0, 25, false);
    for (int deal = 0; deal < 40; ++deal) {
        SeatView view = twoPairs;
        view.afterDraw = false;
        view.partnerDrew = 0;
        fresh->dealStarted(view);
        fresh->partnerDrew(view);
        fresh->dealEnded(DealEnd{DealOutcome::PartnerPass, 1, view});
    }
    EXPECT_EQ(answerRaise(*fresh, twoPairs), Bet::call());
}

TEST(PartnerModel, ReadsPatHandsFromHowOftenThePartnerStandsPat) {
    constexpr double TypicalPat = 0.05;
    PartnerModel typical, always, shown;
    for (int deal = 0; deal < 100; ++deal) {
        typical.drew(deal % 20 == 0);
        always.drew(true);
    }
    EXPECT_LT(typical.patBluffShare(TypicalPat), 0.2);
    EXPECT_GT(always.patBluffShare(TypicalPat), 0.9);
    for (int deal = 0; deal < 20; ++deal)
        shown.showedPat(false);
    EXPECT_GT(shown.patBluffShare(TypicalPat), 0.7);
}

} // namespace
} // namespace strategy
