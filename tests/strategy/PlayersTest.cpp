// Every level answers every offered-buttons state with a legal bet, replays from its seed, and the
// level names read back.
#include "StrategyTestSupport.h"

#include "game/strategy/Player.h"

#include <gtest/gtest.h>

#include <vector>

namespace strategy {
namespace {

// The button states the game can offer a seat when it is its turn to bet.
struct ButtonState {
    bool canRaise;
    bool canStandOrCall;
    bool canPass;
    // Above zero, this makes viewWith report the partner's last action as a raise; at zero it
    // reports none.
    std::int32_t pending;
};

// Order matters: the AlwaysCall and RandomPlayer tests pick entries by index, 0 for nothing
// pending and 1 for a raise that may still be raised.
constexpr ButtonState OfferedStates[] = {
    {true, true, true, 0},   // opening a round, or answering a stand
    {true, true, true, 15},  // a raise under the limit
    {false, true, true, 25}, // a raise at the limit: call or pass only
};

SeatView viewWith(const ButtonState& buttons, bool afterDraw) {
    SeatView view;
    // Codes above 52 occur only in the deck with jokers, so this hand holds one.
    view.own = {1, 14, 27, 40, 53};
    view.bank = 30 + buttons.pending;
    view.pending = buttons.pending;
    view.canRaise = buttons.canRaise;
    view.canStandOrCall = buttons.canStandOrCall;
    view.canPass = buttons.canPass;
    view.afterDraw = afterDraw;
    // Before the draw both counts are -1, which keeps "not drawn yet" apart from 0, a hand that
    // stood pat.
    view.partnerDrew = afterDraw ? 2 : -1;
    view.ownDrew = afterDraw ? 1 : -1;
    view.partnerLast = buttons.pending > 0 ? Action::Raise : Action::None;
    return view;
}

class EveryLevel : public testing::TestWithParam<Level> {};

// One player makes all 360 bets (2 phases, 3 states, 60 repeats), so its generator moves on and
// the repeats can reach its rarer choices. No dealStarted comes first: bet must be legal without
// it.
TEST_P(EveryLevel, BetsOnlyWithOfferedButtons) {
    auto player = makePlayer(GetParam(), 7);
    for (const bool afterDraw : {false, true})
        for (const auto& buttons : OfferedStates)
            for (int repeat = 0; repeat < 60; ++repeat) {
                const SeatView view = viewWith(buttons, afterDraw);
                const Bet bet = player->bet(view);
                EXPECT_TRUE(isLegal(view, bet)) << "code " << bet.actionCode() << " raise "
                                                << buttons.canRaise << " pending " << buttons.pending;
            }
}

// Both players get the same calls in the same order. An extra bet or draw on one side could leave
// its generator out of step and fail every later comparison. Odd repeats use the view after the
// draw.
TEST_P(EveryLevel, SameSeedSameDecisions) {
    auto first = makePlayer(GetParam(), 12345);
    auto second = makePlayer(GetParam(), 12345);
    for (int repeat = 0; repeat < 4; ++repeat)
        for (const auto& buttons : OfferedStates) {
            const SeatView view = viewWith(buttons, repeat % 2 == 1);
            EXPECT_EQ(first->bet(view), second->bet(view));
            EXPECT_EQ(first->draw(view), second->draw(view));
        }
}

TEST_P(EveryLevel, NameReadsBack) {
    EXPECT_EQ(parseLevel(levelName(GetParam())), GetParam());
    EXPECT_FALSE(levelTitle(GetParam()).empty());
}

// The level's name becomes the test's suffix, so googletest needs each to be unique and made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(AllLevels),
                         [](const auto& info) { return std::string(levelName(info.param)); });

// Case is ignored, but the whole word must match: a cut-off or empty name gives no level, not a
// default.
TEST(LevelNames, UnknownOrOddlyWritten) {
    EXPECT_EQ(parseLevel("STRONG"), Level::Strong);
    EXPECT_EQ(parseLevel("Easy"), Level::Easy);
    EXPECT_FALSE(parseLevel("").has_value());
    EXPECT_FALSE(parseLevel("stron").has_value());
    EXPECT_EQ(levelTitle(Level::Easy), "Новичок");
    EXPECT_EQ(levelTitle(Level::Middle), "Игрок");
    EXPECT_EQ(levelTitle(Level::Strong), "Мастер");
}

TEST(AlwaysCall, StandsCallsAndKeepsItsCards) {
    auto player = makePlayer(Level::AlwaysCall, 1);
    EXPECT_EQ(player->bet(viewWith(OfferedStates[0], false)), Bet::stand());
    EXPECT_EQ(player->bet(viewWith(OfferedStates[1], false)), Bet::call());
    // Mask 0 exchanges no slot.
    EXPECT_EQ(player->draw(viewWith(OfferedStates[0], false)), 0);
}

TEST(RandomPlayer, PressesEveryOfferedButton) {
    auto player = makePlayer(Level::Random, 3);
    const SeatView view = viewWith(OfferedStates[1], false);
    // Indexed directly by action code, so it needs 23 counters for codes 0 to 22; a higher code
    // would write past the end.
    std::vector<int> seen(23, 0);
    for (int repeat = 0; repeat < 600; ++repeat)
        ++seen[player->bet(view).actionCode()];
    // Were the seven codes equally likely, each would come up about 86 times in 600 bets, and the
    // fixed seed keeps the outcome repeatable.
    for (const int code : {1, 2, 3, 4, 5, 7, 22})
        EXPECT_GT(seen[code], 0) << code;
}

} // namespace
} // namespace strategy
