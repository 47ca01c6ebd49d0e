// A table that records what the game shows (the codes of the cards, not their slots) and answers its
// questions by script; the tests and the fuzzers play through it. It also checks what the game hands
// it: a card the window could not show, or a hand the game did not complete, is a fault.
#pragma once

#include "game/play/Game.h"
#include "game/play/Table.h"

#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <vector>

class FakeTable : public Table, public MatchSetup {
public:
    Game* game = nullptr;

    Buttons buttons{true, false, false, false, false};
    std::uint8_t turn = 0;
    QString partnerCombination, ownCombination, message, status, title = QStringLiteral("Покер");
    QStringList messages; // every text the message line showed, in order
    bool dealEnabled = true;
    QString standCaption = QStringLiteral("Стоять");
    int standTag = TagStand;
    bool stakeShown = false;
    std::array<std::uint8_t, 10> sides{};
    std::array<CardCode, 10> codes{};
    std::array<bool, 5> selected{}; // the bottom row's cards shown as chosen for exchange
    int backsShown = 0;             // times the chosen back was put on the cards
    QString bankText = QStringLiteral("0000"), moneyTop, moneyBottom;

    QStringList informations, questions, errors;
    QList<Question> questionKinds;                  // the kind of each question, in order
    std::deque<bool> answers;                       // answers to questions, Yes when empty
    std::function<bool(const QString&)> answer;     // when set, answers instead of the queue
    std::function<void(const QString&)> onQuestion; // runs while the question is "open"
    std::function<void(const QString&)> onInformation;
    bool modalLoops = false; // boxes and questions let pending events run, as the window's modal ones do

    QStringList faults;                       // what the game handed in wrongly
    std::function<void(const char*)> onFault; // runs at each fault (a fuzzer stops there)

    QString connectText = QStringLiteral("Выберите режим игры");
    bool okEnabled = false, serverButton = true, clientButton = true, addressHidden = false, accepted = false;
    std::function<bool()> connectScript;
    std::vector<ConnectOutcome> outcomes; // every step of the connection, in order
    SettingsSelection settingsAnswer = DefaultSettingsSelection;
    std::array<int, 4> settingsShown{};
    bool settingsOk = true;
    std::function<void()> onSettingsDialog; // runs while the settings dialog is "open"
    bool settingsRead = false;

    bool closed = false, ended = false;
    int sleptMs = 0, tableRepaints = 0;

    void ShowButtons(const Buttons& shown) override { buttons = shown; }
    void ShowTurn(Turn shown) override { turn = static_cast<std::uint8_t>(shown); }
    void ShowMoney(std::int32_t bank, std::int32_t own, std::int32_t partner) override;
    void RowCard(const Hand& hand, CardSide side, Row row) override;
    void setCardSide(Row row, int slot, CardSide side) override;
    void showChosenBack() override { ++backsShown; }
    void selectCard(int slot, bool on) override { selected.at(slot) = on; }
    void repaintTable() override { ++tableRepaints; }
    void setText(TableText which, const QString& text) override;
    void setStatus(const QString& text) override { status = text; }
    void setTitle(const QString& text) override { title = text; }
    void setDealEnabled(bool enabled) override { dealEnabled = enabled; }
    void setStandButton(const QString& caption, int tag) override {
        standCaption = caption;
        standTag = tag;
    }
    void showStakeGroup(bool shown) override { stakeShown = shown; }
    void information(const QString& text) override;
    bool question(Question kind, const QString& text) override;
    void socketError(const QString& text, const QString& report) override;
    bool runConnectDialog() override { return connectScript ? connectScript() : false; }
    void connectStatus(const QString& text) override { connectText = text; }
    void setConnectOkEnabled(bool enabled) override { okEnabled = enabled; }
    void setModeButtonsEnabled(bool server, bool client) override {
        serverButton = server;
        clientButton = client;
    }
    void hideServerAddress() override { addressHidden = true; }
    void acceptConnectDialog() override { accepted = true; }
    void connectOutcome(const ConnectOutcome& outcome) override { outcomes.push_back(outcome); }
    bool runSettingsDialog(SettingsSelection& selection) override;
    void ReadSettings() override { settingsRead = true; }
    void closeWindow() override;
    void endProgram() override { ended = true; }
    void processEvents() override;
    void sleep(int milliseconds) override { sleptMs += milliseconds; }

    // Bottom-row codes and top-row codes as shown.
    HandCodes bottomCodes() const;
    HandCodes topCodes() const;

private:
    void fault(const char* what);
    void runModalLoop();
};
