// The connect dialog's port as the window and the game use it: it starts at the game's port, both
// roles take it, a port that cannot be opened leaves the dialog usable, and the port used is kept.
#include "BoxCatcher.h"
#include "UiTestSupport.h"
#include "game/play/Game.h"
#include "ui/dialogs/TConnectDlg.h"
#include "ui/settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <unistd.h>

namespace {

quint16 FreePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::Any, 0) ? probe.serverPort() : 0;
}

// A window with its game, in a folder of its own (the settings file is written there).
class ConnectPort : public ShownForm {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        ShownForm::SetUp();
        form->runStartSequenceOnce(); // with no game yet: the dialog is run by the tests alone
        game = std::make_unique<Game>(*form, *form);
        form->setGame(game.get());
    }
    void TearDown() override {
        form->setGame(nullptr);
        game.reset();
        QDir::setCurrent(previous);
    }
    // Runs the connect dialog with the script inside it; the script ends it with OK.
    void runDialog(const std::function<void(TConnectDlg&)>& script) {
        QTimer::singleShot(0, form.get(), [this, script] {
            TConnectDlg* dialog = form->findChild<TConnectDlg*>();
            ASSERT_NE(dialog, nullptr);
            script(*dialog);
            dialog->acceptWithOk();
        });
        EXPECT_TRUE(form->runConnectDialog());
    }

    QTemporaryDir folder;
    QString previous;
    std::unique_ptr<Game> game;
};

TEST_F(ConnectPort, StartsAtTheGamesPortAndTheServerListensOnThePortTyped) {
    game->setPort(2998);
    const quint16 port = FreePort();
    ASSERT_NE(port, 0);
    runDialog([&](TConnectDlg& dialog) {
        auto* field = Child<QLineEdit>(dialog, "Edit2");
        EXPECT_EQ(field->text(), QStringLiteral("2998"));
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(field->accessibleName(), QStringLiteral("Порт"));
        field->setText(QString::number(port));
        QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        EXPECT_EQ(Child<QLabel>(dialog, "Label2")->text(), QStringLiteral("Ждем клиента..."));
        EXPECT_EQ(game->link().serverPort(), port);
    });
    EXPECT_EQ(ReadInternetSettings(SettingsPath()).lastPort, port);
}

TEST_F(ConnectPort, ABadPortIsRefusedWithAReasonAndNothingIsPressed) {
    runDialog([&](TConnectDlg& dialog) {
        Child<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral("0"));
        CaughtBox caught;
        CatchNextBox(caught);
        QTest::mouseClick(Child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        EXPECT_TRUE(caught.seen);
        EXPECT_EQ(caught.text, QStringLiteral("Порт «0» неверен: нужно число от 1 до 65535."));
        EXPECT_TRUE(Child<QPushButton>(dialog, "Button1")->isEnabled());
        EXPECT_TRUE(Child<QPushButton>(dialog, "Button2")->isEnabled());
        EXPECT_EQ(Child<QLabel>(dialog, "Label2")->text(), QStringLiteral("Выберите режим игры"));
    });
    EXPECT_FALSE(QFile::exists(SettingsPath()));
}

// The window's player types the port in the dialog, so the refusal points there, not at a command line.
TEST_F(ConnectPort, ATakenPortIsRefusedWithTheFieldToTypeAnother) {
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    runDialog([&](TConnectDlg& dialog) {
        Child<QLineEdit>(dialog, "Edit2")->setText(QString::number(holder.serverPort()));
        CaughtBox caught;
        CatchNextBox(caught);
        QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        ASSERT_TRUE(caught.seen);
        EXPECT_TRUE(caught.text.contains(QStringLiteral("Порт уже занят"))) << caught.text.toStdString();
        EXPECT_TRUE(caught.text.contains(QStringLiteral("введите в поле «Порт» другой порт")))
            << caught.text.toStdString();
        EXPECT_FALSE(caught.text.contains(QStringLiteral("--port"))) << caught.text.toStdString();
        holder.close();
        QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        EXPECT_EQ(Child<QLabel>(dialog, "Label2")->text(), QStringLiteral("Ждем клиента..."));
    });
}

TEST_F(ConnectPort, TheClientDialsThePortInTheAddressOverTheField) {
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    runDialog([&](TConnectDlg& dialog) {
        Child<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral("1"));
        Child<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("127.0.0.1:%1").arg(host.serverPort()));
        QTest::mouseClick(Child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        EXPECT_TRUE(host.waitForNewConnection(5000));
        QTRY_COMPARE(Child<QLabel>(dialog, "Label2")->text(),
                     QStringLiteral("Соединились. Ждем инициализации..."));
        EXPECT_FALSE(Child<QLineEdit>(dialog, "Edit2")->isVisible()); // out of the longer text's way
    });
    EXPECT_EQ(ReadInternetSettings(SettingsPath()).lastPort, host.serverPort());
}

// Run through runuser as an ordinary user (tests/robustness/as-normal-user.sh); as root any port opens.
using AsNormalUserConnectPort = ConnectPort;

TEST_F(AsNormalUserConnectPort, APortThatNeedsPrivilegeLeavesTheDialogUsable) {
    if (geteuid() == 0) GTEST_SKIP() << "root may open any port";
    QFile limit(QStringLiteral("/proc/sys/net/ipv4/ip_unprivileged_port_start"));
    if (limit.open(QIODevice::ReadOnly) && limit.readAll().trimmed().toInt() <= 998)
        GTEST_SKIP() << "this system lets everybody open port 998";
    game->setPort(998);
    const quint16 port = FreePort();
    runDialog([&](TConnectDlg& dialog) {
        CaughtBox caught;
        CatchNextBox(caught);
        QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        ASSERT_TRUE(caught.seen);
        EXPECT_TRUE(caught.text.contains(QStringLiteral("Порты ниже 1024"))) << caught.text.toStdString();
        EXPECT_TRUE(caught.text.contains(QStringLiteral("Введите в поле «Порт» другой порт")))
            << caught.text.toStdString();
        // No dead end: both modes are there again, and the port is ready to be typed over.
        EXPECT_TRUE(Child<QPushButton>(dialog, "Button1")->isEnabled());
        EXPECT_TRUE(Child<QPushButton>(dialog, "Button2")->isEnabled());
        auto* field = Child<QLineEdit>(dialog, "Edit2");
        EXPECT_TRUE(field->isVisible());
        QTRY_COMPARE(dialog.focusWidget(), field);
        EXPECT_EQ(field->selectedText(), QStringLiteral("998"));
        QTest::keyClicks(field, QString::number(port));
        QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        EXPECT_EQ(Child<QLabel>(dialog, "Label2")->text(), QStringLiteral("Ждем клиента..."));
        EXPECT_EQ(game->link().serverPort(), port);
    });
}

} // namespace
