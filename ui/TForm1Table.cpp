// The Table verbs: what the game asks of the window.
#include "ui/TForm1.h"

#include "Poker/Poker.h"
#include "game/play/Game.h"
#include "game/play/WireText.h"
#include "ui/Accessibility.h"
#include "ui/Announcer.h"
#include "ui/ComputerPartner.h"
#include "ui/Pictures.h"
#include "ui/PlainMessageBox.h"
#include "ui/TCard.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/TConnectDlg.h"
#include "ui/dialogs/TNastDlg.h"
#include "ui/settings/SettingsFile.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

// Keeps a question box open on Escape and on its close box.
class QuestionKeeper : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TForm1::ShowButtons(const Buttons& shown) {
    const bool changed = shown != shownButtons_;
    shownButtons_ = shown;
    Button2->setVisible(shown.deal);
    Button4->setVisible(shown.change);
    Button5->setVisible(shown.raise);
    // The stake group lies over these two; while it shows they are out of reach of Tab, of their
    // keys and of assistive technology, as any hidden button is.
    Button6->setVisible(shown.stand && !stakeShown_);
    Button7->setVisible(shown.pass && !stakeShown_);
    if (changed) focusFirstMove();
}

void TForm1::ShowTurn(Turn turn) {
    if (static_cast<std::uint8_t>(turn) > 3) return;
    Image3->setVisible(turn == Turn::Own || turn == Turn::Both);
    Image2->setVisible(turn == Turn::Partner || turn == Turn::Both);
}

namespace {

// An amount to so many figures (1 to 3) with the Russian word for its size: "2,15 млрд$".
QString ShortenedAmount(std::int32_t amount, int figures) {
    const double value = std::abs(static_cast<double>(amount));
    // Each word takes over where the smaller one would round up to 1000.
    const auto [scale, word] = value >= 999.5e6   ? std::pair{1e9, QT_TRANSLATE_NOOP("zelmor", "млрд")}
                               : value >= 999.5e3 ? std::pair{1e6, QT_TRANSLATE_NOOP("zelmor", "млн")}
                                                  : std::pair{1e3, QT_TRANSLATE_NOOP("zelmor", "тыс")};
    const double scaled = value / scale;
    const int whole = scaled >= 99.5 ? 3 : scaled >= 9.95 ? 2 : 1; // figures before the comma
    QString text = QString::number(scaled, 'f', std::max(0, figures - whole));
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return (amount < 0 ? QStringLiteral("-") : QString()) + text + QLatin1Char(' ') +
           QCoreApplication::translate("zelmor", word) + QLatin1Char('$');
}

// Shows an amount in a label of the side panel. Only a hostile partner can make one that does not
// fit at the label's own size: it is drawn smaller, down to three quarters of that size; beyond that
// it is shortened visibly to as many figures as fit, with the whole amount as the label's tip, and
// the shortest form goes as small as it must.
void ShowAmount(QLabel* label, std::int32_t amount) {
    static const char* const OwnFont = "zelmorOwnFont";
    if (!label->property(OwnFont).isValid()) label->setProperty(OwnFont, label->font());
    const QFont own = label->property(OwnFont).value<QFont>();
    const QString whole = QString::number(amount) + QLatin1Char('$');
    const int largest = own.pixelSize() > 0 ? own.pixelSize() : QFontInfo(own).pixelSize();
    // The largest size down to `lowest` at which the text fits, or 0.
    const auto fitting = [&](const QString& text, int lowest) {
        QFont font = own;
        for (int pixels = largest; pixels >= lowest; --pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).horizontalAdvance(text) <= label->width()) return pixels;
        }
        return 0;
    };
    const auto show = [&](const QString& text, int pixels) {
        QFont font = own;
        if (pixels != largest) font.setPixelSize(pixels);
        label->setFont(font);
        label->setText(text);
        label->setToolTip(text == whole ? QString() : whole);
    };
    for (const QString& text : {whole, ShortenedAmount(amount, 3), ShortenedAmount(amount, 2)})
        if (const int pixels = fitting(text, largest * 3 / 4)) return show(text, pixels);
    const QString shortest = ShortenedAmount(amount, 1);
    show(shortest, std::max(fitting(shortest, 1), 1));
}

} // namespace

void TForm1::ShowMoney(std::int32_t bank, std::int32_t own, std::int32_t partner) {
    ShowAmount(Label11, bank);
    ShowAmount(Label9, partner);
    ShowAmount(Label12, own);
    // Spoken whole and with whose it is, however the label had to shorten it.
    const auto money = [](std::int32_t amount) { return QString::number(amount) + QLatin1Char('$'); };
    Label11->setAccessibleName(QCoreApplication::translate("zelmor", "Банк ") + money(bank));
    Label9->setAccessibleName(QCoreApplication::translate("zelmor", "Деньги партнера ") + money(partner));
    Label12->setAccessibleName(QCoreApplication::translate("zelmor", "Ваши деньги ") + money(own));
}

QPixmap TForm1::facePicture(CardCode code) const {
    static constexpr qsizetype PictureNameMax = 3; // the longest picture name is "10S"
    return LoadPicture(QString::fromLatin1(GetNameSt(code)).left(PictureNameMax), devicePixelRatioF());
}

void TForm1::loadFacesAhead(int fromCode) {
    // A face decoded during a deal costs about as much as painting the whole row; done ahead, in
    // small steps while the window waits for its player, no deal pays for it.
    constexpr int FacesPerTurn = 6;
    int code = fromCode;
    for (; code <= LastJoker && code < fromCode + FacesPerTurn; ++code)
        facePicture(static_cast<CardCode>(code));
    if (code <= LastJoker) QTimer::singleShot(0, this, [this, code] { loadFacesAhead(code); });
}

void TForm1::SetCard(TCard* card, const CardSlot& slot, CardSide side) {
    card->SetCode(slot.Code, static_cast<std::uint8_t>(side));
    card->FaceBitmap() = facePicture(slot.Code);
    card->UpdatePicture();
    card->Tag = 0;
}

void TForm1::RowCard(const Hand& hand, CardSide side, Row row) {
    const std::size_t first = row == Row::Bottom ? 0 : 5;
    // The row is painted in one pass when all five are set; card by card, each would repaint the
    // table beneath it up to twice (a new side, then the new face).
    QRegion rowArea;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        TCard* shown = cards[first + i];
        shown->holdRepaint(true);
        SetCard(shown, hand[i], side);
        shown->holdRepaint(false);
        rowArea += shown->geometry();
    }
    Panel3->repaint(rowArea);
}

void TForm1::setCardSide(Row row, int slot, CardSide side) {
    if (slot < 0 || slot > 4) return;
    TCard* turned = card((row == Row::Bottom ? 1 : 6) + slot);
    turned->SetSide(static_cast<std::uint8_t>(side));
    accessibility::NotifyStateChanged(turned);
    if (row == Row::Bottom) accessibility::NotifyStateChanged(changeLabels[static_cast<std::size_t>(slot)]);
}

void TForm1::selectCard(int slot, bool selected) {
    if (slot < 0 || slot > 4) return;
    TCard* selectedCard = cards[static_cast<std::size_t>(slot)];
    selectedCard->Tag = selected ? 1 : 0;
    selectedCard->move(selectedCard->x(), selected ? own_.CardTopRaised : own_.CardTopNormal);
    accessibility::NotifySelectionChanged(selectedCard, selected);
    accessibility::NotifyStateChanged(changeLabels[static_cast<std::size_t>(slot)]);
}

void TForm1::repaintTable() {
    Panel3->repaint();
}

void TForm1::setText(TableText which, const QString& text) {
    switch (which) {
    case TableText::PartnerCombination:
        setAutoSizedText(Label1, text);
        nameCombination(Label1, Label1->text());
        break;
    case TableText::OwnCombination:
        setAutoSizedText(Label2, text);
        nameCombination(Label2, Label2->text());
        break;
    case TableText::Message:
        Label10->setText(WithoutControlCharacters(text));
        placeMessageLine(); // sizes the line to its text
        accessibility::Announce(Label10, Label10->text());
        break;
    }
}

void TForm1::setStatus(const QString& text) {
    statusLine->setText(WithoutControlCharacters(text));
    announcer_->say(statusLine->text());
}

void TForm1::chooseCard(int slot) {
    if (!game_ || slot < 0 || slot > 4) return;
    const TCard* chosen = cards[static_cast<std::size_t>(slot)];
    const int before = chosen->Tag;
    game_->Card2Click(slot);
    if (chosen->Tag == before) return; // not the draw: nothing changed
    announcer_->say(TCard::CardName(chosen->Code()) + QLatin1Char(' ') +
                    (chosen->Tag == 1 ? QCoreApplication::translate("zelmor", "выбрана для замены")
                                      : QCoreApplication::translate("zelmor", "оставлена")));
}

void TForm1::setTitle(const QString& text) {
    setWindowTitle(text);
}

void TForm1::setDealEnabled(bool enabled) {
    Button2->setEnabled(enabled);
    if (enabled && shownButtons_ == Buttons::DealOnly) Button2->setFocus(Qt::OtherFocusReason);
}

void TForm1::setStandButton(const QString& caption, int tag) {
    const QKeySequence key = Button6->shortcut();
    Button6->setText(caption);
    Button6->setShortcut(key); // a new text would take its key away
    Button6->setProperty("Tag", tag);
}

void TForm1::showStakeGroup(bool shown) {
    stakeShown_ = shown;
    if (shown) {
        RadioGroup1->show();
        Button5->setEnabled(false);
        ShowButtons(shownButtons_); // the buttons beneath go out of reach
        RadioGroup1->focusChoice();
    } else {
        const bool hadFocus = RadioGroup1->isAncestorOf(focusWidget());
        RadioGroup1->setAutoFillBackground(true); // covers the buttons beneath it
        RadioGroup1->hide();
        RadioGroup1->setItemIndex(-1);
        Button5->setEnabled(true);
        ShowButtons(shownButtons_);
        // Back where the raise began, while it is still this side's move.
        if (hadFocus && Button5->isVisible()) Button5->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::information(const QString& text) {
    RunPlainMessageBox(this, QMessageBox::Information, text, QString(), QMessageBox::Ok);
}

bool TForm1::question(Question kind, const QString& text) {
    (void)kind; // both are asked alike
    // Both questions decide a match, and a "No" ends it: Escape and the close box keep the question
    // open until Yes or No is pressed.
    QuestionKeeper keeper;
    return RunPlainMessageBox(this, QMessageBox::Question, text, QString(),
                              QMessageBox::Yes | QMessageBox::No, &keeper) == QMessageBox::Yes;
}

void TForm1::socketError(const QString& message, const QString& report) {
    // Without a message of the game's own the report is the text, with no empty line above it.
    if (message.isEmpty())
        RunPlainMessageBox(this, QMessageBox::NoIcon, report, QString(), QMessageBox::Ok);
    else
        RunPlainMessageBox(this, QMessageBox::NoIcon, message, report, QMessageBox::Ok);
}

bool TForm1::runConnectDialog() {
    TConnectDlg* dialog = connectDlg();
    dialog->reset();
    if (game_) dialog->setPort(game_->port());
    if (const int level = ComputerLevelOf(ReadComputerLevel(SettingsPath())); level >= 0)
        dialog->setComputerLevel(level);
    if (computerOnStart_ >= 0) {
        dialog->setComputerLevel(computerOnStart_);
        QTimer::singleShot(0, dialog, [this, level = computerOnStart_] { playComputer(level); });
        computerOnStart_ = -1;
    }
    return dialog->exec() == QDialog::Accepted;
}

bool TForm1::resumeConnectDialog() {
    return connectDlg()->exec() == QDialog::Accepted;
}

void TForm1::connectStatus(const QString& text) {
    connectDlg()->setStatus(text);
}

void TForm1::setConnectOkEnabled(bool enabled) {
    connectDlg()->setOkEnabled(enabled);
}

void TForm1::setModeButtonsEnabled(bool server, bool clientMode) {
    connectDlg()->setModeButtonsEnabled(server, clientMode);
}

void TForm1::hideServerAddress() {
    connectDlg()->hideAddress();
}

void TForm1::acceptConnectDialog() {
    connectDlg()->acceptWithOk();
}

bool TForm1::runSettingsDialog(SettingsSelection& selection) {
    TNastDlg* dialog = nastDlg();
    dialog->setSelection(selection);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    selection = dialog->selection();
    return accepted;
}

void TForm1::closeWindow() {
    close();
}

void TForm1::endProgram() {
    if (computer_) computer_->letGo();
    hide();
    QCoreApplication::exit(0);
}

void TForm1::processEvents() {
    QCoreApplication::processEvents();
}

void TForm1::sleep(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}
