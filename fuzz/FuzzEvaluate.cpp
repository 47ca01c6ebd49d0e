// The hand evaluation on arbitrary slot bytes (any Code, Suit, Rank and Mark, 0 and 55..255
// included) and any `last`: memory-safe, and two runs on copies give the same values and marks.
// Well-formed dealt hands must also get a value that has a name, and every well-formed hand of at
// most two jokers the value of the plain reference evaluator of the benchmarks. The shuffle takes
// any `last` and leaves a permutation of what it wrote, touching nothing beyond it.
//
// Input: [hand A: 20 bytes] [hand B: 20 bytes] [lastA: 4] [lastB: 4] [value: 4] [order: 1]
//        [shuffle last: 4]
#include "FuzzInput.h"

#include "Poker/Poker.h"
#include "bench/rules/ReferenceEvaluator.h"
#include "game/rules/HandComparison.h"
#include "game/rules/HandEvaluation.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool SameHand(const Hand& a, const Hand& b) {
    return std::memcmp(a.data(), b.data(), sizeof(Hand)) == 0;
}

// A hand as the table leaves it: Suit and Rank follow Code, no marks.
Hand WellFormed(const Hand& raw) {
    Hand hand = raw;
    CompleteSlots(hand);
    return hand;
}

bool Dealable(const Hand& hand) {
    bool seen[55] = {};
    for (const CardSlot& slot : hand) {
        if (slot.Code < 1 || slot.Code > 54 || seen[slot.Code]) return false;
        seen[slot.Code] = true;
    }
    return true;
}

// Real codes only, and no more jokers than the deck holds (codes above 52 all read as jokers). Equal
// cards are fine: the reference evaluator agrees on those too.
bool WithinTheDeck(const Hand& hand) {
    int jokers = 0;
    for (const CardSlot& slot : hand) {
        if (slot.Code == 0) return false;
        jokers += slot.Code >= FirstJoker;
    }
    return jokers <= 2;
}

// Evaluates twice on copies; both runs must agree on the value and on every byte of the hand.
HandValue Evaluate(Hand& hand, int last) {
    Hand again = hand;
    const HandValue value = EvaluateHand(hand, last);
    Check(EvaluateHand(again, last) == value);
    Check(SameHand(hand, again));
    return value;
}

void CompareBoth(const Hand& a, int lastA, const Hand& b, int lastB, HandValue va, HandValue vb) {
    const Hand copyA = a, copyB = b;
    const int result = CompareHands(a, lastA, b, lastB, va, vb);
    Check(result >= -1 && result <= 1);
    Check(CompareHands(copyA, lastA, copyB, lastB, va, vb) == result);
    Check(SameHand(a, copyA) && SameHand(b, copyB)); // comparing changes nothing
}

void Name(HandValue value) {
    std::string first = "unchanged", second = "unchanged";
    const bool named = CombinationName(value, first);
    Check(CombinationName(value, second) == named);
    Check(first == second);
    if (!named) Check(first == "unchanged");
}

// CardSort on a deck of exactly last + 1 bytes (ASan sees a write past it): afterwards the deck
// holds each code it filled in, (i + 1) as a byte for i = 0..last, as often as before. A negative
// last writes nothing. Decks are kept below 4096 cards, which still wraps the byte codes.
void Shuffle(std::int32_t last) {
    if (last < 0) {
        std::array<std::uint8_t, 4> untouched{7, 7, 7, 7};
        CardSort(untouched.data(), last);
        Check(untouched == (std::array<std::uint8_t, 4>{7, 7, 7, 7}));
        return;
    }
    last %= 4096;
    std::vector<std::uint8_t> deck(static_cast<std::size_t>(last) + 1, 0);
    CardSort(deck.data(), last);
    std::array<int, 256> count{};
    for (std::int32_t i = 0; i <= last; ++i)
        ++count[static_cast<std::uint8_t>(i + 1)];
    for (const std::uint8_t code : deck)
        --count[code];
    for (const int left : count)
        Check(left == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Hand a{}, b{};
    input.bytes(a.data(), sizeof(Hand));
    input.bytes(b.data(), sizeof(Hand));
    const int lastA = input.int32();
    const int lastB = input.int32();
    const HandValue anyValue = input.int32();
    const std::uint8_t order = input.byte();
    const std::int32_t shuffleLast = input.int32();

    // Raw bytes, exactly as they came.
    Hand rawA = a, rawB = b;
    const HandValue va = Evaluate(rawA, lastA);
    const HandValue vb = Evaluate(rawB, lastB);
    CompareBoth(rawA, lastA, rawB, lastB, va, vb);
    CompareBoth(rawA, lastA, rawB, lastB, anyValue, anyValue);
    Name(va);
    Name(vb);
    Name(anyValue);

    // The same codes as the game holds them: completed by the table, sorted when sorting is on.
    Hand goodA = WellFormed(a), goodB = WellFormed(b);
    if (order & 1) {
        ArSort(goodA.data(), HandLast);
        ArSort(goodB.data(), HandLast);
    }
    const HandValue ga = Evaluate(goodA, HandLast);
    const HandValue gb = Evaluate(goodB, HandLast);
    if (WithinTheDeck(goodA)) Check(ReferenceEvaluate(goodA) == ga);
    if (WithinTheDeck(goodB)) Check(ReferenceEvaluate(goodB) == gb);
    CompareBoth(goodA, HandLast, goodB, HandLast, ga, gb);
    if (Dealable(goodA)) {
        std::string text;
        Check(CombinationName(ga, text));
    }
    if (Dealable(goodA) && Dealable(goodB)) {
        // Two dealt hands: a strict order, the same seen from either side.
        Check(CompareHands(goodB, HandLast, goodA, HandLast, gb, ga) ==
              -CompareHands(goodA, HandLast, goodB, HandLast, ga, gb));
    }
    for (const CardSlot& slot : a)
        Check(GetNameSt(slot.Code) != nullptr);
    Shuffle(shuffleLast);
    return 0;
}
