// The connect dialog: the player chooses to be the server or the client. It only shows the state it
// is given and reports clicks; the game decides what happens.
#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TConnectDlg : public QDialog {
    Q_OBJECT
public:
    explicit TConnectDlg(QWidget* parent = nullptr);

    void setStatus(const QString& text); // the blue status line
    void setOkEnabled(bool enabled);
    void setModeButtonsEnabled(bool server, bool client);
    void hideAddress();  // hides the address caption and field
    void acceptWithOk(); // closes the dialog with Accepted
    void reset();        // the state at opening; the address typed stays

    QString address() const; // the address field, trimmed
    // The port field "Порт", as typed; both roles use it. Shown while a mode can be chosen.
    QString portText() const;
    void setPort(quint16 port);
    void focusPort(); // the port typed is selected, ready to be typed over
    // Below the dialog's own controls, which keep their places (the dialog grows to hold it): what the
    // server's player should tell a partner on the internet and what stands in the way. The copy
    // button hands copyText to the clipboard; no lines take the panel away.
    void setInternetLines(const QStringList& lines, const QString& copyText);
    QString internetText() const;

    // The computer partner's level: 0 "Новичок", 1 "Игрок", 2 "Мастер".
    int computerLevel() const;
    void setComputerLevel(int level);

    // Every way of closing other than acceptWithOk() (Cancel, Escape, the close box, a call) ends
    // here; cancelled() is emitted once per closing.
    void reject() override;

signals:
    void serverClicked();
    void clientClicked(const QString& address);
    void computerClicked(int level); // "Играть с компьютером" with the level chosen
    void okClicked();                // OK does not close the dialog; the game calls acceptWithOk()
    void cancelled();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* Bevel1;
    QFrame* Bevel2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3; // "Играть с компьютером", in the upper frame's right half
    QComboBox* ComboBox1; // the computer's level, between OK and Cancel
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLabel* Label3;                 // "Порт"
    QLineEdit* Edit2;               // the port, at the status line's right end
    QFrame* Bevel3 = nullptr;       // the internet panel, below OK and Cancel
    QLabel* Label4 = nullptr;       // its lines
    QPushButton* Button4 = nullptr; // "Копировать адрес"
    QString copyText_;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    bool cancelReported = false;
};
