#include "EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

bool SpinUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool WaitInEventLoop(const std::function<bool()>& condition, int milliseconds) {
    QTimer bound; // wakes the loop at the bound
    bound.setSingleShot(true);
    bool over = false;
    QObject::connect(&bound, &QTimer::timeout, [&over] { over = true; });
    bound.start(milliseconds);
    while (!condition()) {
        if (over) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool RunPosted() {
    // Posted events run in the order they were posted, so the marker runs after all of them.
    const auto back = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [back] { *back = true; }, Qt::QueuedConnection);
    return SpinUntil([back] { return *back; });
}
