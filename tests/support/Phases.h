// Takes one copy, server or client, into a phase of play, its partner's moves arriving as the
// records the partner would have sent: through a raw TCP partner (the fault tests) or straight into
// the copy's handler (the fuzzers, without a network).
#pragma once

#include "tests/support/GameCopy.h"

#include <array>
#include <cstdint>
#include <vector>

enum class Phase : std::uint8_t {
    Connecting,     // nothing agreed yet (the connect dialog)
    SetUp,          // settings agreed, InitStart done, no deal yet
    Dealt,          // the first deal; the server acts first
    RaisePending,   // this side has a raise of the partner to answer
    Drawing,        // a call opened the draw
    ServerDrew,     // the server has drawn, the client not yet
    SecondRound,    // both have drawn
    AfterShowdown,  // the deal ended in a showdown
    RestartPending, // this side lost everything and offered a new match
    SecondDeal,     // a second deal; the client acts first
    Count
};

const char* Name(Phase phase);

// The settings and the deck of a match set up without a partner.
struct Match {
    std::uint8_t jokersOn = 1;
    std::uint8_t sortOn = 1;
    std::uint8_t raiseLimit = 2;
    std::array<CardCode, DeckSize> deck{};
};

// What the partner's records carry and which cards each side exchanges in the draw.
struct PartnerPlay {
    HandCodes serverHand{}, clientReserve{}, clientHand{};
    HandValue clientValue = 0;            // as the server's pkClientHand carries it
    HandCodes serverDraw{}, clientDraw{}; // each hand after its draw
    std::vector<int> serverPicks{0, 3}, clientPicks{1, 2, 4};

    // The deal exactly as the server makes it from the match's deck, and the draws from it.
    static PartnerPlay From(const Match& match);
};

// How the partner's records reach the copy.
class PhasePartner {
public:
    virtual ~PhasePartner() = default;
    // Hands the record to the copy and returns once it has been handled; false if it could not be.
    virtual bool deliver(const Packet& record) = 0;
    // Returns once the partner has the server's deal (a server copy has just dealt).
    virtual bool receiveDeal() { return true; }
};

// Straight into the copy's handler, as if just read from the partner.
class DirectPartner : public PhasePartner {
public:
    explicit DirectPartner(Copy& copy) : copy_(copy) {}
    bool deliver(const Packet& record) override;

private:
    Copy& copy_;
};

// From a copy whose match is set up (Phase::SetUp) into a later phase; false when a record could not
// be delivered.
bool PlayInto(Copy& copy, Phase phase, const PartnerPlay& play, PhasePartner& partner);

// Sets up a match without a partner (the settings straight into the state, or the server's
// pkSettings for a client) and plays into the phase, every record delivered straight. With 5 each
// for RestartPending, the side that passes is ruined.
void EnterPhase(Copy& copy, bool server, Phase phase, const Match& match);
