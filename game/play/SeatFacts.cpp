/*
 * Gathers the betting state and the running counters into a fresh snapshot, turning server and
 * client fields into own and partner ones by this copy's role.
 */
#include "game/play/SeatFacts.h"

#include "game/play/Game.h"

SeatFacts Game::seatFacts() const {
    SeatFacts facts;
    facts.isServer = gs.IsServer != 0;
    facts.ownStarts = gs.ownStart();
    facts.pending = gs.LastBet;
    // On the client the two counters swap, so ServerActs is then the partner's.
    facts.ownActs = gs.IsServer ? gs.ServerActs : gs.ClientActs;
    facts.partnerActs = gs.IsServer ? gs.ClientActs : gs.ServerActs;
    facts.ownDrawn = gs.MyDraws != 0;
    facts.drawsDone = gs.DrawsDone;
    facts.partnerLastCode = gs.LastAction;
    facts.partnerAnnouncements = news_.partnerAnnouncements;
    facts.partnerDrew = news_.partnerDrew;
    facts.ownDrew = news_.ownDrew;
    facts.dealNumber = news_.dealNumber;
    facts.dealsBegun = news_.dealsBegun;
    facts.dealsEnded = news_.dealsEnded;
    return facts;
}
