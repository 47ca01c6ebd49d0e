/*
 * Stands in for the game window: what the game shows is kept in fields, and boxes that would wait
 * for a player return scripted results. The cards of both rows share ten slots in codes and sides.
 * A message box or question records its text, runs its callback if one is set, then lets pending
 * events run if modalLoops is on, so a script can act while the box counts as open.
 */
#include "tests/support/FakeTable.h"

#include "Poker/Poker.h"

#include <QCoreApplication>
#include <cstring>

void FakeTable::ShowMoney(std::int32_t bank, std::int32_t own, std::int32_t partner) {
    bankText = QString::number(bank) + "$";
    moneyTop = QString::number(partner) + "$";
    moneyBottom = QString::number(own) + "$";
}

void FakeTable::RowCard(const Hand& hand, CardSide side, Row row) {
    // The bottom row fills indexes 0 to 4 and the top row 5 to 9, so slot 2 of the top row is
    // index 7.
    const std::size_t first = row == Row::Bottom ? 0 : 5;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // As the window: each face is looked up by name, and the game hands in complete hands.
        const CardSlot& slot = hand[i];
        const char* name = GetNameSt(slot.Code);
        if (name == nullptr || std::strlen(name) > 3) fault("a card without a picture name");
        const CardSlot complete = SlotOf(slot.Code);
        if (slot.Suit != complete.Suit || slot.Rank != complete.Rank || slot.Mark != 0)
            fault("a hand shown before the game completed it");
        codes[first + i] = slot.Code;
        sides[first + i] = static_cast<std::uint8_t>(side);
        // Drawing the bottom row again drops its exchange marks; drawing the top row leaves them.
        if (row == Row::Bottom) selected[i] = false;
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

void FakeTable::setCardSide(Row row, int slot, CardSide side) {
    // Checked before indexing: bottom slot 5 would otherwise land on index 5, the top row's first
    // card.
    if (slot < 0 || slot > 4) {
        fault("a card outside the row's five slots");
        return;
    }
    sides[static_cast<std::size_t>((row == Row::Bottom ? 0 : 5) + slot)] = static_cast<std::uint8_t>(side);
}

void FakeTable::information(const QString& text) {
    informations << text;
    if (onInformation) onInformation(text);
    runModalLoop();
}

bool FakeTable::question(Question kind, const QString& text) {
    questions << text;
    questionKinds << kind;
    if (onQuestion) onQuestion(text);
    runModalLoop();
    // The answer function wins over the queue and leaves it untouched. Both are looked at after
    // onQuestion has run, so that callback can still set the reply.
    if (answer) return answer(text);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool FakeTable::runSettingsDialog(SettingsSelection& selection) {
    // Keeps what was offered before a confirmed answer overwrites it; a cancelled dialog leaves
    // the selection unchanged.
    settingsShown = selection;
    if (onSettingsDialog) onSettingsDialog();
    if (settingsOk) selection = settingsAnswer;
    return settingsOk;
}

void FakeTable::socketError(const QString& text, const QString& report) {
    errors << text + "|" + report;
    runModalLoop();
}

void FakeTable::fault(const char* what) {
    faults << QString::fromUtf8(what);
    if (onFault) onFault(what);
}

void FakeTable::runModalLoop() {
    if (modalLoops) processEvents();
}

void FakeTable::closeWindow() {
    if (closed) return;
    // Set before the game is told, so a closeWindow call from inside FormCloseQuery returns at
    // once.
    closed = true;
    if (game) game->FormCloseQuery();
}

void FakeTable::processEvents() {
    QCoreApplication::processEvents();
}

HandCodes FakeTable::bottomCodes() const {
    return {codes[0], codes[1], codes[2], codes[3], codes[4]};
}
HandCodes FakeTable::topCodes() const {
    return {codes[5], codes[6], codes[7], codes[8], codes[9]};
}
