// The betting rule both copies settle every action with: every action in every moment of a round,
// for both seats, as this side's press and as the partner's record.
#include "game/rules/Betting.h"
#include "game/rules/Deal.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

enum class Moment { Opening, AfterStand, RaisePending, AtLimit };

const char* Name(Moment moment) {
    static const char* const Names[] = {"opening", "after a stand", "raise pending", "raise at the limit"};
    return Names[static_cast<int>(moment)];
}

// The round as the seat to act finds it: 100 each, 20 in the bank, raise limit 2.
BettingRound RoundAt(Moment moment, Seat seat, bool afterDraw) {
    BettingRound round;
    round.serverMoney = round.clientMoney = 100;
    round.bank = 20;
    round.raiseLimit = 2;
    round.afterDraw = afterDraw;
    const Seat other = OtherSeat(seat);
    switch (moment) {
    case Moment::Opening:
        break;
    case Moment::AfterStand:
        round.acts(other) = 1;
        break;
    case Moment::RaisePending:
        round.acts(other) = 1;
        round.lastBet = 10;
        break;
    case Moment::AtLimit:
        round.acts(seat) = 1;
        round.acts(other) = 2;
        round.lastBet = 10;
        break;
    }
    return round;
}

struct Row {
    Moment moment;
    std::uint8_t press;
    bool allowed;
    std::int32_t pays = 0;    // from the actor's money into the bank
    std::int32_t lastBet = 0; // after the action
};

// What each press does at each moment; the code sent and what follows depend on the round too.
const std::vector<Row> Rows = {
    {Moment::Opening, 1, true, 5, 5},       {Moment::Opening, 5, true, 25, 25},
    {Moment::Opening, acStand, true},       {Moment::Opening, acCall, false},
    {Moment::Opening, acPass, true},        {Moment::AfterStand, 2, true, 10, 10},
    {Moment::AfterStand, acStand, true},    {Moment::AfterStand, acCall, false},
    {Moment::AfterStand, acPass, true},     {Moment::RaisePending, 1, true, 15, 5},
    {Moment::RaisePending, acStand, false}, {Moment::RaisePending, acCall, true, 10, 10},
    {Moment::RaisePending, acPass, true},   {Moment::AtLimit, 1, false},
    {Moment::AtLimit, acStand, false},      {Moment::AtLimit, acCall, true, 10, 10},
    {Moment::AtLimit, acPass, true},
};

std::uint8_t SentFor(const Row& row, bool afterDraw) {
    if (row.press == acStand) {
        if (row.moment == Moment::Opening) return acStand;
        return afterDraw ? acBothStandShow : acBothStandEnd;
    }
    if (row.press == acCall) return afterDraw ? acCallShow : acCallDraw;
    return row.press;
}

AfterAction NextFor(std::uint8_t sent) {
    switch (sent) {
    case acPass:
    case acBothStandEnd:
        return AfterAction::DealOver;
    case acCallShow:
    case acBothStandShow:
        return AfterAction::Showdown;
    case acCallDraw:
        return AfterAction::Draw;
    default:
        return AfterAction::OtherActs;
    }
}

template <typename Check> void ForEveryCase(Check check) {
    for (const Seat seat : {Seat::Server, Seat::Client})
        for (const bool afterDraw : {false, true})
            for (const Row& row : Rows) {
                SCOPED_TRACE(std::string(seat == Seat::Server ? "server" : "client") + ", " +
                             (afterDraw ? "after the draw" : "before the draw") + ", " + Name(row.moment) +
                             ", press " + std::to_string(row.press));
                check(seat, afterDraw, row);
            }
}

} // namespace

TEST(BettingRule, EveryPressAtEveryMomentForBothSeats) {
    ForEveryCase([](Seat seat, bool afterDraw, const Row& row) {
        const BettingRound round = RoundAt(row.moment, seat, afterDraw);
        const Settlement settled = SettleAction(round, seat, row.press);
        ASSERT_EQ(settled.allowed, row.allowed);
        if (!row.allowed) return;
        const std::uint8_t sent = SentFor(row, afterDraw);
        EXPECT_EQ(settled.sent, sent);
        EXPECT_EQ(settled.next, NextFor(sent));
        BettingRound after = settled.after;
        const Seat other = OtherSeat(seat);
        BettingRound counted = round;
        counted.acts(seat) += 1;
        EXPECT_EQ(after.acts(seat), counted.acts(seat)) << "the action is counted";
        EXPECT_EQ(after.acts(other), counted.acts(other));
        if (row.press == acPass) {
            EXPECT_EQ(after.money(other), 100 + round.bank) << "the partner of the passer takes the bank";
            EXPECT_EQ(after.money(seat), 100);
            EXPECT_EQ(after.bank, 0);
            EXPECT_EQ(after.lastBet, 0);
            return;
        }
        EXPECT_EQ(after.money(seat), 100 - row.pays);
        EXPECT_EQ(after.money(other), 100);
        EXPECT_EQ(after.bank, 20 + row.pays);
        EXPECT_EQ(after.lastBet, row.lastBet);
        const bool carriesAmount = sent != acStand && sent != acBothStandEnd && sent != acBothStandShow;
        if (carriesAmount) {
            EXPECT_EQ(settled.value, row.press == acCall ? round.lastBet : row.lastBet);
        }
    });
}

// The partner's record is taken exactly when it is what the partner's copy sends for an action it
// may take: the same settlement, and nothing for any other code or amount.
TEST(BettingRule, RecordsAreTakenOnlyAsTheirCopySendsThem) {
    ForEveryCase([](Seat seat, bool afterDraw, const Row& row) {
        const BettingRound round = RoundAt(row.moment, seat, afterDraw);
        const Settlement pressed = SettleAction(round, seat, row.press);
        const std::uint8_t sent = SentFor(row, afterDraw);
        const std::int32_t value = pressed.allowed ? pressed.value : 0;
        const Settlement received = SettleAction(round, seat, sent, value);
        EXPECT_EQ(received.allowed, row.allowed);
        if (row.allowed) {
            EXPECT_EQ(received.after, pressed.after);
            EXPECT_EQ(received.next, pressed.next);
        }
        const bool carriesAmount =
            sent != acStand && sent != acBothStandEnd && sent != acBothStandShow && sent != acPass;
        if (carriesAmount) {
            for (const std::int32_t wrong : {value + 5, -value, -495, 0x7fffffff})
                EXPECT_FALSE(SettleAction(round, seat, sent, wrong).allowed) << wrong;
        }
        // The other moment's form of a stand or a call is never taken.
        if (row.press == acStand && row.moment != Moment::Opening) {
            EXPECT_FALSE(SettleAction(round, seat, acStand, 0).allowed);
            EXPECT_FALSE(SettleAction(round, seat, afterDraw ? acBothStandEnd : acBothStandShow, 0).allowed);
        }
        if (row.press == acCall) {
            EXPECT_FALSE(SettleAction(round, seat, afterDraw ? acCallDraw : acCallShow, value).allowed);
        }
    });
}

TEST(BettingRule, CodesOfTheOtherFormAreRefused) {
    const BettingRound round = RoundAt(Moment::RaisePending, Seat::Client, false);
    for (const std::uint8_t code : {0, 12, 21, 23, 255})
        for (const std::int32_t amount : {0, 10}) {
            EXPECT_FALSE(SettleAction(round, Seat::Client, code).allowed) << int(code);
            EXPECT_FALSE(SettleAction(round, Seat::Client, code, amount).allowed) << int(code);
        }
    EXPECT_FALSE(SettleAction(round, Seat::Client, acCall, 10).allowed) << "the local call is never sent";
    for (const std::uint8_t code : {acCallShow, acBothStandEnd, acCallDraw, acBothStandShow})
        EXPECT_FALSE(SettleAction(round, Seat::Client, code).allowed) << "not a press: " << int(code);
}

// A draw makes each slot either its old card or that slot's reserve entry; the count announced is
// the number taken from the reserve.
TEST(DrawRule, HandsADrawCanMakeAndNoOthers) {
    const Hand before = HandOf({2, 7, 12, 17, 22});
    const HandCodes reserve{30, 31, 32, 33, 34};
    struct Case {
        HandCodes after;
        int count;
        bool sortOn;
        bool fits;
    };
    const Case cases[] = {
        {{2, 7, 12, 17, 22}, 0, false, true},
        {{30, 31, 12, 17, 22}, 2, false, true},
        {{30, 31, 32, 33, 34}, 5, false, true},
        {{31, 30, 12, 17, 22}, 2, false, false}, // reserve entries in each other's slots
        {{12, 17, 22, 30, 31}, 2, true, true},   // the same draw sorted
        {{12, 17, 22, 30, 31}, 2, false, false},
        {{30, 31, 12, 17, 22}, 1, false, false}, // the count does not fit
        {{30, 31, 12, 17, 22}, -1, false, false},
        {{53, 49, 50, 51, 52}, 5, true, false}, // four aces and a joker
        {{2, 7, 12, 17, 40}, 1, false, false},  // a card from nowhere
        {{2, 2, 12, 17, 22}, 1, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawFits(before, reserve, c.after, c.count, c.sortOn), c.fits)
            << int(c.after[0]) << " " << int(c.after[1]) << " count " << c.count << " sort " << c.sortOn;
}
