// The match settings dialog that the server's player fills in. It holds no rules of its own: the game
// preselects the groups and reads them back.
#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QPushButton;
namespace dialogs {
class TRadioGroup;
}

class TNastDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNastDlg(QWidget* parent = nullptr);

    // The checked item of each group, -1 where none is: [0] "Кол-во ставок", [1] "Выдавать по",
    // [2] "Игра", [3] "Сортировка".
    std::array<int, 4> selection() const;
    // Checks the given item of each group; an index out of range (-1 too) leaves that group as it is.
    void setSelection(const std::array<int, 4>& selection);
    void clearSelection(); // no item checked in any group

private:
    QFrame* Bevel1;
    std::array<dialogs::TRadioGroup*, 4> groups;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};
