#include "game/history/HistorySession.h"

#include "game/history/SqliteHistory.h"
#include "game/play/Game.h"

#include <QCoreApplication>

// Passes matches and deals on while recording is on. Turned off, nothing more of the open match is
// kept; a match begun after it is turned on again is kept whole.
class HistorySession::Gate final : public History {
public:
    explicit Gate(History& to) : to_(to) {}
    void setOpen(bool open) {
        open_ = open;
        if (!open) inMatch_ = false;
    }
    void beginMatch(const MatchInfo& match) override {
        inMatch_ = open_;
        if (inMatch_) to_.beginMatch(match);
    }
    void recordDeal(const KeptDeal& deal) override {
        if (inMatch_) to_.recordDeal(deal);
    }
    void endMatch(MatchEnding ending) override {
        if (inMatch_) to_.endMatch(ending);
        inMatch_ = false;
    }

private:
    History& to_;
    bool open_ = true;
    bool inMatch_ = false;
};

namespace {
NoHistory nowhere;
}

HistorySession::HistorySession(Game& game, const QString& path, QObject* parent)
    : QObject(parent), game_(game), path_(path) {
    if (!path.isEmpty()) {
        store_ = std::make_unique<SqliteHistory>(path);
        connect(store_.get(), &SqliteHistory::fault, this,
                [this](HistoryFault, const QString& message) { emit problem(message); });
        connect(store_.get(), &SqliteHistory::dealStored, this, &HistorySession::dealStored);
    }
    gate_ = std::make_unique<Gate>(store_ ? static_cast<History&>(*store_) : nowhere);
    recorder_ = std::make_unique<HistoryRecorder>(*gate_);
    recorder_->onSummary = [this](const MatchSummary& figures) { emit summary(SummaryText(figures)); };
    recorder_->follow(game);
    // A person is named as the link knows it, once connected either way.
    const auto namePartner = [this] {
        if (!computer_) recorder_->setPartner(game_.link().partnerAddress());
    };
    connect(&game.link(), &Link::connected, this, namePartner);
    connect(&game.link(), &Link::partnerAccepted, this, namePartner);
}

HistorySession::~HistorySession() {
    close();
}

void HistorySession::setComputer(const QString& level) {
    computer_ = true;
    // One name in every interface language, so the statistics keep the computer on one line.
    recorder_->setPartner(QStringLiteral("компьютер"), level);
}

void HistorySession::setRecording(bool on) {
    recording_ = on;
    gate_->setOpen(on);
}

void HistorySession::close() {
    if (recorder_) recorder_->close();
    if (store_) store_->waitWritten();
}
