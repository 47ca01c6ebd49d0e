// Where a front end hands each match and deal once it is over; what it does with them is the
// store's affair. The window and zelmor-bot write through SqliteHistory, tests may hand in their own.
#pragma once

#include "game/history/HistoryRecords.h"

class History {
public:
    virtual ~History() = default;
    virtual void beginMatch(const MatchInfo& match) = 0;
    virtual void recordDeal(const KeptDeal& deal) = 0;
    virtual void endMatch(MatchEnding ending) = 0;
};

// Writes nothing: history turned off.
class NoHistory final : public History {
public:
    void beginMatch(const MatchInfo&) override {}
    void recordDeal(const KeptDeal&) override {}
    void endMatch(MatchEnding) override {}
};
