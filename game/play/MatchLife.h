// The life of one copy's match and of its connection to the partner: where it stands, and the only
// ways it moves on. Socket errors, the partner's goodbye, a connection lost without one and this
// copy's own closing all go through here.
#pragma once

#include "game/rules/Packet.h"

#include <cstdint>

class MatchLife {
public:
    enum class Stage : std::uint8_t {
        Connecting, // the connect dialog and, on the server, the match's settings
        Playing,    // the match is set up and the partner is there
        Lost,       // the connection ended without a goodbye: the table stays, nothing more happens
        Left,       // the partner said goodbye: this copy closes and sends nothing back
        Closing,    // this copy closes
    };

    Stage stage() const { return stage_; }
    bool started() const { return stage_ != Stage::Connecting; }
    bool closing() const { return stage_ == Stage::Closing; }
    bool partnerLost() const { return stage_ == Stage::Lost || (stage_ == Stage::Closing && lost_); }
    // The partner said goodbye (before this copy began to close, or since).
    bool partnerLeft() const { return stage_ == Stage::Left || (stage_ == Stage::Closing && left_); }
    // Why this side would leave now, the Detail of its goodbye: lrQuit while playing, lrRuined,
    // lrDeclined.
    std::uint8_t leaveReason() const { return reason_; }

    // The match is set up: the connect dialog closed with OK (and the server's settings went out).
    void start() {
        if (stage_ == Stage::Connecting) stage_ = Stage::Playing;
    }
    // A new match: nobody is ruined.
    void newMatch() { reason_ = lrQuit; }
    // This side lost all its money, or declined the partner's offer of a new match.
    void ruined() { reason_ = lrRuined; }
    void declined() { reason_ = lrDeclined; }

    // The partner's goodbye arrived; false when this copy is closing already or had one already.
    bool partnerSaysGoodbye() {
        if (stage_ == Stage::Closing || stage_ == Stage::Left) return false;
        stage_ = Stage::Left;
        return true;
    }
    // The connection ended without a goodbye. True when a match under way has lost its partner now;
    // false in the connect dialog, after a goodbye, when closing, or when it was lost already.
    bool connectionEnded() {
        if (stage_ != Stage::Playing) return false;
        stage_ = Stage::Lost;
        return true;
    }
    // This copy closes. True when its goodbye goes out: not when the partner said goodbye first, and
    // only once.
    bool close() {
        if (stage_ == Stage::Closing) return false;
        left_ = stage_ == Stage::Left;
        lost_ = stage_ == Stage::Lost;
        stage_ = Stage::Closing;
        return !left_;
    }

private:
    Stage stage_ = Stage::Connecting;
    std::uint8_t reason_ = lrQuit;
    bool left_ = false; // how it stood when closing began
    bool lost_ = false;
};
