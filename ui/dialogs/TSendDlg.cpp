#include "ui/dialogs/TSendDlg.h"

#include "ui/dialogs/DialogParts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TSendDlg::TSendDlg(QWidget* parent) : QDialog(parent) {
    using namespace dialogs;
    SetUpDialog(this, QCoreApplication::translate("zelmor", "Послать сообщение"), 274, 143);

    Bevel1 = AddBevel(this, "Bevel1", {8, 8, 259, 89});
    Label1 = AddLabel(this, "Label1", QCoreApplication::translate("zelmor", "Текст сообщения"), {16, 24});
    Edit1 = AddEdit(this, "Edit1", QString(), {16, 48, 241, 21});
    Edit1->setMaxLength(40); // what a message carries: nothing typed is cut off unseen
    Label1->setBuddy(Edit1); // names the field for assistive technology
    OKBtn = AddButton(this, "OKBtn", QStringLiteral("OK"), {15, 108, 75, 25});
    OKBtn->setDefault(true);
    CancelBtn = AddButton(this, "CancelBtn", QStringLiteral("Cancel"), {183, 108, 75, 25});
    setTabOrder(Edit1, OKBtn);
    setTabOrder(OKBtn, CancelBtn);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QString TSendDlg::text() const {
    return Edit1->text();
}

void TSendDlg::setText(const QString& text) {
    Edit1->setText(text);
}

void TSendDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The text of the last opening is selected, so typing replaces it and Enter sends it again.
    Edit1->setFocus(Qt::ActiveWindowFocusReason);
    Edit1->selectAll();
}
