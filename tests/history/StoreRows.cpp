/*
 * Makes deals and match headers whose fields follow from the arguments alone, so a test can build
 * the same record again and compare it with what the file gave back. Beside them it opens plain
 * SQL connections of its own, which look at a file without going through the store. Single values
 * are read through the row reader, and a connection lasts as long as its object.
 */
#include "tests/history/StoreRows.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

KeptDeal SampleDeal(int number, int events, int textLength) {
    KeptDeal deal;
    deal.number = number;
    deal.ownFirst = number % 2 == 1;
    deal.ownBefore = QStringLiteral("1 2 3 4 5");
    deal.ownAfter = QStringLiteral("1 2 3 9 10");
    deal.ownDrew = 2;
    deal.partnerDrew = 0;
    // Deals 3 and 6 get -1, deals 1, 2 and 4 get 1.
    deal.result = number % 3 == 0 ? -1 : 1;
    deal.showdown = true;
    deal.partnerShown = QStringLiteral("11 12 13 14 15");
    deal.bank = 10 * number;
    deal.ownMoney = 100 + number;
    deal.partnerMoney = 100 - number;
    for (int i = 0; i < events; ++i) {
        MatchEvent event;
        event.kind = MatchEvent::Kind::Raise;
        event.who = i % 2 == 0 ? Who::Own : Who::Partner;
        event.deal = number;
        event.amount = 5 * (i + 1);
        event.text = QString(textLength, QLatin1Char('a' + i % 26));
        deal.events.push_back(event);
    }
    return deal;
}

MatchInfo SampleMatch(const QString& partner) {
    MatchInfo match;
    match.started = QDateTime(QDate(2026, 12, 19), QTime(3, 0), Qt::UTC);
    match.server = true;
    match.partner = partner;
    match.startMoney = 100;
    match.raiseLimit = 4;
    match.jokers = true;
    return match;
}

RawDb::RawDb(const QString& path) {
    static std::atomic<int> next{0};
    // A name of its own for each connection: adding a second under a name in use would replace the
    // first.
    name_ = QStringLiteral("raw-%1").arg(next++);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    db_.open();
}

RawDb::~RawDb() {
    db_.close();
    // Qt wants no object still holding the connection when its name is removed, so the member is
    // emptied first.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

std::vector<std::vector<QVariant>> RawDb::rows(const QString& sql) {
    std::vector<std::vector<QVariant>> result;
    QSqlQuery query(db_);
    // A failed query looks the same as one without rows.
    if (!query.exec(sql)) return result;
    while (query.next()) {
        std::vector<QVariant> row;
        for (int column = 0; column < query.record().count(); ++column)
            row.push_back(query.value(column));
        result.push_back(row);
    }
    return result;
}

QVariant RawDb::value(const QString& sql) {
    const auto all = rows(sql);
    return all.empty() || all[0].empty() ? QVariant() : all[0][0];
}

bool RawDb::exec(const QString& sql) {
    QSqlQuery query(db_);
    return query.exec(sql);
}
