// Faults of the network between two copies over loopback: a partner that vanishes at any step of a
// deal, half a record, a flood of chat, an intruder, and ports that cannot be opened.
#include "Peers.h"

#include "tests/support/Play.h"

#include <QFile>
#include <QTcpServer>
#include <unistd.h>

namespace {

// SaysPartnerLost compares with this text exactly, so a change in the wording of the status has to
// be made here too.
const QString Lost = QStringLiteral("Связь с партнером потеряна.");

// The copy has noticed that its partner is gone and says so.
bool SaysPartnerLost(const Copy& copy) {
    // Either sign is enough: the exact status text, or any error at all, whatever its wording.
    return copy.table.status == Lost || !copy.table.errors.isEmpty();
}

// The steps stand in the order of a deal, and PlayUpTo runs through them cumulatively. A new step
// needs its place there, a case in Name and an entry in VanishCases.
enum class Step { AfterSetUp, AfterDeal, MidBetting, InDraw, BeforeShowdown };

const char* Name(Step step) {
    switch (step) {
    case Step::AfterSetUp:
        return "AfterSetUp";
    case Step::AfterDeal:
        return "AfterDeal";
    case Step::MidBetting:
        return "MidBetting";
    case Step::InDraw:
        return "InDraw";
    case Step::BeforeShowdown:
        return "BeforeShowdown";
    }
    return "?";
}

// The first twenty codes are fixed, so every run deals the same cards and the moves scripted below
// stay legal.
const auto Deck =
    DeckStartingWith({1, 5, 9, 13, 20, 30, 31, 32, 33, 34, 2, 6, 10, 14, 24, 40, 41, 42, 43, 44});

// Plays the first deal of a match up to the step; the server acts first in it.
void PlayUpTo(TwoCopies& copies, Step step) {
    // A failed ASSERT leaves only this function, not the test that called it, so the caller has to
    // check HasFatalFailure before going on.
    ASSERT_TRUE(copies.setUp());
    if (step == Step::AfterSetUp) return;
    ASSERT_TRUE(copies.deal(Deck));
    if (step == Step::AfterDeal) return;
    Raise(copies.server, copies.client, 1); // raise 10
    if (step == Step::MidBetting) return;
    StandOrCall(copies.client, copies.server); // call: the draw
    if (step == Step::InDraw) return;
    // The server changes one card and the client then two. The numbers are positions in the hand,
    // and the order matters because the server acts first in the draw as well.
    Exchange(copies.server, copies.client, {0});
    Exchange(copies.client, copies.server, {1, 2});
    StandOrCall(copies.server, copies.client); // the next stand shows the cards
}

// Ends a copy's connection without a goodbye: an orderly close, or a reset.
void Vanish(Copy& copy, bool reset) {
    if (reset) {
        // The sockets are found as children of the link. abort() drops the connection at once and
        // throws away whatever was still waiting to be written, whereas the other branch lets the
        // link close itself.
        for (QTcpSocket* socket : copy.game.link().findChildren<QTcpSocket*>())
            socket->abort();
    } else {
        copy.game.link().close();
    }
}

struct VanishCase {
    Step step;
    bool serverVanishes;
    bool reset;
};

// GoogleTest finds this overload by argument type and uses it in failure messages; without it the
// case would be printed as raw bytes.
void PrintTo(const VanishCase& c, std::ostream* out) {
    *out << Name(c.step) << (c.serverVanishes ? ", the server goes" : ", the client goes")
         << (c.reset ? " by a reset" : " by a close");
}

class PartnerVanishes : public ::testing::TestWithParam<VanishCase> {};

TEST_P(PartnerVanishes, SurvivorSaysSoKeepsItsMoneyAndCloses) {
    const VanishCase c = GetParam();
    TwoCopies copies;
    PlayUpTo(copies, c.step);
    // Without this the test would go on with copies that never reached the step, and report
    // misleading failures.
    if (HasFatalFailure()) return;
    // side(true) is the server and side(false) the client, so the negated flag always picks the
    // other copy.
    Copy& leaver = copies.side(c.serverVanishes);
    Copy& survivor = copies.side(!c.serverVanishes);
    // The three amounts go into one array so that a single comparison covers them all.
    const auto money = [](Copy& copy) {
        return std::array{copy.gs().ServerMoney, copy.gs().ClientMoney, copy.gs().Bank};
    };
    const auto before = money(survivor);
    // Both copies must agree before the break; only then can the survivor's amounts serve as the
    // expected value for the leaver too.
    ASSERT_EQ(before, money(leaver));

    Vanish(leaver, c.reset);
    ASSERT_TRUE(SpinUntil([&] { return SaysPartnerLost(survivor); })) << "the survivor never noticed";
    // Anything still queued on either side is handled before the checks, so a late event cannot
    // close the window or move money unnoticed.
    RunPending({&survivor, &leaver});
    // Losing the partner must not close the survivor's window by itself: the player still has to
    // be able to read the message.
    EXPECT_FALSE(survivor.table.closed);
    EXPECT_EQ(money(survivor), before);
    EXPECT_EQ(money(leaver), before);

    // Whatever the survivor presses now goes nowhere and breaks nothing.
    if (survivor.table.buttons.stand) survivor.game.Button5Click(survivor.table.standTag);
    // Each button is looked up just before its press, because the press before it may have changed
    // what the table offers.
    if (survivor.table.buttons.change) survivor.game.Button4Click();
    if (survivor.table.buttons.deal) survivor.game.Button2Click();
    RunPending({&survivor, &leaver});
    ExpectClosable(survivor);
    ExpectClosable(leaver);
}

// Five steps, two leavers and two ways of going give 5 * 2 * 2 = 20 cases.
std::vector<VanishCase> VanishCases() {
    std::vector<VanishCase> cases;
    for (const Step step :
         {Step::AfterSetUp, Step::AfterDeal, Step::MidBetting, Step::InDraw, Step::BeforeShowdown})
        for (const bool serverVanishes : {true, false})
            for (const bool reset : {false, true})
                cases.push_back({step, serverVanishes, reset});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, PartnerVanishes, ::testing::ValuesIn(VanishCases()),
                         [](const ::testing::TestParamInfo<VanishCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the text of PrintTo will not do here. A case reads,
                             // for example, AfterDeal_ServerGoes_Reset.
                             return std::string(Name(info.param.step)) +
                                    (info.param.serverVanishes ? "_ServerGoes" : "_ClientGoes") +
                                    (info.param.reset ? "_Reset" : "_Closed");
                         });

// The parameter is the role of the copy under test: true makes it the server and the raw partner
// the client, false the other way round.
class HalfRecordThenClose : public ::testing::TestWithParam<bool> {};

TEST_P(HalfRecordThenClose, NothingOfItIsApplied) {
    const bool copyIsServer = GetParam();
    auto partner = MakePartner(copyIsServer);
    ASSERT_TRUE(partner->setUp());
    if (copyIsServer) {
        // The shuffle is replaced by a plain copy of Deck, so the server copy deals known cards.
        partner->copy.game.setShuffle([](std::uint8_t* out) { std::copy(Deck.begin(), Deck.end(), out); });
        partner->copy.game.Button2Click();
        // The records of the deal must have reached the partner before the copy stands; otherwise
        // the test would race with the deal.
        ASSERT_TRUE(partner->waitForRecords(4));
        partner->copy.game.Button5Click(2); // stand: the partner's turn
    } else {
        // Here the raw partner plays the server and deals by hand. The codes 1 to 15 are all
        // different, so no card turns up twice.
        ASSERT_TRUE(partner->deliver(WithCards(Record(pkServerHand), {1, 2, 3, 4, 5})));
        ASSERT_TRUE(partner->deliver(WithCards(Record(pkClientReserve), {6, 7, 8, 9, 10})));
        ASSERT_TRUE(partner->deliver(WithCards(Record(pkClientHand, 1), {11, 12, 13, 14, 15})));
    }
    Copy& copy = partner->copy;
    // Taken after the deal, so that any later difference comes from the half record or from the
    // loss of the connection.
    const Snapshot before = Snapshot::of(copy);
    const auto messages = copy.table.messages.size();

    const auto sockets = copy.game.link().findChildren<QTcpSocket*>();
    // Exactly one socket is required, because ReadWatch must observe the connection that the half
    // record comes in on.
    ASSERT_EQ(sockets.size(), 1);
    ReadWatch reads(sockets.front());
    Packet raise = Record(pkAction, 5, 25);
    // Only the first 30 bytes of the raise go out, so the copy is left holding an incomplete
    // record.
    partner->send(RecordBytes(raise).left(30));
    // The close has to wait for this read. If both came together, the test could pass without the
    // copy ever having held half a record.
    ASSERT_TRUE(reads.waitForReadAfter(0)) << "the copy has taken the half";
    partner->socket()->disconnectFromHost();
    ASSERT_TRUE(SpinUntil([&] { return SaysPartnerLost(copy); }));
    RunPending({&copy});

    EXPECT_EQ(copy.table.messages.size(), messages);
    Snapshot after = Snapshot::of(copy);
    // Only the state is compared, since the table rightly changes when the loss is announced. The
    // state includes partnerLeft and leaveReason, so a broken connection must not be recorded as a
    // goodbye either.
    EXPECT_EQ(after.state, before.state);
    ExpectClosable(copy);
}

INSTANTIATE_TEST_SUITE_P(BothRoles, HalfRecordThenClose, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ServerCopy" : "ClientCopy"; });

class ChatBurst : public ::testing::TestWithParam<bool> {};

TEST_P(ChatBurst, TenThousandShownInOrderAndPlayGoesOn) {
    const bool serverSends = GetParam();
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    ASSERT_TRUE(copies.deal(Deck));
    Copy& sender = copies.side(serverSends);
    Copy& receiver = copies.side(!serverSends);
    constexpr int Count = 10000;
    for (int i = 0; i < Count; ++i)
        sender.game.SendChat(QStringLiteral("chat %1").arg(i));

    // What waits unread on the receiver's side stays within the link's bound.
    qint64 mostWaiting = 0;
    // The socket is looked up afresh on each call and may be missing, so no pointer is kept that
    // could dangle once the connection has gone.
    const auto partnerSocket = [&]() -> QTcpSocket* {
        const auto sockets = receiver.game.link().findChildren<QTcpSocket*>();
        return sockets.isEmpty() ? nullptr : sockets.front();
    };
    // Numbering starts at 0, so the last of the 10000 chats is "chat 9999"; once it is shown, the
    // whole burst has been handled.
    const QString last = QStringLiteral("Мессага:chat %1").arg(Count - 1);
    ASSERT_TRUE(SpinUntil(
        [&] {
            // The amount waiting is sampled each time the condition is tested, which gives the
            // highest value seen rather than a guaranteed peak.
            if (QTcpSocket* socket = partnerSocket())
                mostWaiting = std::max(mostWaiting, socket->bytesAvailable());
            return receiver.table.message == last;
        },
        120000));
    EXPECT_LE(mostWaiting, Link::ReadBufferSize);
    ASSERT_NE(partnerSocket(), nullptr);
    // The sampled maximum could be low by luck, so the limit set on the socket itself is checked
    // as well.
    EXPECT_EQ(partnerSocket()->readBufferSize(), Link::ReadBufferSize);

    QStringList chats;
    for (const QString& text : receiver.table.messages)
        if (text.startsWith(QStringLiteral("Мессага:"))) chats << text;
    // The count is asserted first, because a shorter list would make the indexing below run past
    // its end. Together the two checks rule out lost, doubled and swapped chats.
    ASSERT_EQ(chats.size(), Count);
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(chats[i], QStringLiteral("Мессага:chat %1").arg(i));

    // Nothing is stuck behind the burst: the deal goes on and both copies agree.
    Raise(copies.server, copies.client, 0);
    StandOrCall(copies.client, copies.server);
    // After the raise and the call both tables must offer the draw, which shows that records sent
    // after the burst still arrive in both directions.
    EXPECT_EQ(copies.server.table.buttons, Change);
    EXPECT_EQ(copies.client.table.buttons, Change);
    EXPECT_EQ(copies.server.gs().ServerMoney, copies.client.gs().ServerMoney);
    EXPECT_EQ(copies.server.gs().ClientMoney, copies.client.gs().ClientMoney);
    EXPECT_EQ(copies.server.gs().Bank, copies.client.gs().Bank);
}

TEST_P(ChatBurst, TenThousandThenGoodbyeAllArrive) {
    const bool serverSends = GetParam();
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    Copy& sender = copies.side(serverSends);
    Copy& receiver = copies.side(!serverSends);
    constexpr int Count = 10000;
    for (int i = 0; i < Count; ++i)
        sender.game.SendChat(QStringLiteral("chat %1").arg(i));
    sender.table.closeWindow(); // the goodbye follows the last chat, then the connection closes

    // The partner's last records are handled before its connection's end: every chat, then the
    // goodbye, which closes the receiver too.
    ASSERT_TRUE(SpinUntil([&] { return receiver.table.closed; }, 120000))
        << "last shown: " << receiver.table.message.toStdString() << "; status "
        << receiver.table.status.toStdString();
    // Exactly one notice is expected, and no error below: the end of the connection after a
    // goodbye must not be reported as a lost partner.
    EXPECT_EQ(receiver.table.informations, QStringList{QStringLiteral("Партнер отцепился, кончаем игру.")});
    EXPECT_EQ(receiver.table.messages.filter(QStringLiteral("Мессага:")).size(), Count);
    EXPECT_TRUE(receiver.table.errors.isEmpty()) << receiver.table.errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothWays, ChatBurst, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ServerToClient" : "ClientToServer"; });

TEST(SecondClient, IsTurnedAwayAndTheGameGoesOn) {
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    ASSERT_TRUE(copies.deal(Deck));
    // The intruder gets in and sends a pass and a goodbye at once; the server turns it away.
    QTcpSocket intruder;
    // A new socket starts out in UnconnectedState, so waiting for that state alone would succeed
    // before the intruder had even connected.
    bool gotIn = false;
    QObject::connect(&intruder, &QTcpSocket::connected, &intruder, [&] {
        gotIn = true;
        // Both records go out in one write as soon as the connection stands, giving them the best
        // chance of being read before the server drops the intruder.
        intruder.write(RecordBytes(Record(pkAction, acPass)) + RecordBytes(Record(pkLeave)));
    });
    intruder.connectToHost(QHostAddress::LocalHost, copies.server.game.link().serverPort());
    EXPECT_TRUE(SpinUntil([&] { return gotIn && intruder.state() == QAbstractSocket::UnconnectedState; }));
    copies.settle();
    EXPECT_FALSE(copies.server.table.closed);
    EXPECT_TRUE(copies.server.table.errors.isEmpty());
    // The bank still holds the 10 it has after the deal, so the intruder's pass has not ended it.
    EXPECT_EQ(copies.server.gs().Bank, 10);

    Raise(copies.server, copies.client, 2);
    StandOrCall(copies.client, copies.server);
    Exchange(copies.server, copies.client, {0, 1});
    // An empty list means that the client keeps all its cards, yet it still has to take its turn
    // in the draw.
    Exchange(copies.client, copies.server, {});
    StandOrCall(copies.server, copies.client);
    StandOrCall(copies.client, copies.server); // both stand: showdown
    // Only a new deal is offered now, so the interrupted one was played to its end.
    EXPECT_EQ(copies.server.table.buttons, DealOnly);
    EXPECT_EQ(copies.server.gs().ServerMoney, copies.client.gs().ServerMoney);
    EXPECT_EQ(copies.server.gs().ClientMoney, copies.client.gs().ClientMoney);
    EXPECT_EQ(copies.server.gs().Bank, copies.client.gs().Bank);
}

// Being the server on a port that cannot be opened: the message says why, and the dialog stays
// usable: either mode may be chosen again, and another port opens.
void ExpectCannotListen(Copy& copy, const QString& reason, ConnectOutcome::Refusal refusal) {
    copy.game.ConnectServerClick();
    // This is an ASSERT because front() on the next line needs an entry; the same holds for the
    // outcomes below.
    ASSERT_EQ(copy.table.errors.size(), 1);
    EXPECT_TRUE(copy.table.errors.front().contains(reason)) << copy.table.errors.front().toStdString();
    EXPECT_TRUE(copy.table.serverButton);
    EXPECT_TRUE(copy.table.clientButton);
    EXPECT_EQ(copy.table.connectText, QStringLiteral("Выберите режим игры"));
    EXPECT_EQ(copy.gs().IsServer, 0);
    ASSERT_EQ(copy.table.outcomes.size(), 1u);
    EXPECT_EQ(copy.table.outcomes.back().kind, ConnectOutcome::Kind::ListenRefused);
    EXPECT_EQ(copy.table.outcomes.back().refusal, refusal);

    copy.game.setPort(0); // the system picks a free one
    copy.game.ConnectServerClick();
    // Still one error, the one from the first attempt: the second must add none.
    EXPECT_EQ(copy.table.errors.size(), 1);
    EXPECT_EQ(copy.table.connectText, QStringLiteral("Ждем клиента..."));
    ASSERT_EQ(copy.table.outcomes.size(), 2u);
    EXPECT_EQ(copy.table.outcomes.back().kind, ConnectOutcome::Kind::Listening);
    // The outcome has to carry the port the system really gave, not the 0 that was asked for.
    EXPECT_NE(copy.table.outcomes.back().port, 0);
    EXPECT_EQ(copy.table.outcomes.back().port, copy.game.link().serverPort());
    copy.game.ConnectCancel();
    EXPECT_TRUE(copy.table.ended);
}

TEST(Ports, AlreadyTaken) {
    QTcpServer holder;
    // The holder takes a free port of the system's choice and keeps it until the test ends, so the
    // copy is sure to find it in use.
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    Copy copy;
    copy.game.setPort(holder.serverPort());
    ExpectCannotListen(copy, QStringLiteral("Порт уже занят"), ConnectOutcome::Refusal::PortInUse);
}

// Run through runuser as an ordinary user (see CMakeLists.txt); as root any port opens.
TEST(AsNormalUser, PortBelow1024) {
    if (geteuid() == 0) GTEST_SKIP() << "root may open any port";
    QFile limit(QStringLiteral("/proc/sys/net/ipv4/ip_unprivileged_port_start"));
    // The file holds the lowest port an ordinary user may open. With 1024 the test runs, with 998
    // or less port 998 would open and the test is skipped. If the file cannot be opened, the test
    // runs.
    if (limit.open(QIODevice::ReadOnly) && limit.readAll().trimmed().toInt() <= 998)
        GTEST_SKIP() << "this system lets everybody open port 998";
    Copy copy;
    copy.game.setPort(998);
    ExpectCannotListen(copy, QStringLiteral("Порты ниже 1024"), ConnectOutcome::Refusal::NeedsPrivilege);
}

} // namespace
