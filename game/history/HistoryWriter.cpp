/*
 * Stores matches, deals and endings in an SQLite file through a queue that keeps their order. Each
 * new item is queued and flush() writes from the front, removing an item only once write() has
 * accepted it, so after a passing fault the rest waits for the next call. The file is opened by
 * the first flush; open() checks it and brings its tables up to date. A damaged file is renamed by
 * putAside() and the work goes on in a new one, where write() first enters the current match
 * again. Faults go out as signals through report().
 */
#include "game/history/HistoryWriter.h"

#include "game/history/EventColumns.h"
#include "game/history/HistorySchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace {

// SQLite's primary result codes, as the driver hands them over in nativeErrorCode().
enum : int {
    SqlitePerm = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteConstraint = 19,
    SqliteNotADatabase = 26,
};

// More waiting than this is dropped: the oldest deals go first, the match itself stays.
constexpr std::size_t PendingLimit = 20000;

// Qt keeps connections in one table for the whole program, by name, so two writers need different
// names. The counter is atomic because writers may be made on different threads.
QString connectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("history-writer-%1").arg(next++);
}

// These words must stay within the CHECK on match.ending in the schema, or the update is refused.
const char* endingName(MatchEnding ending) {
    switch (ending) {
    case MatchEnding::Ruin:
        return "ruin";
    case MatchEnding::Leave:
        return "leave";
    case MatchEnding::PartnerLost:
        return "lost";
    }
    return "leave";
}

// Texts are never NULL in the tables: an empty QString binds as ''.
QVariant text(const QString& value) {
    // A null QString would bind as NULL, which the NOT NULL text columns refuse.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

bool exec(QSqlQuery& query, QSqlError& error) {
    if (query.exec()) return true;
    error = query.lastError();
    return false;
}

} // namespace

// Opens nothing yet. Qt ties a connection to the thread that creates it, so that is the thread of
// the first flush.
HistoryWriter::HistoryWriter(const QString& path, int busyTimeout)
    : path_(path), busyTimeout_(busyTimeout), connection_(connectionName()) {}

// Does not flush: items still waiting go with the object unless close() was called before.
HistoryWriter::~HistoryWriter() {
    closeConnection();
}

void HistoryWriter::beginMatch(const MatchInfo& match) {
    pending_.emplace_back(match);
    flush();
}

void HistoryWriter::recordDeal(const KeptDeal& deal) {
    pending_.emplace_back(deal);
    flush();
}

void HistoryWriter::endMatch(MatchEnding ending) {
    pending_.emplace_back(ending);
    flush();
}

void HistoryWriter::close() {
    flush();
    closeConnection();
}

void HistoryWriter::flush() {
    // Set when the file is newer than this program or a damaged one could not be moved. Items are
    // then dropped, so the queue does not grow for a file that will not be written.
    if (readOnly_) {
        pending_.clear();
        return;
    }
    while (pending_.size() > PendingLimit) {
        auto deal = std::find_if(pending_.begin(), pending_.end(),
                                 [](const Item& item) { return std::holds_alternative<KeptDeal>(item); });
        // Only match starts and endings are left; they are kept even above the limit.
        if (deal == pending_.end()) break;
        pending_.erase(deal);
    }
    // A damaged file is put aside and the write tried once more in the new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // open() has already reported why it failed. Unless it set readOnly_, the queue is kept
        // for the next flush.
        if (!ready_ && !open()) return;
        QSqlError error;
        while (!pending_.empty() && write(pending_.front(), error))
            pending_.pop_front();
        if (pending_.empty()) {
            // Once everything is written the fault counts as over, so the same kind is told again
            // if it comes back.
            lastFault_ = HistoryFault::None;
            return;
        }
        const HistoryFault kind = classify(error);
        if (kind != HistoryFault::Damaged) {
            report(kind, path_);
            return;
        }
        // putAside() has closed the connection, so the second pass opens a new file and starts
        // with the item that failed.
        if (!putAside()) return;
    }
}

bool HistoryWriter::open() {
    closeConnection();
    QSqlError error;
    const QFileInfo file(path_);
    if (!QDir().mkpath(file.absolutePath())) {
        report(HistoryFault::ReadOnly, file.absolutePath());
        return false;
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path_);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_));
    bool opened = db_.open();
    if (!opened) error = db_.lastError();
    // The first statement reads the file: a file that is no database fails here.
    int stored = -1;
    if (opened) {
        stored = HistorySchema::storedVersion(db_, &error);
        opened = stored >= 0;
    }
    // With two schema steps version() is 2, so a file at 3 comes from a newer program. This stands
    // before the first statement that would change the file.
    if (opened && stored > HistorySchema::version()) {
        readOnly_ = true;
        pending_.clear();
        closeConnection();
        report(HistoryFault::Newer, path_);
        return false;
    }
    // Version 0 is a new or empty database, with no tables to check yet.
    if (opened && stored > 0) {
        // A file cut short or overwritten in part still opens; its pages tell.
        QSqlQuery check(db_);
        if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
            error = check.lastError();
            opened = false;
        } else if (check.value(0).toString() != QLatin1String("ok")) {
            // quick_check tells damage in an ordinary result row, not as a failed statement. The
            // error is built by hand with SQLite's code for corruption so that classify() answers
            // Damaged.
            error = QSqlError(QStringLiteral("quick_check"), check.value(0).toString(),
                              QSqlError::StatementError, QString::number(SqliteCorrupt));
            opened = false;
        }
    }
    // Only a file this program may write is turned to WAL; a newer one is left as it is.
    if (opened) opened = HistorySchema::exec(db_, QStringLiteral("PRAGMA journal_mode = WAL"), error);
    if (opened) opened = HistorySchema::migrate(db_, error);
    if (opened) opened = HistorySchema::exec(db_, QStringLiteral("PRAGMA synchronous = NORMAL"), error);
    // SQLite leaves foreign keys off by default and forgets the setting with the connection, so it
    // is made at each opening.
    if (opened) opened = HistorySchema::exec(db_, QStringLiteral("PRAGMA foreign_keys = ON"), error);
    if (opened) {
        ready_ = true;
        // A row id holds only for the file it came from. Zero makes write() enter the remembered
        // match again before its next deal or ending.
        matchId_ = 0;
        return true;
    }
    const HistoryFault kind = classify(error);
    closeConnection();
    if (kind == HistoryFault::Damaged) {
        // The path is free after the rename, so the call to itself creates an empty file at
        // version 0 and skips the page check.
        if (putAside()) return open();
        return false;
    }
    report(kind, path_);
    return false;
}

// The order matters: Qt wants the queries and every QSqlDatabase copy gone before
// removeDatabase(), or it warns that the connection is still in use. Calling this with nothing
// open does no harm.
void HistoryWriter::closeConnection() {
    ready_ = false;
    dealInsert_.reset();
    eventInsert_.reset();
    if (!db_.isValid()) return;
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

bool HistoryWriter::write(const Item& item, QSqlError& error) {
    if (const auto* match = std::get_if<MatchInfo>(&item)) {
        // Remembered before the insert, so the match can be entered again later in another file.
        match_ = *match;
        matchId_ = 0;
        return writeMatch(*match, error);
    }
    // Deals and endings of a match begun in a file since put aside go to the match begun again.
    if (matchId_ == 0 && match_ && !writeMatch(*match_, error)) return false;
    // True here means done with: flush() takes the item off the queue, where it would otherwise
    // block those behind it.
    if (matchId_ == 0) return true; // nothing of a match to attach it to
    if (const auto* deal = std::get_if<KeptDeal>(&item)) return writeDeal(*deal, error);
    return writeEnding(std::get<MatchEnding>(item), error);
}

// The columns ended and ending stay NULL until writeEnding(), which is how a match still going on,
// or cut off, is told apart.
bool HistoryWriter::writeMatch(const MatchInfo& match, QSqlError& error) {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "INSERT INTO match (started, role, partner, level, start_money, raise_limit, jokers, sorting) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(match.started.toUTC().toString(Qt::ISODateWithMs));
    query.addBindValue(match.server ? QStringLiteral("server") : QStringLiteral("client"));
    query.addBindValue(text(match.partner));
    query.addBindValue(text(match.level));
    query.addBindValue(match.startMoney);
    query.addBindValue(match.raiseLimit);
    query.addBindValue(match.jokers ? 1 : 0);
    query.addBindValue(match.sorting ? 1 : 0);
    if (!exec(query, error)) return false;
    matchId_ = query.lastInsertId().toLongLong();
    return true;
}

bool HistoryWriter::writeDeal(const KeptDeal& deal, QSqlError& error) {
    // The deal and its events land together or not at all: a program killed meanwhile loses
    // this deal alone.
    if (!HistorySchema::exec(db_, QStringLiteral("BEGIN IMMEDIATE"), error)) return false;
    // Both statements are prepared once per connection: a deal is a dozen rows.
    if (!dealInsert_) {
        dealInsert_.emplace(db_);
        dealInsert_->prepare(QStringLiteral(
            "INSERT INTO deal (match_id, number, own_first, own_before, own_after, partner_shown, own_drew, "
            "partner_drew, result, showdown, bank, own_money, partner_money) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        eventInsert_.emplace(db_);
        // The statement has two placeholders of its own plus one for each event column; with three
        // columns it would read (?, ?, ?, ?, ?). The names and the values must come from
        // EventColumns in the same order.
        eventInsert_->prepare(
            QStringLiteral("INSERT INTO event (deal_id, seq, %1) VALUES (?, ?%2)")
                .arg(EventColumns::names(), QStringLiteral(", ?").repeated(EventColumns::count)));
    }
    QSqlQuery& query = *dealInsert_;
    // Bound by position, so the order must match the column list of the INSERT above.
    const QVariant values[] = {matchId_,
                               deal.number,
                               deal.ownFirst ? 1 : 0,
                               text(deal.ownBefore),
                               text(deal.ownAfter),
                               text(deal.partnerShown),
                               deal.ownDrew,
                               deal.partnerDrew,
                               deal.result,
                               deal.showdown ? 1 : 0,
                               deal.bank,
                               deal.ownMoney,
                               deal.partnerMoney};
    for (int column = 0; column < static_cast<int>(std::size(values)); ++column)
        query.bindValue(column, values[column]);
    bool done = exec(query, error);
    const qint64 dealId = done ? query.lastInsertId().toLongLong() : 0;
    QSqlQuery& event = *eventInsert_;
    // Stops at the first event that fails. seq counts from 0 within each deal and, with the deal's
    // id, forms the primary key.
    for (std::size_t seq = 0; done && seq < deal.events.size(); ++seq) {
        event.bindValue(0, dealId);
        event.bindValue(1, static_cast<qint64>(seq));
        const std::vector<QVariant> columns = EventColumns::values(deal.events[seq]);
        // Positions 0 and 1 hold the deal and seq, so the event's own columns start at 2.
        for (std::size_t column = 0; column < columns.size(); ++column)
            event.bindValue(static_cast<int>(column) + 2, columns[column]);
        done = exec(event, error);
    }
    QSqlError ignored;
    if (done) done = HistorySchema::exec(db_, QStringLiteral("COMMIT"), error);
    if (!done) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The
        // rollback's own error goes to ignored, so the first one remains to be classified.
        HistorySchema::exec(db_, QStringLiteral("ROLLBACK"), ignored);
        // A deal the file already holds (written before a lost acknowledgement) is not a fault.
        if ((error.nativeErrorCode().toInt() & 0xff) == SqliteConstraint) return true;
        return false;
    }
    // Told only after the commit, when the deal is really in the file.
    emit dealStored(deal.number);
    return true;
}

bool HistoryWriter::writeEnding(MatchEnding ending, QSqlError& error) {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("UPDATE match SET ended = ?, ending = ? WHERE id = ?"));
    query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    query.addBindValue(QString::fromLatin1(endingName(ending)));
    query.addBindValue(matchId_);
    return exec(query, error);
}

HistoryFault HistoryWriter::classify(const QSqlError& error) const {
    // SQLite's extended codes keep the primary code in the low byte: 517, a kind of busy, is 2 *
    // 256 + 5 and gives 5. An error without a code reads as 0 and falls to the default.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case SqliteBusy:
    case SqliteLocked:
        return HistoryFault::Locked;
    case SqliteFull:
    case SqliteIoError:
        return HistoryFault::Full;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return HistoryFault::Damaged;
    case SqlitePerm:
    case SqliteReadOnly:
    case SqliteCantOpen:
    default:
        return HistoryFault::ReadOnly;
    }
}

bool HistoryWriter::putAside() {
    // Closed first because Windows does not let an open database file be renamed.
    closeConnection();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.damaged-%2").arg(path_, stamp);
    // A second file put aside within the same second gets -2 at its end, the next -3, so no
    // earlier one is in the way.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.damaged-%2-%3").arg(path_, stamp).arg(n);
    // The file and its companions move together, so a later look finds them as they were.
    if (!QFile::rename(path_, aside)) {
        // The damaged file still holds the path, so each later flush would meet it again; writing
        // stops for good instead.
        readOnly_ = true;
        pending_.clear();
        report(HistoryFault::ReadOnly, path_);
        return false;
    }
    // A -wal left behind would lie beside the new database under the matching name, and SQLite
    // could take it for that one's log.
    for (const char* companion : {"-wal", "-shm"}) {
        const QString name = path_ + QLatin1String(companion);
        if (QFileInfo::exists(name)) QFile::rename(name, aside + QLatin1String(companion));
    }
    report(HistoryFault::Damaged, aside);
    return true;
}

void HistoryWriter::report(HistoryFault kind, const QString& detail) {
    // A damaged file is told each time one is put aside; the others once until they clear.
    if (kind == lastFault_ && kind != HistoryFault::Damaged) return;
    lastFault_ = kind;
    emit fault(kind, detail);
}
