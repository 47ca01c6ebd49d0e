// The TCP link to the partner. The server listens and keeps its first accepted connection as the
// partner; any further connection is closed at once. The client connects by numeric address (text
// that begins with a digit) or by host name, looked up without blocking.
//
// Received bytes are gathered and cut into 60-byte records (a partial tail waits for the rest).
// Whole records, and then the connection's failure or end, are delivered one per event, in order:
// a handler that runs a nested event loop still lets later records in, a record split by TCP is
// never misread, and a partner's last record is always handled before its connection's end.
// At most InboxLimit records wait; beyond that reading pauses and TCP holds the partner back.
#pragma once

#include "game/rules/Packet.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

class QTcpServer;
class QTcpSocket;

class Link : public QObject {
    Q_OBJECT
public:
    enum class Operation { Send, Receive, Connect, Other };

    Link();
    ~Link() override;

    // Server role. On failure returns false with a message that names the port and the reason.
    // Server role, on every address or on the given one (loopback for a partner on this machine only).
    // On failure returns false with a message that names the port and the reason.
    bool listen(quint16 port, QString* error, const QHostAddress& address);
    bool listen(quint16 port, QString* error);
    // The command that starts this program listening, which the message of a port that cannot be
    // opened suggests with another port ("zelmor-bot --serve"). Empty, as the window leaves it, the
    // message points at the connect dialog's port field instead, where the port is typed.
    void setListenCommand(const QString& command) { listenCommand_ = command; }
    quint16 serverPort() const;
    // Why the last listen failed (QAbstractSocket::UnknownSocketError when it did not).
    QAbstractSocket::SocketError listenError() const;
    // The port of the partner connection's far end (0 while there is none).
    quint16 partnerPort() const;
    // Client role: a non-blocking connect; the outcome arrives as connected() or failed().
    void connectTo(const QString& address, quint16 port);
    // Closes the partner connection, the client socket and the listening socket. Bytes already
    // sent still reach the partner.
    void close();

    // Server role: forgets a partner whose connection ended, so that the next client is taken.
    void releasePartner();

    bool isOpen() const; // a partner connection is open
    // Who the partner is: the address or host name the client dialled, or the address the server's
    // partner came from; empty before either.
    QString partnerAddress() const;
    // Sends one whole record; does nothing without an open partner connection.
    void send(const Packet& record);

    // Takes bytes as if they had arrived from the partner (for tests and fuzzing).
    void feed(const QByteArray& bytes) { gather(bytes); }
    // Hands every record sent to this function instead of a connection, until close() (for two
    // copies that a fuzzer wires to each other without sockets).
    void setOutlet(std::function<void(const Packet&)> outlet) { outlet_ = std::move(outlet); }

    // While held, received records wait: a handler that only lets the window repaint is not
    // entered again by the partner's next record.
    void setHeld(bool held);

    // How long a connect may wait for an answer before it is given up (10 s unless a test says).
    void setConnectTimeout(int milliseconds) { connectTimeoutMs = milliseconds; }
    // How long sent data may stay unacknowledged before the connection is given up (45 s unless a
    // test says); for connections made after the call.
    void setUnacknowledgedLimit(int milliseconds) { unacknowledgedLimitMs = milliseconds; }

    static constexpr qint64 ReadBufferSize = 64 * 1024;
    // A partner that vanished is noticed after about 40 s of silence, or 45 s of unanswered data.
    static constexpr int KeepAliveIdleSeconds = 10;
    static constexpr int KeepAliveIntervalSeconds = 5;
    static constexpr int KeepAliveProbes = 6;
    static constexpr int UnacknowledgedLimitMs = 45000;
    static constexpr std::size_t InboxLimit = 4096;

signals:
    void connected();       // the client socket has connected
    void partnerAccepted(); // the server accepted its partner connection
    void record(const Packet& record);
    void failed(Link::Operation operation, const QString& report);
    void partnerClosed();

private:
    QString listenCommand_;
    struct Item {
        enum class Type { Record, Failure, Closed } type;
        Packet record;
        Operation operation = Operation::Other;
        QString report;
    };

    void adopt(QTcpSocket* socket);
    static void setLowDelay(QTcpSocket* connection);
    void setKeepAlive(QTcpSocket* connection) const;
    // Whether the failed connection still held data of ours that the partner had not taken.
    static bool sendingWhenFailed(QTcpSocket* connection);
    void onConnectTimeout();
    void onNewConnection();
    void onReadyRead();
    void readRemaining();
    bool readChunk(); // false when nothing more was there
    void gather(QByteArrayView chunk);
    void onError();
    void enqueue(Item item);
    void scheduleDispatch();
    void dispatchOne();

    QTcpServer* server = nullptr;
    QPointer<QTcpSocket> socket; // the partner connection (server) or own socket (client)
    bool partnerTaken = false;   // the server keeps only its first connection
    bool established = false;    // the partner connection was open at some point
    bool endReported = false;
    QString dialledAddress; // the client's own connect, for its reports
    quint16 dialledPort = 0;
    QTimer connectTimer;
    int connectTimeoutMs = 10000;
    int unacknowledgedLimitMs = UnacknowledgedLimitMs;
    QByteArray pending; // bytes of a record not yet complete
    QByteArray chunk_;  // what one read brought
    std::deque<Item> inbox;
    std::function<void(const Packet&)> outlet_;
    bool dispatchScheduled = false;
    bool held = false;
};
