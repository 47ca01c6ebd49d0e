#include "ui/PlainMessageBox.h"

#include "ui/Accessibility.h"

#include <QLabel>

QMessageBox::StandardButton RunPlainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                               const QString& detail, QMessageBox::StandardButtons buttons,
                                               QObject* filter) {
    QMessageBox box(icon, parent ? parent->windowTitle() : QString(), text, buttons, parent);
    if (filter) box.installEventFilter(filter);
    accessibility::RingFocusFromTheStart(&box); // its default button shows the ring from the start
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    // The detail's label takes no format from the box; it would guess rich text on its own.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
