// The connect dialog reports clicks and shows what it is told; OK does not close it by itself, and
// every other way of closing reports a cancel exactly once.
#include "ui/dialogs/TConnectDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives each test its own dialog and checks it from two sides: as a player, with QTest clicks and
// keys, and as the game, through the dialog's public calls. Widgets are looked up by object name,
// so renaming one in the dialog breaks these tests. What the dialog reports is caught by signal
// spies; what it shows is read from the widgets and from result(). The last tests check where the
// controls lie and the order in which Tab reaches them.
class ConnectDlgTest : public ::testing::Test {
public:
    // The lookup matches type as well as name, so a widget of another class under the same name is
    // reported too. EXPECT is used because googletest's ASSERT macros return without a value and
    // cannot stand in a function that returns a pointer.
    template <typename T> T* child(const char* name) {
        auto* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString status() { return child<QLabel>("Label2")->text(); }

    TConnectDlg dialog;
};

TEST_F(ConnectDlgTest, OpeningState) {
    EXPECT_TRUE(child<QPushButton>("Button1")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("Button2")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("OKBtn")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("CancelBtn")->isEnabled());
    EXPECT_FALSE(child<QLabel>("Label1")->isHidden());
    EXPECT_FALSE(child<QLineEdit>("Edit1")->isHidden());
}

TEST_F(ConnectDlgTest, ModeButtonsReportClicksWithTheTrimmedAddress) {
    // Spies record only what is emitted after they are built, so both must exist before the first
    // click.
    QSignalSpy server(&dialog, &TConnectDlg::serverClicked);
    QSignalSpy client(&dialog, &TConnectDlg::clientClicked);
    child<QLineEdit>("Edit1")->setText(QStringLiteral("  example.org \t"));

    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(server.count(), 1);
    EXPECT_EQ(client.count(), 0);
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    ASSERT_EQ(client.count(), 1);
    // The first index picks the emission, the second its argument. Two leading spaces and the
    // trailing space and tab are gone.
    EXPECT_EQ(client.at(0).at(0).toString(), QStringLiteral("example.org"));
    // The dialog itself changes nothing: the game decides.
    EXPECT_TRUE(child<QPushButton>("Button1")->isEnabled());
    EXPECT_EQ(status(), QStringLiteral("Выберите режим игры"));
}

TEST_F(ConnectDlgTest, ShowsWhatItIsTold) {
    // The two flags differ on purpose: the first governs Button1, the second Button2, and swapping
    // them would fail here.
    dialog.setModeButtonsEnabled(false, true);
    EXPECT_FALSE(child<QPushButton>("Button1")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("Button2")->isEnabled());
    dialog.hideAddress();
    EXPECT_TRUE(child<QLabel>("Label1")->isHidden());
    EXPECT_TRUE(child<QLineEdit>("Edit1")->isHidden());
    dialog.setStatus(QStringLiteral("Соединились. Ждем инициализации..."));
    EXPECT_EQ(status(), QStringLiteral("Соединились. Ждем инициализации..."));
    auto* label = child<QLabel>("Label2");
    // This status is longer than the opening one, so the label has to grow when its text changes.
    EXPECT_GE(label->width(), label->sizeHint().width()); // not cut off
    dialog.setOkEnabled(true);
    EXPECT_TRUE(child<QPushButton>("OKBtn")->isEnabled());

    // Typed before reset() to show the exception: the buttons, address row, status and OK return
    // to the opening state, but the player's address is kept.
    child<QLineEdit>("Edit1")->setText(QStringLiteral("10.0.0.7"));
    dialog.reset();
    EXPECT_TRUE(child<QPushButton>("Button1")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("Button2")->isEnabled());
    EXPECT_FALSE(child<QLabel>("Label1")->isHidden());
    EXPECT_FALSE(child<QLineEdit>("Edit1")->isHidden());
    EXPECT_EQ(status(), QStringLiteral("Выберите режим игры"));
    EXPECT_FALSE(child<QPushButton>("OKBtn")->isEnabled());
    EXPECT_EQ(dialog.address(), QStringLiteral("10.0.0.7"));
}

TEST_F(ConnectDlgTest, OkReportsAndStaysOpenUntilAccepted) {
    QSignalSpy ok(&dialog, &TConnectDlg::okClicked);
    QSignalSpy cancelled(&dialog, &TConnectDlg::cancelled);
    dialog.show();
    // OK is disabled in the opening state, so without this the click below would report nothing.
    dialog.setOkEnabled(true);

    QTest::mouseClick(child<QPushButton>("OKBtn"), Qt::LeftButton);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_TRUE(dialog.isVisible());
    // Enter in the address field presses the default button.
    QTest::keyClick(child<QLineEdit>("Edit1"), Qt::Key_Return);
    // The spy accumulates: one report from the mouse click and one from Enter.
    EXPECT_EQ(ok.count(), 2);
    EXPECT_TRUE(dialog.isVisible());

    dialog.acceptWithOk();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Closing through acceptWithOk() must not count as a cancel, although it hides the dialog as
    // the other ways do.
    EXPECT_EQ(cancelled.count(), 0);
}

TEST_F(ConnectDlgTest, DisabledOkDoesNothing) {
    QSignalSpy ok(&dialog, &TConnectDlg::okClicked);
    dialog.show();
    QTest::mouseClick(child<QPushButton>("OKBtn"), Qt::LeftButton);
    // Enter goes to the default button, and a disabled one swallows it: neither a report nor a
    // close follows.
    QTest::keyClick(child<QLineEdit>("Edit1"), Qt::Key_Return);
    EXPECT_EQ(ok.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ConnectDlgTest, EveryOtherCloseReportsOneCancel) {
    // The lambdas capture nothing and reach the dialog through a ConnectDlgTest reference. That
    // compiles because the fixture's members are public; a TEST_F body is a derived class and
    // could not use protected ones through a base reference.
    const std::pair<const char*, std::function<void(ConnectDlgTest&)>> ways[] = {
        {"Cancel button",
         [](ConnectDlgTest& t) { QTest::mouseClick(t.child<QPushButton>("CancelBtn"), Qt::LeftButton); }},
        {"Escape", [](ConnectDlgTest& t) { QTest::keyClick(&t.dialog, Qt::Key_Escape); }},
        {"close box", [](ConnectDlgTest& t) { t.dialog.close(); }},
    };
    // The same dialog is reopened for each way, so a cancel must also leave it fit to be shown and
    // cancelled again.
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // Built anew on each pass, so the expected count is 1 every time and not 1, 2, 3.
        QSignalSpy cancelled(&dialog, &TConnectDlg::cancelled);
        QSignalSpy ok(&dialog, &TConnectDlg::okClicked);
        dialog.show();
        close(*this);
        EXPECT_EQ(cancelled.count(), 1);
        EXPECT_EQ(ok.count(), 0);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

TEST_F(ConnectDlgTest, ModalRunEndsWithTheGamesAccept) {
    // As the game drives it: OK is answered by acceptWithOk() from the slot.
    QObject::connect(&dialog, &TConnectDlg::okClicked, &dialog, &TConnectDlg::acceptWithOk);
    dialog.setOkEnabled(true);
    // exec() blocks until the dialog closes, so the click is queued first and runs once the
    // dialog's own event loop turns.
    QTimer::singleShot(0, &dialog,
                       [this] { QTest::mouseClick(child<QPushButton>("OKBtn"), Qt::LeftButton); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);

    // Created after the accepted run, so it counts the second run alone.
    QSignalSpy cancelled(&dialog, &TConnectDlg::cancelled);
    QTimer::singleShot(0, &dialog, [this] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(cancelled.count(), 1);
}

} // namespace

namespace {

TEST_F(ConnectDlgTest, ComputerButtonSitsInTheUpperFramesRightHalfAndReportsTheLevel) {
    auto* computer = child<QPushButton>("Button3");
    auto* level = child<QComboBox>("ComboBox1");
    EXPECT_EQ(computer->text(), QStringLiteral("Играть с компьютером"));
    // The upper frame is 8..305 wide and 9..50 high; its left half holds «Быть сервером».
    const QRect upperRight(157, 10, 148, 40);
    // The rectangle spans x 157 to 304 and y 10 to 49: it starts at the frame's middle, 8 + 149,
    // and ends just above the dividing line at y 50.
    EXPECT_TRUE(upperRight.contains(computer->geometry())) << computer->geometry().x();
    EXPECT_FALSE(computer->geometry().intersects(child<QPushButton>("Button1")->geometry()));
    // The level lies between OK and Cancel, clear of both.
    EXPECT_FALSE(level->geometry().intersects(child<QPushButton>("OKBtn")->geometry()));
    EXPECT_FALSE(level->geometry().intersects(child<QPushButton>("CancelBtn")->geometry()));
    EXPECT_EQ(level->count(), 3);
    EXPECT_EQ(level->itemText(0), QStringLiteral("Новичок"));
    EXPECT_EQ(level->itemText(1), QStringLiteral("Игрок"));
    EXPECT_EQ(level->itemText(2), QStringLiteral("Мастер"));

    QSignalSpy clicked(&dialog, &TConnectDlg::computerClicked);
    // Index 2 is the third item, «Мастер»; the click must carry that index as the signal's
    // argument.
    dialog.setComputerLevel(2);
    QTest::mouseClick(computer, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.front().front().toInt(), 2);

    // It makes this side the server, so it goes with «Быть сервером».
    dialog.setModeButtonsEnabled(false, true);
    EXPECT_FALSE(computer->isEnabled());
    EXPECT_FALSE(level->isEnabled());
    dialog.reset();
    EXPECT_TRUE(computer->isEnabled());
}

TEST_F(ConnectDlgTest, DialogsOwnControlsKeepTheirFocusOrder) {
    QStringList order;
    QWidget* widget = child<QPushButton>("Button1");
    // Seven steps end at ComboBox1; the port field, Edit2, comes next in the chain and is left to
    // the test below.
    for (int i = 0; i < 7; ++i, widget = widget->nextInFocusChain()) {
        // The chain also holds widgets that Tab passes over, such as labels; they are skipped so
        // that only focusable ones are listed.
        while (widget->focusPolicy() == Qt::NoFocus)
            widget = widget->nextInFocusChain();
        order << widget->objectName();
    }
    EXPECT_EQ(order.join(' ').toStdString(), "Button1 Button2 Edit1 OKBtn CancelBtn Button3 ComboBox1");
}

TEST_F(ConnectDlgTest, PortFieldIsReachedByTabAndByItsCaptionsKey) {
    auto* port = child<QLineEdit>("Edit2");
    EXPECT_EQ(child<QComboBox>("ComboBox1")->nextInFocusChain(), port);
    // A label hands the focus to its buddy when its shortcut key is pressed, so this link is what
    // makes the caption's key work.
    EXPECT_EQ(child<QLabel>("Label3")->buddy(), port);
    EXPECT_EQ(port->accessibleName(), QStringLiteral("Порт"));
    // Its place is the status line's right end, inside the lower frame, clear of the address field.
    EXPECT_GE(port->x(), child<QLabel>("Label3")->geometry().right());
    EXPECT_GT(port->y(), child<QLineEdit>("Edit1")->geometry().bottom());
    // The frame starts at y 9 and is 114 high, so its last row is 122; the limit of 121 keeps the
    // field one pixel inside. Likewise across: last column 304, limit 303.
    EXPECT_LE(port->geometry().bottom(), 9 + 114 - 2);
    EXPECT_LE(port->geometry().right(), 8 + 297 - 2);
}

} // namespace
