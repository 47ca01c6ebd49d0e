// The 60-byte record exchanged by the two copies, in both directions.
//
//  offset size field      contents
//       0    1 Kind       record kind 0..9 (PacketKind)
//       1    1 Detail     first mover, action code, draws done or leave reason, by kind
//       2    1 Rounds     raise limit 2, 4 or 99 (pkSettings)
//       3    1 Jokers     1 when the deck holds the jokers (pkSettings)
//       4    1 SortCards  1 when hands are sorted by code (pkSettings)
//       5    3 reserved   always 0
//       8    4 Value      signed 32-bit little-endian: an amount or a HandValue, by kind
//      12    5 Cards      five card codes in slot order
//      17    1 TextLength 0..40; a reader takes at most 40 whatever it says
//      18   40 Text       code page 1251 characters; bytes after the length are not significant
//      58    2 reserved   always 0
//
// A sender sets Kind and only its kind's fields; everything else goes out as the buffer holds it,
// so a record composed right after another carries the other's bytes along.
#pragma once

#include "game/rules/CardSlot.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum PacketKind : std::uint8_t {
    pkReady = 0,
    pkSettings = 1,
    pkServerHand = 2,
    pkClientHand = 3,
    pkAction = 4,
    pkDraw = 5,
    pkClientReserve = 6,
    pkLeave = 7,
    pkChat = 8,
    pkRestart = 9,
};

// Action codes carried in Detail of pkAction; acCall is local and goes out as 8 or 10.
enum ActionCode : std::uint8_t {
    acRaise = 1, // 1..5: raise by code * RaiseStep
    acRaiseLast = 5,
    acStand = 6,
    acPass = 7,
    acCallShow = 8,
    acBothStandEnd = 9,
    acCallDraw = 10,
    acBothStandShow = 11,
    acCall = 22,
};

// Detail of pkLeave: why this side leaves (GameState::MatchOver).
enum LeaveReason : std::uint8_t {
    lrQuit = 0,     // closed the table
    lrRuined = 1,   // lost everything and offered no new match
    lrDeclined = 2, // declined the partner's offer of a new match
};

inline constexpr std::size_t PacketTextMax = 40;

struct Packet {
    std::uint8_t Kind = 0;
    std::uint8_t Detail = 0;
    std::uint8_t Rounds = 0;
    std::uint8_t Jokers = 0;
    std::uint8_t SortCards = 0;
    std::uint8_t Reserved1[3] = {};
    std::int32_t Value = 0;
    std::uint8_t Cards[5] = {};
    std::uint8_t TextLength = 0;
    std::uint8_t Text[PacketTextMax] = {};
    std::uint8_t Reserved2[2] = {};

    // Stores raw bytes as the text, cut at 40.
    void setTextBytes(std::string_view bytes);
    // The text bytes, at most 40 whatever the length byte says.
    std::string_view textBytes() const;

    void setCards(const Hand& hand);
    void setCards(const HandCodes& codes);
};

static_assert(sizeof(Packet) == 60);
static_assert(offsetof(Packet, Value) == 8);
static_assert(offsetof(Packet, Cards) == 12);
static_assert(offsetof(Packet, TextLength) == 17);
static_assert(offsetof(Packet, Text) == 18);
static_assert(offsetof(Packet, Reserved2) == 58);
// Value is sent as it lies in memory; the wire is little-endian.
static_assert(std::endian::native == std::endian::little);

inline constexpr std::size_t PacketSize = sizeof(Packet);
