// Catches the next message box that opens, notes what it shows and closes it with a given button,
// so a test can drive code that asks the player something modally.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

struct CaughtBox {
    bool seen = false;
    QString text;
    QString detail;
    bool plainText = true; // every label of the box shows its text as plain text
    QStringList buttons;   // the buttons' captions, in order
};

// Looks for the box on every pass of the event loop until it is there.
inline void CatchNextBox(CaughtBox& caught, QMessageBox::StandardButton answer = QMessageBox::Ok) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &caught, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        caught.seen = true;
        caught.text = box->text();
        caught.detail = box->informativeText();
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText) caught.plainText = false;
        for (const QAbstractButton* button : box->buttons())
            caught.buttons << button->text();
        timer->stop();
        timer->deleteLater();
        box->done(answer);
    });
    timer->start(0);
}
