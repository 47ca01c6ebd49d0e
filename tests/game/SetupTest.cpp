// Two copies meet: the connect dialog, the match settings, and leaving.
#include "tests/support/RawPeer.h"

#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// Finds a port nobody listens on: port 0 lets the system pick a free one, and the probe gives it
// up when it goes out of scope. The number has to be read while the probe is still listening.
quint16 UnusedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

TEST(Setup, BothSidesConnectAndAgreeOnTheSettings) {
    TwoCopies copies;
    // The four numbers are choices in the settings dialog, not the values themselves: here choice
    // 1 gives a raise limit of 4, choice 3 gives 1000 of start money, and the two 1s turn jokers
    // and sorting off.
    ASSERT_TRUE(copies.setUp({1, 3, 1, 1}));
    auto& client = copies.client.gs();
    EXPECT_EQ(client.RaiseLimit, 4);
    EXPECT_EQ(client.StartMoney, 1000);
    EXPECT_EQ(client.JokersOn, 0);
    EXPECT_EQ(client.SortOn, 0);
    EXPECT_EQ(copies.server.gs().StartMoney, 1000);
    EXPECT_EQ(copies.server.table.title, QStringLiteral("Зельмор (Режим сервера)"));
    EXPECT_EQ(copies.client.table.title, QStringLiteral("Зельмор (Режим клиента)"));
    // The table copies the selection before it puts in the test's answer, so this holds what the
    // dialog opened with and not {1, 3, 1, 1}.
    EXPECT_EQ(copies.server.table.settingsShown, (std::array<int, 4>{0, 2, 0, 0})) << "preselected defaults";
    EXPECT_TRUE(copies.server.table.addressHidden);
    EXPECT_EQ(copies.client.table.connectText, QStringLiteral("Сервер готов. Дави OK."));
    EXPECT_EQ(copies.server.table.connectText, QStringLiteral("Клиент зацепился. Дави OK."));
    EXPECT_FALSE(copies.client.table.buttons.deal) << "the client never deals";
    EXPECT_EQ(copies.client.gs().ClientMoney, 1000);
    EXPECT_EQ(copies.client.table.bankText, QStringLiteral("0$"));
    EXPECT_EQ(copies.client.table.backsShown, 1) << "InitStart puts the chosen back on";
    EXPECT_TRUE(copies.server.table.settingsRead);
    EXPECT_TRUE(copies.client.table.settingsRead);
    // The client's pkReady was composed right after pkSettings arrived and carries its bytes along.
    const Packet& ready = copies.server.game.packet();
    EXPECT_EQ(ready.Kind, pkReady);
    EXPECT_EQ(ready.Rounds, 4);
    EXPECT_EQ(ready.Value, 1000);
}

TEST(Setup, CancelledSettingsDialogSendsTheDefaults) {
    TwoCopies copies;
    copies.server.gs().StartMoney = 100; // overwritten by the defaults before the dialog
    // The answer {2, 0, 1, 1} is prepared but the dialog returns false, so it must not come
    // through. The client has to end up with the preselected {0, 2, 0, 0}: limit 2, money 500,
    // jokers and sorting on.
    ASSERT_TRUE(copies.setUp({2, 0, 1, 1}, false));
    auto& client = copies.client.gs();
    EXPECT_EQ(client.JokersOn, 1);
    EXPECT_EQ(client.SortOn, 1);
    EXPECT_EQ(client.StartMoney, 500);
    EXPECT_EQ(client.RaiseLimit, 2);
}

// Drives two bare copies by hand instead of using TwoCopies::setUp, so that the test can stop
// halfway: the server's OK becomes available but is not pressed here.
TEST(Setup, ClientOkStaysDisabledUntilTheSettingsArrive) {
    Copy server, client;
    server.game.setPort(0);
    server.game.ConnectServerClick();
    // The server was given port 0, so the real number exists only after ConnectServerClick has
    // started listening.
    client.game.setPort(server.game.link().serverPort());
    client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(client.table.connectText, QStringLiteral("Пытаемся соединиться..."));
    EXPECT_FALSE(client.table.serverButton);
    EXPECT_FALSE(client.table.clientButton);
    ASSERT_TRUE(SpinUntil(
        [&] { return client.table.connectText == QStringLiteral("Соединились. Ждем инициализации..."); }));
    ASSERT_TRUE(SpinUntil([&] { return server.table.okEnabled; }));
    // Without this wait the next check could pass just because a record was still on its way.
    ASSERT_TRUE(Barrier(server, client)); // the client has handled all the server sent so far
    EXPECT_FALSE(client.table.okEnabled);
}

TEST(Setup, RefusedConnectionIsReportedAndCanBeRetried) {
    Copy server, client;
    const quint16 port = UnusedPort();
    client.game.setPort(port);
    client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
    // The refusal comes from the socket later, through the event loop, so it has to be waited for.
    ASSERT_TRUE(SpinUntil([&] { return !client.table.errors.isEmpty(); }));
    EXPECT_TRUE(client.table.errors[0].startsWith(QStringLiteral("Невозможно соединиться с серваком|")))
        << client.table.errors[0].toStdString();
    // After a failed try the client button comes back but the server button stays off: this copy
    // can try again as a client.
    EXPECT_TRUE(client.table.clientButton);
    EXPECT_FALSE(client.table.serverButton);

    server.game.setPort(0);
    server.game.ConnectServerClick();
    client.game.setPort(server.game.link().serverPort());
    client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(SpinUntil([&] { return server.table.okEnabled; }));
    EXPECT_TRUE(
        SpinUntil([&] { return client.table.connectText.startsWith(QStringLiteral("Соединились")); }));
    // Still the one error from the first try, so the retry added none.
    EXPECT_EQ(client.table.errors.size(), 1);
}

// Covers a host name, an IPv6 address, a dotted address with a part above 255 and a name that
// leads nowhere. Each row gets new copies, because an error left from an earlier row would settle
// the wait at once.
TEST(Setup, AddressesByKind) {
    struct Case {
        const char* address;
        bool connects;
    };
    for (const Case c :
         {Case{"localhost", true}, Case{"::1", true}, Case{"1.2.3.999", false}, Case{"1localhost", false}}) {
        Copy server, client;
        server.game.setPort(0);
        server.game.ConnectServerClick();
        client.game.setPort(server.game.link().serverPort());
        client.game.ConnectClientClick(QString::fromLatin1(c.address));
        // Waits for either outcome, so a wrong one fails on the comparison below and names the
        // address, instead of running out of time.
        const bool settled = SpinUntil([&] {
            return !client.table.errors.isEmpty() ||
                   client.table.connectText.startsWith(QStringLiteral("Соединились"));
        });
        ASSERT_TRUE(settled) << c.address;
        EXPECT_EQ(client.table.errors.isEmpty(), c.connects)
            << c.address << " " << client.table.errors.join(";").toStdString();
    }
}

TEST(Setup, EmptyAddressIsRefusedAndTheDialogStaysUsable) {
    Copy client;
    // Three spaces count as no address. The refusal comes inside the call, before a connection is
    // tried, so nothing is waited for and the dialog's text and buttons stay as they were.
    client.game.ConnectClientClick(QStringLiteral("   "));
    ASSERT_EQ(client.table.informations.size(), 1);
    EXPECT_TRUE(client.table.serverButton);
    EXPECT_TRUE(client.table.clientButton);
    EXPECT_EQ(client.table.connectText, QStringLiteral("Выберите режим игры"));
}

TEST(Setup, CancelBeforeAnythingIsConnectedEndsTheProgram) {
    Copy client;
    // Plays the connect dialog while FormActivate runs, so it has to be set before that call. It
    // presses Cancel and returns false.
    client.table.connectScript = [&] {
        client.game.ConnectCancel();
        return false;
    };
    client.game.FormActivate();
    EXPECT_TRUE(client.table.ended);
    // The program ended before it got as far as reading the settings.
    EXPECT_FALSE(client.table.settingsRead);
    client.game.FormCloseQuery(); // a later close sends nothing and does not crash
}

TEST(Setup, TakenPortLeavesTheDialogUsable) {
    QTcpServer holder;
    // The holder keeps the port until the test ends, so the server's own attempt to listen on it
    // must fail. The error has to name that port.
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    Copy server;
    server.game.setPort(holder.serverPort());
    server.game.ConnectServerClick();
    ASSERT_EQ(server.table.errors.size(), 1);
    EXPECT_TRUE(server.table.errors[0].contains(QString::number(holder.serverPort())));
    EXPECT_TRUE(server.table.serverButton); // another port may be typed, or the other mode chosen
    EXPECT_TRUE(server.table.clientButton);
    EXPECT_EQ(server.table.connectText, QStringLiteral("Выберите режим игры"));
}

// Reasons 0, 1 and 2 have a text of their own; 5 stands for a number without one, where the copy
// must close and show nothing. Each reason needs a new partner, because the copy is closed
// afterwards.
TEST(Leave, ReasonsShowTheirTextAndClose) {
    struct Case {
        std::uint8_t reason;
        const char* text;
    };
    for (const Case c : {Case{0, "Партнер отцепился, кончаем игру."},
                         Case{1, "Партнер проиграл все бабки и отказался играть дальше."},
                         Case{2, "Партнер отказался с тобой играть "}, Case{5, nullptr}}) {
        RawClient partner;
        ASSERT_TRUE(partner.setUp());
        Copy& copy = partner.copy;
        partner.send(Record(pkLeave, c.reason));
        ASSERT_TRUE(SpinUntil([&] { return copy.table.closed; })) << int(c.reason);
        if (c.text)
            EXPECT_EQ(copy.table.informations, QStringList{QString::fromUtf8(c.text)});
        else
            EXPECT_TRUE(copy.table.informations.isEmpty());
        EXPECT_TRUE(copy.game.life().partnerLeft());
        // The newest record the peer holds is still the one from the setup, so closing on a
        // partner's goodbye did not send a goodbye back.
        EXPECT_EQ(partner.records().back().Kind, pkSettings) << "nothing sent back";
        EXPECT_TRUE(copy.table.errors.isEmpty()) << "the end after a goodbye is no error";
    }
}

// Closing while the match goes on says goodbye with reason 0 (the ruined and declining players' own
// reasons are played in the showdown's tests).
TEST(Leave, ClosingWhilePlayingSaysGoodbye) {
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    // Goes through FormCloseQuery, where the goodbye is sent. The client then shows the text of
    // reason 0 and closes itself.
    copies.server.table.closeWindow();
    ASSERT_TRUE(SpinUntil([&] { return copies.client.table.closed; }));
    EXPECT_EQ(copies.client.table.informations,
              QStringList{QStringLiteral("Партнер отцепился, кончаем игру.")});
    EXPECT_TRUE(copies.client.game.life().partnerLeft());
    EXPECT_TRUE(copies.client.table.errors.isEmpty()) << "the end after a goodbye is no error";
}

TEST(Leave, ClosingAfterThePartnerLeftSendsNothing) {
    RawClient partner;
    ASSERT_TRUE(partner.connect());
    const qsizetype before = partner.peer.received.size();
    Packet leave;
    leave.Kind = pkLeave;
    leave.Detail = 0;
    // No wait follows, so the copy must have closed by the time deliver returns.
    partner.deliver(leave);
    EXPECT_TRUE(partner.copy.table.closed);
    // The copy's end reaches the peer behind anything the copy sent.
    ASSERT_TRUE(SpinUntil([&] { return partner.peer.socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(partner.peer.received.size(), before);
}

TEST(Leave, ClosingMidMatchSendsReasonZero) {
    RawClient partner;
    ASSERT_TRUE(partner.connect());
    // Drops what the setup sent, so the record read below is the one the close produced.
    partner.peer.received.clear();
    partner.copy.table.closeWindow();
    ASSERT_TRUE(partner.peer.waitForBytes(60));
    const Packet leave = RecordFrom(partner.peer.received);
    EXPECT_EQ(leave.Kind, pkLeave);
    EXPECT_EQ(leave.Detail, 0);
    // The goodbye comes first and the end of the connection after it, so the peer can still read
    // the reason.
    EXPECT_TRUE(SpinUntil([&] { return partner.peer.socket.state() == QAbstractSocket::UnconnectedState; }));
}

TEST(Chat, TextsOfEveryLengthArriveCut) {
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    struct Case {
        QString sent, shown;
    };
    const QString forty(40, QChar(u'щ'));
    // A text is cut at 40 characters: 40 letters and 20 z arrive as the 40 letters. Characters
    // that cannot be sent become question marks, two for the two in "日本" and one for the emoji,
    // although it takes two QChars. Tags arrive as plain text.
    for (const Case& c :
         {Case{QString(), QStringLiteral("Мессага:")}, Case{forty, QStringLiteral("Мессага:") + forty},
          Case{forty + QString(20, QChar('z')), QStringLiteral("Мессага:") + forty},
          Case{QStringLiteral("ok 日本 😀"), QStringLiteral("Мессага:ok ?? ?")},
          Case{QStringLiteral("<b>big</b>"), QStringLiteral("Мессага:<b>big</b>")}}) {
        // Cleared so the wait below sees this row's text and not the last one's. It works for the
        // empty text too, as the prefix is still shown.
        copies.client.table.message.clear();
        // A marker: if sending wrote to the sender's own line, this text would be gone.
        copies.server.table.message = QStringLiteral("unchanged");
        copies.server.game.SendChat(c.sent);
        ASSERT_TRUE(SpinUntil([&] { return !copies.client.table.message.isEmpty(); }));
        EXPECT_EQ(copies.client.table.message, c.shown);
        EXPECT_EQ(copies.server.table.message, QStringLiteral("unchanged")) << "the sender's line stays";
        EXPECT_EQ(copies.server.table.status, QStringLiteral("Сообщение отправлено."))
            << "the sender is told";
    }
    EXPECT_EQ((QStringLiteral("Мессага:") + forty).size(), 48);
}
