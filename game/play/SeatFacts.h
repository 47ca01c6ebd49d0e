// What a player at this copy's seat has been told besides the cards it sees face up: the betting so
// far and the partner's announcements (the settings come as an event, MatchEvent.h). Every field is
// public at the table; none is taken from a card lying face down or from a reserve.
#pragma once

#include <QString>
#include <cstdint>

struct SeatFacts {
    bool isServer = false;
    bool ownStarts = false; // this seat opens the deal and the second betting round

    // The betting round.
    std::int32_t pending = 0; // the raise this seat would pay by calling (0: nothing pending)
    int ownActs = 0;
    int partnerActs = 0;
    bool ownDrawn = false; // this seat has drawn in this deal: the second round
    int drawsDone = 0;     // 0 none, 1 the server has drawn, 2 both have

    // The partner's announcements.
    std::uint8_t partnerLastCode = 0; // action code of its last announcement in this round, 0 none
    int partnerAnnouncements = 0;     // announcements received in this match, a running count
    int partnerDrew = -1;             // cards it said it exchanged in this deal, -1 before its draw
    int ownDrew = -1;                 // cards this seat exchanged in this deal, -1 before its draw

    int dealNumber = 0; // deals begun in this match, the current one included
    int dealsBegun = 0; // deals begun since the program started, a running count
    int dealsEnded = 0; // deals closed since the program started, a running count
};
