// What happened at this copy's seat, as typed events: the one stream every front end reads (the
// window's journal, speech, the history store, zelmor-bot's log, the tests), so that none of them
// rebuilds the course of a match from texts or widgets.
//
// Game emits each event (Game::happened) once the state it reports has changed: the money, the bank
// and the cards in it are the game's after the event. An event holds only what a person at this seat
// was shown: its own cards, the partner's announcements as received, the partner's cards only in the
// showdown that turned them up. The partner's cards lying face down, its reserve, and the server's
// reserve on a client are never in an event. Events come in the order they happened at this seat;
// the two copies of one match tell the same deal in mirrored words (own/partner swapped), and the
// partner's move reaches its own copy's stream before it reaches this one.
//
// Which fields carry meaning, by kind (every event also carries deal, ownMoney, partnerMoney, bank):
//
//   kind            who       fields                               journal line (Russian)
//   Settings        -         settings                             the match's settings
//   MatchStarted    -         amount = starting money each         a new match
//   DealOpened      opener    ownCards, ownValue                   the deal's number, who opens, own cards
//   Ante            -         amount = each player's ante          the antes and the bank
//   Raise           actor     amount = the raise, paid = raise     a raise by amount
//                             plus the matched pending bet
//   Stand           actor     afterDraw                            the round's opening stand
//   BothStood       actor     afterDraw: the showdown follows;     the second stand in a row
//                             before the draw the deal ends with
//                             no payout and the bank stays
//   Call            actor     amount, afterDraw: the showdown      a call of amount; draw or showdown
//                             follows, else the draw
//   Pass            actor     amount = the bank the other takes    a pass
//   Drew            actor     count (partner: as announced, -1     cards exchanged (own: which ones
//                             unreadable); own draw: exchanged     and the new hand)
//                             (bit i: slot i), ownCards, ownValue
//   Showdown        winner    ownCards, partnerCards, ownValue,    both hands and their combinations;
//                   (None:    partnerValue, decider, ownRank,      the winner and why (decider and
//                   a tie)    partnerRank                          the deciding ranks)
//   BankTaken       taker     amount = what the taker got; a       who took how much
//                   (None:    split: each side's half
//                   split)
//   BankKept        -         amount = the bank carried over       the bank stays for the next deal
//   DealEnded       -         (money fields)                       the money after the deal
//   Ruined          actor     -                                    a player lost everything
//   RestartOffered  actor     -                                    a new match offered
//   Chat            actor     text                                 a chat message and its sender
//   PartnerLeft     partner   reason (LeaveReason)                 the partner left, and why
//   ConnectionLost  -         -                                    the connection ended unannounced
//   RecordRefused   partner   text = what was wrong                a partner's record broke the rules
//
// Partner actions also carry text: the announcement exactly as received (the journal shows its
// typed meaning, never this text, so a partner cannot write into the journal except by chat).
#pragma once

#include "game/rules/CardSlot.h"
#include "game/rules/HandComparison.h"

#include <QMetaType>
#include <QString>
#include <array>
#include <cstdint>

// Who an event is about, seen from this seat.
enum class Who : std::uint8_t { None, Own, Partner };

// The match's settings as both seats are shown them.
struct MatchSettings {
    bool jokersOn = false;
    bool sortOn = false;
    int raiseLimit = 0; // actions per betting round: 2, 4 or 99
    std::int32_t startMoney = 0;
    bool operator==(const MatchSettings&) const = default;
};

struct MatchEvent {
    enum class Kind : std::uint8_t {
        Settings,
        MatchStarted,
        DealOpened,
        Ante,
        Raise,
        Stand,
        BothStood,
        Call,
        Pass,
        Drew,
        Showdown,
        BankTaken,
        BankKept,
        DealEnded,
        Ruined,
        RestartOffered,
        Chat,
        PartnerLeft,
        ConnectionLost,
        RecordRefused,
    };

    Kind kind = Kind::DealEnded;
    Who who = Who::None;
    int deal = 0; // the deal's number in the match, 1 for the first; 0 before the first deal

    // After the event, as the table shows them.
    std::int32_t ownMoney = 0;
    std::int32_t partnerMoney = 0;
    std::int32_t bank = 0;

    std::int32_t amount = 0;
    std::int32_t paid = 0;
    bool afterDraw = false;
    int count = 0;              // cards exchanged
    std::uint8_t exchanged = 0; // own draw: bit i set when slot i was exchanged

    HandCodes ownCards{};
    HandCodes partnerCards{}; // only in Showdown; zero otherwise
    HandValue ownValue = 0;
    HandValue partnerValue = 0; // only in Showdown

    ShowdownVerdict::Decider decider = ShowdownVerdict::Decider::Tie;
    int ownRank = 0; // the deciding ranks (ShowdownVerdict), own and partner's
    int partnerRank = 0;

    MatchSettings settings;
    std::uint8_t reason = 0; // PartnerLeft: a LeaveReason
    QString text;
};
Q_DECLARE_METATYPE(MatchEvent)

// The event as one line of the match journal, in the interface's language ("Journal" context).
QString JournalLine(const MatchEvent& event);
// A card in words, as the table names it to a screen reader: "Дама пик", "Джокер".
QString CardWords(CardCode code);
