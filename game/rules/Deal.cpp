#include "game/rules/Deal.h"

#include "Poker/Poker.h"

DealtCards DealCards(const std::array<CardCode, 54>& deck, bool jokersOn, bool sortOn) {
    DealtCards dealt;
    auto next = [&]() -> CardCode {
        while (dealt.deckPos < deck.size()) {
            const CardCode code = deck[dealt.deckPos++];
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
    CompleteSlots(dealt.serverHand);
    CompleteSlots(dealt.clientHand);
    return dealt;
}
