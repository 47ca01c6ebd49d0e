// Speaks what happens at the table to a screen reader, wherever the keyboard focus is. Debian's Orca
// presents an object whose role is notification the moment it is shown, without moving its focus;
// it ignores name changes of labels that do not hold the focus. So each utterance is the name of a
// tiny notification widget that is hidden, given the text and shown again.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QTimer;
class QWidget;

class Announcer : public QObject {
    Q_OBJECT
public:
    // The notification widgets are children of host, one pixel each, painting nothing. Each shows
    // for shownMs: it is read at once, and later a screen reader reviewing the window would only
    // find a stale text.
    explicit Announcer(QWidget* host, int shownMs = 15000);

    // Texts said during one turn of the event loop are spoken as one utterance, in order.
    void say(const QString& text);
    // The last utterance once more: a key press stops speech, so what was queued may be lost.
    void repeatLast();

    // The utterances spoken so far, oldest first (the most recent ones only).
    const QStringList& spoken() const { return spoken_; }

signals:
    // An utterance was handed to the screen reader.
    void announced(const QString& utterance);

private:
    void flush();
    void show(const QString& utterance);

    // Shown in turn: a screen reader that reads the name a moment after the showing still finds the
    // text there, since the widget keeps it until its turn comes round again.
    std::vector<QWidget*> notices_;
    std::vector<QTimer*> expiries_; // each notice hides again a while after it was read
    std::size_t next_ = 0;
    QStringList pending_;
    QStringList spoken_;
};
