// The message dialog keeps its text from one opening to the next; the About box shows its picture.
#include "ui/dialogs/TAboutBox.h"
#include "ui/dialogs/TSendDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(SendDlg, KeepsItsTextBetweenOpenings) {
    TSendDlg dialog;
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(edit, nullptr);
    // It takes what a message carries, 40 characters; typing more adds nothing.
    const QString longText(40, QLatin1Char('x'));
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClicks(edit, longText + QStringLiteral("yyy"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.text(), longText);

    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.text(), longText);

    dialog.setText(QStringLiteral("Привет"));
    EXPECT_EQ(edit->text(), QStringLiteral("Привет"));
}

TEST(AboutBox, LoadsThePictureWhenShown) {
    TAboutBox box;
    auto* icon = box.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->pixmap().isNull());
    box.show();
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_TRUE(icon->hasScaledContents());
}

} // namespace
