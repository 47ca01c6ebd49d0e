// What assistive technology reads of the table: the cards as elements with a name, a position and a
// selected state, the table's controls in reading order, and the "Менять" marks as showing only
// when no card covers them. Qt builds its accessible objects through the factory installed here.
#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;
class TCard;

namespace accessibility {

// Installs the factory once; later calls do nothing. Before the first widget of the table is made:
// a widget's accessible object is made the first time anything asks for it, and then kept.
void Install();

// The accessible children of the parent, in this order; children not listed are left out.
void SetReadingOrder(QWidget* parent, const QList<QWidget*>& children);
// The label reports as not showing while the card's lower edge covers it.
void SetCoveredBy(QLabel* label, TCard* card);
// A card of a row, for its description, which says whose it is: "ваша карта 2 из 5" on the own
// row, which is selectable and reports its selection, "карта партнера 2 из 5" on the partner's.
void SetCardPlace(TCard* card, int position, int count, bool own);
// The widget reports as a notification, which a screen reader presents each time it is shown.
void SetNotification(QWidget* widget);

// The window rings its focused control from the moment it is shown, wherever the focus is put; Qt's
// style otherwise draws the ring only once the Tab key has moved the focus in it.
void RingFocusFromTheStart(QWidget* window);

// Tells assistive technology that what the widget shows changed (its state, or whether it is
// covered), so it reads it afresh.
void NotifyStateChanged(QWidget* widget);
// Tells assistive technology that an own card was chosen for exchange or released again.
void NotifySelectionChanged(TCard* card, bool selected);
// The widget's name changes and a screen reader announces it: the message line's way of speaking.
void Announce(QWidget* widget, const QString& text);

} // namespace accessibility
