// Properties over every five-card hand of the 54-card deck.
#include "RulesTestSupport.h"

#include "game/rules/HandComparison.h"
#include "game/rules/HandEvaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <random>
#include <sstream>

using rulestest::AllHands;
using rulestest::EvaluateStepByStep;
using rulestest::HandFromCodes;
using rulestest::HandStride;
using rulestest::MarksOf;

namespace {

using Order = std::array<int, 5>;

// order[i] names the source position whose code lands in slot i, so {4, 3, 2, 1, 0} puts the last
// code in slot 0. The hand is built anew from codes, and the caller's codes stay as they were.
Hand Arrange(const HandCodes& codes, const Order& order) {
    HandCodes arranged{};
    for (int i = 0; i < 5; ++i)
        arranged[i] = codes[order[i]];
    return HandFromCodes(arranged);
}

std::string Describe(const Hand& hand) {
    std::ostringstream text;
    for (const CardSlot& slot : hand)
        text << int(slot.Code) << ' ';
    return text.str();
}

// Category 0 nothing, 1 one pair, 2 two pairs, 3 three, 4 straight, 5 flush, 6 full house, 7 four,
// 8 straight flush, 9 five of a kind.
int CategoryOf(HandValue value) {
    // From 100 up the hundreds digit is one less than the category: 214 gives 2 + 1 = 3, three of
    // a kind, and 808 gives 9.
    return value == 0 ? 0 : value < 100 ? 1 : value / 100 + 1;
}

// Accepts 0, a bare pair rank from 2 to 14, or a hundreds band from 1 to 8 with such a rank as its
// key. 115 is refused because 15 is the joker's rank, and no combination is named after a joker.
bool InAValidBand(HandValue value) {
    const int key = value % 100;
    if (value == 0) return true;
    if (value < 100) return value >= 2 && value <= 14;
    return value >= 100 && value < 900 && key >= 2 && key <= 14;
}

// The textbook category of a hand without jokers, except that A-2-3-4-5 is no straight.
int StandardCategory(const Hand& hand) {
    // Indexed by rank, with 14 for the ace as the last entry. A joker has rank 15 and would fall
    // outside, so callers must pass hands without jokers.
    std::array<int, 15> counts{};
    for (const CardSlot& slot : hand)
        ++counts[slot.Rank];
    std::vector<int> groups;
    for (int count : counts)
        if (count > 0) groups.push_back(count);
    // Sorting through reverse iterators puts the largest count first: K K 9 7 3 becomes {2, 1, 1,
    // 1}. The tests below read groups[0] and groups[1] on that basis.
    std::sort(groups.rbegin(), groups.rend());
    const bool flush =
        std::all_of(hand.begin(), hand.end(), [&](const CardSlot& s) { return s.Suit == hand[0].Suit; });
    int low = 15;
    int high = 0;
    for (const CardSlot& slot : hand) {
        low = std::min<int>(low, slot.Rank);
        high = std::max<int>(high, slot.Rank);
    }
    // Five different ranks spanning exactly 4 must be consecutive, as in 5 to 9. The ace counts
    // only as 14, so A-2-3-4-5 spans 12 and fails.
    const bool straight = groups.size() == 5 && high - low == 4;
    // The checks run from the strongest category down, and the first match wins. A straight flush
    // must be caught before the separate flush and straight checks, and a full house before plain
    // three.
    if (straight && flush) return 8;
    if (groups[0] == 4) return 7;
    // Reading groups[1] is in range here: a largest group of three leaves two cards, which form at
    // least one more group.
    if (groups[0] == 3 && groups[1] == 2) return 6;
    if (flush) return 5;
    if (straight) return 4;
    if (groups[0] == 3) return 3;
    if (groups[0] == 2 && groups[1] == 2) return 2;
    if (groups[0] == 2) return 1;
    return 0;
}

// The marked cards are exactly the cards of the combination the value names.
::testing::AssertionResult MarksMatchValue(const Hand& hand, HandValue value) {
    const int key = value % 100;
    int marked = 0;
    int markedOfKey = 0;  // marked natural cards of the key rank
    int markedJokers = 0; // marked jokers
    for (const CardSlot& slot : hand) {
        if (slot.Mark > 1) return ::testing::AssertionFailure() << "mark byte " << int(slot.Mark);
        if (slot.Mark == 0) continue;
        ++marked;
        if (slot.Rank == 15)
            ++markedJokers;
        else if (slot.Rank == key)
            ++markedOfKey;
    }
    // Counts the jokers in the hand whether marked or not, so that comparing it with markedJokers
    // shows a joker left out of the combination.
    const int jokers =
        static_cast<int>(std::count_if(hand.begin(), hand.end(), [](auto& s) { return s.Rank == 15; }));
    // Holds when at least one natural card has the key rank, no card of another rank is marked,
    // and every joker is used. For a joker, 8 8 3 K at 208 that is 2 naturals + 1 joker = 3
    // marked.
    const bool groupOfKey = markedOfKey > 0 && markedOfKey + markedJokers == marked && markedJokers == jokers;
    bool ok = false;
    switch (CategoryOf(value)) {
    case 0: {
        if (marked == 0) {
            ok = true;
            break;
        }
        // A one-off flush: the four cards of the first card's suit.
        int ofFirstSuit = 0;
        for (const CardSlot& slot : hand)
            ofFirstSuit += slot.Mark != 0 && slot.Suit == hand[0].Suit;
        // The suit is taken from slot 0, so the result depends on slot order: with the odd card in
        // slot 0, four marks fail and the hand passes only unmarked.
        ok = marked == 4 && ofFirstSuit == 4 && jokers == 0;
        break;
    }
    case 1:
        ok = marked == 2 && groupOfKey;
        break;
    // The map is ordered by rank, so its last entry is the higher pair, which must be the key: Q Q
    // 5 5 has the value 112. A joker is ruled out because beside a pair it already makes three of
    // a kind.
    case 2: {
        std::map<int, int> pairs;
        for (const CardSlot& slot : hand)
            if (slot.Mark != 0) ++pairs[slot.Rank];
        ok = marked == 4 && jokers == 0 && pairs.size() == 2 && pairs.begin()->second == 2 &&
             pairs.rbegin()->first == key && pairs.rbegin()->second == 2;
        break;
    }
    case 3:
        ok = marked == 3 && groupOfKey;
        break;
    case 7:
        ok = marked == 4 && groupOfKey;
        break;
    case 9:
        ok = marked == 5 && groupOfKey;
        break;
    default:
        ok = marked == 5;
        break; // straights, flushes and full houses use every card
    }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "value " << value << " marks " << MarksOf(hand);
}

TEST(AllHands, ValueBandsMarksAndStandardCategories) {
    const auto& hands = AllHands();
    // 54 choose 5 is 3162510. A wrong count stops the test, since the checks below would no longer
    // cover the whole deck.
    ASSERT_EQ(hands.size(), 3162510u);
    std::array<std::size_t, 10> perCategory{};
    std::size_t failures = 0;
    for (std::size_t index = 0; index < hands.size(); index += HandStride) {
        // Both directions are tried because the marks of a one-off flush depend on which card is
        // in slot 0.
        for (const Order& order : {Order{0, 1, 2, 3, 4}, Order{4, 3, 2, 1, 0}}) {
            Hand hand = Arrange(hands[index], order);
            const HandValue value = EvaluateHand(hand, HandLast);
            // Testing only the last code relies on each entry's codes ascending and on the jokers
            // having the highest codes.
            const bool jokerFree = hands[index][4] < FirstJoker;
            bool ok = InAValidBand(value);
            const auto marks = MarksMatchValue(hand, value);
            ok = ok && marks;
            if (jokerFree) ok = ok && CategoryOf(value) == StandardCategory(hand);
            // The counter rises on each failure but only the first ten are printed, so a broken
            // rule does not flood the log while the total stays exact.
            if (!ok && ++failures <= 10)
                ADD_FAILURE() << Describe(hand) << "value " << value << ": " << marks.message();
            // Only the ascending order has 0 in front, so each hand is counted once and not once
            // per order.
            if (order[0] == 0) ++perCategory[CategoryOf(value)];
        }
    }
    EXPECT_EQ(failures, 0u);
    // Every category must turn up at least once; otherwise the checks above could pass without
    // having tried it.
    for (int category = 0; category < 10; ++category)
        EXPECT_GT(perCategory[category], 0u) << category;
}

// Fixed slot orders, and one random order per hand: EvaluateHand gives the value and the marks of
// the step-by-step composition, and the value of the ascending order.
class AllHandsInOrder : public ::testing::TestWithParam<int> {};

TEST_P(AllHandsInOrder, EvaluationEqualsTheBuildingBlocks) {
    static const Order fixedOrders[] = {
        {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 0, 4, 1, 3}, {1, 3, 0, 4, 2}, {3, 4, 1, 0, 2},
    };
    const int variant = GetParam();
    // The fixed seed gives the same shuffles on every run, so a failure can be repeated.
    std::mt19937 random(12345);
    const auto& hands = AllHands();
    std::size_t failures = 0;
    for (std::size_t index = 0; index < hands.size(); index += HandStride) {
        Order order{0, 1, 2, 3, 4};
        if (variant < 5)
            order = fixedOrders[variant];
        else
            std::shuffle(order.begin(), order.end(), random);
        Hand fast = Arrange(hands[index], order);
        // Copied before EvaluateHand writes its marks into fast, so both evaluations start from
        // the same slots.
        Hand blocks = fast;
        Hand ascending = HandFromCodes(hands[index]);
        const HandValue value = EvaluateHand(fast, HandLast);
        const HandValue expected = EvaluateStepByStep(blocks, HandLast);
        // The marks are compared only between the two hands with the same slot order. The
        // ascending hand holds its cards in other slots, so only its value is comparable.
        const bool ok = value == expected && MarksOf(fast) == MarksOf(blocks) &&
                        value == EvaluateHand(ascending, HandLast);
        if (!ok && ++failures <= 10)
            ADD_FAILURE() << Describe(fast) << "value " << value << " marks " << MarksOf(fast) << ", blocks "
                          << expected << " marks " << MarksOf(blocks);
    }
    EXPECT_EQ(failures, 0u);
}

// The end of Range is exclusive: 0 to 4 pick the fixed orders and 5 the shuffled one.
INSTANTIATE_TEST_SUITE_P(Orders, AllHandsInOrder, ::testing::Range(0, 6));

TEST(AllHands, ValueDoesNotDependOnSlotOrder) {
    const auto& hands = AllHands();
    std::size_t failures = 0;
    // Each hand costs 120 evaluations here, so only every 101st of the hands the other tests visit
    // is taken.
    for (std::size_t index = 0; index < hands.size(); index += 101 * HandStride) {
        Hand ascending = HandFromCodes(hands[index]);
        const HandValue value = EvaluateHand(ascending, HandLast);
        // next_permutation returns false once it wraps round to the ascending order, so the loop
        // must start there; from any other start some orders would be missed.
        Order order{0, 1, 2, 3, 4};
        do { // all 120 orders
            Hand hand = Arrange(hands[index], order);
            if (EvaluateHand(hand, HandLast) != value && ++failures <= 10) ADD_FAILURE() << Describe(hand);
        } while (std::next_permutation(order.begin(), order.end()));
    }
    EXPECT_EQ(failures, 0u);
}

// CompareHands(a, b) == -CompareHands(b, a) on random pairs of evaluated hands, half of them drawn
// with equal values so that the tie-breaks are exercised; slot orders are random too.
TEST(AllHands, ComparisonIsAntisymmetric) {
    const auto& hands = AllHands();
    std::map<HandValue, std::vector<std::uint32_t>> byValue;
    for (std::uint32_t index = 0; index < hands.size(); index += HandStride) {
        Hand hand = HandFromCodes(hands[index]);
        byValue[EvaluateHand(hand, HandLast)].push_back(index);
    }
    // Pointers into the map's vectors give access by number without copying them. They stay valid
    // because byValue is not changed after this.
    std::vector<const std::vector<std::uint32_t>*> buckets;
    for (const auto& entry : byValue)
        buckets.push_back(&entry.second);

    std::mt19937 random(99);
    const auto evaluated = [&](std::uint32_t index, HandValue& value) {
        Order order{0, 1, 2, 3, 4};
        std::shuffle(order.begin(), order.end(), random);
        Hand hand = Arrange(hands[index], order);
        value = EvaluateHand(hand, HandLast);
        return hand;
    };
    const std::size_t pairs = 2000000 / HandStride;
    std::size_t failures = 0;
    std::array<std::size_t, 3> results{};
    for (std::size_t round = 0; round < pairs; ++round) {
        // Choosing a value first and then a hand gives rare values the same chance as common ones.
        const auto& bucket = *buckets[random() % buckets.size()];
        // Odd rounds draw both hands from one bucket, so their values are equal and the tie-break
        // must decide. Even rounds draw from all hands and mostly ignore the value.
        const std::uint32_t a = round % 2 ? bucket[random() % bucket.size()] : random() % hands.size();
        const std::uint32_t b = round % 2 ? bucket[random() % bucket.size()] : random() % hands.size();
        HandValue valueA = 0;
        HandValue valueB = 0;
        const Hand handA = evaluated(a, valueA);
        const Hand handB = evaluated(b, valueB);
        const int ab = CompareHands(handA, HandLast, handB, HandLast, valueA, valueB);
        const int ba = CompareHands(handB, HandLast, handA, HandLast, valueB, valueA);
        const int self = CompareHands(handA, HandLast, handA, HandLast, valueA, valueA);
        if ((ab != -ba || self != 0 || ab < -1 || ab > 1) && ++failures <= 10)
            ADD_FAILURE() << Describe(handA) << "vs " << Describe(handB) << ": " << ab << ", " << ba;
        // Shifts the results -1, 0 and 1 to the indices 0, 1 and 2.
        ++results[ab + 1];
    }
    EXPECT_EQ(failures, 0u);
    EXPECT_GT(results[1], pairs / 20); // the tie-breaks did produce ties
    // Wins and losses must each make up over a fifth of the pairs, so a comparison that nearly
    // always answers the same way fails even if it is antisymmetric.
    EXPECT_GT(results[0], pairs / 5);
    EXPECT_GT(results[2], pairs / 5);
}

} // namespace
