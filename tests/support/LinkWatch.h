// Barriers between a copy of the game and whoever talks to it. A sentinel is a record of a kind no
// copy knows (both roles ignore it, and the out-of-place record tests hold them to that), sent
// behind other records: when the receiving link delivers it, everything sent before it has been
// handled. Unlike a chat it leaves the message line alone, and the watch puts back the copy's wire
// buffer, which every received record overwrites, so the copy sends afterwards exactly the bytes it
// would have sent without the sentinel.
#pragma once

#include "game/play/Game.h"
#include "game/rules/Packet.h"

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

// A sentinel record; its number tells one from the next.
Packet SentinelRecord(std::uint32_t number);
std::uint32_t NextSentinelNumber();
// A stream of whole records without the sentinels in it: what the copies themselves sent.
QByteArray WithoutSentinels(const QByteArray& stream);

// Counts what one game's link delivers and notes the sentinels among it.
class LinkWatch : public QObject {
public:
    // Connects after the game, so each delivery is counted once the game has handled it.
    explicit LinkWatch(Game& game);

    int records = 0; // records other than sentinels
    int endings = 0; // failures and ends of the connection
    std::uint32_t lastSentinel = 0;
    // Runs after the game has handled each record other than a sentinel: a test looks there at a
    // state that the next record may change.
    std::function<void(const Packet&)> afterRecord;

    int deliveries() const { return records + endings + sentinels; }
    Game& watched() { return game; }
    // Waits until the sentinel has come through, or the game is closing or its connection has ended.
    bool waitForSentinel(std::uint32_t number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& game;
    Packet bufferBefore; // the game's buffer just before the link's latest delivery
    int sentinels = 0;
};

// Counts a device's readyRead signals, connected after its reader: once the count has moved, the
// reader has taken what had arrived.
class ReadWatch : public QObject {
public:
    explicit ReadWatch(QIODevice* device);
    int reads = 0;
    // Waits for a read after the given count.
    bool waitForReadAfter(int count);
};

// Sends a sentinel from one watched game to the other and waits until the other has handled it,
// and so everything the first sent before it. False when it cannot pass (a game closed, the link
// ended).
bool SentinelBarrier(LinkWatch& from, LinkWatch& to);
// Lets two games finish what is in flight between them: sentinels go both ways until a whole round
// trip carries nothing else; when the link cannot carry them, runs what the process has posted.
void SettleLinks(LinkWatch& a, LinkWatch& b);
// For games without a working link between them: runs what the process has posted until their
// links deliver nothing more.
void RunPendingOn(const std::vector<LinkWatch*>& watches);
