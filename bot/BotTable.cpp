/*
 * Records what the game shows at the computer's seat and answers its dialogs without widgets.
 * Changes to buttons, money and cards are stored first and then announced through notify, so a
 * listener reads the new state. The connect dialog is a nested event loop: runConnectDialog
 * chooses the mode, then waits until finishConnecting stops the loop with the result. closeWindow
 * and endProgram share one flag, so the closed callback runs at most once.
 */
#include "bot/BotTable.h"

#include "game/play/Game.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

HandCodes BotTable::ownRow() const {
    HandCodes shown{};
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (ownSides_[i] == CardSide::Face) shown[i] = own_[i];
    return shown;
}

HandCodes BotTable::partnerRowShown() const {
    HandCodes shown{};
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (partnerSides_[i] == CardSide::Face) shown[i] = partnerFaces_[i];
    return shown;
}

void BotTable::notify() {
    if (changed) changed();
}

void BotTable::ShowButtons(const Buttons& shown) {
    buttons_ = shown;
    notify();
}

void BotTable::ShowMoney(std::int32_t bank, std::int32_t own, std::int32_t partner) {
    bank_ = bank;
    ownMoney_ = own;
    partnerMoney_ = partner;
    notify();
}

void BotTable::RowCard(const Hand& hand, CardSide side, Row row) {
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (row == Row::Bottom) {
            own_[i] = hand[i].Code;
            ownSides_[i] = side;
        } else {
            // The code is kept even for a card lying face down. Code 17 reads as 0 in
            // partnerRowShown until setCardSide turns its slot to Face, then as 17.
            partnerFaces_[i] = hand[i].Code;
            partnerSides_[i] = side;
        }
    }
    notify();
}

void BotTable::setCardSide(Row row, int slot, CardSide side) {
    if (slot < 0 || slot > 4) return;
    const auto at = static_cast<std::size_t>(slot);
    if (row == Row::Bottom) {
        ownSides_[at] = side;
    } else {
        partnerSides_[at] = side;
    }
    notify();
}

// Does not call notify, so a new text alone wakes no listener.
void BotTable::setText(TableText which, const QString& text) {
    switch (which) {
    case TableText::PartnerCombination:
        partnerCombination_ = text;
        break;
    case TableText::OwnCombination:
        ownCombination_ = text;
        break;
    case TableText::Message:
        message_ = text;
        break;
    }
}

void BotTable::setDealEnabled(bool enabled) {
    dealEnabled_ = enabled;
    notify();
}

void BotTable::setStandButton(const QString&, int tag) {
    standTag_ = tag;
    notify();
}

void BotTable::showStakeGroup(bool shown) {
    stakeShown_ = shown;
    notify();
}

void BotTable::information(const QString& text) {
    if (told) told(text);
}

bool BotTable::question(Question kind, const QString& text) {
    if (told) told(text);
    const auto& answer = kind == Question::AcceptRestart ? answers.acceptRestart : answers.offerRestart;
    // With no callback set, the answer is yes.
    return answer ? answer() : true;
}

void BotTable::socketError(const QString& message, const QString& report) {
    if (told)
        told(message.isEmpty()  ? report
             : report.isEmpty() ? message
                                : message + QStringLiteral(": ") + report);
    // Also covers a mode chosen before the dialog opened: connectFailed_ then makes
    // runConnectDialog return false at once.
    if (connecting_ || (modeChosen_ && !connectAccepted_)) {
        connectFailed_ = true;
        finishConnecting(false);
        return;
    }
    // The link to the partner is gone: there is nobody left to play or to tell.
    partnerLost_ = true;
    // partnerLost_ is set first because the closed callback, run from here, may read it.
    endProgram();
}

void BotTable::chooseMode() {
    if (modeChosen_ || !game_) return;
    modeChosen_ = true;
    if (answers.serve)
        game_->ConnectServerClick();
    else
        game_->ConnectClientClick(answers.host);
}

bool BotTable::runConnectDialog() {
    if (!game_ || connectFailed_) return false;
    connecting_ = true;
    connectAccepted_ = false;
    chooseMode();
    // An OK offered before the dialog opened was only remembered, so it is replayed now.
    if (okOffered_) setConnectOkEnabled(true);
    // chooseMode may already have ended the attempt. No loop existed then for finishConnecting to
    // quit, so entering one now could wait forever.
    if (connecting_ && !connectFailed_ && !closed_) {
        QEventLoop loop;
        connectLoop_ = &loop;
        ++nesting_;
        loop.exec();
        --nesting_;
        connectLoop_ = nullptr;
    }
    connecting_ = false;
    return connectAccepted_ && !closed_;
}

void BotTable::finishConnecting(bool accepted) {
    connectAccepted_ = accepted;
    connecting_ = false;
    if (connectLoop_) connectLoop_->quit();
}

void BotTable::setConnectOkEnabled(bool enabled) {
    // OK is pressed as soon as it may be: by the server once its partner is in, by the client once
    // the settings have come.
    okOffered_ = enabled;
    if (!enabled || !connecting_) return;
    // The press is queued, so it runs from the event loop and not inside the game's call. By then
    // the dialog may be over, hence the second test; timers_ as context drops the call if the
    // table is destroyed.
    QTimer::singleShot(0, &timers_, [this] {
        if (connecting_ && game_) game_->ConnectOkClick();
    });
}

void BotTable::acceptConnectDialog() {
    finishConnecting(true);
}

bool BotTable::runSettingsDialog(SettingsSelection& selection) {
    selection = answers.settings;
    return true;
}

void BotTable::closeWindow() {
    if (closed_) return;
    // Set before the game is asked, so a nested closeWindow or endProgram returns at once.
    closed_ = true;
    if (game_) game_->FormCloseQuery();
    if (connecting_) finishConnecting(false);
    if (closed) closed();
}

// Closes like closeWindow, but without calling the game's FormCloseQuery.
void BotTable::endProgram() {
    if (closed_) return;
    closed_ = true;
    if (connecting_) finishConnecting(false);
    if (closed) closed();
}

void BotTable::processEvents() {
    ++nesting_;
    QCoreApplication::processEvents();
    --nesting_;
}

void BotTable::sleep(int milliseconds) {
    // Blocks the whole thread, so no events are handled meanwhile.
    if (pauses_ && milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}
