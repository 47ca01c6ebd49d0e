// Whose move it is: the game refuses what is not this side's to make, takes one stake per raise,
// lets a late answer to a question change nothing and runs one showdown per deal.
#include "tests/support/Play.h"

#include "game/play/WireText.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// What a refused press must leave alone on the side that pressed.
struct Seen {
    std::int32_t serverMoney, clientMoney, bank, lastBet;
    std::uint8_t serverActs, clientActs, drawsDone, myDraws, changeMode;
    Buttons buttons;
    std::uint8_t turn;
    QString message;
    bool stakeShown;
    std::array<bool, 5> selected;
    bool operator==(const Seen&) const = default;
    static Seen of(Copy& copy) {
        const GameState& gs = copy.gs();
        return {gs.ServerMoney,        gs.ClientMoney,     gs.Bank,         gs.LastBet,
                gs.ServerActs,         gs.ClientActs,      gs.DrawsDone,    gs.MyDraws,
                gs.ChangeMode,         copy.table.buttons, copy.table.turn, copy.table.message,
                copy.table.stakeShown, copy.table.selected};
    }
};

class Turns : public ConnectedCopies {
protected:
    void deal() { ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens))); }
    void expectMirrored() {
        for (auto field :
             {&GameState::ServerMoney, &GameState::ClientMoney, &GameState::Bank, &GameState::LastBet})
            EXPECT_EQ(server.gs().*field, client.gs().*field);
        EXPECT_EQ(server.gs().ServerActs, client.gs().ServerActs);
        EXPECT_EQ(server.gs().ClientActs, client.gs().ClientActs);
    }
};

} // namespace

// Raise pressed, then the stand beneath the stake group, then a stake, then more of the same on the
// partner's turn: one raise goes out and both copies keep the same money.
TEST_F(Turns, TwoActionsInARowSendOnlyTheRaise) {
    deal();
    server.game.Button5Click(1);
    ASSERT_TRUE(server.table.stakeShown);
    const Seen open = Seen::of(server);
    server.game.Button5Click(2); // the stand under the stake group
    server.game.Button5Click(3); // the pass under it
    server.game.Button5Click(1); // the raise button again
    EXPECT_EQ(Seen::of(server), open);
    Act(server, client, [&] { server.game.RadioGroup1Click(0); });
    EXPECT_FALSE(server.table.stakeShown);
    const Seen waiting = Seen::of(server);
    server.game.Button5Click(2);
    server.game.RadioGroup1Click(0);
    server.game.Button5Click(1);
    server.game.RadioGroup1Click(4);
    copies.settle(); // whatever went out has arrived
    EXPECT_EQ(Seen::of(server), waiting);
    EXPECT_EQ(client.table.messages.count(QStringLiteral("Поднимаю на 5 баксов !")), 1);
    EXPECT_EQ(client.gs().ServerActs, 1);
    EXPECT_EQ(server.gs().Bank, 15);
    expectMirrored();
}

// A second stake clicked during the pause after the first is ignored: one raise, the first one.
TEST_F(Turns, OneStakePerRaise) {
    deal();
    server.game.Button5Click(1);
    // Runs inside the first choice's pause, as a second click would.
    QTimer::singleShot(0, [&] { server.game.RadioGroup1Click(1); });
    Act(server, client, [&] { server.game.RadioGroup1Click(0); });
    copies.settle();
    EXPECT_EQ(client.table.message, QStringLiteral("Поднимаю на 5 баксов !"));
    EXPECT_FALSE(client.table.messages.contains(QStringLiteral("Поднимаю на 10 баксов !")));
    EXPECT_EQ(server.gs().ServerMoney, 490);
    EXPECT_EQ(server.gs().Bank, 15);
    expectMirrored();
}

// Every press that is not this side's to make, in each moment where it is not: nothing changes on
// either copy and nothing goes out.
TEST_F(Turns, PressesOutOfTurnChangeNothing) {
    struct Press {
        const char* name;
        std::function<void(Game&)> press;
    };
    const std::vector<Press> presses = {
        {"deal", [](Game& g) { g.Button2Click(); }},
        {"raise", [](Game& g) { g.Button5Click(1); }},
        {"stake", [](Game& g) { g.RadioGroup1Click(2); }},
        {"stand", [](Game& g) { g.Button5Click(2); }},
        {"call", [](Game& g) { g.Button5Click(acCall); }},
        {"pass", [](Game& g) { g.Button5Click(3); }},
        {"draw", [](Game& g) { g.Button4Click(); }},
        {"raise directly", [](Game& g) { g.DoAction(5); }},
        {"stand directly", [](Game& g) { g.DoAction(acStand); }},
        {"call directly", [](Game& g) { g.DoAction(acCall); }},
        {"pass directly", [](Game& g) { g.DoAction(acPass); }},
        {"unknown code", [](Game& g) { g.DoAction(9); }},
    };
    // The moment, and which presses are the pressing side's own to make in it.
    struct Moment {
        const char* name;
        bool serverPresses;
        std::function<void()> reach;
        std::vector<std::string> allowed;
    };
    const std::vector<Moment> moments = {
        {"client before the deal", false, [] {}, {}},
        {"client while the server opens", false, [&] { deal(); }, {}},
        {"server after its stand", true, [&] { StandOrCall(server, client); }, {}},
        {"server facing a raise",
         true,
         [&] { Raise(client, server, 0); },
         {"raise", "call", "pass", "raise directly", "call directly", "pass directly"}},
        {"client after its raise", false, [] {}, {}},
        {"both in the draw", true, [&] { StandOrCall(server, client); }, {"draw"}},
        {"client before the server's draw", false, [] {}, {"draw"}},
        {"server after its draw", true, [&] { Exchange(server, client, {}); }, {}},
        {"client waits for the server's opening", false, [&] { Exchange(client, server, {}); }, {}},
        {"server opens the second round",
         true,
         [] {},
         {"raise", "stand", "pass", "raise directly", "stand directly", "pass directly"}},
        {"server after the showdown",
         true,
         [&] {
             StandOrCall(server, client);
             StandOrCall(client, server);
         },
         {"deal"}},
        {"client after the showdown", false, [] {}, {}},
    };
    for (const Moment& moment : moments) {
        moment.reach();
        copies.settle();
        Copy& presser = copies.side(moment.serverPresses);
        Copy& partner = copies.side(!moment.serverPresses);
        for (const Press& press : presses) {
            if (std::find(moment.allowed.begin(), moment.allowed.end(), press.name) != moment.allowed.end())
                continue;
            const Seen before = Seen::of(presser), partnerBefore = Seen::of(partner);
            const auto messages = partner.table.messages.size();
            press.press(presser.game);
            copies.settle(); // anything the press sent has been handled
            EXPECT_EQ(Seen::of(presser), before) << moment.name << ": " << press.name;
            EXPECT_EQ(Seen::of(partner), partnerBefore) << moment.name << ": " << press.name;
            EXPECT_EQ(partner.table.messages.size(), messages) << moment.name << ": " << press.name;
        }
    }
    expectMirrored();
    EXPECT_EQ(server.gs().ServerMoney + server.gs().ClientMoney + server.gs().Bank, 1000);
}

// Both players ruined, both asked; one offers at once while the other's question stays open. At
// most one question is open at a time: the offer waits until the own question is answered and is
// asked then; both copies start the new match alike and the next deal plays. Both orders.
class CrossingOffers : public Turns, public ::testing::WithParamInterface<bool> {};

TEST_P(CrossingOffers, OfferWaitsForTheOwnQuestion) {
    Copy& holder = copies.side(GetParam()); // keeps its own question open
    Copy& offerer = copies.side(!GetParam());
    setMoney(5, 5);
    deal();
    bool offerCameMeanwhile = false;
    holder.table.onQuestion = [&](const QString& text) {
        if (!text.startsWith(QStringLiteral("Ты проиграл"))) return;
        ASSERT_TRUE(SpinUntil([&] { return offerer.table.questions.size() >= 1; }));
        ASSERT_TRUE(Barrier(offerer, holder)) << "the offer has arrived";
        offerCameMeanwhile = true;
        EXPECT_EQ(holder.table.questions.size(), 1) << "no second question while one is open";
    };
    StandOrCall(server, client);
    StandOrCall(client, server); // no payout: both at 0, both asked
    ASSERT_TRUE(SpinUntil([&] { return holder.table.questions.size() == 2; }));
    EXPECT_TRUE(offerCameMeanwhile);
    EXPECT_EQ(holder.table.questions[1],
              QStringLiteral("Сверху проиграл все денги и предлагает начать заново. Начнем ?"));
    ASSERT_TRUE(SpinUntil([&] { return offerer.table.questions.size() == 2; })) << "the holder offered too";
    ASSERT_TRUE(SpinUntil([&] { return server.table.dealEnabled; }));
    copies.settle();
    deal();
    copies.settle();
    for (Copy* copy : {&server, &client}) {
        EXPECT_EQ(copy->gs().ServerMoney, 495);
        EXPECT_EQ(copy->gs().ClientMoney, 495);
        EXPECT_EQ(copy->gs().Bank, 10);
        EXPECT_EQ(copy->game.life().leaveReason(), 0);
        for (int card = 1; card <= 5; ++card)
            EXPECT_EQ(copy->table.sides[card - 1], 1) << "own cards stay face up";
    }
    EXPECT_EQ(server.table.buttons, Open);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, CrossingOffers, ::testing::Values(true, false), [](const auto& info) {
    return info.param ? "ServerAnswersLate" : "ClientAnswersLate";
});

// A partner repeating its call after the draw: the deal had its showdown, later ones are ignored.
TEST_F(Turns, OneShowdownPerDeal) {
    deal();
    Raise(server, client, 0);
    StandOrCall(client, server);
    Exchange(server, client, {});
    Exchange(client, server, {});
    Raise(server, client, 1);
    StandOrCall(client, server); // the call after the draw: the showdown on both
    ASSERT_EQ(server.gs().ServerMoney, 520);
    const Seen after = Seen::of(server);
    const int slept = server.table.sleptMs;
    for (int repeat = 0; repeat < 30; ++repeat) {
        Packet record;
        record.Kind = pkAction;
        record.Detail = repeat % 2 ? acCallShow : acBothStandShow;
        record.Value = 10;
        SetPacketText(record, QStringLiteral("Равняю, смотрим карточки."));
        server.game.ClientSocket1Read(record);
    }
    EXPECT_EQ(Seen::of(server), after);
    EXPECT_EQ(server.table.sleptMs, slept) << "no card was turned up again";
    EXPECT_EQ(server.gs().ServerMoney, 520);
    // The next deal has its own showdown.
    deal();
    EXPECT_EQ(client.table.buttons, Open);
    Raise(client, server, 0);
    StandOrCall(server, client);
    Exchange(server, client, {});
    Exchange(client, server, {});
    StandOrCall(client, server);
    StandOrCall(server, client);
    EXPECT_EQ(server.table.sleptMs, slept + 1000);
    expectMirrored();
}

// Whatever ends the turn closes a stake group left open: here the partner's connection ending while
// the stake is still to be chosen. A partner's record that is not its own to send ends nothing.
TEST_F(Turns, StakeGroupClosesWhenTheTurnEnds) {
    deal();
    server.game.Button5Click(TagRaise);
    ASSERT_TRUE(server.table.stakeShown);
    Packet record;
    record.Kind = pkAction;
    record.Detail = acStand;
    SetPacketText(record, QStringLiteral("Стою..."));
    server.game.ClientSocket1Read(record);
    EXPECT_TRUE(server.table.stakeShown) << "out of turn: refused";
    EXPECT_EQ(server.table.status, Game::partnerBrokeRulesText());
    for (QTcpSocket* socket : client.game.link().findChildren<QTcpSocket*>())
        socket->abort();
    ASSERT_TRUE(SpinUntil([&] { return !server.table.stakeShown; }));
    const auto before = client.table.messages.size();
    server.game.RadioGroup1Click(0); // too late: the group is closed
    copies.settle();
    EXPECT_EQ(client.table.messages.size(), before);
    EXPECT_EQ(server.gs().Bank, 10);
}
