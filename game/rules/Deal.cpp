/*
 * Deals both hands and reserves from a shuffled deck, and tests whether a reported draw could
 * follow from them. Dealing runs through one shared deck cursor, so the order of the four loops
 * decides who gets which card. The test tries slot choices until one yields the reported hand.
 */
#include "game/rules/Deal.h"

#include "Poker/Poker.h"

#include <algorithm>
#include <bit>

DealtCards DealCards(const std::array<CardCode, DeckSize>& deck, bool jokersOn, bool sortOn) {
    DealtCards dealt;
    auto next = [&]() -> CardCode {
        while (dealt.deckPos < deck.size()) {
            const CardCode code = deck[dealt.deckPos++];
            // The cursor has already passed the skipped joker, so deckPos ends at 22 when both
            // were met.
            if (code >= FirstJoker && !jokersOn) continue;
            return code;
        }
        return 0; // not reached with a whole deck: at most two entries are skipped
    };
    for (CardSlot& slot : dealt.serverHand)
        slot.Code = next();
    for (CardCode& code : dealt.serverReserve)
        code = next();
    for (CardSlot& slot : dealt.clientHand)
        slot.Code = next();
    for (CardCode& code : dealt.clientReserve)
        code = next();
    if (sortOn) {
        ArSort(dealt.serverHand.data(), HandLast);
        ArSort(dealt.clientHand.data(), HandLast);
    }
    // Dealing set only the codes; suit and rank are derived from each slot's final code.
    CompleteSlots(dealt.serverHand);
    CompleteSlots(dealt.clientHand);
    return dealt;
}

bool DrawFits(const Hand& before, const HandCodes& reserve, const HandCodes& after, int count, bool sortOn) {
    if (count < 0 || count > HandLast + 1) return false;
    HandCodes wanted = after;
    if (sortOn) std::sort(wanted.begin(), wanted.end());
    // Every choice of replaced slots with the announced count, as the draw makes it.
    for (unsigned replaced = 0; replaced < (1u << (HandLast + 1)); ++replaced) {
        if (std::popcount(replaced) != count) continue;
        // Bit i stands for slot i: replaced = 5 (binary 00101) takes reserve entries 0 and 2, for
        // a count of 2.
        HandCodes made{};
        for (std::size_t slot = 0; slot < made.size(); ++slot)
            made[slot] = (replaced >> slot) & 1u ? reserve[slot] : before[slot].Code;
        if (sortOn) std::sort(made.begin(), made.end());
        if (made == wanted) return true;
    }
    return false;
}
