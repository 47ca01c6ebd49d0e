// Building blocks shared by the dialogs: every control sits at a fixed place in a fixed-size client
// area and carries the name of its window layout as its object name.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace dialogs {

// Caption, fixed client size and a border that cannot be resized. Qt centres a dialog on its parent,
// or on the screen when it has none, each time it is shown.
void SetUpDialog(QDialog* dialog, const QString& caption, int width, int height);

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
// A label sized to its text, with its top left corner at the given point.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QPoint& position);
QLineEdit* AddEdit(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
// A sunken box frame; with a height of 2 it is a horizontal dividing line.
QFrame* AddBevel(QWidget* parent, const char* name, const QRect& geometry);
// A picture box of a fixed size showing a pixmap unscaled at its top left corner.
QLabel* AddImage(QWidget* parent, const char* name, const QRect& geometry);

// A captioned group of radio buttons laid out in rows and columns, at most one checked. Unlike a plain
// exclusive group it also has a state with no button checked (index -1).
// By keyboard it is one stop of the tab chain, entered at its checked item (the first when none is
// checked); the arrow keys move within it and choose, as radio groups do.
class TRadioGroup : public QGroupBox {
public:
    TRadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                const QRect& geometry, int columns = 1);

    int count() const { return static_cast<int>(buttons.size()); }
    int itemIndex() const { return group.checkedId(); }
    void setItemIndex(int index); // -1 clears the selection; other values out of range do nothing
    QRadioButton* button(int index) const { return buttons.at(static_cast<std::size_t>(index)); }

    // Where a choice acts at once: the arrows only move, and Space or Enter chooses.
    void setChoiceByKeysOnly(bool keysOnly) { keysOnly_ = keysOnly; }
    // Puts the focus on the checked item, or on the first.
    void focusChoice();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOneTabStop();

    QButtonGroup group;
    std::vector<QRadioButton*> buttons;
    bool keysOnly_ = false;
};

} // namespace dialogs
