// The history database's tables, versioned by PRAGMA user_version. Each migration takes the
// database from the version before it to its own; a database newer than SchemaVersion is not
// written to.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>

namespace HistorySchema {

// Runs one statement that takes no parameters; false with its error.
bool exec(QSqlDatabase& db, const QString& statement, QSqlError& error);

// The version this program writes.
int version();
// The version the open database holds (0 for an empty one), or -1 when it cannot be read.
int storedVersion(QSqlDatabase& db, QSqlError* error = nullptr);
// Brings the database up to `target` (version() unless a test asks for an older one), each step in
// a transaction of its own. Returns false with the error of the step that failed.
bool migrate(QSqlDatabase& db, QSqlError& error, int target = -1);

} // namespace HistorySchema
