// Play without a mouse, and what assistive technology reads of the table: the own cards take focus
// and toggle with Space or Enter (or keys 1 to 5), Enter presses a focused button, every button and
// command has a key of its own, and the table's controls carry names that say whose they are.
#include "ui/TForm1.h"

#include "game/play/Game.h"
#include "ui/Accessibility.h"
#include "ui/Announcer.h"
#include "ui/TCard.h"
#include "ui/dialogs/DialogParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

// A ring around the focused card, drawn by the table itself; Qt moves it with the card.
class CardFocusRing : public QFocusFrame {
public:
    using QFocusFrame::QFocusFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(QColor(255, 255, 0));
        pen.setWidth(2);
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void TForm1::setUpCardKeys() {
    // The own row in the tab chain left to right, the partner's row reached by the arrows.
    for (int k = 1; k <= 10; ++k) {
        TCard* shown = card(k);
        const bool own = k <= 5;
        shown->setFocusPolicy(own ? Qt::StrongFocus : Qt::ClickFocus);
        shown->installEventFilter(this);
        accessibility::SetCardPlace(shown, own ? k : k - 5, 5, own);
    }
    for (int k = 1; k < 5; ++k)
        setTabOrder(card(k), card(k + 1));
    setTabOrder(card(5), Button2);
    cardFocusRing = new CardFocusRing(Panel3);
    cardFocusRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    cardFocusRing->hide();

    // Keys 1 to 5 choose or release the own cards for the draw.
    for (int slot = 0; slot < 5; ++slot) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_1 + slot), this);
        connect(shortcut, &QShortcut::activated, this, [this, slot] { chooseCard(slot); });
    }
}

void TForm1::setUpButtonKeys() {
    // F2 to F7 after the numbers of the buttons' names; Enter presses them as Space does.
    const std::pair<QPushButton*, Qt::Key> keys[] = {{Button2, Qt::Key_F2}, {BitBtn1, Qt::Key_F3},
                                                     {Button4, Qt::Key_F4}, {Button5, Qt::Key_F5},
                                                     {Button6, Qt::Key_F6}, {Button7, Qt::Key_F7}};
    for (const auto& [button, key] : keys) {
        button->setShortcut(QKeySequence(key));
        button->installEventFilter(this);
    }
    RadioGroup1->setChoiceByKeysOnly(true); // an arrow must not send a raise
    // Escape withdraws the raise before a stake is chosen: nothing is sent.
    auto* stakeEscape = new QShortcut(QKeySequence(Qt::Key_Escape), RadioGroup1);
    stakeEscape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(stakeEscape, &QShortcut::activated, this, [this] {
        if (game_) game_->CancelRaise();
    });
    // The last announcement once more.
    auto* repeatKey = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(repeatKey, &QShortcut::activated, this, [this] { announcer_->repeatLast(); });
}

void TForm1::setUpMenuKeys() {
    N7->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    JournalItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    N2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    N9->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    DeskColor1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    for (int tag = 0; tag < 8; ++tag)
        pictureItems[static_cast<std::size_t>(tag)]->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + tag)));
    N5->setShortcut(QKeySequence(Qt::Key_F1));
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        menuBar()->setFocus(Qt::ShortcutFocusReason);
        menuBar()->setActiveAction(File1->menuAction());
    });
}

void TForm1::nameTableParts() {
    Panel3->setAccessibleName(QCoreApplication::translate("zelmor", "Стол"));
    Panel2->setAccessibleName(QCoreApplication::translate("zelmor", "Деньги и ход"));
    Panel1->setAccessibleName(QCoreApplication::translate("zelmor", "Действия"));
    Image3->setAccessibleName(QCoreApplication::translate("zelmor", "Ваш ход"));
    Image2->setAccessibleName(QCoreApplication::translate("zelmor", "Ход партнера"));
    Image1->setAccessibleName(QCoreApplication::translate("zelmor", "Банк"));
    Image4->setAccessibleName(QCoreApplication::translate("zelmor", "Картинка стола"));
    for (std::size_t k = 0; k < changeLabels.size(); ++k)
        accessibility::SetCoveredBy(changeLabels[k], cards[k]);
    QList<QWidget*> order{Label1};
    for (int k = 6; k <= 10; ++k)
        order << card(k);
    order << Label10;
    for (int k = 1; k <= 5; ++k)
        order << card(k) << changeLabels[static_cast<std::size_t>(k - 1)];
    order << Label2;
    accessibility::SetReadingOrder(Panel3, order);
    nameCombination(Label1, QString());
    nameCombination(Label2, QString());
}

void TForm1::focusFirstMove() {
    QWidget* first = nullptr;
    if (shownButtons_.change)
        first = card(1); // the draw begins with choosing cards
    else if (shownButtons_.raise && Button5->isEnabled())
        first = Button5;
    else if (shownButtons_.stand)
        first = Button6;
    else if (shownButtons_.deal && Button2->isEnabled())
        first = Button2;
    if (!first) {
        // Nothing to do for the moment: the focus rests on the cards, where the hand can be read.
        if (qobject_cast<const TCard*>(focusWidget())) return;
        first = card(1);
    }
    first->setFocus(Qt::OtherFocusReason);
}

void TForm1::nameCombination(QLabel* label, const QString& shown) {
    const QString whose = label == Label1 ? QCoreApplication::translate("zelmor", "Комбинация партнера")
                                          : QCoreApplication::translate("zelmor", "Ваша комбинация");
    label->setAccessibleName(shown.isEmpty() ? whose : whose + QStringLiteral(": ") + shown);
}

bool TForm1::keyboardFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto* focused = qobject_cast<TCard*>(watched)) {
            // Only the keyboard's way to a card shows the ring: a click looks as it always did.
            const bool in = event->type() == QEvent::FocusIn &&
                            static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason;
            cardFocusRing->setWidget(in ? focused : nullptr);
            cardFocusRing->setVisible(in);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        if (!IsEnter(key->key())) return false;
        button->click();
        return true;
    }
    auto* focused = qobject_cast<TCard*>(watched);
    if (!focused) return false;
    const int number = static_cast<int>(std::find(cards.begin(), cards.end(), focused) - cards.begin()) + 1;
    const bool own = number <= 5;
    const int slot = own ? number - 1 : number - 6;
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (own) chooseCard(slot);
        return true;
    case Qt::Key_Left:
        card((own ? 1 : 6) + (slot + 4) % 5)->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Right:
        card((own ? 1 : 6) + (slot + 1) % 5)->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        card((own ? 6 : 1) + slot)->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}
