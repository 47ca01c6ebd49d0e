#include "ui/dialogs/TConnectDlg.h"

#include "ui/dialogs/DialogParts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Looked up when shown, not when the program loads: a text translated at static initialisation is
// looked up before any translator is installed and stays Russian.
QString OpeningStatus() {
    return QCoreApplication::translate("zelmor", "Выберите режим игры");
}
} // namespace

TConnectDlg::TConnectDlg(QWidget* parent) : QDialog(parent) {
    using namespace dialogs;
    SetUpDialog(this, QCoreApplication::translate("zelmor", "Соединение"), 313, 160);

    Bevel1 = AddBevel(this, "Bevel1", {8, 9, 297, 114});
    Bevel2 = AddBevel(this, "Bevel2", {8, 50, 297, 2});
    Button1 =
        AddButton(this, "Button1", QCoreApplication::translate("zelmor", "Быть сервером"), {16, 18, 121, 27});
    Button2 =
        AddButton(this, "Button2", QCoreApplication::translate("zelmor", "Быть клиентом"), {16, 64, 121, 27});
    // Playing against the computer: this side becomes the server and the computer joins it.
    Button3 = AddButton(this, "Button3", QCoreApplication::translate("zelmor", "Играть с компьютером"),
                        {158, 18, 141, 27});
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QCoreApplication::translate("zelmor", "Новичок"),
                         QCoreApplication::translate("zelmor", "Игрок"),
                         QCoreApplication::translate("zelmor", "Мастер")});
    ComboBox1->setCurrentIndex(1);
    ComboBox1->setGeometry(97, 128, 121, 23);
    ComboBox1->setToolTip(QCoreApplication::translate("zelmor", "Уровень компьютера"));
    ComboBox1->setAccessibleName(QCoreApplication::translate("zelmor", "Уровень компьютера"));
    Label1 = AddLabel(this, "Label1", QCoreApplication::translate("zelmor", "Адрес сервера или имя хоста"),
                      {148, 54});
    Edit1 = AddEdit(this, "Edit1", QStringLiteral("127.0.0.1"), {148, 72, 151, 21});
    Label1->setBuddy(Edit1); // names the field for assistive technology

    Label2 = AddLabel(this, "Label2", OpeningStatus(), {16, 102});
    QFont statusFont = Label2->font();
    statusFont.setPixelSize(13);
    Label2->setFont(statusFont);
    QPalette statusPalette = Label2->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::blue);
    Label2->setPalette(statusPalette);
    Label2->adjustSize();

    // The port lies at the right end of the status line, which it leaves room for while a mode can
    // be chosen; once a mode is chosen it goes out of the way of the longer status texts.
    Label3 = AddLabel(this, "Label3", QCoreApplication::translate("Internet", "&Порт"), {0, 0});
    Edit2 = AddEdit(this, "Edit2", QString(), {251, 99, 48, 21}); // the window puts the port in
    Edit2->setMaxLength(5);
    Edit2->setValidator(new QIntValidator(1, 65535, Edit2));
    Edit2->setAccessibleName(QCoreApplication::translate("Internet", "Порт"));
    Label3->setBuddy(Edit2);
    Label3->move(Edit2->x() - 4 - Label3->width(), 103);

    OKBtn = AddButton(this, "OKBtn", QStringLiteral("OK"), {11, 127, 75, 25});
    OKBtn->setDefault(true);
    OKBtn->setEnabled(false);
    CancelBtn = AddButton(this, "CancelBtn", QStringLiteral("Cancel"), {228, 127, 75, 25});

    connect(Button1, &QPushButton::clicked, this, &TConnectDlg::serverClicked);
    connect(Button2, &QPushButton::clicked, this, [this] { emit clientClicked(address()); });
    connect(Button3, &QPushButton::clicked, this, [this] { emit computerClicked(computerLevel()); });
    // The dialog's own controls keep their order of focus; the computer's two come after them.
    setTabOrder(CancelBtn, Button3);
    setTabOrder(Button3, ComboBox1);
    setTabOrder(ComboBox1, Edit2); // the port after them; its caption's shortcut reaches it too
    connect(OKBtn, &QPushButton::clicked, this, &TConnectDlg::okClicked);
    connect(CancelBtn, &QPushButton::clicked, this, &TConnectDlg::reject);
}

void TConnectDlg::setStatus(const QString& text) {
    Label2->setText(text);
    Label2->adjustSize();
}

void TConnectDlg::setOkEnabled(bool enabled) {
    OKBtn->setEnabled(enabled);
    // "Дави OK": the next key a player presses by keyboard, Enter or Space, is the OK.
    if (enabled) OKBtn->setFocus(Qt::OtherFocusReason);
}

void TConnectDlg::setModeButtonsEnabled(bool server, bool client) {
    Button1->setEnabled(server);
    Button2->setEnabled(client);
    Button3->setEnabled(server); // playing the computer makes this side the server
    ComboBox1->setEnabled(server);
    Label3->setVisible(server || client);
    Edit2->setVisible(server || client);
}

void TConnectDlg::hideAddress() {
    Label1->hide();
    Edit1->hide();
}

void TConnectDlg::acceptWithOk() {
    accept();
}

void TConnectDlg::reset() {
    setInternetLines({}, {});
    setModeButtonsEnabled(true, true);
    Label1->show();
    Edit1->show();
    setStatus(OpeningStatus());
    setOkEnabled(false);
}

int TConnectDlg::computerLevel() const {
    return ComboBox1->currentIndex();
}

void TConnectDlg::setComputerLevel(int level) {
    if (level >= 0 && level < ComboBox1->count()) ComboBox1->setCurrentIndex(level);
}

void TConnectDlg::setInternetLines(const QStringList& lines, const QString& copyText) {
    // The specified client area is 313 x 160; the panel lies beneath it.
    constexpr int Width = 313, Height = 160, Margin = 8;
    if (!Bevel3) {
        Bevel3 = dialogs::AddBevel(this, "Bevel3", {Margin, Height, Width - 2 * Margin, 10});
        Label4 = new QLabel(this);
        Label4->setObjectName(QStringLiteral("Label4"));
        Label4->setTextFormat(Qt::PlainText);
        Label4->setWordWrap(true);
        Label4->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        Label4->setAccessibleName(QCoreApplication::translate("Internet", "Для партнера из интернета"));
        Button4 = dialogs::AddButton(
            this, "Button4", QCoreApplication::translate("Internet", "Копировать адрес"), {16, 0, 121, 25});
        connect(Button4, &QPushButton::clicked, this,
                [this] { QApplication::clipboard()->setText(copyText_); });
        setTabOrder(Edit2, Button4);
    }
    copyText_ = copyText;
    const bool shown = !lines.isEmpty();
    Bevel3->setVisible(shown);
    Label4->setVisible(shown);
    Button4->setVisible(shown && !copyText.isEmpty());
    if (!shown) {
        setFixedSize(Width, Height);
        return;
    }
    Label4->setText(lines.join(QLatin1Char('\n')));
    const int textWidth = Width - 2 * 16;
    const int textHeight = Label4->heightForWidth(textWidth);
    Label4->setGeometry(16, Height + 6, textWidth, textHeight);
    int bottom = Label4->geometry().bottom() + 1;
    if (Button4->isVisibleTo(this)) {
        Button4->move(16, bottom + 6);
        bottom = Button4->geometry().bottom() + 1;
    }
    Bevel3->setGeometry(Margin, Height, Width - 2 * Margin, bottom + 6 - Height);
    setFixedSize(Width, Bevel3->geometry().bottom() + 1 + Margin);
}

QString TConnectDlg::internetText() const {
    return Label4 && Label4->isVisibleTo(this) ? Label4->text() : QString();
}

QString TConnectDlg::portText() const {
    return Edit2->text().trimmed();
}

void TConnectDlg::setPort(quint16 port) {
    Edit2->setText(QString::number(port));
}

void TConnectDlg::focusPort() {
    Edit2->setFocus(Qt::OtherFocusReason);
    Edit2->selectAll();
}

QString TConnectDlg::address() const {
    return Edit1->text().trimmed();
}

void TConnectDlg::reject() {
    // The close box ends in reject() too; a handler of cancelled() may close the dialog again.
    if (!cancelReported) {
        cancelReported = true;
        emit cancelled();
    }
    QDialog::reject();
}

void TConnectDlg::showEvent(QShowEvent* event) {
    cancelReported = false;
    QDialog::showEvent(event);
}
