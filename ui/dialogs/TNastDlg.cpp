/*
 * Turns four radio groups into an array of four item indices and back. The caller fills the groups
 * with setSelection() or clearSelection(), shows the dialog and reads selection() afterwards. OK
 * and Cancel differ only in the dialog's result: neither restores the groups, so after Cancel they
 * still hold what the player clicked.
 */
#include "ui/dialogs/TNastDlg.h"

#include "ui/dialogs/DialogParts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>

TNastDlg::TNastDlg(QWidget* parent) : QDialog(parent) {
    using namespace dialogs;
    SetUpDialog(this, QCoreApplication::translate("zelmor", "Настроечки"), 345, 194);

    Bevel1 = AddBevel(this, "Bevel1", {16, 16, 313, 126});
    // The place in the array, not the number in the object name, links a group to its value in
    // selection().
    groups[0] = new TRadioGroup(this, "RadioGroup1", QCoreApplication::translate("zelmor", "Кол-во ставок"),
                                {QCoreApplication::translate("zelmor", "3 круга"),
                                 QCoreApplication::translate("zelmor", "5 кругов"),
                                 QCoreApplication::translate("zelmor", "Беспредел")},
                                {24, 29, 97, 97});
    groups[1] = new TRadioGroup(this, "RadioGroup2", QCoreApplication::translate("zelmor", "Выдавать по"),
                                {QStringLiteral("  100 $"), QStringLiteral("  200 $"),
                                 QStringLiteral("  500 $"), QStringLiteral("1000 $")},
                                {124, 29, 97, 97});
    groups[2] = new TRadioGroup(this, "RadioGroup3", QCoreApplication::translate("zelmor", "Игра"),
                                {QCoreApplication::translate("zelmor", "С жокерами"),
                                 QCoreApplication::translate("zelmor", "Без оных")},
                                {224, 30, 97, 54});
    // Two columns for two items give one row: "Да" is index 0 at the left, "Нет" index 1 at the
    // right.
    groups[3] = new TRadioGroup(
        this, "RadioGroup4", QCoreApplication::translate("zelmor", "Сортировка"),
        {QCoreApplication::translate("zelmor", "Да"), QCoreApplication::translate("zelmor", "Нет")},
        {224, 85, 97, 41}, 2);

    OKBtn = AddButton(this, "OKBtn", QStringLiteral("OK"), {27, 156, 75, 25});
    OKBtn->setDefault(true);
    CancelBtn = AddButton(this, "CancelBtn", QStringLiteral("Cancel"), {243, 156, 75, 25});
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

std::array<int, 4> TNastDlg::selection() const {
    std::array<int, 4> result{};
    for (std::size_t i = 0; i < groups.size(); ++i)
        result[i] = groups[i]->itemIndex();
    return result;
}

// The range check also stops -1, which setItemIndex() would take as an order to clear the group.
// With {1, -1, 0, 2} only the first two-valued change applies to groups 0 and 2; group 3 has two
// items, so 2 is skipped.
void TNastDlg::setSelection(const std::array<int, 4>& selection) {
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (selection[i] >= 0 && selection[i] < groups[i]->count()) groups[i]->setItemIndex(selection[i]);
}

void TNastDlg::clearSelection() {
    for (dialogs::TRadioGroup* group : groups)
        group->setItemIndex(-1);
}
