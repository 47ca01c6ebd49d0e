// The numbers the levels reason with: this deck's category counts, a strength key that orders
// hands exactly as the showdown does, the win share read off a table, the chance of each draw.
#include "StrategyTestSupport.h"

#include "game/rules/HandComparison.h"
#include "game/rules/HandEvaluation.h"
#include "game/strategy/Odds.h"

#include <gtest/gtest.h>

namespace strategy {
namespace {

using strategytest::codesOf;

TEST(DealtCategories, CountedOverEveryHandOfTheDeck) {
    for (const bool jokersOn : {false, true}) {
        std::array<long, CategoryCount> counts{};
        const int last = jokersOn ? 54 : 52;
        for (int a = 1; a <= last; ++a)
            for (int b = a + 1; b <= last; ++b)
                for (int c = b + 1; c <= last; ++c)
                    for (int d = c + 1; d <= last; ++d)
                        for (int e = d + 1; e <= last; ++e) {
                            Hand hand =
                                handOf({CardCode(a), CardCode(b), CardCode(c), CardCode(d), CardCode(e)});
                            ++counts[categoryOf(EvaluateHand(hand, HandLast))];
                        }
        EXPECT_EQ(counts, jokersOn ? DealtWithJokers : DealtWithoutJokers) << "jokers " << jokersOn;
    }
}

TEST(DealtCategories, JokersDealThreesMoreOftenThanTwoPairs) {
    EXPECT_GT(DealtWithJokers[3], DealtWithJokers[2]);
    EXPECT_LT(DealtWithoutJokers[3], DealtWithoutJokers[2]);
    EXPECT_NEAR(dealtTail(true, 1), 0.5878, 1e-4);
    EXPECT_NEAR(dealtTail(false, 1), 0.4984, 1e-4);
    EXPECT_DOUBLE_EQ(dealtTail(true, 0), 1.0);
}

// The key orders every pair of hands as the showdown's comparison does; random deals, and pairs
// of equal value (where only the tie-break decides) made likely by drawing from a narrow deck.
TEST(StrengthKey, OrdersHandsAsTheShowdown) {
    Random random(99);
    const std::vector<CardCode> deck = unseenCards(true, Codes{});
    auto dealFrom = [&](std::vector<CardCode> cards) {
        for (int i = 0; i < 10; ++i)
            std::swap(cards[i], cards[i + random.below(static_cast<std::uint32_t>(cards.size() - i))]);
        return std::make_pair(Codes{cards[0], cards[1], cards[2], cards[3], cards[4]},
                              Codes{cards[5], cards[6], cards[7], cards[8], cards[9]});
    };
    // Few ranks (sevens to jacks and the jokers): many equal values.
    std::vector<CardCode> narrow;
    for (const CardCode code : deck)
        if ((RankOf(code) >= 7 && RankOf(code) <= 11) || IsJoker(code)) narrow.push_back(code);
    int equalValues = 0;
    for (int round = 0; round < 200000; ++round) {
        const auto [first, second] = dealFrom(round % 2 ? deck : narrow);
        Hand firstHand = handOf(first), secondHand = handOf(second);
        const HandValue firstValue = EvaluateHand(firstHand, HandLast);
        const HandValue secondValue = EvaluateHand(secondHand, HandLast);
        const int expected = CompareHands(firstHand, HandLast, secondHand, HandLast, firstValue, secondValue);
        const std::uint32_t firstKey = strengthOf(first).key, secondKey = strengthOf(second).key;
        const int got = (firstKey > secondKey) - (firstKey < secondKey);
        equalValues += firstValue == secondValue;
        ASSERT_EQ(got, expected) << int(first[0]) << ' ' << int(first[1]) << ' ' << int(first[2]) << ' '
                                 << int(first[3]) << ' ' << int(first[4]) << " against " << int(second[0])
                                 << ' ' << int(second[1]) << ' ' << int(second[2]) << ' ' << int(second[3])
                                 << ' ' << int(second[4]);
    }
    EXPECT_GT(equalValues, 5000);
}

TEST(StrengthTable, WinShareCountsTiesHalf) {
    const StrengthTable table({10, 20, 20, 30});
    EXPECT_DOUBLE_EQ(table.winShare(5), 0.0);
    EXPECT_DOUBLE_EQ(table.winShare(10), 0.125);
    EXPECT_DOUBLE_EQ(table.winShare(15), 0.25);
    EXPECT_DOUBLE_EQ(table.winShare(20), 0.5);
    EXPECT_DOUBLE_EQ(table.winShare(30), 0.875);
    EXPECT_DOUBLE_EQ(table.winShare(31), 1.0);
    EXPECT_DOUBLE_EQ(StrengthTable().winShare(7), 0.5);
    // Keys of several values, and values between them with no key at all.
    auto key = [](std::uint32_t value, std::uint32_t tieBreak) {
        return value << StrengthKeyBits | tieBreak;
    };
    const StrengthTable values({key(2, 5), key(2, 9), key(100, 0), key(300, 1)});
    EXPECT_DOUBLE_EQ(values.winShare(key(0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(values.winShare(key(2, 7)), 0.25);
    EXPECT_DOUBLE_EQ(values.winShare(key(2, 10)), 0.5);
    EXPECT_DOUBLE_EQ(values.winShare(key(50, 0)), 0.5);
    EXPECT_DOUBLE_EQ(values.winShare(key(100, 0)), 0.625);
    EXPECT_DOUBLE_EQ(values.winShare(key(300, 1)), 0.875);
    EXPECT_DOUBLE_EQ(values.winShare(key(808, 0)), 1.0);
}

TEST(RaiseRange, RaisesMakeThePartnerStronger) {
    const RaiseRange none{}, some{0.5, 0.1}, strict{0.8, 0.0};
    EXPECT_DOUBLE_EQ(none.winChance(0.7), 0.7);
    EXPECT_LT(some.winChance(0.7), 0.7);
    EXPECT_DOUBLE_EQ(strict.winChance(0.7), 0.0); // nothing it raises with is below 0.8
    EXPECT_DOUBLE_EQ(strict.winChance(1.0), 1.0);
    EXPECT_GT(some.winChance(0.3), 0.0); // its bluffs lose to this hand
}

TEST(PartnerTables, TypicalDrawsAndTheirStrength) {
    const PartnerTables& tables = partnerTables(true);
    double shares = 0;
    for (const double share : tables.drawnShare)
        shares += share;
    EXPECT_NEAR(shares, 1.0, 1e-9);
    // A pair and three new cards is the commonest draw; a pat hand the rarest but the strongest.
    EXPECT_GT(tables.drawnShare[3], tables.drawnShare[1]);
    const std::uint32_t threeKings = strengthOf(codesOf("KS KH KD 7C 2S")).key;
    EXPECT_GT(tables.byDrawn[3].winShare(threeKings), tables.byDrawn[0].winShare(threeKings));
    EXPECT_DOUBLE_EQ(tables.categoryTail[0], 1.0);
    EXPECT_GT(tables.categoryTail[3], tables.categoryTail[4]);
}

TEST(DrawChances, ExactForThreeCardsAndNeverThrowingAJoker) {
    Random random(1);
    const Codes hand = codesOf("jk 8S 8H 3D KC");
    const auto chances = drawChances(hand, true, partnerTables(true).any, RaiseRange{}, random, 100);
    for (int mask = 0; mask < 32; ++mask) {
        if (replaces(static_cast<DrawMask>(mask), 0))
            EXPECT_EQ(chances[mask], -1) << mask;
        else
            EXPECT_GE(chances[mask], 0) << mask;
    }
    // Counted exactly: the same chance from any generator.
    Random other(2);
    const auto again = drawChances(hand, true, partnerTables(true).any, RaiseRange{}, other, 100);
    EXPECT_EQ(chances[0b11000], again[0b11000]);
    EXPECT_EQ(bestDraw(chances).mask, 0b11000); // keep the three eights, draw two
}

} // namespace
} // namespace strategy
