// Two copies with real table windows (offscreen) in one process, over loopback: what a player at
// each does by keyboard, and what assistive technology reads, reaches the other copy as in play.
#pragma once

#include "tests/support/GameCopy.h"
#include "ui/TForm1.h"

#include <QStringList>
#include <array>
#include <functional>
#include <gtest/gtest.h>

// The real window with its set-up dialogs and questions answered by script.
class ScriptedForm : public TForm1 {
public:
    std::function<bool()> connectScript;
    bool okEnabled = false, accepted = false;
    QStringList questions;

    bool runConnectDialog() override { return connectScript && connectScript(); }
    void setConnectOkEnabled(bool enabled) override { okEnabled = enabled; }
    void acceptConnectDialog() override { accepted = true; }
    bool runSettingsDialog(SettingsSelection& selection) override {
        selection = {0, 2, 0, 1}; // raise limit 2, 500 each, jokers, no sorting
        return true;
    }
    void ReadSettings() override {}
    bool question(Question kind, const QString& text) override {
        (void)kind;
        questions << text;
        return true;
    }
    void information(const QString&) override {}
    void socketError(const QString&, const QString&) override {}
};

void Attach(ScriptedForm& form, Game& game);

struct WindowCopy : CopyOf<ScriptedForm> {
    ScriptedForm& form = table;
    // Game records from the partner: actions and draws; and the client's own hands as dealt.
    int recordsReceived = 0, dealsReceived = 0;
    WindowCopy();
    template <typename T = QWidget> T* child(const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
};

class TwoWindows {
public:
    WindowCopy server, client;
    bool setUp();
    bool deal(const std::vector<std::uint8_t>& cards); // dealt by F2 on the server's window
    // Waits until nothing more is in flight between the two copies.
    void settle();
    WindowCopy& side(bool serverSide) { return serverSide ? server : client; }
};

// Makes the window the active one, as a player's click on it would, then sends the key to the
// widget that has the keyboard focus (or to the window when none has), and waits until a button
// that the key pressed has come up again.
void Press(WindowCopy& copy, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Runs the step once a modal box or dialog is shown and has the keyboard focus.
void WhenModalShown(const std::function<void(QWidget* modal)>& step);

// Two windows connected, with the deal of kings over queens shown on both; remarks are always the
// first of their type.
class DealtWindows : public ::testing::Test {
protected:
    TwoWindows windows;
    WindowCopy& server = windows.server;
    WindowCopy& client = windows.client;

    void SetUp() override;
    // Both copies hold the same money, and no money was made or lost.
    void expectMirrored();
    // Waits until the copy has received that many actions and draws, and all they set off is done.
    bool waitRecords(WindowCopy& copy, int count);
};
