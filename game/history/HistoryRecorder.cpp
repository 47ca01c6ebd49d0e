/*
 * Builds match and deal records out of the stream of game events and hands them to the History it
 * was given. follow() feeds the events to take(), which handles settings and match starts first,
 * then puts the event into the open deal or the waiting list, then acts on its kind. endDeal()
 * passes a finished deal on, and endMatch() closes the match and gives out the summary. Apart from
 * settings and a match start, events told while no match is open are dropped.
 */
#include "game/history/HistoryRecorder.h"

#include "game/history/EventColumns.h"
#include "game/play/Game.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

using Kind = MatchEvent::Kind;

QString SummaryText(const MatchSummary& summary) {
    return QCoreApplication::translate("History",
                                       "Итог матча: сдач %1, деньги в начале %2, в конце %3 (у партнера "
                                       "%4), самый большой взятый банк %5, больше всего сдач подряд "
                                       "выиграно: %6.")
        .arg(summary.deals)
        .arg(summary.startMoney)
        .arg(summary.ownMoney)
        .arg(summary.partnerMoney)
        .arg(summary.biggestBank)
        .arg(summary.longestRun);
}

// The connection ends with the game, not with this recorder, so the recorder must still exist
// whenever the game tells an event.
void HistoryRecorder::follow(Game& game) {
    QObject::connect(&game, &Game::happened, &game,
                     [this, &game](const MatchEvent& event) { take(event, game.state().IsServer != 0); });
}

void HistoryRecorder::take(const MatchEvent& event, bool server) {
    switch (event.kind) {
    case Kind::Settings:
        settings_ = event.settings;
        return;
    case Kind::MatchStarted: {
        // A new match after a ruin: the one before ended with the ruin already.
        if (matchOpen_) endMatch(MatchEnding::Ruin);
        MatchInfo match;
        match.started = QDateTime::currentDateTimeUtc();
        match.server = server;
        match.partner = partner_;
        match.level = level_;
        match.startMoney = event.amount;
        // Settings stay from one match to the next; if none were told yet, the record keeps its
        // defaults.
        if (settings_) {
            match.raiseLimit = settings_->raiseLimit;
            match.jokers = settings_->jokersOn;
            match.sorting = settings_->sortOn;
        }
        history_.beginMatch(match);
        matchOpen_ = true;
        deal_.reset();
        between_.clear();
        summary_ = MatchSummary{};
        // Both money values begin at the start money, so a match that ends before its first deal
        // still has a true summary.
        summary_.startMoney = summary_.ownMoney = summary_.partnerMoney = event.amount;
        run_ = 0;
        return;
    }
    default:
        break;
    }
    if (!matchOpen_) return;
    switch (event.kind) {
    case Kind::DealOpened:
        deal_ = KeptDeal{};
        deal_->number = event.deal;
        deal_->ownFirst = event.who == Who::Own;
        deal_->ownBefore = EventColumns::cardsText(event.ownCards);
        // Events told since the last deal come first, then the opening itself, which is appended
        // below.
        deal_->events = std::move(between_);
        between_.clear();
        break;
    // These must not wait in between_: they can come with no deal open and still have to reach the
    // second switch.
    case Kind::PartnerLeft:
    case Kind::ConnectionLost:
    case Kind::Ruined:
        break;
    default:
        if (!deal_) {
            between_.push_back(event);
            return;
        }
        break;
    }
    // Appended before the switch acts, so DealEnded is already among the events when endDeal()
    // passes the deal on.
    if (deal_) deal_->events.push_back(event);
    switch (event.kind) {
    case Kind::Drew:
        if (!deal_) break;
        if (event.who == Who::Own) {
            deal_->ownDrew = event.count;
            deal_->ownAfter = EventColumns::cardsText(event.ownCards);
        } else {
            deal_->partnerDrew = event.count;
        }
        break;
    case Kind::Showdown:
        if (!deal_) break;
        deal_->showdown = true;
        deal_->partnerShown = EventColumns::cardsText(event.partnerCards);
        break;
    case Kind::BankTaken:
        if (!deal_) break;
        deal_->result = event.who == Who::Own ? 1 : event.who == Who::Partner ? -1 : 0;
        deal_->bank = event.amount;
        break;
    case Kind::DealEnded:
        if (deal_) endDeal(event);
        break;
    case Kind::Ruined:
        if (event.who == Who::Own || event.who == Who::Partner) endMatch(MatchEnding::Ruin);
        break;
    case Kind::PartnerLeft:
        endMatch(event.reason == lrQuit ? MatchEnding::Leave : MatchEnding::Ruin);
        break;
    case Kind::ConnectionLost:
        endMatch(MatchEnding::PartnerLost);
        break;
    default:
        break;
    }
}

void HistoryRecorder::endDeal(const MatchEvent& ended) {
    deal_->ownMoney = ended.ownMoney;
    deal_->partnerMoney = ended.partnerMoney;
    history_.recordDeal(*deal_);
    summary_.deals += 1;
    summary_.ownMoney = ended.ownMoney;
    summary_.partnerMoney = ended.partnerMoney;
    if (deal_->result == 1) {
        summary_.biggestBank = std::max(summary_.biggestBank, deal_->bank);
        // Results 1, 1, 0, 1 take run_ through 1, 2, 0, 1 and leave longestRun at 2: a split
        // breaks a run as a loss does.
        summary_.longestRun = std::max(summary_.longestRun, ++run_);
    } else {
        run_ = 0;
    }
    deal_.reset();
}

void HistoryRecorder::close() {
    endMatch(MatchEnding::Leave);
}

void HistoryRecorder::endMatch(MatchEnding ending) {
    if (!matchOpen_) return;
    // Cleared before the calls out, so an ending is passed on once even when close() runs again
    // from the destructor.
    matchOpen_ = false;
    deal_.reset(); // a deal still open is not kept
    between_.clear();
    history_.endMatch(ending);
    if (onSummary) onSummary(summary_);
}
