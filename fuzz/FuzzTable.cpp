/*
 * Keeps the table's state in plain arrays and flags, where the bottom row fills entries 0 to 4 and
 * the other row 5 to 9. A broken expectation aborts, which the fuzzer reports as a crash. With
 * modalLoops set, boxes run pending events, so game code can re-enter these methods before they
 * return.
 */
#include "FuzzTable.h"

#include "Poker/Poker.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>

void FuzzTable::ShowMoney(std::int32_t bank, std::int32_t own, std::int32_t partner) {
    // The window prints all three amounts.
    const QString shown = QString::number(bank) + QString::number(own) + QString::number(partner);
    if (shown.isEmpty()) std::abort();
}

void FuzzTable::RowCard(const Hand& hand, CardSide side, Row row) {
    // As the window: the face is looked up by name for every code. The game hands in complete hands.
    const std::size_t first = row == Row::Bottom ? 0 : 5;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const CardSlot& slot = hand[i];
        const char* name = GetNameSt(slot.Code);
        if (name == nullptr || std::strlen(name) > 3) std::abort();
        const CardSlot complete = SlotOf(slot.Code);
        if (slot.Suit != complete.Suit || slot.Rank != complete.Rank || slot.Mark != 0) std::abort();
        codes[first + i] = slot.Code;
        sides[first + i] = static_cast<std::uint8_t>(side);
        if (row == Row::Bottom) selected[i] = false;
    }
}

void FuzzTable::setCardSide(Row row, int slot, CardSide side) {
    if (slot < 0 || slot > 4) std::abort(); // the game only names slots 0..4
    // Slot 2 outside the bottom row lands at 5 + 2 = 7.
    sides[static_cast<std::size_t>((row == Row::Bottom ? 0 : 5) + slot)] = static_cast<std::uint8_t>(side);
}

void FuzzTable::setText(TableText which, const QString& text) {
    if (which == TableText::Message) message = text;
}

void FuzzTable::information(const QString&) {
    if (modalLoops) processEvents();
}

bool FuzzTable::question(const QString&) {
    ++questions;
    // Runs before a bit is taken, so a question nested in these events gets the earlier bit.
    if (modalLoops) processEvents();
    // Forced answers use up no bits.
    if (forceYes) return true;
    // With answerBits 5 the answers run yes, no, yes, then no.
    const bool yes = (answerBits >> (answerIndex % 32)) & 1u;
    ++answerIndex;
    return yes;
}

void FuzzTable::socketError(const QString&, const QString&) {
    if (modalLoops) processEvents();
}

void FuzzTable::closeWindow() {
    if (closed) return;
    // Set before the call below, so a nested closeWindow returns at once.
    closed = true;
    if (game) game->FormCloseQuery();
}
