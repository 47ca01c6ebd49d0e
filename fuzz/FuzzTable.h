// A headless table for fuzzing: records what the game shows just enough to look at it and to know
// which buttons a player could press, answers every question from the fuzzer's bits and lets a
// modal box run pending events as the window does.
#pragma once

#include "game/play/Game.h"
#include "game/play/Table.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class FuzzTable : public Table, public MatchSetup {
public:
    Game* game = nullptr;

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

    // What a player sees to press; the deal button starts shown and enabled, as laid out.
    Buttons shown{true, false, false, false, false};
    bool dealEnabled = true;
    bool stakeShown = false;
    int standTag = TagStand;

    // The connect dialog (none: closed without OK) and the settings the server's player picks
    // (none: closed without OK).
    std::function<bool()> connectDialog;
    bool settingsChosen = false;
    SettingsSelection settings{};

    void ShowButtons(const Buttons& buttons) override { shown = buttons; }
    void setDealEnabled(bool enabled) override { dealEnabled = enabled; }
    void showStakeGroup(bool on) override { stakeShown = on; }
    void setStandButton(const QString&, int tag) override { standTag = tag; }

    void ShowMoney(std::int32_t bank, std::int32_t own, std::int32_t partner) override;
    void RowCard(const Hand& hand, CardSide side, Row row) override;
    void setCardSide(Row row, int slot, CardSide side) override;
    bool cardSelected(int slot) const override { return selected.at(static_cast<std::size_t>(slot)); }
    void selectCard(int slot, bool on) override { selected.at(static_cast<std::size_t>(slot)) = on; }
    void setText(TableText which, const QString& text) override;
    void setStatus(const QString& text) override { status = text; }
    void information(const QString& text) override;
    bool question(const QString& text) override;
    void socketError(const QString& message, const QString& report) override;
    void closeWindow() override;

    bool runConnectDialog() override { return connectDialog && connectDialog(); }
    bool runSettingsDialog(SettingsSelection& selection) override {
        if (settingsChosen) selection = settings;
        return settingsChosen;
    }
    void endProgram() override { closed = true; }
};
