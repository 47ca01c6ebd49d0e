/*
 * Lays out a fixed-size window once in the constructor, while showEvent loads the picture at the
 * screen's current pixel ratio before each showing, so the box can be reused on another screen.
 */
#include "ui/dialogs/TAboutBox.h"

#include "ui/Pictures.h"
#include "ui/dialogs/DialogParts.h"

#include "ZelmorVersion.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    using namespace dialogs;
    SetUpDialog(this, QCoreApplication::translate("zelmor", "О программе"), 298, 155);

    // A groove: lowered outside, raised inside.
    Panel1 = AddBevel(this, "Panel1", {8, 8, 281, 105});
    // Places inside the panel count from its corner: {10, 10} here is {18, 18} in the dialog.
    ProgramIcon = AddImage(Panel1, "ProgramIcon", {10, 10, 59, 80});
    ProgramIcon->setScaledContents(true);
    ProductName = AddLabel(Panel1, "ProductName",
                           QCoreApplication::translate("zelmor", "Игрушка \"Зельмор\"."), {82, 19});
    // ZELMOR_VERSION has to be a string literal, since it is joined to "V." at compile time.
    Version = AddLabel(Panel1, "Version", QStringLiteral("V." ZELMOR_VERSION), {226, 19});
    OKButton = AddButton(this, "OKButton", QStringLiteral("OK"), {103, 124, 75, 25});
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
    ProgramIcon->setPixmap(LoadPicture(QStringLiteral("AS"), devicePixelRatioF()));
    QDialog::showEvent(event);
}
