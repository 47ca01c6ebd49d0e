// Play by keyboard alone: a whole deal through key events, and no sequence of keys that sends an
// action out of turn; the stake group, the question boxes and the dialogs by keyboard.
#include "TwoWindows.h"
#include "tests/support/Play.h"

#include "ui/TCard.h"
#include "ui/dialogs/TConnectDlg.h"
#include "ui/dialogs/TNastDlg.h"
#include "ui/dialogs/TRubDlg.h"

#include <QAction>
#include <QApplication>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Tabs until the widget has the focus; false when a whole round of the chain never reached it.
bool TabTo(WindowCopy& copy, QWidget* widget) {
    for (int tab = 0; tab < 30; ++tab) {
        if (QApplication::focusWidget() == widget) return true;
        Press(copy, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == widget;
}

using KeyboardPlay = DealtWindows;

} // namespace

TEST_F(KeyboardPlay, AWholeDealByKeysAlone) {
    // The server raises 10: F5 opens the stake group with the focus on "5", Right moves, Space chooses.
    Press(server, Qt::Key_F5);
    auto* stakes = server.child<QWidget>("RadioGroup1");
    ASSERT_TRUE(stakes->isVisible());
    ASSERT_TRUE(stakes->isAncestorOf(QApplication::focusWidget()));
    Press(server, Qt::Key_Right);
    EXPECT_EQ(server.recordsReceived + client.recordsReceived, 0) << "an arrow chooses nothing";
    Press(server, Qt::Key_Space);
    ASSERT_TRUE(waitRecords(client, 1));
    EXPECT_EQ(client.gs().LastBet, 10);

    // The client calls with Enter on its focused call button.
    ASSERT_TRUE(TabTo(client, client.child<QPushButton>("Button6")));
    Press(client, Qt::Key_Return);
    ASSERT_TRUE(waitRecords(server, 1));
    EXPECT_EQ(server.gs().ChangeMode, 1);

    // The server chooses its first and third cards by number and draws with F4.
    Press(server, Qt::Key_1);
    Press(server, Qt::Key_3);
    EXPECT_EQ(server.form.card(1)->Tag, 1);
    EXPECT_EQ(server.form.card(3)->Tag, 1);
    Press(server, Qt::Key_F4);
    ASSERT_TRUE(waitRecords(client, 2));

    // The client goes to its cards by Tab and chooses the second and third with Space.
    ASSERT_TRUE(TabTo(client, client.form.card(1)));
    Press(client, Qt::Key_Right);
    Press(client, Qt::Key_Space);
    Press(client, Qt::Key_Right);
    Press(client, Qt::Key_Enter);
    EXPECT_EQ(client.form.card(2)->Tag, 1);
    EXPECT_EQ(client.form.card(3)->Tag, 1);
    Press(client, Qt::Key_F4);
    ASSERT_TRUE(waitRecords(server, 2));
    EXPECT_EQ(client.gs().ClientHand[1].Code, KingsOverQueens[16]);
    EXPECT_EQ(client.gs().ClientHand[2].Code, KingsOverQueens[17]);

    // Second round: both stand, and the showdown settles the same money on both copies.
    Press(server, Qt::Key_F6);
    ASSERT_TRUE(waitRecords(client, 3));
    Press(client, Qt::Key_F6);
    ASSERT_TRUE(SpinUntil([&] { return server.gs().Bank == 0 && client.gs().Bank == 0; }));
    expectMirrored();
    EXPECT_EQ(client.gs().ClientMoney, 515) << "a pair of jacks over a king takes the bank of 30";
    for (int card = 6; card <= 10; ++card)
        EXPECT_EQ(server.form.card(card)->Side(), 1);
}

// ---- No key sequence acts out of turn ----

struct KeyCase {
    const char* name;
    bool serverPresses;
    std::function<void(KeyboardPlay&, TwoWindows&)> reach; // the moment, by the handlers
    std::vector<int> keys;                                 // 0: tab to the raise button first
    int recordsSent;                                       // what the partner receives
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class KeySequences : public KeyboardPlay, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequences, NoneSendsAnActionOutOfTurn) {
    const KeyCase& c = GetParam();
    c.reach(*this, windows);
    windows.settle();
    WindowCopy& presser = windows.side(c.serverPresses);
    WindowCopy& partner = windows.side(!c.serverPresses);
    const int before = partner.recordsReceived;
    // A key may open a dialog (Enter on "Сообщение"): it is closed again, as by Escape.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    closer.start(20);
    for (const int key : c.keys) {
        if (key == 0)
            ASSERT_TRUE(TabTo(presser, presser.child<QPushButton>("Button5")));
        else
            Press(presser, key);
    }
    windows.settle();
    EXPECT_EQ(partner.recordsReceived - before, c.recordsSent);
    expectMirrored();
}

void Nothing(KeyboardPlay&, TwoWindows&) {}
void ToTheDraw(KeyboardPlay&, TwoWindows& w) {
    w.server.game.Button5Click(TagRaise);
    w.server.game.RadioGroup1Click(0);
    ASSERT_TRUE(SpinUntil([&] { return w.client.recordsReceived == 1; }));
    w.client.game.Button5Click(TagCall);
    ASSERT_TRUE(SpinUntil([&] { return w.server.recordsReceived == 1; }));
}
void ToTheShowdown(KeyboardPlay& test, TwoWindows& w) {
    ToTheDraw(test, w);
    w.server.game.Button4Click();
    ASSERT_TRUE(SpinUntil([&] { return w.client.recordsReceived == 2; }));
    w.client.game.Button4Click();
    ASSERT_TRUE(SpinUntil([&] { return w.server.recordsReceived == 2; }));
    w.server.game.Button5Click(TagStand);
    ASSERT_TRUE(SpinUntil([&] { return w.client.recordsReceived == 3; }));
    w.client.game.Button5Click(TagStand);
    ASSERT_TRUE(SpinUntil([&] { return w.server.recordsReceived == 3; }));
}

const KeyCase KeyCases[] = {
    {"RaiseThenSpaceOverAndOver",
     true,
     Nothing,
     {0, Qt::Key_Space, Qt::Key_Space, Qt::Key_Space, Qt::Key_Space},
     1},
    {"RaiseThenTheCoveredButtonsKeys",
     true,
     Nothing,
     {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F6, Qt::Key_Return, Qt::Key_F6, Qt::Key_F7},
     1},
    {"RaiseThenTabAndSpace",
     true,
     Nothing,
     {Qt::Key_F5, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space},
     0},
    {"ClientWhileTheServerOpens",
     false,
     Nothing,
     {Qt::Key_F5, Qt::Key_Right, Qt::Key_Space, Qt::Key_F6, Qt::Key_F7, Qt::Key_F4, Qt::Key_F2,
      Qt::Key_Return, Qt::Key_Space, Qt::Key_1, Qt::Key_2},
     0},
    {"ServerAfterItsRaise",
     true,
     Nothing,
     {Qt::Key_F5, Qt::Key_Space, Qt::Key_F5, Qt::Key_Space, Qt::Key_F6, Qt::Key_F7, Qt::Key_F2},
     1},
    {"BettingKeysInTheDraw",
     true,
     ToTheDraw,
     {Qt::Key_F5, Qt::Key_Space, Qt::Key_F6, Qt::Key_F7, Qt::Key_Return, Qt::Key_F2},
     0},
    {"ClientDrawsBeforeTheServer", false, ToTheDraw, {Qt::Key_1, Qt::Key_F4, Qt::Key_F4}, 0},
    {"ServerDrawsTwice", true, ToTheDraw, {Qt::Key_1, Qt::Key_F4, Qt::Key_2, Qt::Key_F4, Qt::Key_F4}, 1},
    {"ClientAfterTheShowdown",
     false,
     ToTheShowdown,
     {Qt::Key_F2, Qt::Key_F4, Qt::Key_F5, Qt::Key_Space, Qt::Key_F6, Qt::Key_F7, Qt::Key_Return},
     0},
    {"ServerAfterTheShowdown",
     true,
     ToTheShowdown,
     {Qt::Key_F4, Qt::Key_F5, Qt::Key_Space, Qt::Key_F6, Qt::Key_F7},
     0},
};

INSTANTIATE_TEST_SUITE_P(Table, KeySequences, ::testing::ValuesIn(KeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// ---- The stake group by keyboard ----

TEST_F(KeyboardPlay, StakeGroupTakesTheFocusAndCoversItsButtons) {
    Press(server, Qt::Key_F5);
    auto* stakes = server.child<QWidget>("RadioGroup1");
    ASSERT_TRUE(stakes->isVisible());
    EXPECT_TRUE(stakes->isAncestorOf(QApplication::focusWidget()));
    for (const char* covered : {"Button6", "Button7"})
        EXPECT_FALSE(server.child<QWidget>(covered)->isVisible()) << covered;
    // A whole round of the tab chain never lands beneath the group.
    for (int tab = 0; tab < 20; ++tab) {
        Press(server, Qt::Key_Tab);
        for (const char* covered : {"Button6", "Button7"})
            EXPECT_NE(QApplication::focusWidget(), server.child<QWidget>(covered));
    }
    stakes->findChildren<QRadioButton*>().at(0)->setFocus();
    Press(server, Qt::Key_Space);
    ASSERT_TRUE(waitRecords(client, 1));
    EXPECT_FALSE(stakes->isVisible()) << "the turn ended";
}

// ---- Questions and dialogs ----

TEST(QuestionBox, EscapeAndTheCloseBoxKeepItOpen) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    bool stayedOpen = false;
    WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        RunPosted();
        stayedOpen = box->isVisible();
        QTest::keyClick(box->button(QMessageBox::No), Qt::Key_Space);
    });
    EXPECT_FALSE(
        form.question(Question::OfferRestart,
                      QStringLiteral("Ты проиграл все свои деньги. Предложишь сыгрануть еще разок ?")));
    EXPECT_TRUE(stayedOpen);
}

TEST(SettingsDialog, GroupsAreOneTabStopEachAndTheArrowsChoose) {
    TNastDlg dialog;
    dialog.setSelection({0, 2, 0, 0});
    std::array<int, 4> chosen{};
    WhenModalShown([&](QWidget*) {
        auto* first = dialog.findChild<QWidget*>(QStringLiteral("RadioGroup1"));
        // Enter at the checked item of the first group, then of the second.
        for (int tab = 0; tab < 10 && !first->isAncestorOf(QApplication::focusWidget()); ++tab)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Tab);
        auto* focused = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(), QStringLiteral("3 круга"));
        QTest::keyClick(focused, Qt::Key_Down); // "5 кругов"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(qobject_cast<QRadioButton*>(QApplication::focusWidget())->text(),
                  QStringLiteral("  500 $"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);   // "  200 $"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // "С жокерами"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left); // wraps to "Без оных"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // "Да"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        chosen = dialog.selection();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the default button
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(chosen, (std::array<int, 4>{1, 1, 1, 1}));
}

TEST(CardBackDialog, TheArrowsMoveTheMarkAndEnterTakesIt) {
    TRubDlg dialog;
    dialog.setBackIndex(1);
    WhenModalShown([&](QWidget*) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QStringLiteral("Image2"));
        QTest::keyClick(focused, Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Image3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.backChoice(), 2);
}

TEST(ConnectDialog, OkTakesTheFocusOnceItCanBePressed) {
    TConnectDlg dialog;
    QObject::connect(&dialog, &TConnectDlg::okClicked, &dialog, &TConnectDlg::acceptWithOk);
    dialog.reset();
    WhenModalShown([&](QWidget*) {
        dialog.setModeButtonsEnabled(false, false); // a mode was chosen, and the partner is there
        dialog.setOkEnabled(true);
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QWidget*>(QStringLiteral("OKBtn")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

// The ring around a focused card shows for the keyboard only; a click looks as it always did.
TEST_F(KeyboardPlay, TheFocusRingShowsForTheKeyboardOnly) {
    auto* ring = server.form.findChild<QFocusFrame*>();
    ASSERT_NE(ring, nullptr);
    Press(server, Qt::Key_Escape); // makes the window the active one; Escape does nothing here
    QTest::mouseClick(server.form.card(2), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), server.form.card(2));
    EXPECT_FALSE(ring->isVisible());
    Press(server, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), server.form.card(3));
    EXPECT_TRUE(ring->isVisible());
}

// Every table button and menu command has a key of its own, and no two share one.
TEST(Keys, EveryCommandHasAKeyAndNoTwoShareOne) {
    TForm1 form;
    QStringList keys;
    for (QAbstractButton* button : form.findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->shortcut().isEmpty());
        keys << button->shortcut().toString();
    }
    for (QAction* action : form.findChildren<QAction*>()) {
        if (action->isSeparator() || action->menu() || action->objectName() == QLatin1String("Exit1"))
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_FALSE(action->shortcut().isEmpty());
        keys << action->shortcut().toString();
    }
    for (QShortcut* shortcut : form.findChildren<QShortcut*>())
        keys << shortcut->key().toString();
    QStringList unique = keys;
    unique.removeDuplicates();
    EXPECT_EQ(unique.size(), keys.size()) << keys.join(' ').toStdString();
    EXPECT_GE(keys.size(), 6 + 14 + 6);
}
