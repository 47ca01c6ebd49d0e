// What the game asks of a front end, in two small interfaces:
//  - Table: what the game shows (display verbs, boxes and questions) and the closing of the table;
//  - MatchSetup: how a match is set up (the connect and settings dialogs, the settings file) and
//    the timing of one thread (letting pending events run, pausing), and ending the program.
// The window implements both; a test table, the computer partner or any headless front end
// implements what it uses: every verb that only shows something does nothing unless overridden.
//
// A front end only shows. The game completes and scores its own hands and keeps its own money; the
// values handed in here are the game's, and nothing a front end does with them reaches the game.
// Cards are numbered by row and slot everywhere: slot 0..4 left to right within a row.
#pragma once

#include "game/rules/CardSlot.h"
#include "game/rules/Packet.h"
#include "game/rules/Stakes.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

// The five buttons of the bar that ShowButtons shows or hides. Every deal passes through the five
// shapes named below.
struct Buttons {
    bool deal = false;
    bool change = false; // the draw
    bool raise = false;
    bool stand = false; // stand or call, by its caption
    bool pass = false;
    bool operator==(const Buttons&) const = default;

    static const Buttons None;     // the partner acts, or the draw of the other side
    static const Buttons Open;     // own turn: raise, stand or call, pass
    static const Buttons CallOnly; // own turn with the raise limit reached
    static const Buttons Change;   // the draw
    static const Buttons DealOnly; // the server between deals
};
inline constexpr Buttons Buttons::None{};
inline constexpr Buttons Buttons::Open{false, false, true, true, true};
inline constexpr Buttons Buttons::CallOnly{false, false, false, true, true};
inline constexpr Buttons Buttons::Change{false, true, false, false, false};
inline constexpr Buttons Buttons::DealOnly{true, false, false, false, false};

// The mark beside the row of the player who is to act.
enum class Turn : std::uint8_t { None = 0, Own = 1, Partner = 2, Both = 3 };

// What a card shows.
enum class CardSide : std::uint8_t { Back = 0, Face = 1, Nothing = 2 };

// The own hand lies on the bottom row, the partner's on the top row.
enum class Row : std::uint8_t { Bottom = 1, Top = 2 };

// The Tag of each bet button, which its click hands to Game::Button5Click. The stand button shows
// either face: stand, or call a pending raise.
enum BetTag : int { TagRaise = 1, TagStand = 2, TagPass = 3, TagCall = acCall };

// The game's two questions, told apart by their kind, never by their text.
enum class Question : std::uint8_t {
    OfferRestart,  // this side has lost everything: offer the partner a new match?
    AcceptRestart, // the partner has lost everything and offers a new match: take it?
};

// The lines of text on the table.
enum class TableText {
    PartnerCombination, // Label1, above the partner's row
    OwnCombination,     // Label2
    Message,            // Label10: announcements, remarks, chat
};

class Table {
public:
    virtual ~Table() = default;

    virtual void ShowButtons(const Buttons& shown) { (void)shown; }
    virtual void ShowTurn(Turn turn) { (void)turn; }
    // The bank and both players' money as the game holds them; own money is shown at the bottom.
    virtual void ShowMoney(std::int32_t bank, std::int32_t own, std::int32_t partner) {
        (void)bank, (void)own, (void)partner;
    }
    // Shows a complete hand on a row, each card with the given side. Showing a card clears its
    // mark of a choice for exchange but does not move a raised card back.
    virtual void RowCard(const Hand& hand, CardSide side, Row row) { (void)hand, (void)side, (void)row; }
    virtual void setCardSide(Row row, int slot, CardSide side) { (void)row, (void)slot, (void)side; }
    // Puts the card back the player chose on all ten cards (cards showing a face stay as they are).
    virtual void showChosenBack() {}
    // Shows a bottom-row card, slot 0..4, as chosen for exchange (raised) or not. The game holds
    // the choice (Game::drawChoice); the front end only shows it.
    virtual void selectCard(int slot, bool selected) { (void)slot, (void)selected; }
    virtual void repaintTable() {} // at once: the row shows empty for a moment during a draw
    virtual void setText(TableText which, const QString& text) { (void)which, (void)text; } // plain text
    virtual void setStatus(const QString& text) { (void)text; }
    virtual void setTitle(const QString& text) { (void)text; }
    virtual void setDealEnabled(bool enabled) { (void)enabled; }
    // The two faces of the stand button: caption and the tag its click hands to Button5Click.
    virtual void setStandButton(const QString& caption, int tag) { (void)caption, (void)tag; }
    // true: show the stake group and disable the raise button; false: hide it, clear its
    // selection without running its handler, enable the raise button.
    virtual void showStakeGroup(bool shown) { (void)shown; }

    // Boxes and questions; modal in the window, so pending events run while they are open (a front
    // end without boxes may let them run with MatchSetup::processEvents to behave the same).
    virtual void information(const QString& text) { (void)text; }
    virtual bool question(Question kind, const QString& text) = 0; // true for Yes
    virtual void socketError(const QString& message, const QString& report) { (void)message, (void)report; }

    // Closes the table. Every close must pass through Game::FormCloseQuery, once.
    virtual void closeWindow() = 0;
};

// What became of a press of «Быть сервером» or «Быть клиентом», and of the connection it opened.
struct ConnectOutcome {
    enum class Kind {
        Listening,      // the server listens on port
        ListenRefused,  // it could not (see refusal); any mode may be chosen again
        Dialling,       // the client connects to host, port
        AddressRefused, // the typed address or port was not understood; the game said why
        Connected,      // the client's connection to host, port is open
        PartnerArrived, // the server accepted its partner, who came from host, port
        ConnectFailed,  // the client's connect to host, port failed; it may try again
    };
    enum class Refusal { None, NeedsPrivilege, PortInUse, Other };
    Kind kind = Kind::Listening;
    Refusal refusal = Refusal::None;
    QString host;
    quint16 port = 0;
};

// The match settings as the settings dialog shows them. selection holds the chosen item of each
// group, -1 for none: [0] "Кол-во ставок", [1] "Выдавать по", [2] "Игра", [3] "Сортировка".
using SettingsSelection = std::array<int, 4>;
// What the dialog shows before a first match: the default raise limit and starting money, the
// jokers in and the hands sorted (the "Игра" and "Сортировка" groups list on first, then off).
inline constexpr SettingsSelection DefaultSettingsSelection = {
    static_cast<int>(std::find(RaiseLimits.begin(), RaiseLimits.end(), DefaultRaiseLimit) -
                     RaiseLimits.begin()),
    static_cast<int>(std::find(StartMoneys.begin(), StartMoneys.end(), DefaultStartMoney) -
                     StartMoneys.begin()),
    0, 0};

class MatchSetup {
public:
    virtual ~MatchSetup() = default;

    // The connect dialog: runs modally until OK (true) or any other close (false). While it runs,
    // the front end calls Game's Connect...Click handlers.
    virtual bool runConnectDialog() = 0;
    // The same dialog again as it was left (the server's client left while the match's settings were
    // chosen, and it waits for the next).
    virtual bool resumeConnectDialog() { return runConnectDialog(); }
    virtual void connectStatus(const QString& text) { (void)text; }
    virtual void setConnectOkEnabled(bool enabled) { (void)enabled; }
    virtual void setModeButtonsEnabled(bool server, bool client) { (void)server, (void)client; }
    virtual void hideServerAddress() {}
    virtual void acceptConnectDialog() {} // closes it with OK
    // Each step of the connection while the connect dialog is open, as it happens.
    virtual void connectOutcome(const ConnectOutcome& outcome) { (void)outcome; }

    // The server's match settings dialog. The selection comes in preselected and goes back as the
    // player left it; false when closed without OK, and the match keeps the preselected settings.
    virtual bool runSettingsDialog(SettingsSelection& selection) {
        (void)selection;
        return false;
    }

    // Reads the front end's own appearance from the settings file (nothing of it reaches the game).
    virtual void ReadSettings() {}

    // Leaves without the table's close path (the connect dialog was cancelled).
    virtual void endProgram() = 0;
    // Lets pending events run, received records among them.
    virtual void processEvents() { QCoreApplication::processEvents(); }
    // Pauses this thread; nothing is handled meanwhile. A headless front end may skip it.
    virtual void sleep(int milliseconds) { (void)milliseconds; }
};
