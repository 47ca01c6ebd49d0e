// Raw TCP peers of a copy of the game: they see the exact bytes and send whatever they like.
#pragma once

#include "tests/support/GameCopy.h"

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <array>
#include <memory>
#include <vector>

QByteArray RecordBytes(const Packet& record);
Packet RecordFrom(const QByteArray& bytes, qsizetype offset = 0);

// Records as a copy sends them.
Packet Record(PacketKind kind, std::uint8_t detail = 0, std::int32_t value = 0);
Packet WithCards(Packet record, const HandCodes& cards);
Packet Chat(const QString& text);

// A bare TCP client that keeps every byte it receives.
class RawPeer {
public:
    QTcpSocket socket;
    QByteArray received;
    RawPeer();
    bool connectTo(quint16 port);
    void send(const QByteArray& bytes);
    bool waitForBytes(qsizetype count, int milliseconds = 5000);
};

// A raw peer on either side of a copy.
class RawPartner {
public:
    virtual ~RawPartner() = default;
    Copy copy;

    // Connects and runs the copy's start sequence: afterwards the copy is set up for a match of
    // 500 each, raise limit 2, jokers and sorting on.
    virtual bool setUp() = 0;
    virtual QTcpSocket* socket() = 0;
    virtual const QByteArray& received() const = 0;

    void send(const QByteArray& bytes);
    void send(const Packet& record) { send(RecordBytes(record)); }
    // Sends the record, then a sentinel behind it, and waits until the sentinel has come through:
    // the record has been handled by then. False, at once, when the copy closes instead.
    bool deliver(const Packet& record);
    // The records received from the copy so far.
    std::vector<Packet> records() const;
    bool waitForRecords(std::size_t count, int milliseconds = 5000);
};

// The partner of a server copy.
class RawClient : public RawPartner {
public:
    RawPeer peer;
    // Runs the server's start sequence with the given answer to its settings dialog; the peer then
    // holds the pkSettings record and has sent nothing.
    bool connect(SettingsSelection settings = DefaultSettingsSelection);
    // connect(), then pkReady: the server may deal.
    bool setUp() override;
    QTcpSocket* socket() override { return &peer.socket; }
    const QByteArray& received() const override { return peer.received; }
};

// The partner of a client copy.
class RawServer : public RawPartner {
public:
    QTcpServer listener;
    QTcpSocket* connection = nullptr;
    bool setUp() override;
    QTcpSocket* socket() override { return connection; }
    const QByteArray& received() const override { return bytes; }

private:
    QByteArray bytes;
};

std::unique_ptr<RawPartner> MakePartner(bool copyIsServer);
