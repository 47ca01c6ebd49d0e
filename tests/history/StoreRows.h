// Small records for the store's own tests and the raw rows a test reads back with plain SQL.
#pragma once

#include "game/history/HistoryRecords.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <vector>

// A deal of the given number with `events` events whose texts can be made long.
KeptDeal SampleDeal(int number, int events = 3, int textLength = 8);
MatchInfo SampleMatch(const QString& partner = QStringLiteral("127.0.0.1"));

// A connection of the test's own on a file, closed and removed with the object.
class RawDb {
public:
    explicit RawDb(const QString& path);
    ~RawDb();
    QSqlDatabase& db() { return db_; }
    // Every row of a query, each as its columns.
    std::vector<std::vector<QVariant>> rows(const QString& sql);
    QVariant value(const QString& sql); // the first column of the first row
    bool exec(const QString& sql);

private:
    QString name_;
    QSqlDatabase db_;
};
