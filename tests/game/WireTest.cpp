// The wire record's text rules and the link's gathering and dispatch of records.
#include "tests/support/RawPeer.h"

#include "game/play/Link.h"
#include "game/play/WireText.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <utility>

namespace {

Packet Numbered(std::uint8_t kind, std::int32_t value) {
    Packet packet;
    packet.Kind = kind;
    packet.Value = value;
    packet.Cards[0] = static_cast<std::uint8_t>(value);
    return packet;
}

// TCP_NODELAY as the system reports it for the link's open connection; -1 without one.
int NoDelayOf(const Link& link) {
    for (const QTcpSocket* socket : link.findChildren<QTcpSocket*>()) {
        if (socket->state() != QAbstractSocket::ConnectedState) continue;
        int value = 0;
        socklen_t length = sizeof value;
        if (::getsockopt(static_cast<int>(socket->socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &value,
                         &length) != 0)
            return -1;
        return value;
    }
    return -1;
}

} // namespace

TEST(WireText, EncodesCodePage1251AndCutsAt40Bytes) {
    EXPECT_EQ(EncodeWireText(QStringLiteral("Привет Ёё")), QByteArray::fromHex("cff0e8e2e5f220a8b8"));
    EXPECT_EQ(EncodeWireText(QStringLiteral("a€b")), QByteArray("a\x88"
                                                                "b"));
    EXPECT_EQ(EncodeWireText(QStringLiteral("日本\x1A")), QByteArray("???"));
    EXPECT_EQ(EncodeWireText(QString(60, QChar(u'ж'))).size(), 40);
    EXPECT_EQ(DecodeWireText("\xcf\xf0\xe8"), QStringLiteral("При"));
}

TEST(WireText, LengthByteAbove40ReadsAs40AndTailOfLongerTextStays) {
    Packet packet;
    SetPacketText(packet, QString(40, QChar('a')));
    SetPacketText(packet, QStringLiteral("bb"));
    EXPECT_EQ(packet.TextLength, 2);
    EXPECT_EQ(packet.Text[2], 'a') << "bytes after the length are left as they were";
    EXPECT_EQ(PacketText(packet), QStringLiteral("bb"));
    packet.TextLength = 200;
    EXPECT_EQ(PacketText(packet).size(), 40);
}

TEST(WireText, PartnerTextLosesControlCharacters) {
    Packet packet;
    packet.setTextBytes(std::string_view("a\r\nb\tc\x1b[2Jd\x7f", 12));
    EXPECT_EQ(PacketText(packet), QStringLiteral("abc[2Jd"));
}

class LinkTest : public ::testing::Test {
protected:
    Link server;
    RawPeer peer;
    std::vector<Packet> received;
    std::unique_ptr<ReadWatch> reads; // of the server's partner connection

    void SetUp() override {
        QObject::connect(&server, &Link::record, &server, [this](const Packet& p) { received.push_back(p); });
        QString error;
        ASSERT_TRUE(server.listen(0, &error)) << error.toStdString();
        ASSERT_TRUE(peer.connectTo(server.serverPort()));
        ASSERT_TRUE(SpinUntil([this] { return server.isOpen(); }));
        const auto sockets = server.findChildren<QTcpSocket*>();
        ASSERT_EQ(sockets.size(), 1);
        reads = std::make_unique<ReadWatch>(sockets.front());
    }

    // Sends bytes that make no whole record and waits until the link has read them and run what
    // that could have set off.
    void sendPart(const QByteArray& bytes) {
        const int before = reads->reads;
        peer.send(bytes);
        ASSERT_TRUE(reads->waitForReadAfter(before));
        RunPosted();
    }
};

TEST_F(LinkTest, ThreeRecordsInOneSegmentAreThreeDispatchesInOrder) {
    peer.send(RecordBytes(Numbered(2, 1)) + RecordBytes(Numbered(6, 2)) + RecordBytes(Numbered(3, 3)));
    ASSERT_TRUE(SpinUntil([this] { return received.size() == 3; }));
    EXPECT_EQ(received[0].Kind, 2);
    EXPECT_EQ(received[1].Kind, 6);
    EXPECT_EQ(received[2].Kind, 3);
    EXPECT_EQ(received[2].Value, 3);
}

// A handler that waits in an event loop of its own (a message box) still receives the records sent
// while it waits, in order, and each one only after the one before has been handed over.
TEST_F(LinkTest, RecordsSentWhileAHandlerWaitsInItsOwnLoopReachIt) {
    bool waited = false;
    QObject::connect(&server, &Link::record, &server, [this, &waited](const Packet& p) {
        if (p.Kind != 2 || waited) return;
        waited = true;
        peer.send(RecordBytes(Numbered(6, 2)));
        QEventLoop inner;
        QTimer::singleShot(5000, &inner, &QEventLoop::quit);
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &inner, [&] {
            if (received.size() >= 2) inner.quit();
        });
        check.start(1);
        inner.exec();
    });
    peer.send(RecordBytes(Numbered(2, 1)));
    ASSERT_TRUE(SpinUntil([&waited] { return waited; }));
    ASSERT_EQ(received.size(), 2u) << "the record sent during the handler's own loop did not reach it";
    EXPECT_EQ(received[1].Kind, 6);
    peer.send(RecordBytes(Numbered(3, 3)));
    ASSERT_TRUE(SpinUntil([this] { return received.size() == 3; }));
    EXPECT_EQ(received[2].Kind, 3);
}

TEST_F(LinkTest, RecordSplitAtEveryByteBoundaryIsDispatchedWhole) {
    for (int cut = 1; cut < static_cast<int>(PacketSize); ++cut) {
        const QByteArray bytes = RecordBytes(Numbered(8, cut));
        sendPart(bytes.left(cut));
        ASSERT_EQ(received.size(), static_cast<std::size_t>(cut - 1)) << "dispatched before whole at " << cut;
        peer.send(bytes.mid(cut));
        ASSERT_TRUE(SpinUntil([&] { return received.size() == static_cast<std::size_t>(cut); }));
        EXPECT_EQ(RecordBytes(received.back()), bytes);
    }
}

TEST_F(LinkTest, TwoAndAHalfRecordsThenTheRest) {
    const QByteArray all =
        RecordBytes(Numbered(4, 1)) + RecordBytes(Numbered(5, 2)) + RecordBytes(Numbered(7, 3));
    peer.send(all.left(150));
    ASSERT_TRUE(SpinUntil([this] { return received.size() == 2; }));
    RunPosted();
    EXPECT_EQ(received.size(), 2u);
    // The rest, and a whole record behind it: the half was never taken for a record of its own.
    peer.send(all.mid(150) + RecordBytes(Numbered(9, 4)));
    ASSERT_TRUE(SpinUntil([this] { return received.size() >= 4; }));
    RunPosted();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(RecordBytes(received[2]), all.mid(120));
    EXPECT_EQ(received[3].Kind, 9);
}

TEST_F(LinkTest, SecondConnectionIsClosedAtOnceAndThePartnerStays) {
    RawPeer intruder;
    intruder.socket.connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
    EXPECT_TRUE(SpinUntil([&] { return intruder.socket.state() == QAbstractSocket::UnconnectedState; }));
    intruder.send(RecordBytes(Numbered(8, 9)));
    peer.send(RecordBytes(Numbered(8, 1)));
    peer.send(RecordBytes(Numbered(8, 2))); // behind it: what came before has been taken
    ASSERT_TRUE(SpinUntil([this] { return received.size() >= 2; }));
    RunPosted();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Value, 1);
    EXPECT_EQ(received[1].Value, 2);
}

TEST_F(LinkTest, PartnersLastRecordComesBeforeItsEnd) {
    std::vector<std::string> events;
    QObject::connect(&server, &Link::record, &server, [&](const Packet&) { events.push_back("record"); });
    QObject::connect(&server, &Link::failed, &server,
                     [&](Link::Operation, const QString&) { events.push_back("end"); });
    QObject::connect(&server, &Link::partnerClosed, &server, [&] { events.push_back("end"); });
    peer.send(RecordBytes(Numbered(7, 0)));
    peer.socket.disconnectFromHost();
    ASSERT_TRUE(SpinUntil([&] { return events.size() >= 2; }));
    EXPECT_EQ(events[0], "record");
    EXPECT_EQ(events[1], "end");
}

// Two records in a row must not wait for the partner's delayed acknowledgement: both ends of a
// game connection turn Nagle's algorithm off once they are connected.
TEST(Link, BothEndsSendWithoutDelayOnceConnected) {
    Link server, client;
    std::vector<Packet> received;
    QObject::connect(&server, &Link::record, &server, [&](const Packet& p) { received.push_back(p); });
    QString error;
    ASSERT_TRUE(server.listen(0, &error)) << error.toStdString();
    client.connectTo(QStringLiteral("127.0.0.1"), server.serverPort());
    ASSERT_TRUE(SpinUntil([&] { return server.isOpen() && client.isOpen(); }));
    EXPECT_EQ(NoDelayOf(client), 1) << "the client's socket keeps Nagle's algorithm";
    EXPECT_EQ(NoDelayOf(server), 1) << "the server's socket keeps Nagle's algorithm";
    client.send(Numbered(8, 1));
    client.send(Numbered(8, 2));
    ASSERT_TRUE(SpinUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1].Value, 2);
}

TEST(Link, SendWithoutPartnerDoesNothing) {
    Link idle;
    idle.send(Numbered(8, 1)); // no socket at all
    EXPECT_FALSE(idle.isOpen());

    // A record sent while nobody is connected is dropped, not kept for whoever comes.
    Link link;
    QString error;
    ASSERT_TRUE(link.listen(0, &error)) << error.toStdString();
    link.send(Numbered(8, 1));
    RawPeer peer;
    ASSERT_TRUE(peer.connectTo(link.serverPort()));
    ASSERT_TRUE(SpinUntil([&] { return link.isOpen(); }));
    link.send(Numbered(8, 2));
    link.close(); // bytes already sent still arrive, then the end
    ASSERT_TRUE(SpinUntil([&] { return peer.socket.state() == QAbstractSocket::UnconnectedState; }));
    ASSERT_EQ(peer.received.size(), static_cast<qsizetype>(PacketSize));
    EXPECT_EQ(RecordFrom(peer.received).Value, 2);
}

// The way out it names: the command of a program started from a command line, or else the port
// field of the connect dialog where the window's player types the port.
TEST(Link, TakenPortIsReportedWithItsNumberAndTheWayToAnother) {
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    for (const auto& [command, way] :
         {std::pair{QStringLiteral("zelmor-bot --serve"), QStringLiteral("\nzelmor-bot --serve --port 2998")},
          std::pair{QString(), QStringLiteral("в поле «Порт»")}}) {
        SCOPED_TRACE(command.toStdString());
        Link link;
        link.setListenCommand(command);
        QString error;
        EXPECT_FALSE(link.listen(holder.serverPort(), &error));
        EXPECT_TRUE(error.contains(QString::number(holder.serverPort()))) << error.toStdString();
        EXPECT_TRUE(error.contains(way)) << error.toStdString();
        EXPECT_EQ(error.contains(QStringLiteral("--port")), !command.isEmpty()) << error.toStdString();
    }
}
