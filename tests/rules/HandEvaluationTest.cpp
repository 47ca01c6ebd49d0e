// Values and marks of hands whose scoring is easy to get wrong, and the building blocks' corners.
#include "RulesTestSupport.h"

#include "game/rules/CardHandTables.h"
#include "game/rules/HandEvaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using rulestest::EvaluateStepByStep;
using rulestest::MakeHand;
using rulestest::MarksOf;

namespace {

struct EvaluationCase {
    const char* cards;
    HandValue value;
    const char* marks; // slot order
};

void PrintTo(const EvaluationCase& c, std::ostream* out) {
    *out << c.cards;
}

class EvaluationTable : public ::testing::TestWithParam<EvaluationCase> {};

TEST_P(EvaluationTable, ValueAndMarks) {
    const EvaluationCase& c = GetParam();
    Hand hand = MakeHand(c.cards);
    EXPECT_EQ(EvaluateHand(hand, HandLast), c.value);
    EXPECT_EQ(MarksOf(hand), c.marks);

    Hand stepByStep = MakeHand(c.cards);
    EXPECT_EQ(EvaluateStepByStep(stepByStep, HandLast), c.value);
    EXPECT_EQ(MarksOf(stepByStep), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, EvaluationTable,
    ::testing::Values(EvaluationCase{"8S 8H jk 3D KC", 208, "11100"},  // the joker joins the eights
                      EvaluationCase{"jk 3S 5H 8D KC", 13, "10001"},   // the joker pairs the highest card
                      EvaluationCase{"jk jk 3S 5H 8D", 208, "11001"},  // 4, 6 and 7 missing: no straight
                      EvaluationCase{"jk 8S 8H 5D 5C", 508, "11111"},  // the joker joins the higher pair
                      EvaluationCase{"8S 8H 8D 8C jk", 808, "11111"},  //
                      EvaluationCase{"jk jk 8S 8H 8D", 808, "11111"},  //
                      EvaluationCase{"jk jk 8S 8H 3D", 608, "11110"},  // the fifth card stays unmarked
                      EvaluationCase{"KS KH 4D 4C 9S", 113, "11110"},  //
                      EvaluationCase{"AS 2H 3D 4C 5S", 0, "00000"},    // no ace-low straight
                      EvaluationCase{"10S JH QD KC AS", 314, "11111"}, //
                      EvaluationCase{"5S 6H jk 8D 9C", 309, "11111"},  // the joker fills the gap
                      EvaluationCase{"5S 6H 7D 8C jk", 308, "11111"},  // the joker is not counted upward
                      EvaluationCase{"jk jk 10S KH AD", 314, "11111"}, // three aces too; the straight wins
                      EvaluationCase{"2H 5H 7H 9H KH", 413, "11111"},  //
                      EvaluationCase{"jk 3H 7H QH jk", 412, "11111"},  // three queens too; the flush wins
                      EvaluationCase{"5C 6C 7C 8C 9C", 709, "11111"},  //
                      EvaluationCase{"jk 6D 7D 8D 9D", 709, "11111"},  //
                      EvaluationCase{"2H 5H 9H KH 7S", 0, "11110"},    // a one-off flush keeps its marks
                      EvaluationCase{"7S 2H 5H 9H KH", 0, "00000"},   // the odd card gives the reference suit
                      EvaluationCase{"2H 5H 9H KH 9S", 9, "00101"},   // only the pair stays marked
                      EvaluationCase{"2H jk 5H 9H 7S", 9, "01010"},   // a joker pair over a one-off flush
                      EvaluationCase{"jk 2S 3S 4S 5S", 705, "11111"}, // jokers never extend a run upward
                      EvaluationCase{"jk jk AS KS QS", 714, "11111"}, //
                      EvaluationCase{"QS QH QD 5C 5S", 512, "11111"}, //
                      EvaluationCase{"9S 9H 9D 9C 2S", 609, "11110"}, //
                      EvaluationCase{"3S 9H 3D 9C 3H", 503, "11111"}, // the larger group names a full house
                      EvaluationCase{"4S 4H 7D 7C AS", 107, "11110"}, //
                      EvaluationCase{"2S 2H 2D 7C AS", 202, "11100"}, //
                      EvaluationCase{"jk jk 2S 7H AD", 214, "11001"}, // two jokers on the highest card
                      EvaluationCase{"jk 2S 3H 4D 6C", 306, "11111"}, //
                      EvaluationCase{"jk 2S 3H 4D 5C", 305, "11111"})); // the joker would be a six or an ace

// Codes a partner could send although no deck deals them: the result is well defined and the
// same as the building blocks give, for every code in every slot.
TEST(EvaluationOfOddCodes, EveryCodeInEverySlotMatchesTheBlocks) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyCode(0, 255);
    for (int code = 0; code <= 255; ++code) {
        for (int slot = 0; slot < 5; ++slot) {
            for (int round = 0; round < 20; ++round) {
                HandCodes codes{};
                for (auto& c : codes)
                    c = static_cast<CardCode>(anyCode(random));
                codes[slot] = static_cast<CardCode>(code);
                Hand fast = rulestest::HandFromCodes(codes);
                Hand blocks = fast;
                ASSERT_EQ(EvaluateHand(fast, HandLast), EvaluateStepByStep(blocks, HandLast)) << code;
                ASSERT_EQ(MarksOf(fast), MarksOf(blocks)) << code;
            }
        }
    }
}

// The evaluator's tables are written out at build time; what the program carries is exactly what
// the building blocks give when they are run now.
TEST(EvaluationTables, CompiledInEqualBuiltFromTheBlocks) {
    auto built = std::make_unique<cardHands::CardHandTables>();
    cardHands::BuildCardHandTables(*built);
    const cardHands::CardHandTables& compiled = cardHands::cardHandTables;
    const auto same = [](const auto& a, const auto& b) { return std::equal(std::begin(a), std::end(a), b); };
    EXPECT_TRUE(same(built->suitCount, compiled.suitCount));
    EXPECT_TRUE(same(built->flushOfCounts, compiled.flushOfCounts));
    EXPECT_TRUE(same(built->ranks3, compiled.ranks3));
    EXPECT_TRUE(same(built->ranks4, compiled.ranks4));
    EXPECT_TRUE(same(built->outcomes, compiled.outcomes));
    EXPECT_TRUE(same(built->flushOutcomes, compiled.flushOutcomes));
    EXPECT_TRUE(same(built->suitDigit, compiled.suitDigit));
    EXPECT_TRUE(same(built->oneOffMarks, compiled.oneOffMarks));
}

// Any bytes in any field, any last: evaluation stays in bounds, repeats itself and agrees with
// the building blocks (sanitizer builds check the bounds).
TEST(EvaluationOfOddCodes, ArbitrarySlotBytesAndLastAreHandledAlike) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> anyByte(0, 255);
    const int lasts[] = {-1000, -1, 0, 1, 3, 4, 5, 1000};
    for (int round = 0; round < 200000; ++round) {
        Hand hand{};
        for (CardSlot& slot : hand) {
            // Mostly well-formed cards, so that shapes near real hands occur as well.
            const CardCode code =
                static_cast<CardCode>(anyByte(random) % 2 ? anyByte(random) % 56 : anyByte(random));
            slot = SlotOf(code);
            if (anyByte(random) < 64) slot.Suit = static_cast<std::uint8_t>(anyByte(random));
            if (anyByte(random) < 64) slot.Rank = static_cast<std::uint8_t>(anyByte(random));
            if (anyByte(random) < 32) slot.Mark = static_cast<std::uint8_t>(anyByte(random));
        }
        const int last = lasts[round % std::size(lasts)];
        Hand fast = hand;
        Hand again = hand;
        Hand blocks = hand;
        const HandValue value = EvaluateHand(fast, last);
        ASSERT_EQ(EvaluateHand(again, last), value);
        ASSERT_EQ(MarksOf(again), MarksOf(fast));
        ASSERT_EQ(EvaluateStepByStep(blocks, last), value);
        ASSERT_EQ(MarksOf(blocks), MarksOf(fast));
    }
}

TEST(FindGroup, JokersJoinButNeverNameTheGroup) {
    Hand hand = MakeHand("jk 5S 9H 9D 5C");
    std::uint8_t size = 0;
    std::uint8_t rank = 0;
    FindGroup(hand, HandLast, size, rank);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(rank, 9);
    EXPECT_EQ(MarksOf(hand), "10110");
    FindGroup(hand, HandLast, size, rank); // only the fives are left unmarked
    EXPECT_EQ(size, 2);
    EXPECT_EQ(rank, 5);
    EXPECT_EQ(MarksOf(hand), "11111");
}

TEST(FindGroup, WithoutAGroupNothingIsMarked) {
    Hand hand = MakeHand("2S 5H 9D JC KS");
    std::uint8_t size = 0;
    std::uint8_t rank = 0;
    FindGroup(hand, HandLast, size, rank);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(rank, 0);
    EXPECT_EQ(MarksOf(hand), "00000");
}

TEST(EvalFlush, ReportsTheHighNaturalCardOrAOneOff) {
    Hand flush = MakeHand("jk 3H KH 7H 2H");
    EXPECT_EQ(EvalFlush(flush, HandLast), 13);
    EXPECT_EQ(MarksOf(flush), "11111");
    Hand oneOff = MakeHand("3H jk 7S 7H 2H");
    EXPECT_EQ(EvalFlush(oneOff, HandLast), -1);
    EXPECT_EQ(MarksOf(oneOff), "11011");
    Hand none = MakeHand("3H 7S 7C 7H 2H");
    EXPECT_EQ(EvalFlush(none, HandLast), 0);
    EXPECT_EQ(MarksOf(none), "00000");
}

TEST(EvalStraight, ARepeatedRankIsNoStraightEvenWithTwoJokers) {
    Hand hand = MakeHand("jk jk 7S 7H 8D");
    EXPECT_EQ(EvalStraight(hand, HandLast), 0);
    EXPECT_EQ(MarksOf(hand), "00000");
}

TEST(SortBytes, SortsAscendingAndClampsLast) {
    std::uint8_t bytes[8] = {200, 3, 15, 0, 7, 1, 1, 1};
    SortBytes(bytes, 4);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 8), (std::vector<int>{0, 3, 7, 15, 200, 1, 1, 1}));
    std::uint8_t more[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    SortBytes(more, 7); // held to five bytes
    EXPECT_EQ(std::vector<int>(more, more + 8), (std::vector<int>{5, 6, 7, 8, 9, 4, 3, 2}));
}

TEST(SaveAndRestoreMarks, CopySlotByteForByte) {
    Hand hand = MakeHand("2S 3S 4S 5S 6S");
    hand[1].Mark = 1;
    hand[4].Mark = 1;
    SavedMarkArray saved{};
    SaveMarks(saved, hand);
    EXPECT_EQ(saved, (SavedMarkArray{0, 1, 0, 0, 1}));
    MarkAll(hand, HandLast, 1);
    EXPECT_EQ(MarksOf(hand), "11111");
    RestoreMarks(saved, hand);
    EXPECT_EQ(MarksOf(hand), "01001");
}

} // namespace
