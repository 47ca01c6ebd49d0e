// Hostile or broken partners for one copy: a raw TCP client for a server copy, a raw TCP server
// for a client copy, and the snapshots that tell whether a record changed anything.
#pragma once

#include "../game/TwoCopies.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

// A raw peer on either side of a copy: it sees the exact bytes and sends whatever it likes.
class RawPartner {
public:
    virtual ~RawPartner() = default;
    Copy copy;
    QByteArray received;

    // Connects and runs the copy's start sequence: afterwards the copy is set up for a match of
    // 500 each, raise limit 2, jokers and sorting on.
    virtual bool setUp() = 0;
    virtual QTcpSocket* socket() = 0;

    void send(const QByteArray& bytes);
    void send(const Packet& record) { send(RecordBytes(record)); }
    // Sends the record, then a sentinel behind it, and waits until the sentinel has come through:
    // the record has been handled by then. False, at once, when the copy closes instead.
    bool deliver(const Packet& record);
    // The records received from the copy so far.
    std::vector<Packet> records() const;
    bool waitForRecords(std::size_t count, int milliseconds = 5000);
};

class RawClient : public RawPartner {
public:
    RawPeer peer;
    RawClient();
    bool setUp() override;
    QTcpSocket* socket() override { return &peer.socket; }
};

class RawServer : public RawPartner {
public:
    QTcpServer listener;
    QTcpSocket* connection = nullptr;
    bool setUp() override;
    QTcpSocket* socket() override { return connection; }
};

std::unique_ptr<RawPartner> MakePartner(bool copyIsServer);

// Records as a copy sends them.
Packet Record(PacketKind kind, std::uint8_t detail = 0, std::int32_t value = 0);
Packet WithCards(Packet record, const std::array<CardCode, 5>& cards);
Packet Chat(const QString& text);

// Everything a record could change in a copy and on its table.
struct Snapshot {
    std::vector<long long> state;
    QStringList table;
    static Snapshot of(Copy& copy);
    bool operator==(const Snapshot&) const = default;
};

// The window closes, closing returns, and the copy is closed afterwards.
void ExpectClosable(Copy& copy);
