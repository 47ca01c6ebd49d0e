// The deal: fixed decks, the three records, the ante and the first mover.
#include "tests/support/Play.h"
#include "tests/support/RawPeer.h"

#include "game/rules/HandEvaluation.h"

#include <gtest/gtest.h>

namespace {

// Server hand, server reserve, client hand, client reserve.
const std::vector<std::uint8_t> Dealt = {
    Card("KH"), Card("2S"), Card("KS"), Card("9D"), Card("X1"), // server: unsorted, a joker
    Card("3C"), Card("4C"), Card("5C"), Card("6C"), Card("7C"),
    Card("8S"), Card("8H"), Card("AD"), Card("3D"), Card("QC"), // client
    Card("JS"), Card("JC"), Card("JD"), Card("JH"), Card("10S"),
};

// Suit and rank of every slot follow its code, and the value is what the codes alone score.
void ExpectComplete(const Hand& hand, HandValue value, const char* where) {
    for (const CardSlot& slot : hand) {
        EXPECT_EQ(slot.Suit, SlotOf(slot.Code).Suit) << where;
        EXPECT_EQ(slot.Rank, SlotOf(slot.Code).Rank) << where;
    }
    // The score is worked out again from a hand built from the codes alone, so a slot that kept an
    // old suit or rank cannot make a wrong value look right.
    Hand fresh = HandOf(Codes(hand));
    EXPECT_EQ(value, EvaluateHand(fresh, HandLast)) << where;
}

} // namespace

// The tables of these tests keep the codes they are shown and nothing else: the game completes and
// scores its hands itself, at the deal, on receipt and after each draw.
TEST(Deal, TheGameCompletesItsOwnHands) {
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    ASSERT_TRUE(copies.deal(DeckStartingWith(Dealt)));
    auto& s = copies.server.gs();
    auto& c = copies.client.gs();
    ExpectComplete(s.ServerHand, s.ServerValue, "server's own hand at the deal");
    ExpectComplete(s.ClientHand, s.ClientValue, "server's copy of the client's hand");
    ExpectComplete(c.ClientHand, c.ClientValue, "client's own hand, scored by the server");
    EXPECT_EQ(s.ServerValue, 213) << "a pair of kings and a joker: three kings";
    StandOrCall(copies.server, copies.client);
    Raise(copies.client, copies.server, 0);
    StandOrCall(copies.server, copies.client);
    // Slots are counted in the sorted hand: slots 0 and 1 hold 2S and 9D, and reserve entries 0
    // and 1, 3C and 4C, replace them, while the kings and the joker stay. The client then gives up
    // 3D and AD for JS and 10S.
    Exchange(copies.server, copies.client, {0, 1});
    Exchange(copies.client, copies.server, {0, 4});
    ExpectComplete(s.ServerHand, s.ServerValue, "server's hand after its draw");
    ExpectComplete(c.ClientHand, c.ClientValue, "client's hand after its draw");
    // After the draws only the ranks of the partner's hand are checked; its value is checked once
    // the showdown below is reached.
    for (const Hand* hand : {&s.ClientHand, &c.ServerHand})
        for (const CardSlot& slot : *hand)
            EXPECT_EQ(slot.Rank, SlotOf(slot.Code).Rank) << "the partner's drawn hand as received";
    StandOrCall(copies.server, copies.client);
    StandOrCall(copies.client, copies.server);
    for (Copy* copy : {&copies.server, &copies.client})
        ExpectComplete(copy->gs().partnerHand(), copy->gs().partnerValue(),
                       "the partner's hand at the showdown");
}

TEST(Deal, BothCopiesHoldTheDealtCards) {
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    ASSERT_TRUE(copies.deal(DeckStartingWith(Dealt)));
    auto& s = copies.server.gs();
    auto& c = copies.client.gs();
    // Sorting goes by rank from low to high, with the ace above the queen and the joker last.
    // Equal ranks are ordered too: KS comes before KH although KH was dealt first.
    const HandCodes serverSorted = {Card("2S"), Card("9D"), Card("KS"), Card("KH"), Card("X1")};
    const HandCodes clientSorted = {Card("3D"), Card("8S"), Card("8H"), Card("QC"), Card("AD")};
    EXPECT_EQ(Codes(s.ServerHand), serverSorted);
    EXPECT_EQ(Codes(c.ServerHand), serverSorted);
    EXPECT_EQ(Codes(s.ClientHand), clientSorted);
    EXPECT_EQ(Codes(c.ClientHand), clientSorted);
    // Left unsorted, 10S stays behind the four jacks; the position matters, because a reserve
    // entry replaces the slot of the same number.
    const HandCodes clientReserve = {Card("JS"), Card("JC"), Card("JD"), Card("JH"), Card("10S")};
    EXPECT_EQ(c.ClientReserve, clientReserve) << "reserves keep deck order";
    EXPECT_EQ(s.ServerReserve[0], Card("3C"));
    EXPECT_EQ(c.ServerReserve, (HandCodes{})) << "the server's reserve never leaves it";
    EXPECT_EQ(s.ServerValue, 213);
    // The pair of eights gives 8; the server scores the client's hand, and the client must hold
    // the same number.
    EXPECT_EQ(s.ClientValue, 8);
    EXPECT_EQ(c.ClientValue, 8);
    EXPECT_EQ(copies.server.table.ownCombination, QStringLiteral("Троечка"));
    EXPECT_EQ(copies.client.table.ownCombination, QStringLiteral("Двойка"));
    EXPECT_EQ(copies.client.table.bottomCodes(), clientSorted);
    EXPECT_EQ(copies.client.table.topCodes(), serverSorted);
    EXPECT_EQ(copies.server.table.sides, (std::array<std::uint8_t, 10>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(copies.client.table.sides, copies.server.table.sides);
    EXPECT_EQ(c.ServerHand[4].Rank, 15) << "showing a hand completes its slots";
    for (Copy* copy : {&copies.server, &copies.client}) {
        // The ante is 5 from each side: 495 + 495 + 10 = 1000.
        EXPECT_EQ(copy->gs().ServerMoney, 495);
        EXPECT_EQ(copy->gs().ClientMoney, 495);
        EXPECT_EQ(copy->gs().Bank, 10);
        EXPECT_EQ(copy->table.bankText, QStringLiteral("10$"));
        EXPECT_EQ(copy->table.standCaption, QStringLiteral("Стою"));
        EXPECT_EQ(copy->table.status, QString());
    }
    EXPECT_EQ(copies.server.table.buttons, (Buttons{false, false, true, true, true}));
    EXPECT_EQ(copies.server.table.turn, 1);
    EXPECT_EQ(copies.client.table.buttons, (Buttons{}));
    EXPECT_EQ(copies.client.table.turn, 2);
}

TEST(Deal, TheThreeRecordsByteForByte) {
    // A real server game talks here to a bare peer, so the test sees the very bytes it sends and
    // has to answer in the client's place.
    RawClient partner;
    ASSERT_TRUE(partner.connect());
    // A real client composes pkReady in the buffer that still holds pkSettings.
    Packet ready = RecordFrom(partner.peer.received);
    ASSERT_EQ(ready.Kind, pkSettings);
    ready.Kind = pkReady;
    partner.deliver(ready);
    ASSERT_TRUE(partner.copy.table.dealEnabled);
    // This drops what arrived during the setup, so that offset 0 below is the first byte of the
    // deal.
    partner.peer.received.clear();
    // The callback overwrites the deck in place with a known order, which makes the card bytes
    // predictable.
    partner.copy.game.setShuffle([](std::uint8_t* deck) {
        const auto fixed = DeckStartingWith(Dealt);
        std::copy(fixed.begin(), fixed.end(), deck);
    });
    partner.copy.game.Button2Click();
    // Three records of 60 bytes each. A record here is 8 bytes of kind, settings and reserved
    // space, 4 of value, 5 card codes and 43 zero bytes: 8 + 4 + 5 + 43 = 60.
    ASSERT_TRUE(partner.peer.waitForBytes(180));
    // Kind, Detail, Rounds, Jokers, SortCards, 3 reserved, Value (LE), Cards, text length and text.
    const QByteArray settingsTail = QByteArray(41, '\0') + QByteArray(2, '\0');
    // The hand and the reserve carry the same value bytes, and these are not 213: the server's
    // score does not travel with its hand.
    const QByteArray serverHand = QByteArray::fromHex("02000201010000"
                                                      "00"
                                                      "f4010000") +
                                  QByteArray::fromHex("011f2d3035") + settingsTail;
    const QByteArray reserve = QByteArray::fromHex("02000201010000"
                                                   "00"
                                                   "f4010000") +
                               QByteArray::fromHex("2526272821") + settingsTail;
    // The value here is the client's score, 8, with the lowest byte first.
    const QByteArray clientHand = QByteArray::fromHex("03010201010000"
                                                      "00"
                                                      "08000000") +
                                  QByteArray::fromHex("07191c2a33") + settingsTail;
    // The first byte is the kind, so changing it alone turns the template above into a client
    // reserve record.
    QByteArray reserveRecord = reserve;
    reserveRecord[0] = pkClientReserve;
    // The order counts too: server's hand, client's reserve, client's hand. Comparing as hex text
    // keeps a mismatch readable.
    EXPECT_EQ(partner.peer.received.mid(0, 60).toHex(), serverHand.toHex());
    EXPECT_EQ(partner.peer.received.mid(60, 60).toHex(), reserveRecord.toHex());
    EXPECT_EQ(partner.peer.received.mid(120, 60).toHex(), clientHand.toHex());
}

TEST(Deal, JokersOffSkipsEveryJokerMet) {
    struct Case {
        std::vector<std::uint8_t> first;
        int deckPos;
    };
    // Codes 53 and 54 are jokers. Each joker passed moves the deck position one beyond the 20
    // cards dealt: none gives 20, one gives 21, two give 22. In the last case the twentieth entry
    // is itself a joker, so dealing goes on past the listed cards.
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 20},
        {{1, 2, 53, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 21},
        {{53, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 54}, 22},
    };
    for (const Case& c : cases) {
        TwoCopies copies;
        ASSERT_TRUE(copies.setUp({0, 2, 1, 1}));
        ASSERT_TRUE(copies.deal(DeckStartingWith(c.first)));
        auto& s = copies.server.gs();
        EXPECT_EQ(s.DeckPos, c.deckPos);
        std::vector<CardCode> dealt;
        for (const auto& slot : s.ServerHand)
            dealt.push_back(slot.Code);
        for (const auto code : s.ServerReserve)
            dealt.push_back(code);
        for (const auto& slot : s.ClientHand)
            dealt.push_back(slot.Code);
        for (const auto code : s.ClientReserve)
            dealt.push_back(code);
        // Twenty distinct codes whose lowest is 1 and highest is 20 can only be 1 to 20, so none
        // is missing or dealt twice.
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt.front(), 1);
        EXPECT_EQ(dealt.back(), 20) << "no group is short: the next entries are dealt instead";
        EXPECT_EQ(std::adjacent_find(dealt.begin(), dealt.end()), dealt.end()) << "distinct codes";
    }
}

TEST(Deal, SortingOffKeepsDeckOrder) {
    TwoCopies copies;
    // The 1 in the fourth place turns sorting off; the 0 in the third leaves the jokers in, so X1
    // is dealt.
    ASSERT_TRUE(copies.setUp({0, 2, 0, 1}));
    ASSERT_TRUE(copies.deal(DeckStartingWith(Dealt)));
    const HandCodes asDealt = {Card("KH"), Card("2S"), Card("KS"), Card("9D"), Card("X1")};
    EXPECT_EQ(Codes(copies.client.gs().ServerHand), asDealt);
    EXPECT_EQ(copies.client.table.topCodes(), asDealt);
}

TEST(Deal, FirstMoverAlternatesAndALeftoverBankGrowsByTheAnte) {
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    const auto deck = DeckStartingWith(Dealt);
    for (int deal = 1; deal <= 4; ++deal) {
        ASSERT_TRUE(copies.deal(deck));
        const bool serverFirst = deal % 2 == 1;
        EXPECT_EQ(copies.server.gs().ServerStarts, serverFirst ? 1 : 0);
        EXPECT_EQ(copies.client.gs().ServerStarts, serverFirst ? 1 : 0);
        EXPECT_EQ(copies.server.table.buttons.raise, serverFirst);
        EXPECT_EQ(copies.client.table.buttons.raise, !serverFirst);
        EXPECT_EQ(copies.client.table.turn, serverFirst ? 2 : 1);
        EXPECT_EQ(copies.server.gs().Bank, 10 * deal) << "both stood before the draw last time";
        EXPECT_EQ(copies.client.gs().Bank, 10 * deal);
        // Both stand: the deal ends with no payout and the bank stays.
        Copy& first = copies.side(serverFirst);
        Copy& second = copies.side(!serverFirst);
        first.game.Button5Click(2);
        // The second stand has to wait until the first has reached the other copy and enabled its
        // button.
        ASSERT_TRUE(SpinUntil([&] { return second.table.buttons.stand; }));
        second.game.Button5Click(2);
        // The next turn of the loop deals again, so the copy that stood first must also have seen
        // this deal end.
        ASSERT_TRUE(SpinUntil([&] { return first.table.message == QStringLiteral("Оба стоим."); }));
        EXPECT_EQ(second.table.message, QStringLiteral("Встали..."));
    }
}

TEST(Deal, TheAnteIsTakenWhateverTheMoney) {
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    // Each copy keeps its own record of the money, so both are set; 3 - 5 = -2 shows that the ante
    // may take a side below zero.
    copies.server.gs().ClientMoney = copies.client.gs().ClientMoney = 3;
    ASSERT_TRUE(copies.deal(DeckStartingWith(Dealt)));
    EXPECT_EQ(copies.server.gs().ClientMoney, -2);
    EXPECT_EQ(copies.client.gs().ClientMoney, -2);
    EXPECT_EQ(copies.client.table.moneyBottom, QStringLiteral("-2$"));
}
