// The computer partner at one seat: it watches its table, and whenever the game offers it something
// to do (deal, draw, bet) it asks its player and presses the buttons a person would press. Its
// player sees only a view built from what the table shows and from the facts told at this seat.
#pragma once

#include "bot/BotTable.h"
#include "game/play/MatchEvent.h"
#include "game/strategy/Player.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

class Game;

class BotSeat : public QObject {
    Q_OBJECT
public:
    struct Decision {
        enum class Kind { Bet, Draw } kind;
        int dealsBegun;      // which deal of the run (a running count)
        int code;            // the bet's action code (1..5, 6, 7, 22) or the draw's slot mask
        std::int64_t micros; // time the player took
        bool operator==(const Decision& other) const {
            return kind == other.kind && dealsBegun == other.dealsBegun && code == other.code;
        }
    };

    // thinkMs: the pause before each deal, draw and bet, so a person can follow; 0 acts at once.
    BotSeat(Game& game, BotTable& table, std::unique_ptr<strategy::Player> player, int thinkMs);
    ~BotSeat() override;

    // The seat leaves after this many deals have ended (0: it plays until the partner leaves).
    void setDealLimit(int deals) { dealLimit_ = deals; }
    // Called around every decision; a test uses them to change what the seat must not look at.
    std::function<void()> beforeDecision;
    std::function<void()> afterDecision;
    // Told of every decision as it is taken. The seat keeps no record of its own, so a long match
    // holds no more memory than a short one; whoever wants the record (the duel tool, the tests)
    // gathers it here.
    std::function<void(const Decision&)> decided;
    // The table as this seat's player sees it right now.
    strategy::SeatView view() const;

    // Closes the table: the partner is told this seat leaves.
    void leave();

signals:
    void dealSettled(); // a deal ended at this seat (after settlement, before any restart question)

private:
    enum class Due { None, Deal, Draw, Bet };
    Due due() const;
    void scheduleLook();
    void look();
    void act(Due due);
    void syncNews();
    void onDealEnded();
    void onEvent(const MatchEvent& event);
    void pressBet(const strategy::Bet& bet);

    Game& game_;
    BotTable& table_;
    std::unique_ptr<strategy::Player> player_;
    int thinkMs_;
    int dealLimit_ = 0;
    QTimer thinkTimer_;
    Due thinkingAbout_ = Due::None;
    bool lookScheduled_ = false;

    // What this seat has already passed on to its player.
    int seenDealsBegun_ = 0;
    int seenAnnouncements_ = 0;
    bool toldPartnerDrew_ = false;
    int seenDealsEnded_ = 0;
    MatchSettings settings_;
    strategy::DealOutcome dealOutcome_ = strategy::DealOutcome::BothStood;
    int dealResult_ = 0; // 1 this seat won the deal, -1 it lost, 0 neither
};
