// The card back chooser: exactly one frame, around the back marked now; the caller's back index is
// read at every opening.
#include "ui/dialogs/TRubDlg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The tests reach the widgets by object name through findChild, so the names Bevel2 to Bevel5,
// Image1 to Image4 and OKBtn are something the dialog has to keep; a renamed label would hand
// clickImage a null pointer.
class RubDlgTest : public ::testing::Test {
protected:
    // Index of the one visible selection frame (0 for Bevel2), -1 for none, -2 for several.
    int shownFrame() {
        int shown = -1;
        for (int n = 2; n <= 5; ++n) {
            auto* frame = dialog.findChild<QFrame*>(QStringLiteral("Bevel%1").arg(n));
            // isVisible also needs a shown dialog, so a hidden one gives -1. Bevel4 alone gives 4
            // - 2 = 2; if Bevel5 shows too, the result turns to -2 and stays there.
            if (frame && frame->isVisible()) shown = shown == -1 ? n - 2 : -2;
        }
        return shown;
    }
    // Images count from 1 and backs from 0, so clickImage(3) picks back 2.
    void clickImage(int number) {
        QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("Image%1").arg(number)), Qt::LeftButton);
    }
    void open(std::uint8_t backIndex) {
        dialog.setBackIndex(backIndex);
        dialog.show();
    }

    TRubDlg dialog;
};

TEST_F(RubDlgTest, FramesHiddenUntilShown) {
    // isHidden is asked, not isVisible: before the dialog is shown its children are invisible
    // anyway, which would prove nothing.
    for (int n = 2; n <= 5; ++n)
        EXPECT_TRUE(dialog.findChild<QFrame*>(QStringLiteral("Bevel%1").arg(n))->isHidden());
}

TEST_F(RubDlgTest, OpeningMarksTheCallersBackAndLoadsAllFour) {
    for (std::uint8_t index = 0; index < 4; ++index) {
        open(index);
        EXPECT_EQ(dialog.backChoice(), index);
        EXPECT_EQ(shownFrame(), index);
        dialog.hide();
    }
    for (int number = 1; number <= 4; ++number) {
        auto* image = dialog.findChild<QLabel*>(QStringLiteral("Image%1").arg(number));
        EXPECT_EQ(image->property("Tag").toInt(), number - 1);
        EXPECT_FALSE(image->pixmap().isNull()) << number;
        // The device-independent size divides out the pixel ratio, so 59 by 80 holds on dense
        // screens too.
        EXPECT_EQ(image->pixmap().deviceIndependentSize().toSize(), QSize(59, 80));
    }
}

TEST_F(RubDlgTest, ClickOnTheMarkedBackChangesNothing) {
    open(2);
    clickImage(3);
    EXPECT_EQ(dialog.backChoice(), 2);
    EXPECT_EQ(shownFrame(), 2);
}

TEST_F(RubDlgTest, ClickOnAnotherBackMovesTheFrame) {
    open(1);
    clickImage(4);
    EXPECT_EQ(dialog.backChoice(), 3);
    EXPECT_EQ(shownFrame(), 3);
    clickImage(1);
    EXPECT_EQ(dialog.backChoice(), 0);
    EXPECT_EQ(shownFrame(), 0);
}

TEST_F(RubDlgTest, OkGivesTheChoice) {
    dialog.setBackIndex(1);
    // exec() blocks in its own event loop, so the clicks are queued first; the zero timer fires
    // once that loop runs.
    QTimer::singleShot(0, &dialog, [this] {
        clickImage(3);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.backChoice(), 2);
}

TEST_F(RubDlgTest, CancelThenReopenStartsAgainFromTheCallersBack) {
    std::uint8_t callersBack = 1;
    dialog.setBackIndex(callersBack);
    QTimer::singleShot(0, &dialog, [this] {
        clickImage(4);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The choice is taken over only on Accepted, so the click on back 3 is lost with Escape and
    // callersBack stays 1.
    if (dialog.exec() == QDialog::Accepted) callersBack = dialog.backChoice();
    EXPECT_EQ(callersBack, 1);

    open(callersBack);
    EXPECT_EQ(dialog.backChoice(), 1);
    EXPECT_EQ(shownFrame(), 1);
}

TEST_F(RubDlgTest, EnterConfirmsWithoutAClick) {
    dialog.setBackIndex(3);
    QTimer::singleShot(0, &dialog, [this] { QTest::keyClick(&dialog, Qt::Key_Return); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.backChoice(), 3);
}

} // namespace
