// Betting: every transition on both copies, the money mirrors and the raise limit.
#include "tests/support/Play.h"

#include <gtest/gtest.h>

namespace {

// The deck starts with the server's hand and reserve, then the client's hand and reserve. Drawing
// nothing keeps kings against queens, so the winner of the showdown is known.
const std::vector<std::uint8_t> Dealt = {
    Card("KH"), Card("KS"), Card("2S"), Card("5D"), Card("9C"), // server: a pair of kings
    Card("3C"), Card("4C"), Card("6D"), Card("7C"), Card("8C"),
    Card("QS"), Card("QH"), Card("3D"), Card("7D"), Card("10C"), // client: a pair of queens
    Card("JS"), Card("JC"), Card("JD"), Card("4H"), Card("10S"),
};

// A deal in which the given side acts first; A is the first mover, B the other.
class Betting : public ::testing::TestWithParam<bool> {
protected:
    TwoCopies copies;
    Copy* a = nullptr;
    Copy* b = nullptr;

    void SetUp() override {
        // The tests compare whole message texts, so the remark number is held at 0 on both copies.
        for (Copy* copy : {&copies.server, &copies.client})
            copy->game.setRemarkNumber([] { return 0; });
        ASSERT_TRUE(copies.setUp());
        const auto deck = DeckStartingWith(Dealt);
        ASSERT_TRUE(copies.deal(deck));
        // When the client is to act first, one deal is played out with two stands. That deal pays
        // nothing, so the next one starts with a bank of 20, not 10; the tests therefore compare
        // the bank with a value read beforehand.
        if (!GetParam()) {
            // The second deal of a match is opened by the client.
            StandOrCall(copies.server, copies.client);
            StandOrCall(copies.client, copies.server);
            ASSERT_TRUE(copies.deal(deck));
        }
        a = &copies.side(GetParam());
        b = &copies.side(!GetParam());
        ASSERT_EQ(a->table.buttons, Open);
    }
    void expectMirrored() {
        // The loop goes through pointers to members, so the same three fields are read from both
        // copies; a move of money must land equally in each.
        for (auto field : {&GameState::ServerMoney, &GameState::ClientMoney, &GameState::Bank})
            EXPECT_EQ(copies.server.gs().*field, copies.client.gs().*field);
    }
    // The server has to draw first, because an early press by the client is refused. Each wait
    // makes sure the draw has reached the other copy before the next step.
    void drawNothing() {
        copies.server.game.Button4Click();
        ASSERT_TRUE(SpinUntil([&] { return copies.client.gs().DrawsDone == 1; }));
        copies.client.game.Button4Click();
        ASSERT_TRUE(SpinUntil([&] { return copies.server.gs().DrawsDone == 2; }));
    }
};

} // namespace

// Each TEST_P runs twice, once with the server and once with the client as first mover, and a and
// b follow.
INSTANTIATE_TEST_SUITE_P(FirstMover, Betting, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Server" : "Client"; });

TEST_P(Betting, RaiseHandsTheTurnOverWithTheRaisePending) {
    const std::int32_t bank = a->gs().Bank, own = a->gs().ownMoney();
    // The last argument is the stake's index, not its amount: index 0 is 5, 1 is 10, 2 is 15 and 4
    // is 25.
    Raise(*a, *b, 1);
    EXPECT_EQ(a->table.buttons, None);
    EXPECT_EQ(a->table.turn, 2);
    EXPECT_EQ(a->table.message, QStringLiteral("Пусть подумает."));
    EXPECT_EQ(b->table.buttons, Open);
    // The stand button doubles as the call button once a raise is pending; its caption and tag
    // change together.
    EXPECT_EQ(b->table.standCaption, QStringLiteral("Равняю"));
    EXPECT_EQ(b->table.standTag, 22);
    EXPECT_EQ(b->table.turn, 1);
    EXPECT_EQ(b->table.message, QStringLiteral("Поднимаю на 10 баксов !"));
    EXPECT_EQ(a->gs().Bank, bank + 10);
    EXPECT_EQ(a->gs().ownMoney(), own - 10);
    EXPECT_EQ(b->gs().LastBet, 10);
    expectMirrored();
}

TEST_P(Betting, OpeningStandThenSecondStandEndsTheDealWithoutPayout) {
    const std::int32_t bank = a->gs().Bank;
    StandOrCall(*a, *b);
    EXPECT_EQ(a->table.buttons, None);
    EXPECT_EQ(a->table.turn, 2);
    EXPECT_EQ(b->table.buttons, Open);
    EXPECT_EQ(b->table.standCaption, QStringLiteral("Стою"));
    EXPECT_EQ(b->table.message, QStringLiteral("Стою..."));
    StandOrCall(*b, *a);
    EXPECT_EQ(b->table.message, QStringLiteral("Встали..."));
    EXPECT_EQ(a->table.message, QStringLiteral("Оба стоим."));
    for (Copy* copy : {a, b}) {
        EXPECT_EQ(copy->table.turn, 0);
        EXPECT_EQ(copy->gs().Bank, bank) << "the bank stays for the next deal";
        // Dealing is the server's part, so the client is left with no button at all.
        EXPECT_EQ(copy->table.buttons, copy->gs().IsServer ? DealOnly : None);
    }
    EXPECT_EQ(copies.server.table.status, QStringLiteral("\"Замесить\" - следующая сдача."));
    EXPECT_EQ(copies.client.table.status, QStringLiteral("Ждем пока сервак замесит."));
}

TEST_P(Betting, CallBeforeTheDrawOpensTheDraw) {
    Raise(*a, *b, 0);
    StandOrCall(*b, *a);
    EXPECT_EQ(b->table.message, QStringLiteral("Выкидываем лишние карточки."));
    EXPECT_EQ(a->table.message, QStringLiteral("Равняю, меняем картинки."));
    for (Copy* copy : {a, b}) {
        EXPECT_EQ(copy->table.buttons, Change);
        EXPECT_EQ(copy->table.turn, 0);
        EXPECT_EQ(copy->gs().ChangeMode, 1);
    }
    expectMirrored();
}

TEST_P(Betting, RaiseReraiseCallMovesFifty) {
    const std::int32_t bank = a->gs().Bank;
    const std::int32_t moneyA = a->gs().ownMoney(), moneyB = b->gs().ownMoney();
    Raise(*a, *b, 1); // 10
    Raise(*b, *a, 2); // pays 10 + 15
    EXPECT_EQ(a->table.message, QStringLiteral("Поднимаю на 15 баксов !"));
    StandOrCall(*a, *b); // pays 15
    for (Copy* copy : {a, b})
        EXPECT_EQ(copy->gs().Bank, bank + 50);
    // A paid 10 and then 15, B paid 25 at once, so each is down 25 and the bank is up 50.
    EXPECT_EQ(a->gs().ownMoney(), moneyA - 25);
    EXPECT_EQ(b->gs().ownMoney(), moneyB - 25);
    expectMirrored();
}

TEST_P(Betting, RaiseLimitTwoAllowsThreeRaises) {
    Raise(*a, *b, 0);
    EXPECT_TRUE(b->table.buttons.raise);
    Raise(*b, *a, 0);
    EXPECT_TRUE(a->table.buttons.raise);
    Raise(*a, *b, 0);
    // The action counts of A and B go 1-0, 1-1, 2-1: once a count reaches the limit of 2, B may no
    // longer raise.
    EXPECT_EQ(b->table.buttons, CallOnly);
    expectMirrored();
}

TEST_P(Betting, RaiseLimitCountsStands) {
    StandOrCall(*a, *b);
    // A stand adds to the count just as a raise does, so here only two raises fit.
    Raise(*b, *a, 0);
    EXPECT_TRUE(a->table.buttons.raise) << "both counts are 1";
    Raise(*a, *b, 0);
    EXPECT_EQ(b->table.buttons, CallOnly);
}

TEST_P(Betting, PassAfterThreeRaisesGivesThePartnerTheWholeBank) {
    Raise(*a, *b, 4);
    Raise(*b, *a, 4);
    Raise(*a, *b, 4);
    // The bank and A's money are read after the three raises of 25: A paid 25 and then 50, B paid
    // 50, so the bank holds 125 more than at the start. A wins all of it, its own stakes included.
    const std::int32_t bank = b->gs().Bank;
    const std::int32_t moneyA = a->gs().ownMoney();
    Pass(*b, *a);
    EXPECT_EQ(b->table.message, QStringLiteral("Пасую, пусть берет..."));
    EXPECT_EQ(a->table.message, QStringLiteral("Пас - забери деньги"));
    for (Copy* copy : {a, b}) {
        EXPECT_EQ(copy->gs().Bank, 0);
        EXPECT_EQ(copy->table.turn, 0);
    }
    EXPECT_EQ(a->gs().ownMoney(), moneyA + bank);
    expectMirrored();
}

TEST_P(Betting, StakeTwentyFiveSendsCodeFive) {
    a->game.Button5Click(1);
    EXPECT_TRUE(a->table.stakeShown);
    EXPECT_EQ(a->table.buttons, Open) << "nothing is sent until a stake is chosen";
    Act(*a, *b, [&] { a->game.RadioGroup1Click(4); });
    EXPECT_FALSE(a->table.stakeShown);
    EXPECT_EQ(a->table.sleptMs, 200);
    // Index 4 goes out as code 5, one above the index.
    EXPECT_EQ(b->gs().LastAction, 5);
    EXPECT_EQ(b->gs().LastBet, 25);
    EXPECT_EQ(b->table.message, QStringLiteral("Поднимаю на 25 баксов !"));
}

TEST_P(Betting, AfterTheDrawTwoStandsOrACallLeadToTheShowdown) {
    StandOrCall(*a, *b);
    Raise(*b, *a, 0);
    StandOrCall(*a, *b); // call: the draw
    drawNothing();
    ASSERT_EQ(a->table.buttons, Open) << "the first mover opens the second round";
    EXPECT_EQ(b->table.buttons, None);
    EXPECT_EQ(a->table.turn, 0) << "no turn mark until the round's first action";
    // Two stands now pay the bank out, unlike before the draw, where they leave it.
    StandOrCall(*a, *b);
    StandOrCall(*b, *a);
    for (Copy* copy : {a, b}) {
        EXPECT_EQ(copy->table.sides, (std::array<std::uint8_t, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(copy->gs().Bank, 0);
        EXPECT_EQ(copy->table.turn, 0);
    }
    // Kings beat queens: the server took the bank on both copies.
    expectMirrored();
    EXPECT_EQ(copies.server.table.partnerCombination, QStringLiteral("Двойка"));
}

TEST_P(Betting, ARaiseIsAcceptedWithNoMoneyLeft) {
    // The money is emptied on both copies; on one alone, the mirrors would differ from the start.
    for (Copy* copy : {a, b})
        copy->gs().ownMoney() = copy->gs().partnerMoney() = 0;
    Raise(*a, *b, 0);
    // 0 - 5 = -5: the stake is not held back by the money left.
    EXPECT_EQ(a->gs().ownMoney(), -5);
    expectMirrored();
}
