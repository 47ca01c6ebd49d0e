#include "FuzzTable.h"

#include "Poker/Poker.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>

void FuzzTable::ShowMoney() {
    // The window prints all three amounts.
    const QString shown = QString::number(state->Bank) + QString::number(state->ServerMoney) +
                          QString::number(state->ClientMoney);
    if (shown.isEmpty()) std::abort();
}

void FuzzTable::RowCard(Hand& hand, std::uint8_t side, std::uint8_t row) {
    // As the window: the face is looked up by name for every code and the slot completed from it.
    const std::size_t first = row == 1 ? 0 : 5;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        CardSlot& slot = hand[i];
        const char* name = GetNameSt(slot.Code);
        if (name == nullptr || std::strlen(name) > 3) std::abort();
        codes[first + i] = slot.Code;
        sides[first + i] = side;
        if (row == 1) selected[i] = false;
        slot.Suit = SuitOf(slot.Code);
        slot.Rank = RankOf(slot.Code);
        slot.Mark = 0;
    }
}

void FuzzTable::setCardSide(int card, std::uint8_t side) {
    if (card < 1 || card > 10) std::abort(); // the game only names Card1..Card10
    sides[static_cast<std::size_t>(card - 1)] = side;
}

void FuzzTable::setText(TableText which, const QString& text) {
    if (which == TableText::Message) message = text;
}

void FuzzTable::information(const QString&) {
    if (modalLoops) processEvents();
}

bool FuzzTable::question(const QString&) {
    ++questions;
    if (modalLoops) processEvents();
    if (forceYes) return true;
    const bool yes = (answerBits >> (answerIndex % 32)) & 1u;
    ++answerIndex;
    return yes;
}

void FuzzTable::socketError(const QString&, const QString&) {
    if (modalLoops) processEvents();
}

void FuzzTable::closeWindow() {
    if (closed) return;
    closed = true;
    if (game) game->FormCloseQuery();
}

void FuzzTable::processEvents() {
    QCoreApplication::processEvents();
}
