/*
 * Stands in for the game window in tests: the game writes texts, cards and money into plain
 * fields, and a test reads them back. Messages, notices and questions are also kept in lists, so a
 * test can wait for a list to grow. Replies come from values the test prepares before the game
 * asks, and closing goes back into the game through FormCloseQuery.
 */
#include "FakeTable.h"

#include <QCoreApplication>

void FakeTable::ShowMoney() {
    bankText = QString::number(state->Bank) + "$";
    const std::int32_t partner = state->IsServer ? state->ClientMoney : state->ServerMoney;
    const std::int32_t own = state->IsServer ? state->ServerMoney : state->ClientMoney;
    moneyTop = QString::number(partner) + "$";
    moneyBottom = QString::number(own) + "$";
}

// Row 1 fills places 0 to 4 and drops their selection; another row value fills 5 to 9 and leaves
// the selection alone.
void FakeTable::RowCard(Hand& hand, std::uint8_t side, std::uint8_t row) {
    const int first = row == 1 ? 0 : 5;
    for (int i = 0; i < 5; ++i) {
        CardSlot& slot = hand[static_cast<std::size_t>(i)];
        codes[static_cast<std::size_t>(first + i)] = slot.Code;
        sides[static_cast<std::size_t>(first + i)] = side;
        if (row == 1) selected[static_cast<std::size_t>(i)] = false;
        slot.Suit = SuitOf(slot.Code);
        slot.Rank = RankOf(slot.Code);
        slot.Mark = 0;
    }
}

void FakeTable::setText(TableText which, const QString& text) {
    switch (which) {
    case TableText::PartnerCombination:
        partnerCombination = text;
        break;
    case TableText::OwnCombination:
        ownCombination = text;
        break;
    case TableText::Message:
        message = text;
        messages << text;
        break;
    }
}

void FakeTable::information(const QString& text) {
    informations << text;
    if (onInformation) onInformation(text);
}

bool FakeTable::question(const QString& text) {
    questions << text;
    // The callback runs before an answer is taken, so a test can look at the table while the
    // question is open. With no answers queued the reply is yes.
    if (onQuestion) onQuestion(text);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool FakeTable::runSettingsDialog(std::array<int, 4>& selection) {
    settingsShown = selection;
    if (settingsOk) selection = settingsAnswer;
    return settingsOk;
}

void FakeTable::closeWindow() {
    if (closed) return;
    // Set before the game is told, so a closeWindow call made from inside FormCloseQuery returns
    // at once.
    closed = true;
    if (game) game->FormCloseQuery();
}

void FakeTable::processEvents() {
    QCoreApplication::processEvents();
}

std::array<CardCode, 5> FakeTable::bottomCodes() const {
    return {codes[0], codes[1], codes[2], codes[3], codes[4]};
}
std::array<CardCode, 5> FakeTable::topCodes() const {
    return {codes[5], codes[6], codes[7], codes[8], codes[9]};
}
