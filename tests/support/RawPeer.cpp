/*
 * Turns records into raw bytes and back, and plays the far end of a copy's connection over a real
 * local socket. Each partner installs a connectScript before FormActivate(), and the script
 * presses the copy's buttons in step with the socket. What the copy sends piles up in one buffer
 * that nothing here trims, so records() and waitForRecords() look at the whole connection.
 */
#include "RawPeer.h"

#include "game/play/WireText.h"

#include <cstring>

// Copies the record's memory as it stands, so the result does not depend on the record's lifetime.
QByteArray RecordBytes(const Packet& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), static_cast<qsizetype>(PacketSize));
}

// The caller must leave at least PacketSize bytes from offset on. The copy through memcpy works at
// any offset, aligned or not.
Packet RecordFrom(const QByteArray& bytes, qsizetype offset) {
    Packet record;
    std::memcpy(&record, bytes.constData() + offset, PacketSize);
    return record;
}

Packet Record(PacketKind kind, std::uint8_t detail, std::int32_t value) {
    Packet record;
    record.Kind = kind;
    record.Detail = detail;
    record.Value = value;
    return record;
}

Packet WithCards(Packet record, const HandCodes& cards) {
    record.setCards(cards);
    return record;
}

Packet Chat(const QString& text) {
    Packet record = Record(pkChat);
    SetPacketText(record, text);
    return record;
}

RawPeer::RawPeer() {
    // TCP keeps no record boundaries, so a chunk may end inside a record. Chunks are only joined
    // here, and records() cuts them up.
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { received += socket.readAll(); });
}

bool RawPeer::connectTo(quint16 port) {
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return SpinUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; });
}

void RawPeer::send(const QByteArray& bytes) {
    socket.write(bytes);
    socket.flush();
}

bool RawPeer::waitForBytes(qsizetype count, int milliseconds) {
    return SpinUntil([this, count] { return received.size() >= count; }, milliseconds);
}

void RawPartner::send(const QByteArray& bytes) {
    QTcpSocket* connection = socket();
    // A RawServer has no socket until its connectScript has taken the connection; bytes sent
    // before that are dropped.
    if (!connection) return;
    connection->write(bytes);
    connection->flush();
}

bool RawPartner::deliver(const Packet& record) {
    const std::uint32_t number = NextSentinelNumber();
    // One stream keeps its order, so the sentinel cannot arrive ahead of the record.
    send(RecordBytes(record) + RecordBytes(SentinelRecord(number)));
    return copy.watch.waitForSentinel(number);
}

std::vector<Packet> RawPartner::records() const {
    std::vector<Packet> result;
    const QByteArray& bytes = received();
    // A record still incomplete at the end is left for a later call: two and a half records of
    // bytes give two.
    for (qsizetype offset = 0; offset + static_cast<qsizetype>(PacketSize) <= bytes.size();
         offset += static_cast<qsizetype>(PacketSize))
        result.push_back(RecordFrom(bytes, offset));
    return result;
}

// Counts from the start of the connection. After setUp() has waited for the first record, waiting
// for the next one takes a count of 2.
bool RawPartner::waitForRecords(std::size_t count, int milliseconds) {
    return SpinUntil([&] { return records().size() >= count; }, milliseconds);
}

bool RawClient::connect(std::array<int, 4> settings) {
    // Port 0 lets the system pick a free port, which the script reads back once the server
    // listens.
    copy.game.setPort(0);
    copy.table.settingsAnswer = settings;
    copy.table.connectScript = [this] {
        copy.game.ConnectServerClick();
        if (!peer.connectTo(copy.game.link().serverPort())) return false;
        if (!SpinUntil([this] { return copy.table.okEnabled; })) return false;
        copy.game.ConnectOkClick();
        return copy.table.accepted;
    };
    copy.game.FormActivate();
    return waitForRecords(1); // pkSettings
}

bool RawClient::setUp() {
    if (!connect()) return false;
    send(Record(pkReady));
    return SpinUntil([this] { return copy.table.dealEnabled; });
}

bool RawServer::setUp() {
    // Listening comes first because the port the copy must dial is known only afterwards.
    if (!listener.listen(QHostAddress::LocalHost, 0)) return false;
    copy.game.setPort(listener.serverPort());
    copy.table.connectScript = [this] {
        copy.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
        if (!SpinUntil([this] { return listener.hasPendingConnections(); })) return false;
        // The listener owns this socket, so it must not be deleted here.
        connection = listener.nextPendingConnection();
        QObject::connect(connection, &QTcpSocket::readyRead, connection,
                         [this] { bytes += connection->readAll(); });
        // These values make up the match that setUp() promises. They go out before the wait for
        // okEnabled.
        Packet settings = Record(pkSettings, 0, 500);
        settings.Rounds = 2;
        settings.Jokers = 1;
        settings.SortCards = 1;
        send(settings);
        if (!SpinUntil([this] { return copy.table.okEnabled; })) return false;
        copy.game.ConnectOkClick();
        return copy.table.accepted;
    };
    copy.game.FormActivate();
    return waitForRecords(1); // pkReady
}

// The partner takes the role opposite to the copy's and is not connected until setUp() is called.
std::unique_ptr<RawPartner> MakePartner(bool copyIsServer) {
    if (copyIsServer) return std::make_unique<RawClient>();
    return std::make_unique<RawServer>();
}
