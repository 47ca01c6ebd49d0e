// The showdown, its settlement and remarks, and the offer of a new match.
#include "tests/support/Play.h"

namespace {

// The same ranks in other suits: a tie.
const std::vector<std::uint8_t> Equal = {
    Card("2S"), Card("5C"), Card("8D"), Card("JH"),  Card("KS"), Card("3S"), Card("6C"),
    Card("9D"), Card("QH"), Card("AS"), Card("2D"),  Card("5S"), Card("8C"), Card("JS"),
    Card("KH"), Card("4S"), Card("7C"), Card("10D"), Card("QC"), Card("AH"),
};

// Deals chosen cards on two connected copies and plays the shortest way to a showdown. Since both
// stake the same and draw nothing, the cards alone decide, and the bank is 20: 5 from each at the
// deal and 5 from each for the raise.
class Showdown : public ConnectedCopies {
protected:
    // The first mover raises 5, the other calls, both draw nothing, both stand: the showdown.
    void playToShowdown(const std::vector<std::uint8_t>& cards) {
        ASSERT_TRUE(copies.deal(DeckStartingWith(cards)));
        // Read after the deal, because dealing can change who opens. The bets follow this order,
        // but the server draws first whoever opened.
        Copy& first = copies.side(server.gs().ServerStarts == 1);
        Copy& second = copies.side(server.gs().ServerStarts != 1);
        Raise(first, second, 0);
        StandOrCall(second, first);
        Exchange(server, client, {});
        Exchange(client, server, {});
        StandOrCall(first, second);
        StandOrCall(second, first);
    }
};

} // namespace

TEST_F(Showdown, WinnerTakesTheBankAndBothSeeTheRemarkNamingIt) {
    playToShowdown(KingsOverQueens);
    for (Copy* copy : {&server, &client}) {
        // From 500 each, both pay 10 and the winner gets the bank of 20: 500 - 10 + 20 = 510
        // against 490.
        EXPECT_EQ(copy->gs().ServerMoney, 510);
        EXPECT_EQ(copy->gs().ClientMoney, 490);
        EXPECT_EQ(copy->gs().Bank, 0);
        // Ten ones mean the partner's row lies face up as well, on both copies.
        EXPECT_EQ(copy->table.sides, (std::array<std::uint8_t, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(copy->table.partnerCombination, QStringLiteral("Двойка"));
    }
    EXPECT_EQ(server.table.message, QStringLiteral("У тебя больше ! 20 баксов твои !"));
    EXPECT_EQ(client.table.message, QStringLiteral("У тебя барахло ! 20 баксов мои !"));
    EXPECT_EQ(server.table.sleptMs, 200 + 1000) << "the stake pause and five waits of 200 ms";
    EXPECT_EQ(client.gs().ServerValue, server.gs().ServerValue);
    EXPECT_EQ(client.gs().ClientValue, server.gs().ClientValue);
}

// The number picks a pair of lines, one for the loser and one for the winner. The rows sit on both
// sides of two borders, 20 against 21 and 60 against 61, with 99 as the highest number tried.
TEST_F(Showdown, LoserSideSeesTheWinnersVoiceByRemarkNumber) {
    struct Case {
        int number;
        const char* loser;
        const char* winner;
    };
    const Case cases[] = {
        {20, "У тебя барахло ! 20 баксов мои !", "У тебя больше ! 20 баксов твои !"},
        {21, "Я с удовольствием беру себе 20 баксов.", "Че поделать. У меня меньше."},
        {60, "20 баксов ставлю себе на карман !", "Забирай банк. Моя карта чуть меньше."},
        {61, "У тебя мелочь. Смотри сюда !!", "Через это на тебя упало 20 баксов."},
        {99, "Ты нагреб себе мусор, а я загребаю банк !", "Ну... че делать."},
    };
    // The rounds share one match, so money moves on by 10 each time and the client ends 50 down.
    // The bank is 20 in each round, which is why the texts name the same sum.
    for (const Case& c : cases) {
        for (Copy* copy : {&server, &client})
            copy->game.setRemarkNumber([n = c.number] { return n; });
        playToShowdown(KingsOverQueens);
        EXPECT_EQ(client.table.message, QString::fromUtf8(c.loser)) << c.number;
        EXPECT_EQ(server.table.message, QString::fromUtf8(c.winner)) << c.number;
    }
}

TEST_F(Showdown, TieSplitsAnOddBankAndLosesTheOddUnit) {
    ASSERT_TRUE(copies.deal(DeckStartingWith(Equal)));
    Raise(server, client, 0);
    StandOrCall(client, server);
    Exchange(server, client, {});
    Exchange(client, server, {});
    // Each copy has a bank of its own, so both are changed, after the bets and before the last two
    // moves. 35 splits into 17 and 17 and the odd 1 is gone: 490 + 17 = 507 on each side.
    for (Copy* copy : {&server, &client})
        copy->gs().Bank = 35;
    StandOrCall(server, client);
    StandOrCall(client, server);
    for (Copy* copy : {&server, &client}) {
        EXPECT_EQ(copy->gs().ServerMoney, 490 + 17);
        EXPECT_EQ(copy->gs().ClientMoney, 490 + 17);
        EXPECT_EQ(copy->gs().Bank, 0);
        EXPECT_EQ(copy->table.message, QStringLiteral("Ничья, ,бабки пополам"));
    }
}

TEST_F(Showdown, RemarkTypeThreeOnlyOnTheSideThatHandedTheTurnOver) {
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    // Set on the server alone, the side about to hand over the turn. The client's line is the
    // plain announcement of the move.
    server.game.setRemarkNumber([] { return 30; });
    StandOrCall(server, client);
    EXPECT_EQ(server.table.message, QStringLiteral("Партнер синькает."));
    EXPECT_EQ(client.table.message, QStringLiteral("Стою..."));
    server.game.SSpich(4);
    EXPECT_EQ(server.table.message, QStringLiteral("Партнер синькает.")) << "an unknown type shows nothing";
}

TEST_F(Showdown, RuinedServerOffersANewMatchAndTheClientAccepts) {
    // The stake of 5 takes the server's last money at the deal, and its pass leaves the bank to
    // the client, so it ends at 0. It is then asked whether to offer a new match, and the client
    // is asked whether to accept. Both say yes, because the table does so when no answers are
    // queued.
    setMoney(5, 500);
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    Pass(server, client);
    ASSERT_TRUE(SpinUntil([&] { return client.table.questions.size() == 1; }));
    EXPECT_EQ(server.table.questions,
              QStringList{QStringLiteral("Ты проиграл все свои деньги. Предложишь сыгрануть еще разок ?")});
    EXPECT_EQ(client.table.questions,
              QStringList{QStringLiteral("Сверху проиграл все денги и предлагает начать заново. Начнем ?")});
    EXPECT_EQ(server.table.questionKinds, QList<Question>{Question::OfferRestart});
    EXPECT_EQ(client.table.questionKinds, QList<Question>{Question::AcceptRestart});
    ASSERT_TRUE(SpinUntil([&] { return server.table.dealEnabled; }))
        << "the client's pkReady enables the deal";
    // Both copies must be back at the start money with nobody leaving. ServerStarts is 0 here and
    // the next deal makes it 1.
    for (Copy* copy : {&server, &client}) {
        EXPECT_EQ(copy->gs().ServerMoney, 500);
        EXPECT_EQ(copy->gs().ClientMoney, 500);
        EXPECT_EQ(copy->gs().Bank, 0);
        EXPECT_EQ(copy->game.life().leaveReason(), 0);
        EXPECT_EQ(copy->gs().ServerStarts, 0);
    }
    EXPECT_TRUE(server.table.messages.contains(QStringLiteral("Сейчас он подумает над этим вопросом.")));
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    EXPECT_EQ(server.gs().ServerStarts, 1) << "a new match is opened by the server";
}

TEST_F(Showdown, RuinedClientOffersAndTheServerAccepts) {
    setMoney(500, 5);
    // The client's offer may arrive right behind its pass: what the server shows is read while
    // the offer's question is open, before its own Yes.
    bool dealEnabledWhileAsked = true, dealShownWhileAsked = false;
    server.table.onQuestion = [&](const QString&) {
        dealEnabledWhileAsked = server.table.dealEnabled;
        dealShownWhileAsked = server.table.buttons.deal;
    };
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    StandOrCall(server, client);
    Pass(client, server);
    ASSERT_TRUE(SpinUntil([&] { return server.table.questions.size() == 1; }));
    EXPECT_FALSE(dealEnabledWhileAsked) << "a ruined partner disables the deal";
    EXPECT_TRUE(dealShownWhileAsked);
    EXPECT_EQ(client.table.questions.size(), 1);
    EXPECT_TRUE(server.table.dealEnabled) << "the server's own Yes enables the deal";
    EXPECT_EQ(server.gs().ClientMoney, 500);
    EXPECT_EQ(client.gs().ClientMoney, 500);
}

// Each stake of 5 empties its player, so both sides end at 0 together. Each copy gets its own
// question first and the partner's offer second, and the two offers crossing must still lead to
// one new match at 500 each.
TEST_F(Showdown, BothRuinedBothOfferAndBothAreAsked) {
    setMoney(5, 5);
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    StandOrCall(server, client);
    StandOrCall(client, server); // no payout: both at 0
    ASSERT_TRUE(
        SpinUntil([&] { return server.table.questions.size() == 2 && client.table.questions.size() == 2; }));
    for (Copy* copy : {&server, &client}) {
        EXPECT_EQ(copy->table.questions[0],
                  QStringLiteral("Ты проиграл все свои деньги. Предложишь сыгрануть еще разок ?"));
        EXPECT_EQ(copy->table.questions[1],
                  QStringLiteral("Сверху проиграл все денги и предлагает начать заново. Начнем ?"));
        EXPECT_EQ(copy->gs().ServerMoney, 500);
    }
    EXPECT_TRUE(SpinUntil([&] { return server.table.dealEnabled; }));
}

TEST_F(Showdown, RuinedPlayersNoClosesBothWithReasonOne) {
    setMoney(5, 500);
    // Queued before the deal, as the first question takes it. The server's no means that no offer
    // goes out: the client is not asked and just shows the text of reason 1.
    server.table.answers = {false};
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    Pass(server, client);
    EXPECT_TRUE(server.table.closed);
    ASSERT_TRUE(SpinUntil([&] { return client.table.closed; }));
    EXPECT_EQ(client.table.informations,
              QStringList{QStringLiteral("Партнер проиграл все бабки и отказался играть дальше.")});
    EXPECT_TRUE(client.table.questions.isEmpty());
}

TEST_F(Showdown, PartnersNoClosesBothWithReasonTwo) {
    setMoney(5, 500);
    // Here the offer is made and the partner turns it down, so the client leaves with reason 2 and
    // the server shows that text before closing.
    client.table.answers = {false};
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    Pass(server, client);
    ASSERT_TRUE(SpinUntil([&] { return client.table.closed && server.table.closed; }));
    EXPECT_EQ(client.game.life().leaveReason(), 2);
    EXPECT_EQ(server.table.informations, QStringList{QStringLiteral("Партнер отказался с тобой играть ")});
    EXPECT_EQ(server.gs().ServerMoney, 500) << "the offering side had already reset its table";
}

TEST_F(Showdown, ExactlyZeroCountsAsRuinedAndOnlyThatSideIsAsked) {
    // The client's 5 goes into the stake and leaves exactly 0, which must count as ruined. The
    // server still has 495, so the one question it sees is the client's offer, not one about its
    // own money.
    setMoney(500, 5);
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    StandOrCall(server, client);
    StandOrCall(client, server); // no payout: the client keeps exactly 0
    ASSERT_TRUE(SpinUntil([&] { return server.table.questions.size() == 1; }));
    EXPECT_EQ(client.table.questions,
              QStringList{QStringLiteral("Ты проиграл все свои деньги. Предложишь сыгрануть еще разок ?")});
    EXPECT_EQ(server.table.questions,
              QStringList{QStringLiteral("Сверху проиграл все денги и предлагает начать заново. Начнем ?")});
}
