// The card library: card numbering, shuffling, picture names and hand sorting.
//
// Card codes: 0 none, 1..52 the standard cards rank by rank (within a rank spades, clubs, diamonds,
// hearts), 53 and 54 the jokers. Any code above 52 is read as a joker.
#pragma once

#include <cstdint>

#if defined(POKER_BUILDING_LIBRARY)
#define POKER_EXPORT __attribute__((visibility("default")))
#else
#define POKER_EXPORT
#endif

extern "C" {

// Writes the codes 1..last+1 into deck[0..last] (nothing when last < 0), reseeds from the time of
// day and makes exactly 251 random transpositions over the whole deck.
POKER_EXPORT void CardSort(std::uint8_t* deck, std::int32_t last);

// Name of the face picture of a card: "2S" ... "AH", "JJ" for jokers. The text lives in static
// storage that stays valid for the life of the process.
POKER_EXPORT const char* GetNameSt(std::uint8_t code);

// Sorts last+1 records of 4 bytes ascending by their first byte; equal codes keep their order.
POKER_EXPORT void ArSort(void* records, std::uint8_t last);
}
