/*
 * Tracks how far the traffic between games has been handled, by sending numbered marker records
 * behind the real ones and counting what each link delivers. A barrier sends one marker and spins
 * the event loop until the receiver's watch has noted its number. Settling repeats barriers both
 * ways while ordinary records keep arriving, and falls back on posted events when a barrier fails.
 */
#include "LinkWatch.h"

#include "EventWait.h"

#include <QEvent>
#include <QIODevice>
#include <cstring>

namespace {

constexpr std::uint8_t SentinelKind = 200;
constexpr char SentinelMark[] = "barrier";

// Kind, length and text must all match, and number is written only on a match. The sizeof less one
// leaves out the closing zero, so seven bytes are compared.
bool IsSentinel(const Packet& record, std::uint32_t* number) {
    if (record.Kind != SentinelKind || record.TextLength != sizeof(SentinelMark) - 1 ||
        std::memcmp(record.Text, SentinelMark, sizeof(SentinelMark) - 1) != 0)
        return false;
    *number = static_cast<std::uint32_t>(record.Value);
    return true;
}

} // namespace

Packet SentinelRecord(std::uint32_t number) {
    Packet record;
    record.Kind = SentinelKind;
    record.Value = static_cast<std::int32_t>(number);
    record.setTextBytes(std::string_view(SentinelMark, sizeof(SentinelMark) - 1));
    return record;
}

QByteArray WithoutSentinels(const QByteArray& stream) {
    QByteArray kept;
    const auto size = static_cast<qsizetype>(PacketSize);
    for (qsizetype offset = 0; offset < stream.size(); offset += size) {
        const QByteArray bytes = stream.mid(offset, size);
        Packet record;
        std::uint32_t number = 0;
        // Only a full-sized piece is read as a record; a shorter tail of the stream is kept as it
        // is.
        if (bytes.size() == size) std::memcpy(&record, bytes.constData(), PacketSize);
        if (bytes.size() != size || !IsSentinel(record, &number)) kept += bytes;
    }
    return kept;
}

std::uint32_t NextSentinelNumber() {
    // One counter serves the whole process and starts at 1, so a lastSentinel of 0 means none has
    // come, and a higher number was always issued later.
    static std::uint32_t number = 0;
    return ++number;
}

LinkWatch::LinkWatch(Game& watched) : game(watched) {
    Link& link = game.link();
    // The link delivers each record from a queued call; seeing that call first lets a sentinel's
    // mark on the buffer be taken back.
    link.installEventFilter(this);
    connect(&link, &Link::record, this, [this](const Packet& record) {
        std::uint32_t number = 0;
        if (!IsSentinel(record, &number)) {
            // Counted before the callback, so afterRecord sees a total that includes its own
            // record.
            ++records;
            if (afterRecord) afterRecord(record);
            return;
        }
        // The game has already handled the sentinel by now, so its buffer is put back to the copy
        // taken in eventFilter.
        game.packet() = bufferBefore;
        lastSentinel = number;
        ++sentinels;
    });
    connect(&link, &Link::failed, this, [this] { ++endings; });
    connect(&link, &Link::partnerClosed, this, [this] { ++endings; });
}

bool LinkWatch::waitForSentinel(std::uint32_t number) {
    // Only an ending during this wait stops it, not an earlier one. The result depends on the
    // sentinel alone, so one that arrived just before the connection ended still counts.
    const int endingsBefore = endings;
    SpinUntil([&] { return lastSentinel >= number || game.closed() || endings != endingsBefore; });
    return lastSentinel >= number;
}

bool LinkWatch::eventFilter(QObject* watched, QEvent* event) {
    // Taken at each queued call to the link, before the call runs; the event itself is then passed
    // on.
    if (event->type() == QEvent::MetaCall) bufferBefore = game.packet();
    return QObject::eventFilter(watched, event);
}

ReadWatch::ReadWatch(QIODevice* device) {
    if (device) connect(device, &QIODevice::readyRead, this, [this] { ++reads; });
}

bool ReadWatch::waitForReadAfter(int count) {
    return SpinUntil([&] { return reads > count; });
}

bool SentinelBarrier(LinkWatch& from, LinkWatch& to) {
    Game& sender = from.watched();
    if (sender.closed() || to.watched().closed() || !sender.link().isOpen()) return false;
    const std::uint32_t number = NextSentinelNumber();
    sender.link().send(SentinelRecord(number));
    return to.waitForSentinel(number);
}

void SettleLinks(LinkWatch& a, LinkWatch& b) {
    for (;;) {
        const int before = a.records + b.records;
        // The marker to b flushes what a sent, and the one back flushes b's replies. If those
        // bring two records, the sum moves from 0 to 2 and another round follows; a round that
        // leaves it at 2 ends the loop.
        if (!SentinelBarrier(a, b) || !SentinelBarrier(b, a)) break;
        if (a.records + b.records == before) return;
    }
    RunPendingOn({&a, &b});
}

void RunPendingOn(const std::vector<LinkWatch*>& watches) {
    const auto delivered = [&watches] {
        int sum = 0;
        for (const LinkWatch* watch : watches)
            sum += watch->deliveries();
        return sum;
    };
    // The link queues one delivery at a time, each behind the events already posted: a marker that
    // comes back with no delivery in between finds the links' queues empty.
    int before = 0;
    // Runs at least once. Sentinels and endings count as deliveries too, so either of them calls
    // for another pass.
    do {
        before = delivered();
        RunPosted();
    } while (delivered() != before);
}
