// The card library: shuffle, face picture names and sorting of hands by code.
#include "Poker/Poker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {

TEST(CardSort, LeavesEveryCodeOfTheDeckOnce) {
    std::array<std::uint8_t, 54> deck{};
    CardSort(deck.data(), 53);
    // Sorting a copy removes the random order; a code dealt twice or left out then shows up as a
    // difference from 1..54.
    std::array<std::uint8_t, 54> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    std::array<std::uint8_t, 54> expected{};
    std::iota(expected.begin(), expected.end(), std::uint8_t{1});
    EXPECT_EQ(sorted, expected);
}

TEST(CardSort, ShufflesTheDeck) {
    // 251 exchanges leave the ascending order in place with negligible probability.
    std::array<std::uint8_t, 54> deck{};
    CardSort(deck.data(), 53);
    // A plain ascending fill would pass the test above, so the order itself is checked here.
    EXPECT_FALSE(std::is_sorted(deck.begin(), deck.end()));
}

TEST(CardSort, OneCardDeckHoldsCodeOne) {
    // The 99 lies just past the one-card deck and shows a write beyond last.
    std::uint8_t deck[2] = {77, 99};
    CardSort(deck, 0);
    EXPECT_EQ(deck[0], 1);
    EXPECT_EQ(deck[1], 99);
}

TEST(CardSort, NegativeLastWritesNothing) {
    std::uint8_t deck[2] = {77, 99};
    CardSort(deck, -1);
    CardSort(deck, -1000);
    EXPECT_EQ(deck[0], 77);
    EXPECT_EQ(deck[1], 99);
}

TEST(CardSort, LongDeckCodesWrapAsBytes) {
    // The last slot's code would be 256, which a byte holds as 0, so all 256 byte values turn up
    // once.
    std::vector<std::uint8_t> deck(256);
    CardSort(deck.data(), 255);
    std::vector<int> counts(256);
    for (std::uint8_t code : deck)
        ++counts[code];
    EXPECT_TRUE(std::all_of(counts.begin(), counts.end(), [](int c) { return c == 1; })); // 1..255, then 0
}

struct NameCase {
    int code;
    const char* name;
};

TEST(GetNameSt, NamesTheFacePictures) {
    // Four codes share a rank and run S, C, D, H within it: for 47, 46 / 4 = 11 gives K and 46 % 4
    // = 2 gives D. From 53 on the name is JJ.
    const NameCase cases[] = {
        {1, "2S"},  {4, "2H"},  {33, "10S"}, {36, "10H"}, {37, "JS"}, {40, "JH"},
        {41, "DS"}, {44, "DH"}, {47, "KD"},  {49, "AS"},  {52, "AH"}, {53, "JJ"},
        {54, "JJ"}, {55, "JJ"}, {255, "JJ"}, {0, "2H"}, // the same arithmetic; never asked for by the program
    };
    for (const NameCase& c : cases)
        EXPECT_STREQ(GetNameSt(static_cast<std::uint8_t>(c.code)), c.name) << c.code;
}

TEST(GetNameSt, EveryStandardCardHasItsOwnNameThatStaysValid) {
    std::vector<const char*> names;
    for (int code = 1; code <= 52; ++code)
        names.push_back(GetNameSt(static_cast<std::uint8_t>(code)));
    // A second round of calls while the first pointers are still held: names written into one
    // shared buffer would now all read as the last one, JJ.
    for (int code = 0; code <= 255; ++code)
        GetNameSt(static_cast<std::uint8_t>(code));
    const std::string ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "D", "K", "A"};
    for (int code = 1; code <= 52; ++code)
        EXPECT_EQ(names[code - 1], ranks[(code - 1) / 4] + "SCDH"[(code - 1) % 4]) << code;
}

// The sort key is the first byte; the other three are payload that has to travel with it.
struct Record {
    std::uint8_t code;
    std::uint8_t rest[3];
};
// ArSort takes a void pointer and steps by four bytes, so padding in Record would shift the
// records after the first.
static_assert(sizeof(Record) == 4);

TEST(ArSort, MovesWholeRecordsByCode) {
    // Each payload is three consecutive numbers found in no other record, so a swap that moves the
    // codes alone or mixes two records is caught. Code 1 brings 10, 11, 12 to the front.
    std::array<Record, 5> records{
        {{54, {1, 2, 3}}, {3, {4, 5, 6}}, {17, {7, 8, 9}}, {1, {10, 11, 12}}, {53, {13, 14, 15}}}};
    ArSort(records.data(), 4);
    const std::array<int, 5> codes = {1, 3, 17, 53, 54};
    const std::array<int, 5> firstRest = {10, 4, 7, 13, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(records[i].code, codes[i]);
        EXPECT_EQ(records[i].rest[0], firstRest[i]);
        EXPECT_EQ(records[i].rest[1], firstRest[i] + 1);
        EXPECT_EQ(records[i].rest[2], firstRest[i] + 2);
    }
}

TEST(ArSort, KeepsOrderedAndEqualRecordsInPlace) {
    // The two fives differ in payload, 2 and 3, so exchanging equal codes would change the bytes
    // compared below.
    std::array<Record, 5> records{
        {{2, {1, 0, 0}}, {5, {2, 0, 0}}, {5, {3, 0, 0}}, {200, {4, 0, 0}}, {201, {5, 0, 0}}}};
    const auto before = records;
    ArSort(records.data(), 4);
    EXPECT_EQ(std::memcmp(records.data(), before.data(), sizeof(records)), 0);
}

TEST(ArSort, ComparesCodesUnsigned) {
    // Read as signed bytes, 255 is -1 and 128 is -128, and both would sort before 1.
    std::array<Record, 3> records{{{255, {1, 0, 0}}, {128, {2, 0, 0}}, {1, {3, 0, 0}}}};
    ArSort(records.data(), 2);
    EXPECT_EQ(records[0].code, 1);
    EXPECT_EQ(records[1].code, 128);
    EXPECT_EQ(records[2].code, 255);
}

TEST(ArSort, StopsAtLast) {
    // With last 2 the fourth record stays out of the sort; its code 1 is the smallest, so
    // including it would bring it to the front.
    std::array<Record, 4> records{{{9, {}}, {8, {}}, {7, {}}, {1, {}}}};
    ArSort(records.data(), 2);
    EXPECT_EQ(records[0].code, 7);
    EXPECT_EQ(records[2].code, 9);
    EXPECT_EQ(records[3].code, 1);
}

} // namespace
