// The dialog in which a message to the partner is typed. It is kept for the whole run, so the text
// typed last is there again at the next opening.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TSendDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSendDlg(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* Bevel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};
