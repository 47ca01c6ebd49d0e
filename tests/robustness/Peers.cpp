#include "Peers.h"

#include "game/play/WireText.h"

#include <gtest/gtest.h>

void RawPartner::send(const QByteArray& bytes) {
    QTcpSocket* connection = socket();
    if (!connection) return;
    connection->write(bytes);
    connection->flush();
}

bool RawPartner::deliver(const Packet& record) {
    const std::uint32_t number = NextSentinelNumber();
    send(RecordBytes(record) + RecordBytes(SentinelRecord(number)));
    return copy.watch.waitForSentinel(number);
}

std::vector<Packet> RawPartner::records() const {
    std::vector<Packet> result;
    for (qsizetype offset = 0; offset + static_cast<qsizetype>(PacketSize) <= received.size();
         offset += static_cast<qsizetype>(PacketSize))
        result.push_back(RecordFrom(received, offset));
    return result;
}

bool RawPartner::waitForRecords(std::size_t count, int milliseconds) {
    return SpinUntil([&] { return records().size() >= count; }, milliseconds);
}

RawClient::RawClient() {
    QObject::connect(&peer.socket, &QTcpSocket::readyRead, &peer.socket,
                     [this] { received = peer.received; });
}

bool RawClient::setUp() {
    copy.game.setPort(0);
    copy.table.settingsAnswer = {0, 2, 0, 0};
    copy.table.connectScript = [this] {
        copy.game.ConnectServerClick();
        if (!peer.connectTo(copy.game.link().serverPort())) return false;
        if (!SpinUntil([this] { return copy.table.okEnabled; })) return false;
        copy.game.ConnectOkClick();
        return copy.table.accepted;
    };
    copy.game.FormActivate();
    if (!waitForRecords(1)) return false; // pkSettings
    send(Record(pkReady));
    return SpinUntil([this] { return copy.table.dealEnabled; });
}

bool RawServer::setUp() {
    if (!listener.listen(QHostAddress::LocalHost, 0)) return false;
    copy.game.setPort(listener.serverPort());
    copy.table.connectScript = [this] {
        copy.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
        if (!SpinUntil([this] { return listener.hasPendingConnections(); })) return false;
        connection = listener.nextPendingConnection();
        QObject::connect(connection, &QTcpSocket::readyRead, connection,
                         [this] { received += connection->readAll(); });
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

std::unique_ptr<RawPartner> MakePartner(bool copyIsServer) {
    if (copyIsServer) return std::make_unique<RawClient>();
    return std::make_unique<RawServer>();
}

Packet Record(PacketKind kind, std::uint8_t detail, std::int32_t value) {
    Packet record;
    record.Kind = kind;
    record.Detail = detail;
    record.Value = value;
    return record;
}

Packet WithCards(Packet record, const std::array<CardCode, 5>& cards) {
    record.setCards(cards);
    return record;
}

Packet Chat(const QString& text) {
    Packet record = Record(pkChat);
    SetPacketText(record, text);
    return record;
}

Snapshot Snapshot::of(Copy& copy) {
    const GameState& gs = copy.gs();
    Snapshot shot;
    shot.state = {gs.IsServer,    gs.PartnerGone,  gs.StartMoney, gs.RaiseLimit, gs.JokersOn,  gs.SortOn,
                  gs.ServerMoney, gs.ClientMoney,  gs.Bank,       gs.LastBet,    gs.DeckPos,   gs.ServerValue,
                  gs.ClientValue, gs.ServerStarts, gs.ServerActs, gs.ClientActs, gs.DrawsDone, gs.MyDraws,
                  gs.LastAction,  gs.ChangeMode,   gs.MatchOver};
    for (const auto& codes : {gs.Deck})
        for (const CardCode code : codes)
            shot.state.push_back(code);
    for (const Hand* hand : {&gs.ServerHand, &gs.ClientHand})
        for (const CardSlot& slot : *hand)
            shot.state.insert(shot.state.end(), {slot.Code, slot.Suit, slot.Rank, slot.Mark});
    for (const auto* reserve : {&gs.ServerReserve, &gs.ClientReserve})
        for (const CardCode code : *reserve)
            shot.state.push_back(code);

    const FakeTable& t = copy.table;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    shot.table << flag(t.buttons.deal) + flag(t.buttons.change) + flag(t.buttons.raise) +
                      flag(t.buttons.stand) + flag(t.buttons.pass)
               << QString::number(t.turn) << t.partnerCombination << t.ownCombination << t.status << t.title
               << flag(t.dealEnabled) << t.standCaption << QString::number(t.standTag) << flag(t.stakeShown)
               << t.bankText << t.moneyTop << t.moneyBottom << t.informations.join('|')
               << t.questions.join('|') << t.errors.join('|') << flag(t.closed) << t.connectText
               << flag(t.okEnabled) << t.message << t.messages.join('|');
    for (std::size_t i = 0; i < 10; ++i)
        shot.table << QString::number(t.sides[i]) + "/" + QString::number(t.codes[i]);
    for (const bool selected : t.selected)
        shot.table << flag(selected);
    return shot;
}

void ExpectClosable(Copy& copy) {
    copy.table.closeWindow();
    EXPECT_TRUE(copy.table.closed);
    EXPECT_TRUE(copy.game.closed());
}
