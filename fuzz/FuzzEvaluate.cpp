// The hand evaluation on arbitrary slot bytes (any Code, Suit, Rank and Mark, 0 and 55..255
// included) and any `last`: memory-safe, and two runs on copies give the same values and marks.
// Well-formed dealt hands must also get a value that has a name.
//
// Input: [hand A: 20 bytes] [hand B: 20 bytes] [lastA: 4] [lastB: 4] [value: 4] [order: 1]
#include "FuzzInput.h"

#include "Poker/Poker.h"
#include "game/rules/HandComparison.h"
#include "game/rules/HandEvaluation.h"

#include <cstdlib>
#include <cstring>
#include <string>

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
    return 0;
}
