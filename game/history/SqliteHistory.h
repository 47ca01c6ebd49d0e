// The history in an SQLite file, written on a thread of its own: each call here only hands a copy
// over to the writer, so the table's thread never waits for the disk. Faults come back as one
// message each, on the thread that made this object.
#pragma once

#include "game/history/History.h"
#include "game/history/HistoryFault.h"

#include <QObject>
#include <QThread>

class HistoryWriter;

class SqliteHistory final : public QObject, public History {
    Q_OBJECT
public:
    // busyTimeout: how long a write waits for another program's lock, in ms.
    explicit SqliteHistory(const QString& path, int busyTimeout = 3000, QObject* parent = nullptr);
    // Writes what is still waiting (as far as the database takes it) before it returns.
    ~SqliteHistory() override;

    QString path() const { return path_; }

    void beginMatch(const MatchInfo& match) override;
    void recordDeal(const KeptDeal& deal) override;
    void endMatch(MatchEnding ending) override;

    // Waits until the writer has handled everything handed over so far (tests, the benchmark).
    void waitWritten();

    // The default file: $XDG_DATA_HOME/zelmor/history.sqlite (~/.local/share/zelmor/ without it).
    static QString defaultPath();

signals:
    void fault(HistoryFault fault, const QString& message);
    void dealStored(int number);

private:
    QString path_;
    QThread thread_;
    HistoryWriter* writer_;
};
