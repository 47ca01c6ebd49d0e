// The match settings dialog hands back what the player left checked, -1 for a group with nothing.
#include "ui/dialogs/TNastDlg.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Selection = std::array<int, 4>;

// The index follows the order in which the buttons were added. A missing group or an index outside
// it gives nullptr, as value() returns a default for a bad index.
QRadioButton* Item(TNastDlg& dialog, const char* group, int index) {
    auto* box = dialog.findChild<QGroupBox*>(QString::fromLatin1(group));
    return box ? box->findChildren<QRadioButton*>().value(index) : nullptr;
}

TEST(NastDlg, NothingCheckedAtFirst) {
    TNastDlg dialog;
    EXPECT_EQ(dialog.selection(), (Selection{-1, -1, -1, -1}));
}

TEST(NastDlg, SelectionRoundTrip) {
    TNastDlg dialog;
    const Selection cases[] = {{0, 0, 0, 0}, {2, 3, 1, 1}, {1, 2, 0, 1}, {0, 1, 1, 0}};
    // One dialog serves all cases, so each selection must replace the one before it.
    for (const Selection& selection : cases) {
        dialog.setSelection(selection);
        EXPECT_EQ(dialog.selection(), selection);
    }
}

TEST(NastDlg, OutOfRangeLeavesTheGroupAsItIs) {
    TNastDlg dialog;
    dialog.setSelection({2, 3, 1, 0});
    // Each value is just or far outside its group: the second has items 0 to 3, the third 0 and 1.
    dialog.setSelection({-1, 4, 2, -7});
    EXPECT_EQ(dialog.selection(), (Selection{2, 3, 1, 0}));
    // Only the third value, 0, is valid here, so that group alone changes, from 1 to 0.
    dialog.setSelection({3, -1, 0, 2});
    EXPECT_EQ(dialog.selection(), (Selection{2, 3, 0, 0}));
}

TEST(NastDlg, ClearedAndUncheckedGroupsReadAsMinusOne) {
    TNastDlg dialog;
    dialog.setSelection({1, 1, 1, 1});
    dialog.clearSelection();
    EXPECT_EQ(dialog.selection(), (Selection{-1, -1, -1, -1}));
    dialog.setSelection({-1, 2, -1, 1}); // only some groups get a value
    EXPECT_EQ(dialog.selection(), (Selection{-1, 2, -1, 1}));
}

TEST(NastDlg, ClickingAnItemMovesTheCheckWithinItsGroupOnly) {
    TNastDlg dialog;
    dialog.show();
    dialog.setSelection({0, 2, 0, 0});
    QTest::mouseClick(Item(dialog, "RadioGroup2", 3), Qt::LeftButton);
    QTest::mouseClick(Item(dialog, "RadioGroup4", 1), Qt::LeftButton);
    // Places 1 and 3 follow the clicks in RadioGroup2 and RadioGroup4; the other two keep their 0.
    EXPECT_EQ(dialog.selection(), (Selection{0, 3, 0, 1}));
}

} // namespace
