// One running copy of the game: its state, the wire buffer, the link to the partner and every game
// routine. It talks to its front end only through Table (what it shows) and MatchSetup (how a
// match is set up).
#pragma once

#include "game/play/GameState.h"
#include "game/play/Link.h"
#include "game/play/MatchEvent.h"
#include "game/play/MatchLife.h"
#include "game/play/SeatFacts.h"
#include "game/play/Table.h"
#include "game/rules/Betting.h"
#include "game/rules/Packet.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class Game : public QObject {
    Q_OBJECT
public:
    Game(Table& view, MatchSetup& setup, QObject* parent = nullptr);
    ~Game() override;

    GameState& state() { return gs; }
    const GameState& state() const { return gs; }
    Link& link() { return net; }
    Packet& packet() { return buffer; }
    // What a player at this seat has been told: settings, betting, the partner's announcements.
    SeatFacts seatFacts() const;
    // The own cards chosen for the draw, slot 0..4. The game keeps the choice; the table shows it.
    using DrawChoice = std::array<bool, 5>;
    const DrawChoice& drawChoice() const { return drawChoice_; }

    // Port used by both roles, DefaultPort unless --port says otherwise.
    static constexpr quint16 DefaultPort = 998;
    void setPort(quint16 port) { port_ = port; }
    quint16 port() const { return port_; }
    // The port as the player typed it: taken when it is one, refused with a box that says why.
    bool choosePort(const QString& text);

    // Test seams: the shuffle of the 54-card deck and the remark number 0..99.
    void setShuffle(std::function<void(std::uint8_t* deck)> shuffle);
    void setRemarkNumber(std::function<int()> number);

    // Start and stop.
    void FormActivate();
    void FormCloseQuery();
    bool closed() const { return life_.closing(); }
    const MatchLife& life() const { return life_; }

    // The connect dialog's handlers.
    void ConnectServerClick();                       // "Быть сервером"
    void ConnectClientClick(const QString& address); // "Быть клиентом"
    void ConnectOkClick();                           // OK
    void ConnectCancel();                            // Cancel, Escape or the close box
    // The server listens on this address only (every address unless set).
    void setListenAddress(const QHostAddress& address) { listenAddress_ = address; }
    // The awaited partner will not come: the server stops listening and any mode may be chosen again.
    void StopServing();

    // The table's handlers.
    void InitStart();
    void Button2Click();              // deal
    void Button5Click(int tag);       // a BetTag: raise, stand, pass or call
    void RadioGroup1Click(int index); // stake chosen, 0..4
    void CancelRaise();               // the stake group closed unchosen: nothing is sent
    void Card2Click(int slot);        // bottom-row card 0..4: chosen for the draw or released
    void Button4Click();              // draw
    void SendChat(const QString& text);

    void SendPacket();
    void ClientSocket1Read(const Packet& record); // dispatch of one received record

    // Performs this side's action, an ActionCode: acRaise..acRaiseLast, acStand, acPass, acCall.
    // Refused unless it is this side's to make at this moment.
    void DoAction(std::uint8_t code);
    // Whether this side may now take the action: the game tracks whose move it is itself, whatever
    // a front end lets through.
    bool mayAct(std::uint8_t code) const;
    // Shown in the status line, once per deal, when a record of the partner is refused.
    static QString partnerBrokeRulesText();
    void Showdown();
    void EndOfDeal();

    // The remark in the partner's voice, by type; other types show nothing.
    enum Remark : std::uint8_t {
        RemarkPartnerWins = 1,   // shown to the loser of a showdown
        RemarkPartnerLoses = 2,  // shown to the winner
        RemarkPartnerThinks = 3, // this side handed the turn over
    };
    void SSpich(std::uint8_t type);

signals:
    // A deal is settled and shown, before a ruined player is asked about a new match.
    void dealEnded();
    // Something happened at this seat (MatchEvent.h); emitted synchronously, in order.
    void happened(const MatchEvent& event);

private:
    // Emits the event with the deal's number and the money as they are now.
    void tell(MatchEvent event);
    void tell(MatchEvent::Kind kind, Who who = Who::None, std::int32_t amount = 0);
    MatchEvent settingsEvent() const;
    // An action as it went out (own) or came in (partner), by the code sent.
    void tellAction(Who who, std::uint8_t sent, std::int32_t amount, std::int32_t paid);
    void InitNetGame();
    // This side's part of a settled action: the record's fields and text.
    void composeAction(const Settlement& settled);
    // The round as the betting rule reads it, and a settled action applied to this copy's mirror.
    BettingRound betting() const;
    void settle(const Settlement& settled);
    Seat ownSeat() const { return gs.IsServer ? Seat::Server : Seat::Client; }
    Seat partnerSeat() const { return OtherSeat(ownSeat()); }
    // Both have drawn: the first mover of the deal opens the second round.
    void openSecondRound();
    // A record the partner's copy had no business sending now: it changes nothing, and the status
    // line and the journal say so (what was wrong), once per deal.
    void refusePartner(const QString& what);
    // The partner's draw holds cards it was not dealt: nothing of it is scored, and the match ends.
    void partnerDrewUndealtCards();
    // Asks one question; at most one is open at a time.
    bool ask(Question kind, const QString& text);
    // The partner's offer of a new match fits the moment: it was ruined when the deal ended, no
    // deal has begun since, and its offer has not been answered yet.
    bool offerFits() const;
    void answerOffer();
    // What this side shows once its action has gone out.
    void showActionSent(std::uint8_t sent);
    // What both sides do to open a deal once the hands are shown and scored: the ante, the
    // counters of the betting round and the draw, the labels and the first mover's buttons.
    void openDeal();
    void newDealNews();
    // The server's deal records fit the moment.
    bool dealMayCome() const;
    void onPkReady();
    void onPkSettings();
    void onPkServerHand();
    void onPkClientReserve();
    void onPkClientHand();
    void onPkAction();
    void onPkDraw();
    void onPkLeave();
    void onPkChat();
    void onPkRestart();
    void onSocketError(Link::Operation operation, const QString& report);
    void onPartnerClosed();
    // The partner connection ended without a goodbye. In the connect dialog the player may connect
    // anew (client) or wait for another client (server); once the match began nothing more can happen
    // but closing the table.
    void connectionEnded();
    // The status line; once the partner is lost it keeps saying so.
    void showStatus(const QString& text);
    void showCombination(TableText where, HandValue value);
    void setMessage(const QString& text) { table.setText(TableText::Message, text); }
    void showMoney() { table.ShowMoney(gs.Bank, gs.ownMoney(), gs.partnerMoney()); }
    // Completes the hand from its codes and shows it on a row.
    void showHand(Hand& hand, CardSide side, Row row);
    void setPacketText(const QString& text);
    // The only ways the game hands out and takes away this side's moves; the table shows them.
    void offer(const Buttons& moves);
    void enableDeal(bool enabled);
    void setStandFace(const QString& caption, int tag);

    Table& table;
    MatchSetup& setup;
    GameState gs;
    Packet buffer;
    Link net;
    quint16 port_ = DefaultPort;
    QHostAddress listenAddress_{QHostAddress::Any};
    MatchLife life_;
    int partnersReleased_ = 0; // clients the server let go before the match began
    std::function<void(std::uint8_t* deck)> shuffle_;
    std::function<int()> remarkNumber_;

    // What this side was last offered. The deal button starts shown and enabled, as laid out.
    struct Moves {
        Buttons offered{true, false, false, false, false};
        bool dealEnabled = true;
        int standTag = TagStand; // the face of the stand button
        bool stakeOpen = false;  // a raise was pressed; its stake is still to be chosen
    } moves_;
    // Counts new matches and deals; a question whose answer comes back after it moved is moot.
    std::uint32_t matchMoment_ = 0;
    bool showdownDone_ = false; // one showdown per deal
    DrawChoice drawChoice_{};   // cleared whenever the bottom row is shown anew
    // Where the deal stands, and whose turn it is while betting: the game referees the partner's
    // records by it as it does its own player's presses.
    enum class DealStep : std::uint8_t {
        SetUp,   // the match's settings are not agreed yet
        Between, // between deals: the server may deal
        Betting, // a betting round; toAct_ is to act
        Drawing, // a call opened the draw
    };
    DealStep step_ = DealStep::SetUp;
    Seat toAct_ = Seat::Server;
    bool refusalShown_ = false;    // this deal's refused record was shown
    bool partnerMayOffer_ = false; // the partner was ruined at the end of the deal and may offer
    bool questionOpen_ = false;
    bool offerWaiting_ = false;  // the partner's offer came while this side's own question was open
    bool awaitingReady_ = false; // the server waits for the client's pkReady
    struct {
        int partnerAnnouncements = 0;
        int partnerDrew = -1;
        int ownDrew = -1;
        int dealNumber = 0;
        int dealsBegun = 0;
        int dealsEnded = 0;
    } news_; // the announcements behind seatFacts()
};
