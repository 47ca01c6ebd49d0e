// Scripted matches between two copies, with every byte both copies send recorded by a relay between
// them and compared with the recorded streams in golden/wire.txt. Any change to what goes on the
// wire, even in a byte a reader ignores, shows here: the two copies must stay byte for byte what
// they were. Run with ZELMOR_WRITE_GOLDEN=1 to write the file anew after a deliberate change.
#include "tests/support/Play.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

namespace {

// Relays one connection from the client to the server and keeps what passes each way (the tests'
// own sentinels among it are left out when the streams are compared).
class Relay {
public:
    QByteArray toServer, toClient;

    quint16 listen(quint16 serverPort) {
        serverPort_ = serverPort;
        QObject::connect(&listener_, &QTcpServer::newConnection, &listener_, [this] { accept(); });
        listener_.listen(QHostAddress::LocalHost, 0);
        return listener_.serverPort();
    }
    bool bothClosed() const { return clientClosed_ && serverClosed_; }

private:
    void accept() {
        fromClient_ = listener_.nextPendingConnection();
        if (fromClient_ == nullptr) return;
        QObject::connect(fromClient_, &QTcpSocket::readyRead, &listener_, [this] {
            const QByteArray bytes = fromClient_->readAll();
            toServer += bytes;
            if (upstream_.state() == QAbstractSocket::ConnectedState)
                upstream_.write(bytes);
            else
                early_ += bytes;
        });
        QObject::connect(fromClient_, &QTcpSocket::disconnected, &listener_, [this] {
            clientClosed_ = true;
            upstream_.disconnectFromHost();
        });
        QObject::connect(&upstream_, &QTcpSocket::connected, &listener_, [this] {
            upstream_.write(early_);
            early_.clear();
        });
        QObject::connect(&upstream_, &QTcpSocket::readyRead, &listener_, [this] {
            const QByteArray bytes = upstream_.readAll();
            toClient += bytes;
            fromClient_->write(bytes);
        });
        QObject::connect(&upstream_, &QTcpSocket::disconnected, &listener_, [this] {
            serverClosed_ = true;
            fromClient_->disconnectFromHost();
        });
        upstream_.connectToHost(QHostAddress::LocalHost, serverPort_);
    }

    QTcpServer listener_;
    QTcpSocket upstream_;
    QTcpSocket* fromClient_ = nullptr;
    QByteArray early_;
    quint16 serverPort_ = 0;
    bool clientClosed_ = false, serverClosed_ = false;
};

// Two copies joined through a relay, with fixed remarks.
struct RelayedMatch : TwoCopies {
    Relay relay;

    bool setUp(std::array<int, 4> settings) {
        for (Copy* copy : {&server, &client})
            copy->game.setRemarkNumber([] { return 50; });
        clientPort = [this](quint16 serverPort) { return relay.listen(serverPort); };
        return TwoCopies::setUp(settings);
    }
    bool deal(const std::vector<std::uint8_t>& cards) { return TwoCopies::deal(DeckStartingWith(cards)); }
    bool dealOver() {
        return SpinUntil([this] {
            return server.table.buttons.deal && server.table.dealEnabled &&
                   client.table.status == QStringLiteral("Ждем пока сервак замесит.");
        });
    }
    void chat(Copy& from, Copy& to, const QString& text) {
        Act(from, to, [&] { from.game.SendChat(text); });
    }
    // The server leaves; both copies close and the relay sees both connections end.
    bool leave() {
        server.table.closeWindow();
        return SpinUntil([this] { return client.table.closed && relay.bothClosed(); });
    }
};

const std::vector<std::uint8_t> JokersFirst = {
    Card("X1"),  Card("KH"), Card("KS"), Card("2S"), Card("5D"), Card("X2"),  Card("9C"), Card("3C"),
    Card("4C"),  Card("6D"), Card("7C"), Card("8C"), Card("QS"), Card("QH"),  Card("3D"), Card("7D"),
    Card("10C"), Card("JS"), Card("JC"), Card("JD"), Card("4H"), Card("10S"),
};
const std::vector<std::uint8_t> WithJokers = {
    Card("AS"), Card("X1"), Card("AH"), Card("3D"), Card("9S"),  Card("2C"), Card("2D"),
    Card("4S"), Card("5S"), Card("6S"), Card("KC"), Card("KD"),  Card("X2"), Card("7H"),
    Card("8H"), Card("QC"), Card("QD"), Card("JH"), Card("10H"), Card("9H"),
};

// A long match without jokers and sorting: raises and a re-raise, draws, a showdown, chats, both
// standing before and after the draw, a pass, and the server leaving.
void LongMatch(RelayedMatch& m) {
    ASSERT_TRUE(m.setUp({1, 1, 1, 1})); // limit 4, 200 each, no jokers, unsorted
    Copy& s = m.server;
    Copy& c = m.client;
    ASSERT_TRUE(m.deal(JokersFirst));
    Raise(s, c, 1);
    Raise(c, s, 4);
    StandOrCall(s, c);
    Exchange(s, c, {0, 2});
    Exchange(c, s, {1, 3, 4});
    Raise(s, c, 0);
    StandOrCall(c, s);
    ASSERT_TRUE(m.dealOver());
    m.chat(c, s, QStringLiteral("Привет Ёё <b>x</b>"));
    m.chat(s, c, QStringLiteral("Сорок с лишним знаков: 0123456789012345678901234567890123456789"));

    ASSERT_TRUE(m.deal(WithJokers)); // the client opens
    StandOrCall(c, s);
    StandOrCall(s, c);
    ASSERT_TRUE(m.dealOver());

    ASSERT_TRUE(m.deal(JokersFirst));
    Raise(s, c, 2);
    Pass(c, s);
    ASSERT_TRUE(m.dealOver());

    ASSERT_TRUE(m.deal(WithJokers));
    StandOrCall(c, s);
    Raise(s, c, 3);
    StandOrCall(c, s);
    Exchange(s, c, {});
    Exchange(c, s, {4});
    StandOrCall(c, s);
    StandOrCall(s, c);
    ASSERT_TRUE(m.dealOver());
    ASSERT_TRUE(m.leave());
}

// With jokers and sorting: a ruined server offers a new match, the client accepts, a deal of the new
// match, and the client leaves mid-deal.
void RestartMatch(RelayedMatch& m) {
    ASSERT_TRUE(m.setUp({0, 0, 0, 0})); // limit 2, 100 each, jokers, sorted
    Copy& s = m.server;
    Copy& c = m.client;
    for (Copy* copy : {&s, &c})
        copy->gs().ServerMoney = 5;
    ASSERT_TRUE(m.deal(WithJokers));
    Pass(s, c);
    ASSERT_TRUE(SpinUntil([&] { return s.table.dealEnabled && c.table.questions.size() == 1; }));
    ASSERT_TRUE(m.deal(WithJokers));
    Raise(s, c, 0);
    StandOrCall(c, s);
    Exchange(s, c, {1, 2, 3});
    c.table.closeWindow();
    ASSERT_TRUE(SpinUntil([&] { return s.table.closed && m.relay.bothClosed(); }));
}

QString Hex(const QByteArray& bytes) {
    QString lines;
    for (qsizetype at = 0; at < bytes.size(); at += static_cast<qsizetype>(PacketSize))
        lines += QString::fromLatin1(bytes.mid(at, static_cast<qsizetype>(PacketSize)).toHex()) + '\n';
    return lines;
}

QString Streams(const char* name, const RelayedMatch& m) {
    return QStringLiteral("# %1: client to server\n").arg(QLatin1String(name)) +
           Hex(WithoutSentinels(m.relay.toServer)) +
           QStringLiteral("# %1: server to client\n").arg(QLatin1String(name)) +
           Hex(WithoutSentinels(m.relay.toClient));
}

} // namespace

TEST(WireGolden, ScriptedMatchesSendTheRecordedBytes) {
    RelayedMatch longMatch;
    LongMatch(longMatch);
    ASSERT_FALSE(HasFailure());
    RelayedMatch restartMatch;
    RestartMatch(restartMatch);
    ASSERT_FALSE(HasFailure());
    const QString streams = Streams("long match", longMatch) + Streams("restart", restartMatch);

    QFile golden(QStringLiteral(ZELMOR_GOLDEN_DIR "/wire.txt"));
    if (qEnvironmentVariableIsSet("ZELMOR_WRITE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(streams.toLatin1());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    const QString expected = QString::fromLatin1(golden.readAll());
    const QStringList got = streams.split('\n');
    const QStringList want = expected.split('\n');
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        const QString a = i < got.size() ? got[i] : QString();
        const QString b = i < want.size() ? want[i] : QString();
        ASSERT_EQ(a.toStdString(), b.toStdString()) << "line " << i + 1 << " of the recorded streams";
    }
}
