#include "ui/dialogs/DialogParts.h"

#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace dialogs {

void SetUpDialog(QDialog* dialog, const QString& caption, int width, int height) {
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(width, height);
    // The places and sizes of the controls were laid out for a small sans serif face of 11 pixels;
    // Liberation Sans has the widths they were made for (fontconfig substitutes where it is missing).
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    dialog->setFont(font);
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QPoint& position) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->move(position);
    label->adjustSize();
    return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

QFrame* AddBevel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(geometry.height() <= 2 ? QFrame::HLine : QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

QLabel* AddImage(QWidget* parent, const char* name, const QRect& geometry) {
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setGeometry(geometry);
    return image;
}

TRadioGroup::TRadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                         const QRect& geometry, int columns)
    : QGroupBox(caption, parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);

    // The buttons share the area inside the frame, below the caption: equal columns, and equal rows
    // filled column by column.
    const int count = static_cast<int>(items.size());
    columns = std::max(1, columns);
    const int perColumn = std::max(1, (count + columns - 1) / columns);
    const QRect area = contentsRect();
    const int left = area.left() + 3;
    const int columnWidth = (area.right() + 1 - left) / columns;
    const int rowHeight = area.height() / perColumn;
    const int top = area.top() + (area.height() % perColumn) / 2;
    // A row lower than the button's circle would cut the circle off: such a row grows upward, into
    // the band beside the caption, keeping its bottom above the frame. Qt scales the circle with the
    // rest, so one row fits it at every scale.
    const int circle = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this) + 2;
    const int grown = std::max(0, circle - rowHeight);
    for (int i = 0; i < count; ++i) {
        auto* radio = new QRadioButton(items[i], this);
        radio->setGeometry(left + (i / perColumn) * columnWidth, top + (i % perColumn) * rowHeight - grown,
                           columnWidth, rowHeight + grown);
        // Where the row reaches over the frame's line, the line stops at the buttons.
        radio->setAutoFillBackground(grown > 0);
        group.addButton(radio, i);
        buttons.push_back(radio);
        radio->installEventFilter(this);
    }
    connect(&group, &QButtonGroup::idToggled, this, [this] { keepOneTabStop(); });
    keepOneTabStop();
}

void TRadioGroup::keepOneTabStop() {
    const int stop = std::max(0, itemIndex());
    for (int i = 0; i < count(); ++i)
        buttons[static_cast<std::size_t>(i)]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::focusChoice() {
    if (count() > 0)
        buttons[static_cast<std::size_t>(std::max(0, itemIndex()))]->setFocus(Qt::TabFocusReason);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto found = std::find(buttons.begin(), buttons.end(), watched);
    if (found == buttons.end() || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    const int index = static_cast<int>(found - buttons.begin());
    int next = index;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        next = (index + count() - 1) % count();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        next = (index + 1) % count();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!keysOnly_) return false; // in a dialog Enter presses its default button
        (*found)->click();
        return true;
    default:
        return false;
    }
    QRadioButton* target = buttons[static_cast<std::size_t>(next)];
    target->setFocus(Qt::TabFocusReason);
    if (!keysOnly_) target->click();
    return true;
}

void TRadioGroup::setItemIndex(int index) {
    if (index == -1) {
        // An exclusive group will not let its checked button go, so lift the rule for a moment.
        if (QAbstractButton* checked = group.checkedButton()) {
            group.setExclusive(false);
            checked->setChecked(false);
            group.setExclusive(true);
        }
        return;
    }
    if (index < 0 || index >= count()) return;
    buttons[static_cast<std::size_t>(index)]->setChecked(true);
}

} // namespace dialogs
