/*
 * Gathers texts said within one pass of the event loop into a single utterance and presents it
 * through a small notification widget. say queues, flush joins and records, and show takes the
 * next widget in a ring, so a new utterance needn't cut short the one before. repeatLast shows the
 * latest recorded utterance again without recording it twice.
 */
#include "ui/Announcer.h"

#include "ui/Accessibility.h"

#include <QTimer>
#include <QWidget>

namespace {

constexpr std::size_t NoticeCount = 6;
constexpr qsizetype SpokenKept = 50;

} // namespace

// The host owns the notices and each notice its timer, so the raw pointers kept here need no
// deleting.
Announcer::Announcer(QWidget* host, int shownMs) : QObject(host) {
    for (std::size_t k = 0; k < NoticeCount; ++k) {
        auto* notice = new QWidget(host);
        notice->setObjectName(QStringLiteral("Notice%1").arg(k + 1));
        notice->setGeometry(0, 0, 1, 1);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        accessibility::SetNotification(notice);
        notice->hide();
        notices_.push_back(notice);
        auto* expiry = new QTimer(notice);
        expiry->setSingleShot(true);
        expiry->setInterval(shownMs);
        connect(expiry, &QTimer::timeout, notice, &QWidget::hide);
        expiries_.push_back(expiry);
    }
}

void Announcer::say(const QString& text) {
    const QString said = text.simplified();
    if (said.isEmpty()) return;
    // Only the first text arms the timer; later ones join the queue until flush empties it.
    if (pending_.isEmpty()) QTimer::singleShot(0, this, &Announcer::flush);
    pending_ << said;
}

void Announcer::repeatLast() {
    if (!spoken_.isEmpty()) show(spoken_.last());
}

void Announcer::flush() {
    if (pending_.isEmpty()) return;
    QString utterance;
    for (const QString& text : std::as_const(pending_)) {
        // "Ваш ход" and "Две пары" become "Ваш ход. Две пары", but after "Начнем ?" only a space
        // is added.
        if (!utterance.isEmpty())
            utterance += utterance.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(". ");
        utterance += text;
    }
    pending_.clear();
    spoken_ << utterance;
    if (spoken_.size() > SpokenKept) spoken_.removeFirst();
    show(utterance);
}

void Announcer::show(const QString& utterance) {
    QWidget* notice = notices_[next_];
    QTimer* expiry = expiries_[next_];
    next_ = (next_ + 1) % notices_.size();
    // Hidden first: a widget that is already showing tells nothing when shown again.
    notice->hide();
    notice->setAccessibleName(utterance);
    notice->show();
    // Restarts a timer still running from this notice's earlier turn, so the new text gets its
    // full time.
    expiry->start();
    emit announced(utterance);
}
