// The history's writer: lives on a thread of its own with its own connection, so the table's
// thread only hands over a copy of each match and deal. What cannot be written yet (a locked
// database, a full disk) waits in memory and goes out with the next deal; a damaged file is put
// aside under a new name and a new one started; a database of a newer schema is never written.
#pragma once

#include "game/history/HistoryFault.h"
#include "game/history/HistoryRecords.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <deque>
#include <optional>
#include <variant>

class HistoryWriter : public QObject {
    Q_OBJECT
public:
    // busyTimeout: how long a write waits for another program's lock, in ms.
    HistoryWriter(const QString& path, int busyTimeout);
    ~HistoryWriter() override;

    // Each is written at once, or kept until the database takes it.
    void beginMatch(const MatchInfo& match);
    void recordDeal(const KeptDeal& deal);
    void endMatch(MatchEnding ending);
    // Writes what it can and closes the connection; called on the writer's thread.
    void close();

    // What is waiting to be written (tests).
    std::size_t pending() const { return pending_.size(); }

signals:
    // Once for each new fault; a fault cleared by a later write is told again if it returns.
    void fault(HistoryFault fault, const QString& detail);
    // A deal is committed (number within its match).
    void dealStored(int number);

private:
    using Item = std::variant<MatchInfo, KeptDeal, MatchEnding>;
    void flush();
    bool open();
    void closeConnection();
    bool write(const Item& item, QSqlError& error);
    bool writeMatch(const MatchInfo& match, QSqlError& error);
    bool writeDeal(const KeptDeal& deal, QSqlError& error);
    bool writeEnding(MatchEnding ending, QSqlError& error);
    // Reads the error: returns the fault, puts a damaged file aside (true: try again at once).
    HistoryFault classify(const QSqlError& error) const;
    bool putAside();
    void report(HistoryFault kind, const QString& detail);

    const QString path_;
    const int busyTimeout_;
    const QString connection_;
    QSqlDatabase db_;
    std::optional<QSqlQuery> dealInsert_, eventInsert_; // prepared once per connection
    bool ready_ = false;
    bool readOnly_ = false; // the schema is newer than this program's
    std::deque<Item> pending_;
    std::optional<MatchInfo> match_; // the current match, begun again in a new file
    qint64 matchId_ = 0;             // its row in the open file, 0 until written
    HistoryFault lastFault_ = HistoryFault::None;
};
