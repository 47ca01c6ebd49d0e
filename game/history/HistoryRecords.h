// What the history keeps of a match and of each of its deals. Plain values: HistoryRecorder fills
// them from the game's events, the store writes them as they are.
#pragma once

#include "game/play/MatchEvent.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

// One match as this copy saw it begin.
struct MatchInfo {
    QDateTime started;
    bool server = false; // this copy's role
    QString partner;     // the partner's address or host name, or the computer's name
    QString level;       // the computer's level ("easy", "middle", "strong"); empty for a person
    std::int32_t startMoney = 0;
    int raiseLimit = 0;
    bool jokers = false;
    bool sorting = false;
};

// How a match ended: the kept name of each is what the database holds.
enum class MatchEnding : std::uint8_t {
    Ruin,        // a player's money ran out and no new match followed
    Leave,       // one side left
    PartnerLost, // the connection ended without a goodbye
};

// One deal once it has ended.
struct KeptDeal {
    int number = 0;        // 1 for the first deal of the match
    bool ownFirst = false; // this copy acted first
    QString ownBefore;     // own cards as dealt, card codes separated by spaces
    QString ownAfter;      // own cards after the draw; empty when no draw took place
    QString partnerShown;  // the partner's cards only if they were turned up, else empty
    int ownDrew = -1;      // cards exchanged, -1 for no draw
    int partnerDrew = -1;
    int result = 0;            // 1 this copy took the bank, -1 the partner, 0 a split or nobody
    bool showdown = false;     // the hands were compared
    std::int32_t bank = 0;     // the bank as it was settled (0 when it stayed for the next deal)
    std::int32_t ownMoney = 0; // both money values after the deal
    std::int32_t partnerMoney = 0;
    std::vector<MatchEvent> events; // as the game told them, from the deal's opening to its end
};
