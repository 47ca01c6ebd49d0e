/*
 * Reads the history database over a read-only connection of its own and turns the rows into
 * records. The constructor opens and probes the file and keeps the outcome in open_, which every
 * query checks first, giving no rows when it is false. matches(), deals() and events() lead by id
 * from a match to its deals and on to their events, and journal() chains the three into a text.
 * statistics() leaves the sums per partner and level to SQL and adds a total of its own.
 */
#include "game/history/HistoryReader.h"

#include "game/history/EventColumns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace {

// Qt registers connections by name, and adding one under a name in use replaces the earlier one.
// The counter gives each reader its own name, and being atomic it never hands the same number to
// two threads.
QString connectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("history-reader-%1").arg(next++);
}

// Per partner and level: the matches, and each deal with its gain against the deal before it
// (the start money before the first), read from the rows as they are.
const char* const StatisticsQuery = R"(
WITH gains AS (
    SELECT deal.match_id, deal.result, deal.showdown, deal.bank, deal.own_drew, deal.partner_drew,
           deal.own_money - COALESCE(LAG(deal.own_money) OVER (PARTITION BY deal.match_id ORDER BY deal.number),
                                     match.start_money) AS gain,
           ROW_NUMBER() OVER (PARTITION BY deal.match_id ORDER BY deal.number DESC) AS back,
           deal.own_money > deal.partner_money AS ahead
    FROM deal JOIN match ON match.id = deal.match_id
),
per_deals AS (
    SELECT match_id, COUNT(*) AS deals, SUM(result = 1) AS deals_won, SUM(MAX(gain, 0)) AS money_won,
           SUM(MAX(-gain, 0)) AS money_lost, MAX(CASE WHEN result = 1 THEN bank ELSE 0 END) AS biggest,
           SUM(showdown = 1 AND result = 1) AS showdowns_won, SUM(own_drew = 0) AS own_pat,
           SUM(partner_drew = 0) AS partner_pat, MAX(CASE WHEN back = 1 THEN ahead ELSE 0 END) AS won
    FROM gains GROUP BY match_id
),
actions AS (
    SELECT deal.match_id,
           SUM(event.kind = 'Pass' AND event.who = 1) AS own_passes,
           SUM(event.kind = 'Pass' AND event.who = 2) AS partner_passes,
           SUM(event.kind = 'Raise' AND event.who = 1) AS own_raises,
           SUM(event.kind = 'Raise' AND event.who = 2) AS partner_raises
    FROM event JOIN deal ON deal.id = event.deal_id
    WHERE event.kind IN ('Pass', 'Raise')
    GROUP BY deal.match_id
)
SELECT match.partner, match.level, COUNT(*), SUM(COALESCE(won, 0)), SUM(COALESCE(deals, 0)),
       SUM(COALESCE(deals_won, 0)), SUM(COALESCE(money_won, 0)), SUM(COALESCE(money_lost, 0)),
       MAX(COALESCE(biggest, 0)), SUM(COALESCE(showdowns_won, 0)), SUM(COALESCE(own_passes, 0)),
       SUM(COALESCE(partner_passes, 0)), SUM(COALESCE(own_raises, 0)), SUM(COALESCE(partner_raises, 0)),
       SUM(COALESCE(own_pat, 0)), SUM(COALESCE(partner_pat, 0))
FROM match LEFT JOIN per_deals ON per_deals.match_id = match.id LEFT JOIN actions ON actions.match_id = match.id
GROUP BY match.partner, match.level ORDER BY match.partner, match.level
)";

} // namespace

HistoryReader::HistoryReader(const QString& path) : connection_(connectionName()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path);
    // Read-only also means that a missing file is not created: opening it fails instead. A locked
    // database is waited for up to 2000 ms.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
    open_ = db.open();
    if (open_) {
        // An empty or foreign file opens too; only a readable match table makes it a history.
        QSqlQuery probe(db);
        open_ = probe.exec(QStringLiteral("SELECT COUNT(*) FROM match"));
        // After a failed probe open_ is false although the connection is open; the destructor
        // closes it in either case.
        if (!open_) error_ = probe.lastError().text();
    } else {
        error_ = db.lastError().text();
    }
}

HistoryReader::~HistoryReader() {
    {
        // The inner block lets this handle go before removeDatabase, which would otherwise warn
        // that the connection is still in use. The false keeps the lookup from opening a
        // connection that never opened.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// Newest match first, the higher id first where the start times are equal. The money is that of
// the last deal by number, or the start money on both sides while no deal is stored: a match begun
// with 500 then shows 500, 500 and 0 deals. A match without an ending gives an empty text.
std::vector<MatchRow> HistoryReader::matches() {
    std::vector<MatchRow> rows;
    if (!open_) return rows;
    QSqlQuery query(QSqlDatabase::database(connection_));
    // The rows are read once from front to back, so Qt need not cache those already passed.
    query.setForwardOnly(true);
    query.exec(QStringLiteral(R"(
SELECT match.id, started, role, partner, level, start_money, COALESCE(ending, ''),
       (SELECT COUNT(*) FROM deal WHERE match_id = match.id),
       COALESCE((SELECT own_money FROM deal WHERE match_id = match.id ORDER BY number DESC LIMIT 1), start_money),
       COALESCE((SELECT partner_money FROM deal WHERE match_id = match.id ORDER BY number DESC LIMIT 1), start_money)
FROM match ORDER BY started DESC, match.id DESC)"));
    while (query.next()) {
        MatchRow row;
        row.id = query.value(0).toLongLong();
        row.started = query.value(1).toString();
        row.server = query.value(2).toString() == QLatin1String("server");
        row.partner = query.value(3).toString();
        row.level = query.value(4).toString();
        row.startMoney = query.value(5).toInt();
        row.ending = query.value(6).toString();
        row.deals = query.value(7).toInt();
        row.ownMoney = query.value(8).toInt();
        row.partnerMoney = query.value(9).toInt();
        rows.push_back(row);
    }
    return rows;
}

// Deals come in the order of their number, the same order in which the statistics compare each
// deal with the one before. An id without deals gives an empty list.
std::vector<DealRow> HistoryReader::deals(qint64 matchId) {
    std::vector<DealRow> rows;
    if (!open_) return rows;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT id, number, own_first, own_before, own_after, partner_shown, own_drew, partner_drew, result, "
        "showdown, bank, own_money, partner_money FROM deal WHERE match_id = ? ORDER BY number"));
    query.addBindValue(matchId);
    query.exec();
    while (query.next()) {
        DealRow row;
        row.id = query.value(0).toLongLong();
        row.number = query.value(1).toInt();
        row.ownFirst = query.value(2).toInt() != 0;
        row.ownBefore = query.value(3).toString();
        row.ownAfter = query.value(4).toString();
        row.partnerShown = query.value(5).toString();
        row.ownDrew = query.value(6).toInt();
        row.partnerDrew = query.value(7).toInt();
        row.result = query.value(8).toInt();
        row.showdown = query.value(9).toInt() != 0;
        row.bank = query.value(10).toInt();
        row.ownMoney = query.value(11).toInt();
        row.partnerMoney = query.value(12).toInt();
        rows.push_back(row);
    }
    return rows;
}

std::vector<MatchEvent> HistoryReader::events(qint64 dealId) {
    std::vector<MatchEvent> rows;
    if (!open_) return rows;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM event WHERE deal_id = ? ORDER BY seq").arg(EventColumns::names()));
    query.addBindValue(dealId);
    query.exec();
    // One buffer serves all rows: each row overwrites every entry, and its size meets the length
    // check in event().
    std::vector<QVariant> values(EventColumns::count);
    while (query.next()) {
        for (int column = 0; column < EventColumns::count; ++column)
            values[static_cast<std::size_t>(column)] = query.value(column);
        // A row whose kind is unknown is left out and the rest are kept, so the list can be
        // shorter than what is stored.
        if (const auto event = EventColumns::event(values)) rows.push_back(*event);
    }
    return rows;
}

// One row per partner and level, then the total. Gains are differences in own money: with 500 at
// the start and 490, 510, 505 after three deals they are -10, +20 and -5, so 20 is won and 15
// lost. A match counts as won when its last deal leaves more money on the own side than on the
// partner's. Matches without deals still count as matches, because they are joined from the left
// and their missing sums become 0.
std::vector<PartnerStatistics> HistoryReader::statistics() {
    std::vector<PartnerStatistics> rows;
    if (!open_) return rows;
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.setForwardOnly(true);
    if (!query.exec(QString::fromLatin1(StatisticsQuery))) {
        // A failed query leaves its reason in error_ and returns no rows at all, not even the
        // total.
        error_ = query.lastError().text();
        return rows;
    }
    // The total keeps its partner and level unset, and is added up in the same pass that collects
    // the rows.
    PartnerStatistics all;
    while (query.next()) {
        PartnerStatistics row;
        row.partner = query.value(0).toString();
        row.level = query.value(1).toString();
        row.matches = query.value(2).toInt();
        row.matchesWon = query.value(3).toInt();
        row.deals = query.value(4).toInt();
        row.dealsWon = query.value(5).toInt();
        row.moneyWon = query.value(6).toLongLong();
        row.moneyLost = query.value(7).toLongLong();
        row.biggestBank = query.value(8).toInt();
        row.showdownsWon = query.value(9).toInt();
        row.ownPasses = query.value(10).toInt();
        row.partnerPasses = query.value(11).toInt();
        row.ownRaises = query.value(12).toInt();
        row.partnerRaises = query.value(13).toInt();
        row.ownStoodPat = query.value(14).toInt();
        row.partnerStoodPat = query.value(15).toInt();
        rows.push_back(row);
        all.matches += row.matches;
        all.matchesWon += row.matchesWon;
        all.deals += row.deals;
        all.dealsWon += row.dealsWon;
        all.moneyWon += row.moneyWon;
        all.moneyLost += row.moneyLost;
        // The one figure that is not a sum: biggest banks of 40 and 60 make 60 in the total, not
        // 100.
        all.biggestBank = std::max(all.biggestBank, row.biggestBank);
        all.showdownsWon += row.showdownsWon;
        all.ownPasses += row.ownPasses;
        all.partnerPasses += row.partnerPasses;
        all.ownRaises += row.ownRaises;
        all.partnerRaises += row.partnerRaises;
        all.ownStoodPat += row.ownStoodPat;
        all.partnerStoodPat += row.partnerStoodPat;
    }
    // The total goes last and is there even when no match is stored, so after a successful query
    // the list is never empty.
    rows.push_back(all);
    return rows;
}

// Gives a heading with the match's start in local time, then one line per event, deal by deal. An
// id that is not in the history has neither heading nor deals, and the text is then a single line
// break.
QString HistoryReader::journal(qint64 matchId) {
    QStringList lines;
    for (const MatchRow& match : matches()) {
        if (match.id != matchId) continue;
        lines << QCoreApplication::translate("History", "Матч от %1, партнер: %2")
                     .arg(QDateTime::fromString(match.started, Qt::ISODateWithMs)
                              .toLocalTime()
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                          partnerName(match.partner, match.level));
    }
    for (const DealRow& deal : deals(matchId))
        for (const MatchEvent& event : events(deal.id))
            lines << JournalLine(event);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Without a level the partner's name stands alone. A level not listed here is shown as stored, so
// "expert" would appear in the brackets unchanged.
QString partnerName(const QString& partner, const QString& level) {
    if (level.isEmpty()) return partner;
    // The computer's level by the window's own name for it.
    QString title = level;
    if (level == QLatin1String("easy")) title = QCoreApplication::translate("History", "Новичок");
    if (level == QLatin1String("middle")) title = QCoreApplication::translate("History", "Игрок");
    if (level == QLatin1String("strong")) title = QCoreApplication::translate("History", "Мастер");
    // Both texts are put in by one arg call, so a "%2" inside a partner's name is not taken for
    // the second place.
    return QStringLiteral("%1 (%2)").arg(partner, title);
}
