/*
 * Drives two games, or a server game and a bare socket, over loopback connections inside one
 * process, and gives tests points at which the traffic between them is known to have arrived.
 * Setup installs scripts that press the connect dialogs' buttons, then activates the forms and
 * waits for a visible result. After that, numbered sentinel records follow the real ones down the
 * same connection, so a sentinel's arrival proves that what was sent before it has come too. Fixed
 * decks and card codes make the deals repeatable.
 */
#include "TwoCopies.h"

#include <QCoreApplication>
#include <cstring>

// False when either game is closed or the sender's link isn't open, and also when the sentinel
// doesn't arrive; true says nothing about answers the receiver sent meanwhile.
bool Barrier(Copy& from, Copy& to) {
    if (from.game.closed() || to.game.closed() || !from.game.link().isOpen()) return false;
    const std::uint32_t number = NextSentinelNumber();
    from.game.link().send(SentinelRecord(number));
    return to.watch.waitForSentinel(number);
}

// A record may set off an answer, so one exchange of barriers isn't enough: rounds repeat until
// one passes with the record total unchanged. If a sends one record and b answers it, the total
// grows by 2 and a further round is needed.
void Settle(Copy& a, Copy& b) {
    for (;;) {
        const int before = a.watch.records + b.watch.records;
        if (!Barrier(a, b) || !Barrier(b, a)) break;
        if (a.watch.records + b.watch.records == before) return;
    }
    // Reached only when a barrier fails, as after a close; sentinels can't cross then, so just the
    // deliveries already queued are run.
    RunPending({&a, &b});
}

void RunPending(std::initializer_list<Copy*> copies) {
    const auto delivered = [&copies] {
        int sum = 0;
        for (const Copy* copy : copies)
            sum += copy->watch.deliveries();
        return sum;
    };
    // The link queues one delivery at a time, each behind the events already posted: a marker that
    // comes back with no delivery in between finds the links' queues empty.
    int before = 0;
    do {
        before = delivered();
        RunPosted();
    } while (delivered() != before);
}

// Codes in first must be distinct and within 1 to 54, or the deck would overrun. The rest follow
// in ascending order: {3, 1} gives 3, 1, 2, 4, 5 and so on.
std::array<std::uint8_t, 54> DeckStartingWith(const std::vector<std::uint8_t>& first) {
    std::array<std::uint8_t, 54> deck{};
    std::array<bool, 55> used{};
    std::size_t position = 0;
    for (const std::uint8_t code : first) {
        deck[position++] = code;
        used[code] = true;
    }
    for (std::uint8_t code = 1; code <= 54; ++code)
        if (!used[code]) deck[position++] = code;
    return deck;
}

bool TwoCopies::setUp(std::array<int, 4> settings, bool settingsOk) {
    server.game.setPort(0);
    server.table.settingsAnswer = settings;
    server.table.settingsOk = settingsOk;
    server.table.connectScript = [this] {
        server.game.ConnectServerClick();
        // Port 0 leaves the choice to the system, so the client can learn the number only once the
        // server listens.
        client.game.setPort(server.game.link().serverPort());
        client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
        if (!SpinUntil([this] { return server.table.okEnabled; })) return false;
        server.game.ConnectOkClick();
        return server.table.accepted;
    };
    client.table.connectScript = [this] {
        if (!SpinUntil([this] { return client.table.okEnabled; })) return false;
        client.game.ConnectOkClick();
        return client.table.accepted;
    };
    server.game.FormActivate();
    client.game.FormActivate();
    return SpinUntil([this] { return server.table.dealEnabled; });
}

bool TwoCopies::deal(const std::array<std::uint8_t, 54>& deck) {
    // The deck is captured by value because the shuffle outlives this call.
    server.game.setShuffle([deck](std::uint8_t* out) { std::copy(deck.begin(), deck.end(), out); });
    const int sidesBefore = client.table.status.size();
    (void)sidesBefore;
    // A marker the client's new deal must overwrite; without it, text left from the previous deal
    // would end the wait at once.
    client.table.ownCombination = QStringLiteral("?");
    server.game.Button2Click();
    return SpinUntil([this] { return client.table.ownCombination != QStringLiteral("?"); });
}

RawPeer::RawPeer() {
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

// Counts from the peer's creation, since received is never emptied here: waiting for a second
// record takes twice PacketSize.
bool RawPeer::waitForBytes(qsizetype count, int milliseconds) {
    return SpinUntil([this, count] { return received.size() >= count; }, milliseconds);
}

QByteArray RecordBytes(const Packet& packet) {
    return QByteArray(reinterpret_cast<const char*>(&packet), static_cast<qsizetype>(PacketSize));
}

// The caller must ensure that a whole record lies at offset; memcpy avoids reading a Packet from
// an unaligned address.
Packet RecordFrom(const QByteArray& bytes, qsizetype offset) {
    Packet packet;
    std::memcpy(&packet, bytes.constData() + offset, PacketSize);
    return packet;
}

std::uint8_t Card(const char* name) {
    const std::string text(name);
    if (text == "X1") return 53;
    if (text == "X2") return 54;
    const std::string rank = text.substr(0, text.size() - 1);
    const char suit = text.back();
    int rankValue = 0;
    if (rank == "J")
        rankValue = 11;
    else if (rank == "Q")
        rankValue = 12;
    else if (rank == "K")
        rankValue = 13;
    else if (rank == "A")
        rankValue = 14;
    else
        rankValue = std::stoi(rank);
    const int suitValue = suit == 'S' ? 1 : suit == 'C' ? 2 : suit == 'D' ? 3 : 4;
    // Four codes per rank from the two upwards: "2S" is 1, "10H" is (10 - 2) * 4 + 4 = 36, "AH" is
    // 52, just below the jokers.
    return static_cast<std::uint8_t>((rankValue - 2) * 4 + suitValue);
}

std::array<CardCode, 5> Codes(const Hand& hand) {
    return {hand[0].Code, hand[1].Code, hand[2].Code, hand[3].Code, hand[4].Code};
}

bool ServerWithRawPeer::setUp(std::array<int, 4> settings) {
    server.game.setPort(0);
    server.table.settingsAnswer = settings;
    server.table.connectScript = [this] {
        server.game.ConnectServerClick();
        if (!peer.connectTo(server.game.link().serverPort())) return false;
        if (!SpinUntil([this] { return server.table.okEnabled; })) return false;
        server.game.ConnectOkClick();
        return server.table.accepted;
    };
    server.game.FormActivate();
    // Ready once the server's first whole record has reached the peer.
    return peer.waitForBytes(static_cast<qsizetype>(PacketSize));
}

void ServerWithRawPeer::sendFromPeer(const Packet& packet) {
    const std::uint32_t number = NextSentinelNumber();
    // Record and sentinel go in one write, in this order, so the sentinel can't overtake the
    // record.
    peer.send(RecordBytes(packet) + RecordBytes(SentinelRecord(number)));
    server.watch.waitForSentinel(number);
}
