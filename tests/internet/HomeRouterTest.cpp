// Run inside the home namespace by tests/internet/home-network.sh (skipped anywhere else): the real
// window hosts with the router's port mapping, and its connect dialog says what the case expects.
//   ZELMOR_HOME_ROUTER      the case, for the report
//   ZELMOR_TEST_PORT        the port to host on
//   ZELMOR_EXPECT_TEXT      what the dialog must come to say
//   ZELMOR_LAN_ADDRESS      where a partner on the LAN reaches this machine (checked within a second)
//   ZELMOR_MAPPING_LEASE    the lease asked for, in seconds
//   ZELMOR_SCREENSHOT       when set, the screen is saved there (ImageMagick's import) once it says so
#include "game/play/Game.h"
#include "game/portmap/RouterPortMapping.h"
#include "ui/TForm1.h"
#include "ui/dialogs/TConnectDlg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(HomeRouter, TheDialogSaysWhatTheRouterDid) {
    const QString kind = qEnvironmentVariable("ZELMOR_HOME_ROUTER");
    if (kind.isEmpty()) GTEST_SKIP() << "run by tests/internet/home-network.sh in its namespaces";
    const QString expected = qEnvironmentVariable("ZELMOR_EXPECT_TEXT");
    const QString lan = qEnvironmentVariable("ZELMOR_LAN_ADDRESS");
    const QString screenshot = qEnvironmentVariable("ZELMOR_SCREENSHOT");
    const auto port = static_cast<quint16>(qEnvironmentVariableIntValue("ZELMOR_TEST_PORT"));
    const int lease = qEnvironmentVariableIntValue("ZELMOR_MAPPING_LEASE");
    ASSERT_NE(port, 0);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    RouterPortMapping mapping(lease > 0 ? lease : RouterPortMapping::DefaultLeaseSeconds);
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.runStartSequenceOnce(); // no game yet: the dialog is run here
    Game game(form, form);
    game.setPort(port);
    form.setGame(&game);
    form.setPortMapping(&mapping);

    QTimer::singleShot(0, &form, [&] {
        auto* dialog = form.findChild<TConnectDlg*>();
        ASSERT_NE(dialog, nullptr);
        auto* status = dialog->findChild<QLabel*>(QStringLiteral("Label2"));
        auto* internet = dialog->findChild<QLabel*>(QStringLiteral("Label4"));
        ASSERT_NE(internet, nullptr);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        EXPECT_EQ(status->text(), QStringLiteral("Ждем клиента..."));
        const qint64 listeningMs = clock.elapsed();

        // A partner on the LAN gets in at once, whatever the router does; the dialog names it.
        QTcpSocket partner;
        if (!lan.isEmpty()) {
            partner.connectToHost(lan, port);
            QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Клиент зацепился. Дави OK."), 1000);
            EXPECT_LT(clock.elapsed(), 1000);
            EXPECT_TRUE(internet->text().contains(lan)) << internet->text().toStdString();
        }
        QTRY_VERIFY_WITH_TIMEOUT(internet->text().contains(expected), 15000);
        std::printf("home-network: %s: listening after %lld ms, the dialog said so after %lld ms\n",
                    qPrintable(kind), static_cast<long long>(listeningMs),
                    static_cast<long long>(clock.elapsed()));
        std::printf("home-network: %s: the dialog says: %s\n", qPrintable(kind),
                    qPrintable(internet->text().replace(QLatin1Char('\n'), QLatin1String(" | "))));
        std::fflush(stdout);
        if (!screenshot.isEmpty()) {
            QTest::qWait(300); // the window manager draws its frame
            EXPECT_EQ(QProcess::execute(QStringLiteral("import"),
                                        {QStringLiteral("-window"), QStringLiteral("root"), screenshot}),
                      0);
        }
        dialog->acceptWithOk();
    });
    EXPECT_TRUE(form.runConnectDialog());
    form.setPortMapping(nullptr);
    form.setGame(nullptr);
}

} // namespace
