// The draw: selection, the exchange from the reserve, the order of the two draws.
#include "tests/support/Play.h"

namespace {

// Both hands are already in rising order, and each reserve card ranks above the card in its slot
// and below the card in the next, so a swap keeps the slots in place even with sorting on.
const std::vector<std::uint8_t> Dealt = {
    Card("2S"), Card("5C"), Card("8D"),  Card("JH"), Card("KS"), // server hand
    Card("3S"), Card("6C"), Card("9D"),  Card("QH"), Card("AS"), // server reserve
    Card("2H"), Card("5H"), Card("8H"),  Card("JS"), Card("KC"), // client hand
    Card("4S"), Card("7C"), Card("10D"), Card("QC"), Card("AH"), // client reserve
};

class Draw : public ::testing::Test {
protected:
    TwoCopies copies;
    // These references need copies declared above them, as members are initialised in the order of
    // declaration.
    Copy& server = copies.server;
    Copy& client = copies.client;

    void start(SettingsSelection settings = DefaultSettingsSelection) {
        ASSERT_TRUE(copies.setUp(settings));
        ASSERT_TRUE(copies.deal(DeckStartingWith(Dealt)));
        // A raise and a call lead to the draw; two stands would end the deal instead.
        Raise(server, client, 0);
        StandOrCall(client, server);
        ASSERT_EQ(server.table.buttons, Change);
    }
};

} // namespace

TEST_F(Draw, SlotsOneAndThreeWhateverTheClickOrder) {
    start({0, 2, 0, 1}); // sorting off keeps the slots where they are
    server.game.Card2Click(3);
    server.game.Card2Click(0);
    server.game.Card2Click(1);
    // Clicks 3, 0, 1, 0 leave slots 1 and 3, since a second click on a slot takes it back.
    server.game.Card2Click(0); // unselected again
    EXPECT_EQ(server.table.selected, (std::array<bool, 5>{false, true, false, true, false}));
    Act(server, client, [&] { server.game.Button4Click(); });
    // A card comes from the reserve entry with the slot's own number: slot 1 takes 6C from entry 1
    // and slot 3 takes QH from entry 3, not the first two entries, 3S and 6C.
    const HandCodes expected = {Card("2S"), Card("6C"), Card("8D"), Card("QH"), Card("KS")};
    EXPECT_EQ(Codes(server.gs().ServerHand), expected);
    EXPECT_EQ(Codes(client.gs().ServerHand), expected);
    EXPECT_EQ(client.table.topCodes(), expected);
    EXPECT_EQ(client.table.message, QStringLiteral("Я выкинул 2 Карт(ы)"));
    EXPECT_EQ(server.table.message, QStringLiteral("Счас он тоже поменяет."));
    EXPECT_EQ(server.table.selected, (std::array<bool, 5>{}));
    EXPECT_EQ(server.table.tableRepaints, 1);
    EXPECT_EQ(server.table.buttons, None);
    EXPECT_EQ(server.table.standCaption, QStringLiteral("Стою"));
    EXPECT_EQ(client.gs().DrawsDone, 1);
}

TEST_F(Draw, TheGameKeepsTheChoiceWhateverTheTableShows) {
    start({0, 2, 0, 1});
    server.game.Card2Click(1);
    server.game.Card2Click(3);
    EXPECT_EQ(server.game.drawChoice(), (Game::DrawChoice{false, true, false, true, false}));
    server.table.selected = {true, true, true, true, true}; // what the front end shows changes nothing
    Act(server, client, [&] { server.game.Button4Click(); });
    // Two cards, not five: the count comes from the game's own choice.
    EXPECT_EQ(client.table.message, QStringLiteral("Я выкинул 2 Карт(ы)"));
    EXPECT_EQ(server.game.drawChoice(), Game::DrawChoice{});
    EXPECT_EQ(server.table.selected, (std::array<bool, 5>{}));
}

TEST_F(Draw, AllFiveTakeTheWholeReserveSorted) {
    start();
    Exchange(server, client, {0, 1, 2, 3, 4});
    const HandCodes reserve = {Card("3S"), Card("6C"), Card("9D"), Card("QH"), Card("AS")};
    EXPECT_EQ(Codes(server.gs().ServerHand), reserve);
    EXPECT_EQ(server.table.bottomCodes(), reserve);
    EXPECT_EQ(server.table.ownCombination, QStringLiteral("Ничего нет"));
    EXPECT_EQ(client.table.message, QStringLiteral("Я выкинул 5 Карт(ы)"));
}

TEST_F(Draw, NoneSelectedIsADrawOfZero) {
    start();
    const auto before = Codes(server.gs().ServerHand);
    Exchange(server, client, {});
    EXPECT_EQ(Codes(server.gs().ServerHand), before);
    EXPECT_EQ(client.table.message, QStringLiteral("Я выкинул 0 Карт(ы)"));
    // A draw of zero still counts as this side's draw, so the exchange can move on to the partner.
    EXPECT_EQ(server.gs().MyDraws, 1);
}

TEST_F(Draw, ClientPressingEarlyIsRefusedAndKeepsItsSelection) {
    start();
    client.game.Card2Click(2);
    // The press is turned away because the server has not drawn yet; no draw is counted, and slot
    // 2 stays chosen for the press that succeeds below.
    client.game.Button4Click();
    EXPECT_EQ(client.table.status, QStringLiteral("Сервер поменяет тогда нажимай."));
    EXPECT_TRUE(client.table.selected[2]);
    EXPECT_EQ(client.gs().DrawsDone, 0);
    Exchange(server, client, {});
    Act(client, server, [&] { client.game.Button4Click(); });
    EXPECT_EQ(Codes(client.gs().ClientHand)[2], Card("10D")) << "reserve entry 2 replaced slot 2";
    EXPECT_EQ(Codes(server.gs().ClientHand), Codes(client.gs().ClientHand));
    EXPECT_EQ(server.table.message, QStringLiteral("Я выкинул 1 Карт(ы)"));
    EXPECT_EQ(client.table.status, QString());
    EXPECT_EQ(server.gs().DrawsDone, 2);
}

TEST_F(Draw, ClicksOutsideTheDrawDoNothing) {
    // start() is not used, so the game is still in the first betting round, where card clicks are
    // ignored.
    ASSERT_TRUE(copies.setUp());
    ASSERT_TRUE(copies.deal(DeckStartingWith(Dealt)));
    server.game.Card2Click(1);
    EXPECT_EQ(server.table.selected, (std::array<bool, 5>{}));
}

TEST_F(Draw, TheFirstMoverOpensTheSecondRound) {
    start(); // the server moves first in the first deal
    Exchange(server, client, {});
    EXPECT_EQ(server.table.buttons, None);
    Exchange(client, server, {});
    EXPECT_EQ(client.table.buttons, None);
    EXPECT_EQ(server.table.buttons, Open) << "on the client's pkDraw";
    // Second deal: the client moves first and opens the second round right after its own draw.
    StandOrCall(server, client);
    StandOrCall(client, server);
    ASSERT_TRUE(copies.deal(DeckStartingWith(Dealt)));
    Raise(client, server, 0);
    StandOrCall(server, client);
    // The server draws first even when the client opens the betting: who moves first does not
    // change the order of the draws.
    Exchange(server, client, {});
    Exchange(client, server, {});
    EXPECT_EQ(client.table.buttons, Open);
    EXPECT_EQ(server.table.buttons, None);
    for (Copy* copy : {&server, &client}) {
        // The second round starts with both action counts and the last bet at zero, so the raise
        // limit counts anew, while MyDraws keeps the draw made in this deal.
        EXPECT_EQ(copy->gs().ServerActs, 0);
        EXPECT_EQ(copy->gs().ClientActs, 0);
        EXPECT_EQ(copy->gs().LastBet, 0);
        EXPECT_EQ(copy->gs().MyDraws, 1);
    }
}
