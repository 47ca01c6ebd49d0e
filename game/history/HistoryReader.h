// Reads the history back for the statistics window and the journal of a past match. Opens the
// file read-only on the caller's thread; the writer may go on meanwhile (WAL).
#pragma once

#include "game/play/MatchEvent.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct MatchRow {
    qint64 id = 0;
    QString started; // ISO 8601, UTC
    bool server = false;
    QString partner;
    QString level;
    std::int32_t startMoney = 0;
    QString ending; // "ruin", "leave", "lost" or empty while it goes on (or was cut off)
    int deals = 0;
    std::int32_t ownMoney = 0; // after the last deal (the start money before any)
    std::int32_t partnerMoney = 0;
};

struct DealRow {
    qint64 id = 0;
    int number = 0;
    bool ownFirst = false;
    QString ownBefore, ownAfter, partnerShown;
    int ownDrew = -1, partnerDrew = -1;
    int result = 0;
    bool showdown = false;
    std::int32_t bank = 0;
    std::int32_t ownMoney = 0, partnerMoney = 0;
};

// Figures over the matches against one partner (a computer partner per level), or over all.
struct PartnerStatistics {
    QString partner; // empty for the line over all
    QString level;
    int matches = 0, matchesWon = 0;
    int deals = 0, dealsWon = 0;
    qint64 moneyWon = 0, moneyLost = 0; // the sums of the deals' gains and of their losses
    std::int32_t biggestBank = 0;       // the biggest bank this copy took
    int showdownsWon = 0;
    int ownPasses = 0, partnerPasses = 0;
    int ownRaises = 0, partnerRaises = 0;
    int ownStoodPat = 0, partnerStoodPat = 0; // draws of no card
};

class HistoryReader {
public:
    explicit HistoryReader(const QString& path);
    ~HistoryReader();
    HistoryReader(const HistoryReader&) = delete;
    HistoryReader& operator=(const HistoryReader&) = delete;

    bool isOpen() const { return open_; }
    QString error() const { return error_; }

    std::vector<MatchRow> matches(); // newest first
    std::vector<DealRow> deals(qint64 matchId);
    // The deal's events as the game told them (kinds this program does not know are left out).
    std::vector<MatchEvent> events(qint64 dealId);
    // One line per partner (by name, then level), then the line over all.
    std::vector<PartnerStatistics> statistics();
    // The match as its journal showed it: the settings, then every stored event's line.
    QString journal(qint64 matchId);

private:
    QString connection_;
    bool open_ = false;
    QString error_;
};

// A partner as the statistics name it: the address or host name, a computer with its level.
QString partnerName(const QString& partner, const QString& level);
