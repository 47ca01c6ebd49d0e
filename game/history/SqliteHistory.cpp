#include "game/history/SqliteHistory.h"

#include "game/history/HistoryWriter.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/resource.h>
#include <unistd.h>

SqliteHistory::SqliteHistory(const QString& path, int busyTimeout, QObject* parent)
    : QObject(parent), path_(path), writer_(new HistoryWriter(path, busyTimeout)) {
    thread_.setObjectName(QStringLiteral("history"));
    writer_->moveToThread(&thread_);
    connect(writer_, &HistoryWriter::fault, this, [this](HistoryFault kind, const QString& detail) {
        emit fault(kind, historyFaultText(kind, detail));
    });
    connect(writer_, &HistoryWriter::dealStored, this, &SqliteHistory::dealStored);
    thread_.start(QThread::LowPriority);
#ifdef __linux__
    // Qt's low priority means nothing to Linux's normal scheduler: the writer's thread takes the
    // lowest share of the processor instead, so on a busy machine the table's thread goes first,
    // and the writer still gets its turn (a deal is a fraction of a millisecond of its work).
    QMetaObject::invokeMethod(writer_, [] { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19); });
#endif
}

SqliteHistory::~SqliteHistory() {
    HistoryWriter* writer = writer_;
    QMetaObject::invokeMethod(
        writer,
        [writer] {
            writer->close();
            delete writer;
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void SqliteHistory::beginMatch(const MatchInfo& match) {
    QMetaObject::invokeMethod(writer_, [writer = writer_, match] { writer->beginMatch(match); });
}

void SqliteHistory::recordDeal(const KeptDeal& deal) {
    QMetaObject::invokeMethod(writer_, [writer = writer_, deal] { writer->recordDeal(deal); });
}

void SqliteHistory::endMatch(MatchEnding ending) {
    QMetaObject::invokeMethod(writer_, [writer = writer_, ending] { writer->endMatch(ending); });
}

void SqliteHistory::waitWritten() {
    QMetaObject::invokeMethod(
        writer_, [] {}, Qt::BlockingQueuedConnection);
}

QString SqliteHistory::defaultPath() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/zelmor/history.sqlite");
}
