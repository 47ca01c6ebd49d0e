#include "ui/Accessibility.h"

#include "ui/TCard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace accessibility {

namespace {

const char* const ReadingOrderProperty = "zelmorReadingOrder";
const char* const CoveredByProperty = "zelmorCoveredBy";
const char* const SelectableProperty = "zelmorSelectable";
const char* const NotificationProperty = "zelmorNotification";

// A panel whose children are read in the order the window gave, not in painting order.
class OrderedPanel : public QAccessibleWidget {
public:
    explicit OrderedPanel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QObjectList list = children();
        if (index < 0 || index >= list.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(children().indexOf(child->object())) : -1;
    }

private:
    QObjectList children() const { return widget()->property(ReadingOrderProperty).value<QObjectList>(); }
};

// A card: its name says what it shows, its description where it lies; on the own row it is
// selectable and selected while chosen for exchange.
class CardElement : public QAccessibleWidget {
public:
    explicit CardElement(TCard* card) : QAccessibleWidget(card, QAccessible::ListItem) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* card = static_cast<const TCard*>(widget());
        state.focusable = card->focusPolicy() != Qt::NoFocus;
        if (card->property(SelectableProperty).toBool()) {
            state.selectable = true;
            state.selected = card->Tag == 1;
        }
        if (card->Side() == 2) state.invisible = true; // shows nothing for the moment
        return state;
    }
    // An own card is chosen for exchange or released again, as a click or Space does.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->property(SelectableProperty).toBool()) names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() && widget()->property(SelectableProperty).toBool())
            emit static_cast<TCard*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(name);
    }
};

// A label beneath a card: showing only while the card leaves it uncovered.
class CoveredLabel : public QAccessibleWidget {
public:
    explicit CoveredLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* card = widget()->property(CoveredByProperty).value<TCard*>();
        if (card && card->isVisible() && card->Side() != 2 &&
            card->geometry().bottom() > widget()->geometry().center().y())
            state.invisible = true;
        return state;
    }
};

// A notification: its name is the text, presented each time it is shown.
class Notification : public QAccessibleWidget {
public:
    explicit Notification(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

// Marks a window on each show (a show clears the mark) as one whose focus the keyboard moves.
class FocusRingKeeper : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow()) window->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("TCard")) return new CardElement(static_cast<TCard*>(widget));
    if (className == QLatin1String("QLabel") && widget->property(CoveredByProperty).isValid())
        return new CoveredLabel(static_cast<QLabel*>(widget));
    if (widget->property(ReadingOrderProperty).isValid()) return new OrderedPanel(widget);
    if (widget->property(NotificationProperty).isValid()) return new Notification(widget);
    return nullptr;
}

// Drops an interface made before the widget was marked, so the next query makes it afresh.
void Remake(QWidget* widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void Install() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void RingFocusFromTheStart(QWidget* window) {
    static FocusRingKeeper keeper;
    window->installEventFilter(&keeper);
    window->setAttribute(Qt::WA_KeyboardFocusChange);
}

void SetReadingOrder(QWidget* parent, const QList<QWidget*>& children) {
    QObjectList list;
    for (QWidget* child : children)
        list.append(child);
    parent->setProperty(ReadingOrderProperty, QVariant::fromValue(list));
    Remake(parent);
}

void SetCoveredBy(QLabel* label, TCard* card) {
    label->setProperty(CoveredByProperty, QVariant::fromValue(card));
    Remake(label);
}

void SetCardPlace(TCard* card, int position, int count, bool own) {
    card->setProperty(SelectableProperty, own);
    const QString place = own ? QCoreApplication::translate("zelmor", "ваша карта %1 из %2")
                              : QCoreApplication::translate("zelmor", "карта партнера %1 из %2");
    card->setAccessibleDescription(place.arg(position).arg(count));
}

void SetNotification(QWidget* widget) {
    widget->setProperty(NotificationProperty, true);
    Remake(widget);
}

void NotifyStateChanged(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.selected = true;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void NotifySelectionChanged(TCard* card, bool selected) {
    NotifyStateChanged(card);
    if (!QAccessible::isActive()) return;
    // The platform bridge passes a selection event on as the change of the selected state.
    QAccessibleEvent event(card, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&event);
}

void Announce(QWidget* widget, const QString& text) {
    widget->setAccessibleName(text); // posts the name change
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace accessibility
