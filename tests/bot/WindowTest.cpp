// The window against the computer, driven as a person drives it: «Играть с компьютером» in the
// connect dialog starts zelmor-bot, which joins over loopback; the person presses OK, takes the
// settings, deals, stands or calls, draws and plays a few deals, then closes the window and the
// partner leaves with it. A partner that cannot start is reported and the dialog starts over.
#include "game/play/Game.h"
#include "tests/support/EventWait.h"
#include "ui/ComputerPartner.h"
#include "ui/TForm1.h"
#include "ui/dialogs/TConnectDlg.h"
#include "ui/dialogs/TNastDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A person at the window: on every pass of the event loop it looks at what is open and presses
// what a player would press next.
class Person : public QObject {
public:
    Person(TForm1& form, int deals) : form_(form), deals_(deals) {
        connect(&tick_, &QTimer::timeout, this, &Person::look);
        tick_.start(5);
    }

    int dealt = 0;
    QStringList boxes; // texts of the message boxes it answered
    bool computerPressed = false;
    int level = 2; // «Мастер»

    bool finished() const {
        return dealt >= deals_ && dealButton()->isVisible() && dealButton()->isEnabled();
    }
    QPushButton* dealButton() const { return form_.findChild<QPushButton*>(QStringLiteral("Button2")); }

private:
    void press(QAbstractButton* button) {
        if (button && button->isVisible() && button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
    }

    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            box->done(QMessageBox::Yes);
            return;
        }
        if (modal == form_.connectDlg()) {
            auto* computer = modal->findChild<QPushButton*>(QStringLiteral("Button3"));
            // A click that reached the button disables it: the dialog waits for the partner then.
            if (!computerPressed) {
                if (computer->isEnabled()) {
                    modal->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(level);
                    press(computer);
                } else {
                    computerPressed = true;
                }
                return;
            }
            press(modal->findChild<QPushButton*>(QStringLiteral("OKBtn")));
            return;
        }
        if (modal == form_.nastDlg()) {
            press(modal->findChild<QPushButton*>(QStringLiteral("OKBtn")));
            return;
        }
        if (modal) return;
        const auto button = [this](const char* name) {
            return form_.findChild<QPushButton*>(QLatin1String(name));
        };
        if (button("Button4")->isVisible()) {
            press(button("Button4")); // keeps every card
        } else if (button("Button6")->isVisible()) {
            press(button("Button6")); // stands, or calls a raise
        } else if (dealt < deals_ && dealButton()->isVisible() && dealButton()->isEnabled()) {
            ++dealt;
            press(dealButton());
        }
    }

    TForm1& form_;
    int deals_;
    QTimer tick_;
};

class WindowAgainstComputer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path()); // tesgal.ini is written here
        form.createDialogs();
        form.setGame(&game);
        game.setPort(0);
        form.computerPartner()->setProgram(QStringLiteral(ZELMOR_BOT_PROGRAM));
        form.computerPartner()->setThinkMs(0);
    }
    void TearDown() override {
        QDir::setCurrent(previous);
        // Closing the table ends every event loop for good (QCoreApplication::exit), as it should in
        // the program; a short run of the application's own loop lets the next test start afresh.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    QTemporaryDir folder;
    QString previous;
    TForm1 form;
    Game game{form, form};
};

TEST_F(WindowAgainstComputer, PlaysDealsAgainstTheProgramStartedFromTheButton) {
    Person person(form, 4);
    form.show();
    QTimer::singleShot(0, &form, &TForm1::runStartSequenceOnce);
    ASSERT_TRUE(SpinUntil([&] { return person.finished(); }, 60000))
        << "dealt " << person.dealt << ", boxes: " << person.boxes.join(" | ").toStdString();
    EXPECT_TRUE(person.computerPressed);
    EXPECT_TRUE(form.computerPartner()->running());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Зельмор (Режим сервера)"));
    // Both sides still hold the starting money between them, less what the bank keeps.
    const GameState& gs = game.state();
    EXPECT_EQ(gs.ServerMoney + gs.ClientMoney + gs.Bank, 2 * gs.StartMoney);
    EXPECT_TRUE(person.boxes.isEmpty()) << person.boxes.join(" | ").toStdString();

    QFile ini(QStringLiteral("tesgal.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("[Computer]\nLevel=strong"));

    form.close(); // the partner is told and leaves
    EXPECT_TRUE(SpinUntil([&] { return !form.computerPartner()->running(); }, 10000));
}

TEST_F(WindowAgainstComputer, PartnerThatCannotStartIsReportedAndTheDialogStartsOver) {
    form.computerPartner()->setProgram(
        QDir(folder.path()).absoluteFilePath(QStringLiteral("no-such-program")));
    QStringList boxes;
    bool pressed = false;
    bool startedOver = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            box->done(QMessageBox::Ok);
            return;
        }
        if (modal != form.connectDlg()) return;
        auto* computer = modal->findChild<QPushButton*>(QStringLiteral("Button3"));
        if (!pressed) {
            if (computer->isEnabled() && computer->isVisible()) QTest::mouseClick(computer, Qt::LeftButton);
            pressed = !computer->isEnabled() || !boxes.isEmpty(); // the click got through
        } else if (!boxes.isEmpty() && computer->isEnabled() &&
                   modal->findChild<QPushButton*>(QStringLiteral("Button1"))->isEnabled()) {
            startedOver = true;
            form.connectDlg()->reject(); // the person gives up: the program would end here
        }
    });
    tick.start(5);
    form.show();
    QTimer::singleShot(0, &form, &TForm1::runStartSequenceOnce);
    ASSERT_TRUE(SpinUntil([&] { return startedOver; }, 20000)) << boxes.join(" | ").toStdString();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("Не удалось запустить компьютерного партнера")))
        << boxes.front().toStdString();
    EXPECT_TRUE(boxes.front().contains(QStringLiteral("no-such-program"))) << boxes.front().toStdString();
}

TEST(ComputerLevel, NamesOfTheWindowAndOfTheProgramAlike) {
    EXPECT_EQ(TForm1::ComputerLevelOf(QStringLiteral("easy")), 0);
    EXPECT_EQ(TForm1::ComputerLevelOf(QStringLiteral("Middle")), 1);
    EXPECT_EQ(TForm1::ComputerLevelOf(QStringLiteral("мастер")), 2);
    EXPECT_EQ(TForm1::ComputerLevelOf(QStringLiteral("Новичок")), 0);
    EXPECT_EQ(TForm1::ComputerLevelOf(QStringLiteral("grand")), -1);
    EXPECT_EQ(TForm1::ComputerLevelOf(QString()), -1);
}

} // namespace
