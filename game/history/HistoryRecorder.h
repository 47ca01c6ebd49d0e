// Turns the game's events into the history's records: a match as it starts, each deal as it ends
// (its events, own cards before and after the draw, the partner's cards if the showdown turned them
// up, the result and both money values), and the match's end. It keeps nothing the game does not
// tell and decides nothing; a deal still open when the copy goes is not kept.
#pragma once

#include "game/history/History.h"
#include "game/play/MatchEvent.h"

#include <QString>
#include <functional>
#include <optional>

class Game;

// The figures of a match that its end shows in the journal.
struct MatchSummary {
    int deals = 0;
    std::int32_t startMoney = 0;
    std::int32_t ownMoney = 0, partnerMoney = 0; // at the end
    std::int32_t biggestBank = 0;                // the biggest bank this copy took
    int longestRun = 0;                          // the longest run of deals won in a row
};
// The summary as the journal's lines.
QString SummaryText(const MatchSummary& summary);

class HistoryRecorder {
public:
    explicit HistoryRecorder(History& history) : history_(history) {}
    ~HistoryRecorder() { close(); }

    // The partner as this copy knows it: its address or host name, or the computer with its level.
    void setPartner(const QString& partner, const QString& level = QString()) {
        partner_ = partner;
        level_ = level;
    }
    // Follows the game's events; this copy's role is read from the game as each match starts.
    void follow(Game& game);
    void take(const MatchEvent& event, bool server);
    // This copy leaves: a match still open ends as left.
    void close();

    // Called with the summary when a match ends (a ruin, a leave, a lost partner).
    std::function<void(const MatchSummary&)> onSummary;
    const MatchSummary& summary() const { return summary_; }

private:
    void endMatch(MatchEnding ending);
    void endDeal(const MatchEvent& ended);

    History& history_;
    QString partner_, level_;
    std::optional<MatchSettings> settings_;
    bool matchOpen_ = false;
    std::optional<KeptDeal> deal_;
    std::vector<MatchEvent> between_; // told between two deals: they open the next one's events
    MatchSummary summary_;
    int run_ = 0;
};
