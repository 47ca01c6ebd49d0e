// A headless table for fuzzing: records what the game shows just enough to look at it, answers every
// question from the fuzzer's bits and lets a modal box run pending events as the window does.
#pragma once

#include "game/play/Game.h"
#include "game/play/Table.h"

#include <QString>
#include <array>
#include <cstdint>

class FuzzTable : public Table {
public:
    Game* game = nullptr;
    GameState* state = nullptr;

    std::uint32_t answerBits = 0; // answers to questions, lowest bit first, cycling
    int answerIndex = 0;
    bool modalLoops = false; // boxes and questions run a nested event loop, as modal boxes do
    bool forceYes = false;   // while a phase is being set up
    bool closed = false;
    int questions = 0;
    std::array<bool, 5> selected{};
    std::array<CardCode, 10> codes{};
    std::array<std::uint8_t, 10> sides{};
    QString message, status;

    void ShowButtons(bool, bool, bool, bool, bool) override {}
    void ShowTurn(std::uint8_t) override {}
    void ShowMoney() override;
    void RowCard(Hand& hand, std::uint8_t side, std::uint8_t row) override;
    void setCardSide(int card, std::uint8_t side) override;
    void SetBgAll(std::uint8_t) override {}
    bool cardSelected(int slot) const override { return selected.at(static_cast<std::size_t>(slot)); }
    void selectCard(int slot, bool on) override { selected.at(static_cast<std::size_t>(slot)) = on; }
    void repaintTable() override {}
    void setText(TableText which, const QString& text) override;
    void setStatus(const QString& text) override { status = text; }
    void setTitle(const QString&) override {}
    void setDealEnabled(bool) override {}
    void setStandButton(const QString&, int) override {}
    void showStakeGroup(bool) override {}
    void information(const QString& text) override;
    bool question(const QString& text) override;
    void socketError(const QString& message, const QString& report) override;
    bool runConnectDialog() override { return false; }
    void connectStatus(const QString&) override {}
    void setConnectOkEnabled(bool) override {}
    void setModeButtonsEnabled(bool, bool) override {}
    void hideServerAddress() override {}
    void acceptConnectDialog() override {}
    bool runSettingsDialog(std::array<int, 4>&) override { return false; }
    void ReadSettings() override {}
    void closeWindow() override;
    void endProgram() override { closed = true; }
    void processEvents() override;
    void sleep(int) override {}
};
