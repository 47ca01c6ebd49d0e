// The deal from a deck: the order the four groups are taken in, jokers skipped when off, sorting of
// the hands only, and complete slots.
#include "game/rules/Deal.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace {

// Codes start at 1, so the entry at index i holds the code i + 1.
std::array<CardCode, DeckSize> DeckInOrder() {
    std::array<CardCode, DeckSize> deck{};
    std::iota(deck.begin(), deck.end(), CardCode{1});
    return deck;
}

// The deck with the given codes moved to the front, in this order.
std::array<CardCode, DeckSize> DeckStartingWith(std::initializer_list<CardCode> first) {
    // The listed codes must be distinct and within 1 to 54. The second loop appends each code not
    // listed, in ascending order, so a repeated code would push the writes past the end of the
    // array.
    std::array<CardCode, DeckSize> deck{};
    std::size_t at = 0;
    for (const CardCode code : first)
        deck[at++] = code;
    for (CardCode code = 1; code <= 54; ++code)
        if (std::find(first.begin(), first.end(), code) == first.end()) deck[at++] = code;
    return deck;
}

struct Case {
    const char* name;
    std::array<CardCode, DeckSize> deck;
    bool jokersOn, sortOn;
    HandCodes serverHand, serverReserve, clientHand, clientReserve;
    // Deck entries used up, skipped jokers included: 20 cards dealt past one joker give 21.
    int deckPos;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class DealCardsTable : public ::testing::TestWithParam<Case> {};

// Expected groups follow the order of dealing: server hand, server reserve, client hand, client
// reserve. With jokers off, 40 53 9 2 30 loses the 53, and the next entry, 1, completes the hand,
// which shifts every later group by one.
const Case Cases[] = {
    {"JokersOnTakesEntriesInFives",
     DeckStartingWith({53, 9, 54, 2, 30}),
     true,
     false,
     {53, 9, 54, 2, 30},
     {1, 3, 4, 5, 6},
     {7, 8, 10, 11, 12},
     {13, 14, 15, 16, 17},
     20},
    {"JokersOffSkipsOneInAHand",
     DeckStartingWith({40, 53, 9, 2, 30}),
     false,
     false,
     {40, 9, 2, 30, 1},
     {3, 4, 5, 6, 7},
     {8, 10, 11, 12, 13},
     {14, 15, 16, 17, 18},
     21},
    {"JokersOffSkipsTwoInTheLastReserve",
     DeckStartingWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 53, 18, 54, 19}),
     false,
     false,
     {1, 2, 3, 4, 5},
     {6, 7, 8, 9, 10},
     {11, 12, 13, 14, 15},
     {16, 17, 18, 19, 20},
     22},
    {"SortingSortsHandsNotReserves",
     DeckStartingWith({54, 9, 53, 2, 30, 50, 40, 20, 10, 1}),
     true,
     true,
     {2, 9, 30, 53, 54},
     {50, 40, 20, 10, 1},
     {3, 4, 5, 6, 7},
     {8, 11, 12, 13, 14},
     20},
    {"InOrderDeckUnsorted",
     DeckInOrder(),
     false,
     false,
     {1, 2, 3, 4, 5},
     {6, 7, 8, 9, 10},
     {11, 12, 13, 14, 15},
     {16, 17, 18, 19, 20},
     20},
};

INSTANTIATE_TEST_SUITE_P(Decks, DealCardsTable, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits or underscores.
                             return std::string(info.param.name);
                         });

} // namespace

TEST_P(DealCardsTable, GroupsReservesAndDeckPosition) {
    const Case& c = GetParam();
    const DealtCards dealt = DealCards(c.deck, c.jokersOn, c.sortOn);
    EXPECT_EQ(CodesOf(dealt.serverHand), c.serverHand);
    EXPECT_EQ(dealt.serverReserve, c.serverReserve);
    EXPECT_EQ(CodesOf(dealt.clientHand), c.clientHand);
    EXPECT_EQ(dealt.clientReserve, c.clientReserve);
    EXPECT_EQ(dealt.deckPos, c.deckPos);
    for (const Hand* hand : {&dealt.serverHand, &dealt.clientHand})
        for (const CardSlot& slot : *hand) {
            // Rebuilds the slot from its code alone. A sort that moved the codes but left suits or
            // ranks behind would show up as a difference here.
            const CardSlot complete = SlotOf(slot.Code);
            EXPECT_EQ(slot.Suit, complete.Suit);
            EXPECT_EQ(slot.Rank, complete.Rank);
            EXPECT_EQ(slot.Mark, 0);
        }
}
