// What the game asks of the window: a few display verbs, the questions and boxes, the two set-up
// dialogs and the event loop. The window implements it; tests implement it with a script.
#pragma once

#include "game/play/GameState.h"

#include <QString>
#include <array>
#include <cstdint>

enum class TableText {
    PartnerCombination, // Label1, above the partner's row
    OwnCombination,     // Label2
    Message,            // Label10: announcements, remarks, chat
};

class Table {
public:
    virtual ~Table() = default;

    // The table.
    virtual void ShowButtons(bool deal, bool change, bool raise, bool stand, bool pass) = 0;
    virtual void ShowTurn(std::uint8_t code) = 0; // 0 none, 1 own, 2 partner, 3 both
    virtual void ShowMoney() = 0;                 // bank and both moneys from the GameState
    // Shows the hand on a row (1 bottom, else top) and completes Suit, Rank and Mark of its slots.
    virtual void RowCard(Hand& hand, std::uint8_t side, std::uint8_t row) = 0;
    virtual void setCardSide(int card, std::uint8_t side) = 0; // card 1..10; repaints at once
    virtual void SetBgAll(std::uint8_t backIndex) = 0;
    virtual bool cardSelected(int slot) const = 0;        // the Tag of Card1..Card5
    virtual void selectCard(int slot, bool selected) = 0; // Tag and raised or normal top
    virtual void repaintTable() = 0;
    virtual void setText(TableText which, const QString& text) = 0; // always plain text
    virtual void setStatus(const QString& text) = 0;
    virtual void setTitle(const QString& text) = 0;
    virtual void setDealEnabled(bool enabled) = 0;
    virtual void setStandButton(const QString& caption, int tag) = 0; // the two faces of Button6
    // true: show the stake group and disable the raise button; false: hide it, clear its
    // selection without running its handler, enable the raise button.
    virtual void showStakeGroup(bool shown) = 0;

    // Boxes and questions; modal in the window, so pending events run while they are open.
    virtual void information(const QString& text) = 0;
    virtual bool question(const QString& text) = 0; // true for Yes
    virtual void socketError(const QString& message, const QString& report) = 0;

    // The connect dialog: runs modally until OK (true) or any other close (false).
    virtual bool runConnectDialog() = 0;
    virtual void connectStatus(const QString& text) = 0;
    virtual void setConnectOkEnabled(bool enabled) = 0;
    virtual void setModeButtonsEnabled(bool server, bool client) = 0;
    virtual void hideServerAddress() = 0;
    virtual void acceptConnectDialog() = 0; // closes it with OK

    // The match settings dialog. selection holds the chosen item of each group, -1 for none:
    // [0] "Кол-во ставок", [1] "Выдавать по", [2] "Игра", [3] "Сортировка". It comes in
    // preselected and goes back as the player left it; false when closed without OK.
    virtual bool runSettingsDialog(std::array<int, 4>& selection) = 0;

    // Reads table colour, card back and table picture from the settings file into the state.
    virtual void ReadSettings() = 0;

    virtual void closeWindow() = 0; // every close passes through Game::FormCloseQuery
    virtual void endProgram() = 0;  // leave without the main window's close path
    virtual void processEvents() = 0;
    virtual void sleep(int milliseconds) = 0;
};
