// Every dialog: caption, fixed client size, and each control's name, place, size and text.
#include "ui/dialogs/TAboutBox.h"
#include "ui/dialogs/TConnectDlg.h"
#include "ui/dialogs/TNastDlg.h"
#include "ui/dialogs/TRubDlg.h"
#include "ui/dialogs/TSendDlg.h"

#include "ZelmorVersion.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compares the dialogs with tables of expected values: captions, sizes, places, texts and default
// buttons. One set of dialogs is built on first use and shared by the tests, which only read from
// it, so their order does not matter; a test that changed a dialog would spoil the others. Most
// checks follow one path: a table row names a dialog by this enum and a control by object name,
// the control is looked up, and its properties are compared with the row.
enum class Dialog { Connect, Nast, Send, About, Rub };

struct Dialogs {
    TConnectDlg connect;
    TNastDlg nast;
    TSendDlg send;
    TAboutBox about;
    TRubDlg rub;

    // Returns the shared base class, which is enough for the tables since controls are found by
    // name. A new enumerator needs both a member above and a case here.
    QDialog& get(Dialog which) {
        switch (which) {
        case Dialog::Connect:
            return connect;
        case Dialog::Nast:
            return nast;
        case Dialog::Send:
            return send;
        case Dialog::About:
            return about;
        case Dialog::Rub:
            return rub;
        }
        // Reached by none of the five enumerators; it gives the function a return value on every
        // path.
        return connect;
    }
};

Dialogs& AllDialogs() {
    // Built on the first call and not at program load, because Qt widgets need an existing
    // QApplication. It is never deleted, so no widget destructor runs at exit after the
    // application object is gone.
    static auto* dialogs = new Dialogs; // lives until exit, after the tests have used it
    return *dialogs;
}

struct WindowCase {
    Dialog dialog;
    const char* caption;
    // Size without the window frame, as QWidget::size() gives it.
    QSize size;
};

TEST(DialogWindow, CaptionAndFixedClientSize) {
    const WindowCase cases[] = {
        {Dialog::Connect, "Соединение", {313, 160}},      {Dialog::Nast, "Настроечки", {345, 194}},
        {Dialog::Send, "Послать сообщение", {274, 143}},  {Dialog::About, "О программе", {298, 155}},
        {Dialog::Rub, "Выбери себе рубашку", {313, 182}},
    };
    for (const WindowCase& c : cases) {
        QDialog& dialog = AllDialogs().get(c.dialog);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.size(), c.size);
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        EXPECT_EQ(dialog.minimumSize(), c.size);
        EXPECT_EQ(dialog.maximumSize(), c.size);
    }
}

// A label is placed by its top left corner and sized to its text: an empty size means "position only".
struct ControlCase {
    Dialog dialog;
    const char* name;
    // Place relative to the parent below, not to the screen.
    QRect geometry;
    const char* parent; // the widget the geometry is relative to; nullptr: the dialog itself
};

// The numbers hang together, so moving one control usually means moving its neighbours. In Rub
// each image sits 4 pixels inside its bevel: 20 - 16 = 4 and 59 + 2 * 4 = 67. In Nast the right
// column ends level with the other groups: 85 + 41 = 126 = 29 + 97.
const ControlCase Controls[] = {
    {Dialog::Connect, "Bevel1", {8, 9, 297, 114}, nullptr},
    {Dialog::Connect, "Bevel2", {8, 50, 297, 2}, nullptr},
    {Dialog::Connect, "Button1", {16, 18, 121, 27}, nullptr},
    {Dialog::Connect, "Button2", {16, 64, 121, 27}, nullptr},
    {Dialog::Connect, "Label1", {148, 54, 0, 0}, nullptr},
    {Dialog::Connect, "Edit1", {148, 72, 151, 21}, nullptr},
    {Dialog::Connect, "Label2", {16, 102, 0, 0}, nullptr},
    {Dialog::Connect, "OKBtn", {11, 127, 75, 25}, nullptr},
    {Dialog::Connect, "CancelBtn", {228, 127, 75, 25}, nullptr},
    {Dialog::Nast, "Bevel1", {16, 16, 313, 126}, nullptr},
    {Dialog::Nast, "RadioGroup1", {24, 29, 97, 97}, nullptr},
    {Dialog::Nast, "RadioGroup2", {124, 29, 97, 97}, nullptr},
    {Dialog::Nast, "RadioGroup3", {224, 30, 97, 54}, nullptr},
    {Dialog::Nast, "RadioGroup4", {224, 85, 97, 41}, nullptr},
    {Dialog::Nast, "OKBtn", {27, 156, 75, 25}, nullptr},
    {Dialog::Nast, "CancelBtn", {243, 156, 75, 25}, nullptr},
    {Dialog::Send, "Bevel1", {8, 8, 259, 89}, nullptr},
    {Dialog::Send, "Label1", {16, 24, 0, 0}, nullptr},
    {Dialog::Send, "Edit1", {16, 48, 241, 21}, nullptr},
    {Dialog::Send, "OKBtn", {15, 108, 75, 25}, nullptr},
    {Dialog::Send, "CancelBtn", {183, 108, 75, 25}, nullptr},
    {Dialog::About, "Panel1", {8, 8, 281, 105}, nullptr},
    {Dialog::About, "ProgramIcon", {10, 10, 59, 80}, "Panel1"},
    {Dialog::About, "ProductName", {82, 19, 0, 0}, "Panel1"},
    {Dialog::About, "Version", {226, 19, 0, 0}, "Panel1"},
    {Dialog::About, "OKButton", {103, 124, 75, 25}, nullptr},
    {Dialog::Rub, "Bevel1", {8, 4, 297, 137}, nullptr},
    {Dialog::Rub, "Bevel2", {16, 29, 67, 88}, nullptr},
    {Dialog::Rub, "Bevel3", {87, 29, 67, 88}, nullptr},
    {Dialog::Rub, "Bevel4", {158, 30, 67, 88}, nullptr},
    {Dialog::Rub, "Bevel5", {229, 30, 67, 88}, nullptr},
    {Dialog::Rub, "Image1", {20, 33, 59, 80}, nullptr},
    {Dialog::Rub, "Image2", {91, 33, 59, 80}, nullptr},
    {Dialog::Rub, "Image3", {162, 34, 59, 80}, nullptr},
    {Dialog::Rub, "Image4", {233, 34, 59, 80}, nullptr},
    {Dialog::Rub, "Label1", {134, 9, 0, 0}, nullptr},
    {Dialog::Rub, "OKBtn", {51, 148, 75, 23}, nullptr},
    {Dialog::Rub, "CancelBtn", {187, 148, 75, 23}, nullptr},
};

TEST(DialogControls, NamedAndPlaced) {
    for (const ControlCase& c : Controls) {
        QDialog& dialog = AllDialogs().get(c.dialog);
        SCOPED_TRACE(dialog.windowTitle().toStdString() + " / " + c.name);
        // The search goes through all descendants, so controls inside Panel1 are found from the
        // dialog as well.
        auto* control = dialog.findChild<QWidget*>(QString::fromLatin1(c.name));
        // Ends the whole test at the first missing control, since the checks below dereference it;
        // later rows are then not checked.
        ASSERT_NE(control, nullptr);
        QWidget* parent = c.parent ? dialog.findChild<QWidget*>(QString::fromLatin1(c.parent)) : &dialog;
        // Checked along with the position because pos() is relative to the parent: the same
        // numbers under another parent would be another place.
        EXPECT_EQ(control->parentWidget(), parent);
        EXPECT_EQ(control->pos(), c.geometry.topLeft());
        // A 0 by 0 size counts as empty and leads to the label branch; a row for any other kind of
        // widget must give a real size.
        if (!c.geometry.size().isEmpty()) {
            EXPECT_EQ(control->size(), c.geometry.size());
        } else {
            // Sized to its text, and none of it cut off by the dialog's edge.
            auto* label = qobject_cast<QLabel*>(control);
            ASSERT_NE(label, nullptr);
            EXPECT_GE(label->width(), label->sizeHint().width());
            // Mapped to the dialog because the label may lie inside a panel. Version starts at 8 +
            // 226 = 234 in a dialog 298 wide, so its text may take at most 64 pixels.
            EXPECT_LE(control->mapTo(&dialog, QPoint(label->width(), 0)).x(), dialog.width());
        }
    }
}

struct TextCase {
    Dialog dialog;
    const char* name;
    const char* text;
};

// Reads the text through the base classes, so push buttons and radio buttons share one branch.
QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
    // A visible marker and not an empty string: a widget of an unexpected type would otherwise
    // match a row that expects empty text, such as Edit1 in Send.
    return QStringLiteral("<no text>");
}

TEST(DialogControls, Texts) {
    // These are the texts of untouched dialogs, including the address offered at first. The
    // version row joins two literals at compile time, so ZELMOR_VERSION must be a string literal.
    const TextCase cases[] = {
        {Dialog::Connect, "Button1", "Быть сервером"},
        {Dialog::Connect, "Button2", "Быть клиентом"},
        {Dialog::Connect, "Label1", "Адрес сервера или имя хоста"},
        {Dialog::Connect, "Edit1", "127.0.0.1"},
        {Dialog::Connect, "Label2", "Выберите режим игры"},
        {Dialog::Connect, "OKBtn", "OK"},
        {Dialog::Connect, "CancelBtn", "Cancel"},
        {Dialog::Nast, "RadioGroup1", "Кол-во ставок"},
        {Dialog::Nast, "RadioGroup2", "Выдавать по"},
        {Dialog::Nast, "RadioGroup3", "Игра"},
        {Dialog::Nast, "RadioGroup4", "Сортировка"},
        {Dialog::Nast, "OKBtn", "OK"},
        {Dialog::Nast, "CancelBtn", "Cancel"},
        {Dialog::Send, "Label1", "Текст сообщения"},
        {Dialog::Send, "Edit1", ""},
        {Dialog::Send, "OKBtn", "OK"},
        {Dialog::Send, "CancelBtn", "Cancel"},
        {Dialog::About, "ProductName", "Игрушка \"Зельмор\"."},
        {Dialog::About, "Version", "V." ZELMOR_VERSION},
        {Dialog::About, "OKButton", "OK"},
        {Dialog::Rub, "Label1", "Рубашка"},
        {Dialog::Rub, "OKBtn", "OK"},
        {Dialog::Rub, "CancelBtn", "Cancel"},
    };
    for (const TextCase& c : cases) {
        QDialog& dialog = AllDialogs().get(c.dialog);
        SCOPED_TRACE(dialog.windowTitle().toStdString() + " / " + c.name);
        auto* control = dialog.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr);
        // The tables hold narrow strings with Cyrillic text, so they are decoded as UTF-8; Latin-1
        // is enough for the object names.
        EXPECT_EQ(TextOf(control), QString::fromUtf8(c.text));
    }
}

TEST(DialogControls, RadioGroupItemsInRowsAndColumns) {
    struct GroupCase {
        const char* name;
        QStringList items;
        // 1 stands for a vertical list; any other value is checked as a single row.
        int columns;
    };
    // The leading spaces before the smaller sums are part of the expected text.
    const GroupCase cases[] = {
        {"RadioGroup1", {"3 круга", "5 кругов", "Беспредел"}, 1},
        {"RadioGroup2", {"  100 $", "  200 $", "  500 $", "1000 $"}, 1},
        {"RadioGroup3", {"С жокерами", "Без оных"}, 1},
        {"RadioGroup4", {"Да", "Нет"}, 2},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* group = AllDialogs().nast.findChild<QGroupBox*>(QString::fromLatin1(c.name));
        ASSERT_NE(group, nullptr);
        // Children come in the order they were added to the group, which must therefore be the
        // order of the items in the table.
        const auto buttons = group->findChildren<QRadioButton*>();
        // Fatal on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(buttons.size(), c.items.size());
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->text(), c.items[i]);
            EXPECT_TRUE(group->rect().contains(buttons[i]->geometry()));
            // The whole text fits: the button is at least as wide as it asks to be.
            EXPECT_GE(buttons[i]->width(), buttons[i]->sizeHint().width());
            // The first button has no predecessor; it is the reference for the others' column or
            // row.
            if (i == 0) continue;
            if (c.columns == 1) {
                EXPECT_EQ(buttons[i]->x(), buttons[0]->x());
                EXPECT_GE(buttons[i]->y(), buttons[i - 1]->geometry().bottom());
            } else {
                // Holds for RadioGroup4, whose two items fill two columns in one row. A group with
                // more items than columns would need a check of its own.
                EXPECT_EQ(buttons[i]->y(), buttons[0]->y());
                EXPECT_GE(buttons[i]->x(), buttons[i - 1]->geometry().right());
            }
        }
    }
}

TEST(DialogControls, DefaultButtons) {
    const std::pair<Dialog, const char*> cases[] = {{Dialog::Connect, "OKBtn"},
                                                    {Dialog::Nast, "OKBtn"},
                                                    {Dialog::Send, "OKBtn"},
                                                    {Dialog::About, "OKButton"},
                                                    {Dialog::Rub, "OKBtn"}};
    for (const auto& [which, name] : cases) {
        // Looked up as QPushButton, since isDefault() belongs to that class and not to
        // QAbstractButton.
        auto* button = AllDialogs().get(which).findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isDefault()) << name;
    }
}

TEST(DialogControls, ConnectStatusLineIsBlueAnd13Pixels) {
    auto* status = AllDialogs().connect.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(status, nullptr);
    // pixelSize() gives -1 for a font set in points, so this also requires the size to be set in
    // pixels.
    EXPECT_EQ(status->font().pixelSize(), 13);
    // WindowText is the palette role a label draws its text with.
    EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

} // namespace
