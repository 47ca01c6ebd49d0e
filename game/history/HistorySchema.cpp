#include "game/history/HistorySchema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// Step n takes the database from version n to n + 1. Never change a step once released: add one.
const QStringList& steps() {
    static const QStringList list = {
        // 1: matches, their deals and each deal's events with every field the game tells.
        QStringLiteral(R"(
CREATE TABLE match (
    id INTEGER PRIMARY KEY,
    started TEXT NOT NULL,
    role TEXT NOT NULL CHECK (role IN ('server', 'client')),
    partner TEXT NOT NULL,
    level TEXT NOT NULL DEFAULT '',
    start_money INTEGER NOT NULL,
    raise_limit INTEGER NOT NULL,
    jokers INTEGER NOT NULL,
    sorting INTEGER NOT NULL,
    ended TEXT,
    ending TEXT CHECK (ending IN ('ruin', 'leave', 'lost'))
);
CREATE TABLE deal (
    id INTEGER PRIMARY KEY,
    match_id INTEGER NOT NULL REFERENCES match(id),
    number INTEGER NOT NULL,
    own_first INTEGER NOT NULL,
    own_before TEXT NOT NULL,
    own_after TEXT NOT NULL,
    partner_shown TEXT NOT NULL,
    own_drew INTEGER NOT NULL,
    partner_drew INTEGER NOT NULL,
    result INTEGER NOT NULL CHECK (result IN (-1, 0, 1)),
    showdown INTEGER NOT NULL,
    bank INTEGER NOT NULL,
    own_money INTEGER NOT NULL,
    partner_money INTEGER NOT NULL,
    UNIQUE (match_id, number)
);
CREATE TABLE event (
    deal_id INTEGER NOT NULL REFERENCES deal(id),
    seq INTEGER NOT NULL,
    kind TEXT NOT NULL,
    who INTEGER NOT NULL,
    deal INTEGER NOT NULL,
    own_money INTEGER NOT NULL,
    partner_money INTEGER NOT NULL,
    bank INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    paid INTEGER NOT NULL,
    after_draw INTEGER NOT NULL,
    count INTEGER NOT NULL,
    exchanged INTEGER NOT NULL,
    own_cards TEXT NOT NULL,
    partner_cards TEXT NOT NULL,
    own_value INTEGER NOT NULL,
    partner_value INTEGER NOT NULL,
    decider INTEGER NOT NULL,
    own_rank INTEGER NOT NULL,
    partner_rank INTEGER NOT NULL,
    reason INTEGER NOT NULL,
    text TEXT NOT NULL,
    PRIMARY KEY (deal_id, seq)
) WITHOUT ROWID;
)"),
        // 2: the statistics group matches by partner and read a match's deals in order.
        QStringLiteral(R"(
CREATE INDEX match_by_partner ON match(partner, level);
CREATE INDEX deal_by_match ON deal(match_id, number);
)"),
    };
    return list;
}

} // namespace

namespace HistorySchema {

bool exec(QSqlDatabase& db, const QString& statement, QSqlError& error) {
    QSqlQuery query(db);
    if (query.exec(statement)) return true;
    error = query.lastError();
    return false;
}

int version() {
    return static_cast<int>(steps().size());
}

int storedVersion(QSqlDatabase& db, QSqlError* error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        if (error) *error = query.lastError();
        return -1;
    }
    return query.value(0).toInt();
}

bool migrate(QSqlDatabase& db, QSqlError& error, int target) {
    if (target < 0) target = version();
    int stored = storedVersion(db, &error);
    if (stored < 0) return false;
    while (stored < target) {
        // One step, its statements and its new version number commit together or not at all.
        if (!db.transaction()) {
            error = db.lastError();
            return false;
        }
        bool done = true;
        for (const QString& statement : steps()[stored].split(';', Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty()) continue;
            if (!exec(db, statement, error)) {
                done = false;
                break;
            }
        }
        // user_version takes no bound parameter; the number is this program's own.
        if (done) done = exec(db, QStringLiteral("PRAGMA user_version = %1").arg(stored + 1), error);
        if (!done) {
            db.rollback();
            return false;
        }
        if (!db.commit()) {
            error = db.lastError();
            db.rollback();
            return false;
        }
        ++stored;
    }
    return true;
}

} // namespace HistorySchema
