// Writes the seed corpus: real records as the copies send them, wrapped in the header that
// fuzz_records reads; hands for fuzz_evaluate; a few settings files for fuzz_settings.
//
//   fuzz_make_corpus <folder>   (writes <folder>/fuzz_records, fuzz_evaluate, fuzz_settings)
#include "game/play/WireText.h"
#include "tests/support/Phases.h"
#include "tests/support/RawPeer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <vector>

namespace {

Packet Make(PacketKind kind, std::uint8_t detail = 0, std::int32_t value = 0, const QString& text = {},
            HandCodes cards = {}) {
    Packet record = WithCards(Record(kind, detail, value), cards);
    if (!text.isEmpty()) SetPacketText(record, text);
    return record;
}

QByteArray Records(std::initializer_list<Packet> records) {
    QByteArray bytes;
    for (const Packet& record : records)
        bytes += RecordBytes(record);
    return bytes;
}

// The deal of the unshuffled deck 1..54, with jokers on and sorting on.
const HandCodes ServerHand{1, 2, 3, 4, 5};
const HandCodes ClientReserve{16, 17, 18, 19, 20};
const HandCodes ClientHand{11, 12, 13, 14, 15};

QByteArray DealRecords(std::uint8_t serverStarts) {
    return Records({Make(pkServerHand, 0, 0, {}, ServerHand), Make(pkClientReserve, 0, 0, {}, ClientReserve),
                    Make(pkClientHand, serverStarts, 203, {}, ClientHand)});
}

Packet Raise(std::uint8_t code) {
    return Make(pkAction, code, code * 5, QStringLiteral("Поднимаю на %1 баксов !").arg(code * 5));
}

struct Seed {
    const char* name;
    Phase phase;
    std::uint8_t
        flags; // bits 0-1 roles (0 both, 1 server, 2 client), 2 jokers off, 3 sort off, 6 modal loops
    QByteArray stream;
    std::vector<std::uint8_t> cuts = {};
    std::uint32_t answers = 0xFFFFFFFF;
    std::vector<std::uint8_t> moves = {}; // this side's presses, one after each piece of the stream
    bool pair = false;                    // two copies wired to each other, played by the moves
};

QByteArray Framed(const Seed& seed) {
    QByteArray bytes;
    bytes += static_cast<char>(static_cast<std::uint8_t>(seed.phase) | (seed.pair ? 0x80 : 0));
    bytes += static_cast<char>(seed.flags);
    bytes += '\0'; // the deck in order
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((seed.answers >> (8 * i)) & 0xFF);
    bytes += static_cast<char>(seed.cuts.size());
    for (const std::uint8_t cut : seed.cuts)
        bytes += static_cast<char>(cut - 1);
    bytes += static_cast<char>(seed.moves.size());
    for (const std::uint8_t move : seed.moves)
        bytes += static_cast<char>(move);
    return bytes + seed.stream;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

std::vector<Seed> RecordSeeds() {
    const Packet ready = Make(pkReady);
    Packet settings = Make(pkSettings, 0, 500);
    settings.Rounds = 2;
    settings.Jokers = 1;
    settings.SortCards = 1;
    const Packet stand = Make(pkAction, acStand, 0, QStringLiteral("Стою..."));
    const Packet pass = Make(pkAction, acPass, 0, QStringLiteral("Пас - забери деньги"));
    const Packet callDraw = Make(pkAction, acCallDraw, 10, QStringLiteral("Равняю, меняем картинки."));
    const Packet callShow = Make(pkAction, acCallShow, 10, QStringLiteral("Равняю, смотрим карточки."));
    const Packet bothEnd = Make(pkAction, acBothStandEnd, 0, QStringLiteral("Оба стоим."));
    const Packet bothShow = Make(pkAction, acBothStandShow, 0, QStringLiteral("Оба стоим."));
    const Packet serverDraw = Make(pkDraw, 1, 0, QStringLiteral("Я выкинул 2 Карт(ы)"), {2, 3, 5, 6, 9});
    const Packet clientDraw = Make(pkDraw, 2, 0, QStringLiteral("Я выкинул 3 Карт(ы)"), {11, 14, 17, 18, 20});
    const Packet chat = Make(pkChat, 0, 0, QStringLiteral("Привет, как дела?"));
    const Packet restart = Make(pkRestart);
    Packet longText = Make(pkChat);
    longText.TextLength = 200;
    for (auto& c : longText.Text)
        c = 'x';

    std::vector<Seed> seeds = {
        {"settings_then_deal", Phase::Connecting, 2, Records({settings}) + DealRecords(1)},
        {"ready", Phase::SetUp, 1, Records({ready})},
        {"deal", Phase::SetUp, 2, DealRecords(1)},
        {"deal_client_starts", Phase::SetUp, 2, DealRecords(0)},
        {"deal_split", Phase::SetUp, 2, DealRecords(1), {1, 59, 61, 30}},
        {"deal_at_server", Phase::Dealt, 1, DealRecords(1)},
        {"raise_each", Phase::Dealt, 0, Records({Raise(1), Raise(2), Raise(3), Raise(4), Raise(5)})},
        {"stand", Phase::Dealt, 0, Records({stand})},
        {"stand_stand", Phase::Dealt, 0, Records({stand, bothEnd})},
        {"pass", Phase::Dealt, 0, Records({pass})},
        {"call_draw", Phase::RaisePending, 0, Records({callDraw})},
        {"reraise", Phase::RaisePending, 0, Records({Raise(3)})},
        {"pass_after_raise", Phase::RaisePending, 0, Records({pass})},
        {"server_draw", Phase::Drawing, 2, Records({serverDraw})},
        {"client_draw_early", Phase::Drawing, 1, Records({clientDraw})},
        {"client_draw", Phase::ServerDrew, 1, Records({clientDraw})},
        {"second_round_stand", Phase::SecondRound, 0, Records({stand, bothShow})},
        {"second_round_raise_call", Phase::SecondRound, 0, Records({Raise(5), callShow})},
        {"call_show", Phase::SecondRound, 0, Records({callShow})},
        {"both_stand_show", Phase::SecondRound, 0, Records({bothShow})},
        {"next_deal", Phase::AfterShowdown, 2, DealRecords(0)},
        {"restart_offer", Phase::AfterShowdown, 0, Records({restart})},
        {"restart_declined", Phase::RestartPending, 0, Records({Make(pkLeave, 2)})},
        {"restart_accepted", Phase::RestartPending, 1, Records({ready})},
        {"restart_both", Phase::RestartPending, 0, Records({restart}), {}, 0x0},
        {"second_deal_client_acts", Phase::SecondDeal, 0, Records({Raise(1), callDraw})},
        {"chat", Phase::Dealt, 0, Records({chat})},
        {"chat_long_length", Phase::SetUp, 0, Records({longText})},
        {"chat_burst", Phase::Dealt, 64, Records({chat, chat, chat, chat, chat, chat, chat, chat})},
        {"leave_playing", Phase::Dealt, 0, Records({Make(pkLeave, 0)})},
        {"leave_ruined", Phase::AfterShowdown, 0, Records({Make(pkLeave, 1)})},
        {"leave_other", Phase::SecondRound, 0, Records({Make(pkLeave, 5), chat})},
        {"raise_then_leave_nested", Phase::Dealt, 64, Records({Raise(2), chat, Make(pkLeave, 0)})},
        {"kind_beyond", Phase::Dealt, 0,
         Records({Make(static_cast<PacketKind>(10)), Make(static_cast<PacketKind>(255))})},
        {"bad_cards", Phase::SetUp, 2,
         Records({Make(pkServerHand, 0, 0, {}, {0, 55, 255, 53, 54}),
                  Make(pkClientReserve, 0, 0, {}, {255, 0, 55, 1, 1}),
                  Make(pkClientHand, 1, 99999, {}, {255, 255, 0, 0, 55})})},
        {"half_record", Phase::Dealt, 0, Records({chat}).left(30)},
        {"whole_deal_played",
         Phase::SetUp,
         2,
         DealRecords(1) + Records({stand, Raise(2), serverDraw, stand, callShow}),
         {7, 113, 3}},
    };

    // This side's own presses between the partner's records. A move below 0x40 picks one of the
    // presses the table offers; from 0x40 on it names a handler (bits 0-2) and its argument (3-5).
    const auto ownMoves = [](const char* name, Phase phase, QByteArray stream, std::vector<std::uint8_t> cuts,
                             std::vector<std::uint8_t> moves) {
        Seed seed{name, phase, 0, std::move(stream), std::move(cuts)};
        seed.moves = std::move(moves);
        return seed;
    };
    // A raise of its own with a chosen stake, then the partner's call, then a draw of one card.
    seeds.push_back(ownMoves("own_stake_then_draw", Phase::RaisePending, Records({chat, chat, callDraw}),
                             {60, 60}, {0, 0, 2, 0}));
    seeds.push_back(ownMoves("own_call_after_draw", Phase::SecondRound, Records({Raise(2)}), {}, {1}));
    seeds.push_back(ownMoves("own_second_stand", Phase::SecondRound, Records({stand}), {}, {1}));
    seeds.push_back(ownMoves("own_any_presses", Phase::Dealt, Records({chat}), {},
                             {0x40, 0x41, 0x4A, 0x59, 0x44, 0x4B, 0x45, 0x46, 0x7E, 0x47}));

    // Two copies wired to each other. Moves from 0x80 on are the client's.
    const auto pair = [](const char* name, std::uint8_t flags, std::vector<std::uint8_t> moves) {
        Seed seed{name, Phase::Connecting, flags, {}};
        seed.moves = std::move(moves);
        seed.pair = true;
        return seed;
    };
    // Deal, raise 5, call, each draws one card, two stands and the showdown, the next deal.
    seeds.push_back(pair("pair_deal_played", 0x02, {0, 0, 0, 0x81, 1, 0, 0x82, 0x80, 1, 0x81, 0, 0x80}));
    seeds.push_back(pair("pair_pass", 0x0E, {0, 0, 0, 0x82, 0, 1, 0x81}));
    seeds.push_back(
        pair("pair_any_presses", 0x40, {0x40, 0x41, 0x4A, 0xD9, 0x44, 0xC4, 0x49, 0xC9, 0x45, 0xC5}));
    // 100 each and no raise limit: raises of 25 until one of them is ruined.
    seeds.push_back(pair("pair_ruin", 0x20, {0, 0, 4, 0x80, 0x84, 0, 4, 0x80, 0x84, 0, 4, 0x82, 0, 0x80}));

    // The same with the fuzzer in the middle of the wire: one byte per record says what reaches the
    // other copy (4 twice, 5 a field rewritten, 6 a record of its own before it, else as sent).
    const auto hostile = [&pair](const char* name, std::uint8_t flags, std::vector<std::uint8_t> moves,
                                 const QByteArray& middle) {
        Seed seed = pair(name, flags | 0x80, std::move(moves));
        seed.stream = middle;
        return seed;
    };
    const std::vector<std::uint8_t> dealPlayed = {0, 0, 0, 0x81, 1, 0, 0x82, 0x80, 1, 0x81, 0, 0x80};
    seeds.push_back(hostile("hostile_every_record_twice", 0x02, dealPlayed, QByteArray(24, '\x04')));
    // Every amount rewritten to -495.
    QByteArray negative;
    for (int i = 0; i < 24; ++i)
        negative += QByteArray::fromHex("0502") + QByteArray::fromHex("11feffff");
    seeds.push_back(hostile("hostile_negative_amounts", 0x02, dealPlayed, negative));
    // An offer of a new match before every record.
    QByteArray offers;
    for (int i = 0; i < 24; ++i)
        offers += QByteArray::fromHex("0601") + RecordBytes(Make(pkRestart));
    seeds.push_back(hostile("hostile_offers_everywhere", 0x42, dealPlayed, offers));
    // Kinds and codes rewritten: out of turn, out of phase.
    QByteArray codes;
    for (int i = 0; i < 24; ++i)
        codes += QByteArray::fromHex("0505") + static_cast<char>(i % 12);
    seeds.push_back(hostile("hostile_codes_rewritten", 0x02, dealPlayed, codes));
    // The client's draw rewritten to cards it was not dealt.
    QByteArray cards;
    for (int i = 0; i < 24; ++i)
        cards += QByteArray::fromHex("0504") + static_cast<char>(i % 5) + static_cast<char>(49 + i % 6);
    seeds.push_back(hostile("hostile_cards_rewritten", 0x02, dealPlayed, cards));
    return seeds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const char* target : {"fuzz_records", "fuzz_hostile_pair", "fuzz_evaluate", "fuzz_settings"})
        root.mkpath(target);

    bool ok = true;
    for (const Seed& seed : RecordSeeds()) {
        ok &= Write(root.filePath(QStringLiteral("fuzz_records/%1").arg(seed.name)), Framed(seed));
        // The pairs start the hostile pair's corpus: honest ones (an empty middle) and hostile ones.
        if (seed.pair)
            ok &= Write(root.filePath(QStringLiteral("fuzz_hostile_pair/%1").arg(seed.name)), Framed(seed));
    }

    // Hands: two hands of 5 slots (Code, Suit, Rank, Mark), the two `last`s, a value, the order.
    const auto hand = [](std::initializer_list<std::uint8_t> codes) {
        QByteArray bytes;
        for (const std::uint8_t code : codes) {
            const CardSlot slot = SlotOf(code);
            bytes += static_cast<char>(slot.Code);
            bytes += static_cast<char>(slot.Suit);
            bytes += static_cast<char>(slot.Rank);
            bytes += static_cast<char>(slot.Mark);
        }
        return bytes;
    };
    const auto int32 = [](std::int32_t value) {
        QByteArray bytes;
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
        return bytes;
    };
    struct HandSeed {
        const char* name;
        QByteArray bytes;
    };
    const std::vector<HandSeed> hands = {
        {"nothing_vs_pair", hand({1, 6, 11, 20, 30}) + hand({1, 2, 11, 20, 30}) + int32(4) + int32(4) +
                                int32(0) + '\0' + int32(53)},
        {"two_pairs", hand({1, 2, 5, 6, 30}) + hand({9, 10, 13, 14, 29}) + int32(4) + int32(4) + int32(100) +
                          '\1' + int32(53)},
        {"straight_flush", hand({1, 5, 9, 13, 17}) + hand({21, 25, 29, 33, 37}) + int32(4) + int32(4) +
                               int32(700) + '\0' + int32(0)},
        {"jokers", hand({53, 54, 1, 2, 3}) + hand({53, 49, 50, 51, 52}) + int32(4) + int32(4) + int32(800) +
                       '\1' + int32(255)},
        {"flush_vs_flush", hand({1, 9, 17, 25, 41}) + hand({5, 13, 21, 33, 45}) + int32(4) + int32(4) +
                               int32(400) + '\0' + int32(53)},
        {"full_house", hand({1, 2, 3, 5, 6}) + hand({53, 9, 10, 13, 14}) + int32(4) + int32(4) + int32(500) +
                           '\0' + int32(256)},
        {"bad_codes", hand({0, 55, 255, 53, 54}) + hand({0, 0, 0, 0, 0}) + int32(4) + int32(4) + int32(-1) +
                          '\1' + int32(-1)},
        {"odd_last", hand({1, 2, 3, 4, 5}) + hand({6, 7, 8, 9, 10}) + int32(-7) + int32(1000000) +
                         int32(899) + '\0' + int32(4095)},
    };
    for (const HandSeed& seed : hands)
        ok &= Write(root.filePath(QStringLiteral("fuzz_evaluate/%1").arg(seed.name)), seed.bytes);

    const std::vector<HandSeed> settings = {
        {"saved", "[Settings]\nBGround=3\nDeskColor=1193046\nDeskTop=7\n"},
        {"crlf_and_comments", "; table\r\n[settings]\r\ndeskcolor = 255\r\n# back\r\nbground=2\r\n"},
        {"other_sections", "[Window]\nLeft=10\n\n[Settings]\nDeskTop=3\n[Other]\nBGround=1\n"},
        {"out_of_range", "[Settings]\nBGround=260\nDeskColor=-5\nDeskTop=99999999999999999999\n"},
        {"not_numbers", "[Settings]\nBGround=two\nDeskColor=0x00FF00\nDeskTop=\n"},
        {"bom_no_newline", "\xEF\xBB\xBF[Settings]\nBGround=0"},
        {"binary", QByteArray("[Settings]\nBGround=1\0\xFF\xFE garbage\n", 32)},
        {"empty", ""},
    };
    for (const HandSeed& seed : settings)
        ok &= Write(root.filePath(QStringLiteral("fuzz_settings/%1.ini").arg(seed.name)), seed.bytes);
    return ok ? 0 : 1;
}
