// One card of a hand and the hand itself, as the evaluation and the wire see them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Card codes: 0 no card, 1..52 the natural cards rank by rank (within a rank spades, clubs, diamonds,
// hearts), 53 and 54 the jokers; any code above LastNatural reads as a joker.
using CardCode = std::uint8_t;
using HandValue = std::int32_t;

inline constexpr CardCode LastNatural = 52;
inline constexpr CardCode FirstJoker = 53;
inline constexpr CardCode LastJoker = 54;
inline constexpr int DeckSize = LastJoker; // both jokers always in; a match without them skips them

constexpr bool IsJoker(CardCode code) {
    return code > LastNatural;
}

// Suits 1..4 are the natural suits; ranks 2..14 the natural ranks, the ace highest.
inline constexpr std::uint8_t JokerSuit = 5;
inline constexpr std::uint8_t LowestRank = 2;
inline constexpr std::uint8_t AceRank = 14;
inline constexpr std::uint8_t JokerRank = 15;

struct CardSlot {
    std::uint8_t Code = 0; // CardCode
    std::uint8_t Suit = 0; // 1..4 a natural suit, JokerSuit, 0 no card
    std::uint8_t Rank = 0; // LowestRank..AceRank, JokerRank, 0 no card
    std::uint8_t Mark = 0; // 1 when the card belongs to the combination last found
};
static_assert(sizeof(CardSlot) == 4, "ArSort and the wire rely on 4-byte slots");

// The slots of a hand, 0..HandLast left to right.
inline constexpr int HandSize = 5;
using Hand = std::array<CardSlot, HandSize>;
using HandCodes = std::array<CardCode, HandSize>;

// Index of the last slot of a hand; every routine on hands takes it.
inline constexpr int HandLast = HandSize - 1;

// Suit and rank of a card code; code 0 is no card.
constexpr std::uint8_t SuitOf(CardCode code) {
    if (code == 0) return 0;
    if (IsJoker(code)) return JokerSuit;
    return code % 4 == 0 ? 4 : code % 4;
}
constexpr std::uint8_t RankOf(CardCode code) {
    if (code == 0) return 0;
    if (IsJoker(code)) return JokerRank;
    return static_cast<std::uint8_t>((code - 1) / 4 + LowestRank);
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
constexpr Hand HandOf(const HandCodes& codes) {
    Hand hand{};
    for (std::size_t i = 0; i < hand.size(); ++i)
        hand[i] = SlotOf(codes[i]);
    return hand;
}

// The five codes of a hand in slot order.
constexpr HandCodes CodesOf(const Hand& hand) {
    HandCodes codes{};
    for (std::size_t i = 0; i < hand.size(); ++i)
        codes[i] = hand[i].Code;
    return codes;
}
