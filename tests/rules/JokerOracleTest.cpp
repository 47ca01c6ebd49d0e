// Every hand that holds a joker, scored a second way that shares nothing with the evaluator: each
// joker is replaced by every one of the 52 cards (a card the hand already holds included, so five of
// a kind exists), each resulting hand gets its textbook category, and the best of them is the hand's
// category. EvaluateHand must name the same one, in any slot order.
#include "RulesTestSupport.h"

#include "game/rules/CardSlot.h"
#include "game/rules/HandEvaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Rising order, as the showdown ranks them.
enum Category {
    Nothing,
    OnePair,
    TwoPairs,
    Three,
    Straight,
    Flush,
    FullHouse,
    Four,
    StraightFlush,
    Five,
    CategoryCount
};

// The category a value names by its band; a pair is the bare rank 2..14.
Category CategoryOf(HandValue value) {
    if (value <= 0) return Nothing;
    if (value < 100) return OnePair;
    static constexpr Category Bands[] = {TwoPairs,  Three, Straight,      Flush,
                                         FullHouse, Four,  StraightFlush, Five};
    return value < 900 ? Bands[value / 100 - 1] : CategoryCount;
}

struct Card {
    int rank; // 2..14
    int suit; // 0..3
};

// Card i of the 52: the order does not matter here, only that all 52 are there once.
constexpr Card NaturalCard(int i) {
    return Card{i / 4 + 2, i % 4};
}

// The textbook category of five natural cards, equal cards allowed; aces are high only, so
// A-2-3-4-5 is no straight.
Category Textbook(const std::array<Card, 5>& cards) {
    std::array<int, 15> count{};
    for (const Card& card : cards)
        ++count[card.rank];
    int most = 0, second = 0, distinct = 0, low = 15, high = 0;
    for (int rank = 2; rank <= 14; ++rank) {
        const int c = count[rank];
        if (c == 0) continue;
        ++distinct;
        low = std::min(low, rank);
        high = rank;
        if (c > most) {
            second = most;
            most = c;
        } else if (c > second) {
            second = c;
        }
    }
    const bool flush =
        std::all_of(cards.begin(), cards.end(), [&](const Card& c) { return c.suit == cards[0].suit; });
    const bool straight = distinct == 5 && high - low == 4;
    if (most == 5) return Five;
    if (straight && flush) return StraightFlush;
    if (most == 4) return Four;
    if (most == 3 && second == 2) return FullHouse;
    if (flush) return Flush;
    if (straight) return Straight;
    if (most == 3) return Three;
    if (most == 2 && second == 2) return TwoPairs;
    if (most == 2) return OnePair;
    return Nothing;
}

// The best textbook category over every replacement of the jokers (codes 53, 54) by natural cards.
// Two jokers are interchangeable, so the second only takes cards from the first one's on.
Category BestSubstitution(const HandCodes& codes) {
    std::array<Card, 5> cards{};
    std::array<int, 2> jokerSlots{};
    int jokers = 0;
    for (int i = 0; i < 5; ++i) {
        if (codes[i] >= FirstJoker)
            jokerSlots[jokers++] = i;
        else
            cards[i] = Card{RankOf(codes[i]), SuitOf(codes[i]) % 4};
    }
    Category best = Nothing;
    for (int first = 0; first < 52 && best != Five; ++first) {
        cards[jokerSlots[0]] = NaturalCard(first);
        if (jokers == 1) {
            best = std::max(best, Textbook(cards));
            continue;
        }
        for (int second = first; second < 52; ++second) {
            cards[jokerSlots[1]] = NaturalCard(second);
            best = std::max(best, Textbook(cards));
        }
    }
    return best;
}

std::string Describe(const HandCodes& codes) {
    static const char* const Ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::string text;
    for (const CardCode code : codes) {
        if (!text.empty()) text += ' ';
        text += code >= FirstJoker ? std::string("jk")
                                   : std::string(Ranks[RankOf(code) - 2]) + "SCDH"[(code - 1) % 4];
    }
    return text;
}

// Every hand of the 54-card deck with at least one joker, codes ascending (jokers last).
std::vector<HandCodes> JokerHands() {
    std::vector<HandCodes> hands;
    hands.reserve(563550);
    for (CardCode a = 1; a <= 52; ++a)
        for (CardCode b = a + 1; b <= 52; ++b)
            for (CardCode c = b + 1; c <= 52; ++c) {
                hands.push_back({a, b, c, 53, 54});
                for (CardCode d = c + 1; d <= 52; ++d)
                    for (const CardCode joker : {CardCode{53}, CardCode{54}})
                        hands.push_back({a, b, c, d, joker});
            }
    return hands;
}

TEST(JokerOracle, EveryJokerHandHasTheCategoryOfItsBestSubstitution) {
    const auto hands = JokerHands();
    ASSERT_EQ(hands.size(), 563550u);
    std::array<std::size_t, CategoryCount> perCategory{};
    std::size_t failures = 0;
    // Every hand takes about 1.3 s in an optimised build and half a minute under the sanitizers, so
    // sanitizer builds check every n-th hand, as the other all-hands checks do.
    for (std::size_t index = 0; index < hands.size(); index += rulestest::HandStride) {
        const auto& codes = hands[index];
        const Category expected = BestSubstitution(codes);
        ++perCategory[expected];
        // As listed (jokers last) and reversed (jokers first).
        auto reversed = codes;
        std::reverse(reversed.begin(), reversed.end());
        for (const auto& order : {codes, reversed}) {
            Hand hand = HandOf(order);
            const HandValue value = EvaluateHand(hand, HandLast);
            if (CategoryOf(value) != expected && ++failures <= 10)
                ADD_FAILURE() << Describe(order) << ": value " << value << ", best substitution category "
                              << expected;
        }
    }
    EXPECT_EQ(failures, 0u);
    // A joker always makes at least a pair, and never two pairs (a pair and a joker are three of a
    // kind); every other category occurs.
    for (int category = Nothing; category < CategoryCount; ++category) // the stride keeps all of them
        if (category == Nothing || category == TwoPairs)
            EXPECT_EQ(perCategory[category], 0u) << category;
        else
            EXPECT_GT(perCategory[category], 0u) << category;
}

} // namespace
