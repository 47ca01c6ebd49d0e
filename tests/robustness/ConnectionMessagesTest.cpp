// What the player is told when connections fail, hang or end, in the connect dialog and at the
// table, and the system's watch over a silent connection.
#include "Peers.h"

#include "game/play/SocketText.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTcpServer>
#include <QTranslator>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString Lost = QStringLiteral("Связь с партнером потеряна.");
const QString SystemLine = QStringLiteral("\nСообщение системы: ");

// A port on which nobody listens: taken from the system, then given back.
quint16 FreePort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

TEST(ConnectFailure, NamesTheDialledPortInRussianWithTheSystemsText) {
    Copy client;
    const quint16 port = FreePort();
    client.game.setPort(port);
    client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(SpinUntil([&] { return !client.table.errors.isEmpty(); }));
    const QString error = client.table.errors.front();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Невозможно соединиться с серваком|Не удалось соединиться с "
                                                "127.0.0.1, порт %1: там никто не ждет соединения")
                                     .arg(port)))
        << error.toStdString();
    EXPECT_TRUE(error.contains(SystemLine + "Connection refused")) << error.toStdString();
    // The dialog says what happened and lets the player try again.
    EXPECT_TRUE(client.table.clientButton);
    EXPECT_FALSE(client.table.serverButton);
    EXPECT_EQ(client.table.connectText, QStringLiteral("Соединиться не удалось."));
}

// A listening socket whose queue of unaccepted connections is full: the system drops any further
// connect attempt unanswered, as a vanished host would.
class FullQueue {
public:
    FullQueue() {
        descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(descriptor, 0), 0);
        socklen_t length = sizeof address;
        ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        filler.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(SpinUntil([&] { return filler.state() == QAbstractSocket::ConnectedState; }));
    }
    ~FullQueue() { ::close(descriptor); }
    // Takes the waiting connection, so that the queue has room again.
    void acceptOne() {
        const int accepted = ::accept(descriptor, nullptr, nullptr);
        if (accepted >= 0) taken.push_back(accepted);
    }
    int descriptor = -1;
    quint16 port = 0;
    QTcpSocket filler;
    std::vector<int> taken;
};

TEST(ConnectFailure, UnansweredConnectTimesOutAndCanBeRetried) {
    FullQueue host;
    Copy client;
    client.game.link().setConnectTimeout(300);
    client.game.setPort(host.port);
    client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(client.table.connectText, QStringLiteral("Пытаемся соединиться..."));
    ASSERT_TRUE(SpinUntil([&] { return !client.table.errors.isEmpty(); }));
    EXPECT_EQ(client.table.errors.front(),
              QStringLiteral(
                  "Невозможно соединиться с серваком|Не удалось соединиться с 127.0.0.1, порт %1: ответа "
                  "нет уже 0.3 с. Проверьте адрес и то, что партнер нажал «Быть сервером».")
                  .arg(host.port));
    EXPECT_TRUE(client.table.clientButton);

    host.acceptOne();
    client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(SpinUntil(
        [&] { return client.table.connectText == QStringLiteral("Соединились. Ждем инициализации..."); }));
    EXPECT_EQ(client.table.errors.size(), 1);
    for (const int descriptor : host.taken)
        ::close(descriptor);
}

TEST(ConnectDialog, ServerWaitsAgainWhenItsClientLeavesBeforeOk) {
    Copy server;
    server.game.setPort(0);
    server.game.ConnectServerClick();
    const quint16 port = server.game.link().serverPort();
    RawPeer first;
    ASSERT_TRUE(first.connectTo(port));
    ASSERT_TRUE(SpinUntil([&] { return server.table.okEnabled; }));
    first.socket.abort();
    ASSERT_TRUE(SpinUntil([&] { return !server.table.okEnabled; }));
    EXPECT_EQ(server.table.connectText, QStringLiteral("Клиент отцепился. Ждем клиента..."));
    EXPECT_TRUE(server.table.errors.isEmpty());

    // The next client is taken as the partner, not turned away.
    RawPeer second;
    ASSERT_TRUE(second.connectTo(port));
    ASSERT_TRUE(SpinUntil([&] { return server.table.okEnabled; }));
    EXPECT_EQ(server.table.connectText, QStringLiteral("Клиент зацепился. Дави OK."));
    second.send(RecordBytes(Chat(QStringLiteral("здесь"))));
    EXPECT_TRUE(SpinUntil([&] { return server.table.message.contains(QStringLiteral("здесь")); }));
    EXPECT_EQ(second.socket.state(), QAbstractSocket::ConnectedState);
}

// The client leaves while the server's player chooses the match's settings: the server goes back to
// waiting for a client in its connect dialog, not into a table with nobody, and the next client that
// connects (and is accepted with OK) gets the settings.
TEST(ConnectDialog, ServerWaitsAgainWhenItsClientLeavesDuringTheSettings) {
    Copy server;
    server.game.setPort(0);
    RawPeer first, second;
    int dialogs = 0;
    server.table.connectScript = [&] {
        ++dialogs;
        if (dialogs == 1) {
            server.game.ConnectServerClick();
            if (!first.connectTo(server.game.link().serverPort())) return false;
        } else {
            EXPECT_EQ(server.table.connectText, QStringLiteral("Клиент отцепился. Ждем клиента..."));
            EXPECT_FALSE(server.table.okEnabled);
            if (!second.connectTo(server.game.link().serverPort())) return false;
        }
        if (!SpinUntil([&] { return server.table.okEnabled; })) return false;
        server.game.ConnectOkClick();
        return true;
    };
    server.table.onSettingsDialog = [&] {
        if (dialogs != 1) return;
        first.socket.abort();
        EXPECT_TRUE(SpinUntil([&] { return !server.table.okEnabled; }));
    };
    server.game.FormActivate();
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(server.table.errors.isEmpty());
    EXPECT_EQ(server.table.status, QStringLiteral("Ждем, пока клиент нажмет OK."));
    ASSERT_TRUE(second.waitForBytes(60));
    EXPECT_EQ(RecordFrom(second.received).Kind, pkSettings);
    second.send(RecordBytes(Record(pkReady)));
    EXPECT_TRUE(SpinUntil([&] { return server.table.dealEnabled; }));
}

TEST(ConnectDialog, ClientMayConnectAgainWhenTheServerLeavesBeforeItsSettings) {
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    Copy client;
    client.game.setPort(host.serverPort());
    client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(SpinUntil([&] { return host.hasPendingConnections(); }));
    QTcpSocket* connection = host.nextPendingConnection();
    ASSERT_TRUE(SpinUntil(
        [&] { return client.table.connectText == QStringLiteral("Соединились. Ждем инициализации..."); }));
    connection->abort();
    ASSERT_TRUE(SpinUntil([&] { return client.table.clientButton; }));
    EXPECT_EQ(client.table.connectText, QStringLiteral("Связь с сервером потеряна."));
    EXPECT_FALSE(client.table.okEnabled);
}

TEST(ServerTable, SaysWhatItWaitsForBeforeTheFirstDeal) {
    RawClient partner;
    ASSERT_TRUE(partner.connect());
    EXPECT_FALSE(partner.copy.table.dealEnabled);
    EXPECT_EQ(partner.copy.table.status, QStringLiteral("Ждем, пока клиент нажмет OK."));
    partner.deliver(Record(pkReady));
    EXPECT_TRUE(partner.copy.table.dealEnabled);
    EXPECT_EQ(partner.copy.table.status, QStringLiteral("Клиент готов. \"Замесить\" - первая сдача."));
}

class LostPartner : public ::testing::TestWithParam<bool> {};

// Once the partner is gone the table says so and keeps saying it: no move is offered, nothing of a
// new deal is shown, and a ruined player is offered no new match with nobody.
TEST_P(LostPartner, TableKeepsSayingSoAndOffersNothing) {
    const bool serverSurvives = GetParam();
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    ASSERT_TRUE(copies.deal(DeckStartingWith({})));
    Copy& survivor = copies.side(serverSurvives);
    Copy& leaver = copies.side(!serverSurvives);
    for (QTcpSocket* socket : leaver.game.link().findChildren<QTcpSocket*>())
        socket->abort();
    ASSERT_TRUE(SpinUntil([&] { return survivor.table.status == Lost; }));
    EXPECT_EQ(survivor.table.buttons, Buttons::None);

    survivor.game.Button2Click();
    survivor.game.Button5Click(survivor.table.standTag);
    survivor.gs().ServerMoney = survivor.gs().ClientMoney = 0;
    survivor.game.EndOfDeal();
    copies.settle();
    EXPECT_EQ(survivor.table.status, Lost);
    EXPECT_EQ(survivor.table.buttons, Buttons::None);
    EXPECT_TRUE(survivor.table.questions.isEmpty());
    EXPECT_FALSE(survivor.table.closed);
    ExpectClosable(survivor);
}

INSTANTIATE_TEST_SUITE_P(BothRoles, LostPartner, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ServerSurvives" : "ClientSurvives";
                         });

int Option(int descriptor, int level, int name) {
    int value = -1;
    socklen_t length = sizeof value;
    return ::getsockopt(descriptor, level, name, &value, &length) == 0 ? value : -1;
}

TEST(Keepalive, BothEndsWatchASilentConnection) {
    TwoCopies copies;
    ASSERT_TRUE(copies.setUp());
    for (Copy* copy : {&copies.server, &copies.client}) {
        int watched = 0;
        for (QTcpSocket* socket : copy->game.link().findChildren<QTcpSocket*>()) {
            if (socket->state() != QAbstractSocket::ConnectedState) continue;
            const int descriptor = static_cast<int>(socket->socketDescriptor());
            EXPECT_EQ(Option(descriptor, SOL_SOCKET, SO_KEEPALIVE), 1);
            EXPECT_EQ(Option(descriptor, IPPROTO_TCP, TCP_KEEPIDLE), Link::KeepAliveIdleSeconds);
            EXPECT_EQ(Option(descriptor, IPPROTO_TCP, TCP_KEEPINTVL), Link::KeepAliveIntervalSeconds);
            EXPECT_EQ(Option(descriptor, IPPROTO_TCP, TCP_KEEPCNT), Link::KeepAliveProbes);
            EXPECT_EQ(Option(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT), Link::UnacknowledgedLimitMs);
            ++watched;
        }
        EXPECT_EQ(watched, 1) << (copy == &copies.server ? "server" : "client");
    }
}

// A partner that takes nothing more: what the client sends waits unacknowledged until the system
// gives the connection up. The report is headed as a failed send, and with Qt's Russian texts loaded
// (as the window loads them) the system's own line is Russian too.
TEST(TimedOutSend, IsHeadedAsASendAndWordedInRussian) {
    QTranslator qtTexts;
    if (!qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "Qt's Russian texts are not installed";
    QCoreApplication::installTranslator(&qtTexts);
    RawServer partner;
    Copy& copy = partner.copy;
    copy.game.link().setUnacknowledgedLimit(400);
    ASSERT_TRUE(partner.setUp());
    // The partner stops reading: its receive window closes and stays closed.
    partner.connection->disconnect();
    partner.connection->setReadBufferSize(1);
    const int small = 4096;
    setsockopt(static_cast<int>(partner.connection->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &small,
               sizeof small);
    ASSERT_TRUE(SpinUntil(
        [&] {
            for (int i = 0; i < 500 && copy.table.errors.isEmpty(); ++i)
                copy.game.SendChat(QStringLiteral("Привет"));
            return !copy.table.errors.isEmpty();
        },
        30000));
    const QString error = copy.table.errors.front();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Ошибка посылки пакета|"))) << error.toStdString();
    EXPECT_TRUE(error.contains(SystemLine)) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("timed out"))) << error.toStdString();
    // A connection whose partner vanished ends with the system's own text for the timeout, which Qt
    // passes through as the system gives it: it is shown in Qt's wording for the language too.
    const QString timedOut = QString::fromLocal8Bit(std::strerror(ETIMEDOUT));
    EXPECT_EQ(SystemTextLine(timedOut),
              QStringLiteral("Сообщение системы: ") +
                  QCoreApplication::translate("QNativeSocketEngine", "Connection timed out"));
    EXPECT_NE(SystemTextLine(timedOut), QStringLiteral("Сообщение системы: ") + timedOut);
    EXPECT_EQ(copy.table.status, Lost);
    QCoreApplication::removeTranslator(&qtTexts);
}

} // namespace
