// One card of a hand and the hand itself, as the evaluation and the wire see them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using CardCode = std::uint8_t;
using HandValue = std::int32_t;

struct CardSlot {
    std::uint8_t Code = 0; // CardCode
    std::uint8_t Suit = 0; // 1..4 a standard suit, 5 a joker, 0 no card
    std::uint8_t Rank = 0; // 2..14 (14 the ace), 15 a joker, 0 no card
    std::uint8_t Mark = 0; // 1 when the card belongs to the combination last found
};
static_assert(sizeof(CardSlot) == 4, "ArSort and the wire rely on 4-byte slots");

using Hand = std::array<CardSlot, 5>;

// Index of the last slot of a hand; every routine on hands takes it.
inline constexpr int HandLast = 4;

inline constexpr CardCode FirstJoker = 53;

// Suit and rank of a card code: codes above 52 are jokers (suit 5, rank 15); code 0 is no card.
constexpr std::uint8_t SuitOf(CardCode code) {
    if (code == 0) return 0;
    if (code > 52) return 5;
    return code % 4 == 0 ? 4 : code % 4;
}
constexpr std::uint8_t RankOf(CardCode code) {
    if (code == 0) return 0;
    if (code > 52) return 15;
    return static_cast<std::uint8_t>((code - 1) / 4 + 2);
}

// A card as it enters a hand: suit and rank from its code, not marked.
constexpr CardSlot SlotOf(CardCode code) {
    return CardSlot{code, SuitOf(code), RankOf(code), 0};
}

// Completes every slot of a hand from its code: suit, rank, and no mark. Whoever puts codes into a
// hand calls this before the hand is shown or scored; evaluation relies on it.
constexpr void CompleteSlots(Hand& hand) {
    for (CardSlot& slot : hand)
        slot = SlotOf(slot.Code);
}

// A complete hand of five codes in slot order.
constexpr Hand HandOf(const std::array<CardCode, 5>& codes) {
    Hand hand{};
    for (std::size_t i = 0; i < hand.size(); ++i)
        hand[i] = SlotOf(codes[i]);
    return hand;
}

// The five codes of a hand in slot order.
constexpr std::array<CardCode, 5> CodesOf(const Hand& hand) {
    std::array<CardCode, 5> codes{};
    for (std::size_t i = 0; i < hand.size(); ++i)
        codes[i] = hand[i].Code;
    return codes;
}
