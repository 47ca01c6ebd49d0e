// Showdown tie-breaks between evaluated hands, and the names of the combinations.
#include "RulesTestSupport.h"

#include "game/rules/HandComparison.h"
#include "game/rules/HandEvaluation.h"

#include <gtest/gtest.h>

using rulestest::MakeHand;

namespace {

struct ComparisonCase {
    const char* first;
    const char* second;
    // Stated in the table so that a changed score fails as a score, and not as a puzzling
    // comparison result.
    HandValue firstValue; // as EvaluateHand scores the hands
    HandValue secondValue;
    int result;
};

void PrintTo(const ComparisonCase& c, std::ostream* out) {
    *out << c.first << " vs " << c.second;
}

class ComparisonTable : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ComparisonTable, DecidesAndIsAntisymmetric) {
    const ComparisonCase& c = GetParam();
    Hand first = MakeHand(c.first);
    Hand second = MakeHand(c.second);
    const HandValue firstValue = EvaluateHand(first, HandLast);
    const HandValue secondValue = EvaluateHand(second, HandLast);
    // A wrong value ends the case here, since CompareHands takes the values as input and its
    // result would then say nothing about the tie-break.
    ASSERT_EQ(firstValue, c.firstValue);
    ASSERT_EQ(secondValue, c.secondValue);
    EXPECT_EQ(CompareHands(first, HandLast, second, HandLast, firstValue, secondValue), c.result);
    // Swapping both hands and values must flip the sign, and a tie must stay 0.
    EXPECT_EQ(CompareHands(second, HandLast, first, HandLast, secondValue, firstValue), -c.result);
    if (firstValue == secondValue) { // the tie-break key orders hands of one value alike
        const std::uint32_t firstKey = TieBreakKey(first, HandLast, firstValue);
        const std::uint32_t secondKey = TieBreakKey(second, HandLast, secondValue);
        // The two comparisons yield 1, 0 or -1. Subtracting the unsigned keys would wrap round
        // whenever the second is larger.
        EXPECT_EQ((firstKey > secondKey) - (firstKey < secondKey), c.result);
    }
}

// Cards are written as rank and suit, with jk for a joker. Kickers are compared from the highest
// down: K 3 beats Q 4 beside three eights, because K against Q settles it before 3 against 4 is
// seen. In full houses and fours the remaining cards do not count: 8 8 8 with fives ties 8 8 8
// with threes.
INSTANTIATE_TEST_SUITE_P(
    Showdowns, ComparisonTable,
    ::testing::Values(
        ComparisonCase{"5S 6H 7D 8C 9S", "AS AH AD 4C 2S", 309, 214, 1}, // a straight beats three
        ComparisonCase{"AS AH AD 4C 2S", "5S 6H 7D 8C 9S", 214, 309, -1},
        ComparisonCase{"KS KH 9D 7C 3S", "KD KC 9S 6H 5D", 13, 13, 1},    // second kicker 7 over 6
        ComparisonCase{"KS KH 9D 7C 3S", "jk KD 9S 7H 2D", 13, 13, 1},    // the joker pairs, no kicker
        ComparisonCase{"KS KH 9D 7C 3S", "3D KD 9S 7H KC", 13, 13, 0},    // same kickers in other slots
        ComparisonCase{"QS QH 5D 5C AS", "QD QC 4S 4H KD", 112, 112, 1},  // lower pairs 5 over 4
        ComparisonCase{"QS QH 5D 5C KS", "QD QC 5S 5H AD", 112, 112, -1}, // kicker K under A
        ComparisonCase{"5S QS 5D QH KS", "QD 5H 5S KD QC", 112, 112, 0},
        ComparisonCase{"jk 6S 7H 8D 9C", "5S 6H 7D 8C 9S", 309, 309, 1},   // 9 + 1 joker
        ComparisonCase{"jk 5S 7H 8D 9C", "5D 6H 7D 8C 9S", 309, 309, 1},   // credited though inside
        ComparisonCase{"jk jk 10S KH AD", "10D JC QS KS AC", 314, 314, 0}, // capped at the ace
        ComparisonCase{"jk 7D 8D 9D 10D", "6S 7S 8S 9S 10S", 710, 710, 1}, // straight flush likewise
        ComparisonCase{"jk 3H 5H 8H KH", "2S 4S 9S JS KS", 413, 413, 1},   // a joker above an ace
        ComparisonCase{"2H 5H 8H JH KH", "2S 4S 9S JS KS", 413, 413, -1},
        ComparisonCase{"AS JH 8D 6C 3S", "AD JC 8S 6H 2D", 0, 0, 1}, // decided at the lowest
        ComparisonCase{"AS JH 8D 6C 3S", "AD JC 8S 6H 3D", 0, 0, 0},
        ComparisonCase{"jk 8S 8H 5D 5C", "jk 8D 8C 3S 3H", 508, 508, 0},  // equal full houses tie
        ComparisonCase{"jk jk 8S 8H 3D", "8D 8C 9S jk jk", 608, 608, 0},  // equal fours tie
        ComparisonCase{"8S 8H jk 3D KC", "8D 8C jk 4S QC", 208, 208, 1},  // higher kicker first
        ComparisonCase{"8S 8H jk 3D KC", "8D 8C jk 4S KD", 208, 208, -1}, // then the lower
        ComparisonCase{"8S 8H jk 3D KC", "KD 8C 3S jk 8D", 208, 208, 0}));

struct VerdictCase {
    const char* first;
    const char* second;
    // Names the step that settled the showdown; it is the same whichever hand is passed first.
    ShowdownVerdict::Decider decider;
    int firstRank; // the ranks that decided, as the first hand holds them
    int secondRank;
};

void PrintTo(const VerdictCase& c, std::ostream* out) {
    *out << c.first << " vs " << c.second;
}

class VerdictTable : public ::testing::TestWithParam<VerdictCase> {};

// The reason agrees with the result and names the ranks that decided, from either side.
TEST_P(VerdictTable, NamesWhatDecided) {
    const VerdictCase& c = GetParam();
    Hand first = MakeHand(c.first);
    Hand second = MakeHand(c.second);
    const HandValue firstValue = EvaluateHand(first, HandLast);
    const HandValue secondValue = EvaluateHand(second, HandLast);
    const ShowdownVerdict verdict =
        DecideShowdown(first, HandLast, second, HandLast, firstValue, secondValue);
    // DecideShowdown and CompareHands must agree on the winner, so the reason given can never
    // contradict the result.
    EXPECT_EQ(verdict.result, CompareHands(first, HandLast, second, HandLast, firstValue, secondValue));
    EXPECT_EQ(verdict.decider, c.decider);
    EXPECT_EQ(verdict.firstRank, c.firstRank);
    EXPECT_EQ(verdict.secondRank, c.secondRank);
    // Seen from the other side, the result changes sign and the two ranks trade places, while the
    // decider stays.
    const ShowdownVerdict back = DecideShowdown(second, HandLast, first, HandLast, secondValue, firstValue);
    EXPECT_EQ(back.result, -verdict.result);
    EXPECT_EQ(back.decider, c.decider);
    EXPECT_EQ(back.firstRank, c.secondRank);
    EXPECT_EQ(back.secondRank, c.firstRank);
}

using Decider = ShowdownVerdict::Decider;
// Category and Tie carry the ranks 0 and 0, as no single pair of ranks decided. Elsewhere the
// ranks are those that first differed: for K K 9 7 3 against K K 9 6 5 the nines are equal, so 7
// and 6 are named. In a straight the rank is the credited top, so a joker with 6 7 8 9 reports 10.
INSTANTIATE_TEST_SUITE_P(
    Reasons, VerdictTable,
    ::testing::Values(VerdictCase{"5S 6H 7D 8C 9S", "AS AH AD 4C 2S", Decider::Category, 0, 0},
                      VerdictCase{"AS AH 9D 7C 3S", "6D 6C 9S 7H 5D", Decider::KeyRank, 14, 6},
                      VerdictCase{"KS KH 9D 7C 3S", "KD KC 9S 6H 5D", Decider::Card, 7, 6},
                      VerdictCase{"QS QH 5D 5C AS", "QD QC 4S 4H KD", Decider::LowerPair, 5, 4},
                      VerdictCase{"QS QH 5D 5C KS", "QD QC 5S 5H AD", Decider::Card, 13, 14},
                      VerdictCase{"jk 6S 7H 8D 9C", "5S 6H 7D 8C 9S", Decider::StraightTop, 10, 9},
                      VerdictCase{"jk 3H 5H 8H KH", "2S 4S 9S JS KS", Decider::Card, 15, 13},
                      VerdictCase{"AS JH 8D 6C 3S", "AD JC 8S 6H 2D", Decider::Card, 3, 2},
                      VerdictCase{"8S 8H jk 3D KC", "8D 8C jk 4S KD", Decider::Card, 3, 4},
                      VerdictCase{"jk 8S 8H 5D 5C", "jk 8D 8C 3S 3H", Decider::Tie, 0, 0},
                      VerdictCase{"AS JH 8D 6C 3S", "AD JC 8S 6H 3D", Decider::Tie, 0, 0}));

TEST(HandCategory, EveryBandAndKeyRank) {
    EXPECT_EQ(CategoryOf(0), HandCategory::Nothing);
    EXPECT_EQ(CategoryOf(14), HandCategory::Pair);
    // Below 100 the value is itself the key rank; above, the key is what remains after the
    // hundreds.
    EXPECT_EQ(KeyRankOf(14), 14);
    EXPECT_EQ(CategoryOf(113), HandCategory::TwoPairs);
    EXPECT_EQ(KeyRankOf(113), 13);
    EXPECT_EQ(CategoryOf(208), HandCategory::Three);
    EXPECT_EQ(CategoryOf(309), HandCategory::Straight);
    EXPECT_EQ(CategoryOf(413), HandCategory::Flush);
    EXPECT_EQ(CategoryOf(508), HandCategory::FullHouse);
    EXPECT_EQ(CategoryOf(608), HandCategory::Four);
    EXPECT_EQ(CategoryOf(709), HandCategory::StraightFlush);
    // The band is decided by the hundreds alone. The last value below 900 still counts as five of
    // a kind, and its key comes back as 99 although no card has that rank.
    EXPECT_EQ(CategoryOf(899), HandCategory::Five);
    EXPECT_EQ(KeyRankOf(899), 99);
    // Outside 0 to 899 the category is None, which is distinct from Nothing, the category of the
    // valid value 0.
    for (const HandValue outside : {-1, 900, 5000}) {
        EXPECT_EQ(CategoryOf(outside), HandCategory::None) << outside;
        EXPECT_EQ(KeyRankOf(outside), 0) << outside;
    }
}

TEST(CompareHands, ValuesOutsideTheBandsCompareBySizeAndTie) {
    // The same hand is on both sides, so its cards cannot favour either and only the values passed
    // in can produce a winner: 950 over 900, and -3 over -7.
    const Hand hand = MakeHand("2S 5H 9D JC KS");
    EXPECT_EQ(CompareHands(hand, HandLast, hand, HandLast, 950, 900), 1);
    EXPECT_EQ(CompareHands(hand, HandLast, hand, HandLast, -7, -3), -1);
    EXPECT_EQ(CompareHands(hand, HandLast, hand, HandLast, 900, 900), 0);
    EXPECT_EQ(CompareHands(hand, HandLast, hand, HandLast, -1, -1), 0);
}

struct NameCase {
    HandValue value;
    const char* name;
};

// The values include band edges such as 99 and 100, where the name changes from a pair to two
// pairs. 99 and 899 also show that the key need not be a real rank.
TEST(CombinationName, NamesEveryBand) {
    const NameCase cases[] = {
        {0, "Ничего нет"},   {2, "Двойка"},       {14, "Двойка"}, {99, "Двойка"}, {100, "Пара двоек"},
        {113, "Пара двоек"}, {208, "Троечка"},    {309, "Стрит"}, {413, "Флаш"},  {508, "Полный Хауз"},
        {608, "Карэ"},       {709, "Флаш стрит"}, {808, "Покер"}, {899, "Покер"},
    };
    for (const NameCase& c : cases) {
        // Starts with other text, so the check also proves that the name replaces what was there
        // and is not appended.
        std::string text = "before";
        EXPECT_TRUE(CombinationName(c.value, text)) << c.value;
        EXPECT_EQ(text, c.name) << c.value;
    }
}

TEST(CombinationName, LeavesTheTextOutsideTheBands) {
    for (const HandValue value : {900, 901, 5000, -1, -900}) {
        // Filled with a real combination name beforehand: on a false return the caller's text must
        // be left untouched, neither cleared nor overwritten.
        std::string text = "Флаш";
        EXPECT_FALSE(CombinationName(value, text)) << value;
        EXPECT_EQ(text, "Флаш") << value;
    }
}

} // namespace
