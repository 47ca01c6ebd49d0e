// The computer partner's table: everything the game shows at this seat, kept as a person would see
// it, and the questions answered by the seat. It holds no widgets. The partner's cards are kept
// only as the faces of cards lying face down: they can be read only once the game turns them up.
#pragma once

#include "game/play/Table.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class Game;

class BotTable : public Table, public MatchSetup {
public:
    // The seat's answers: how the connect dialog and the match settings dialog are gone through, and
    // the two questions of a ruined match. Set by the seat before the game starts.
    struct Answers {
        bool serve = false;                                    // be the server, else the client
        QString host = QStringLiteral("127.0.0.1");            // the client connects here
        SettingsSelection settings = DefaultSettingsSelection; // items of the settings dialog's four groups
        std::function<bool()> offerRestart;                    // Question::OfferRestart
        std::function<bool()> acceptRestart;                   // Question::AcceptRestart
    };

    Answers answers;
    std::function<void()> changed;                      // anything shown changed
    std::function<void(const QString&)> told;           // boxes, errors: what a person would read
    std::function<void()> closed;                       // the table was closed or the program ended
    std::function<void(const ConnectOutcome&)> outcome; // each step of the connection
    void setGame(Game* game) { game_ = game; }

    // Presses the connect dialog's mode button the answers ask for. The start sequence does it when it
    // opens the dialog; a caller may do it earlier, as two copies in one program must (the client's
    // dialog opens only once the server's start sequence is through).
    void chooseMode();

    // What the seat sees.
    HandCodes ownRow() const; // a card not showing its face reads as 0
    // The partner's row as shown: a card lying face down reads as 0.
    HandCodes partnerRowShown() const;
    const Buttons& buttons() const { return buttons_; }
    bool dealEnabled() const { return dealEnabled_; }
    int standTag() const { return standTag_; } // TagStand ("Стою") or TagCall ("Равняю")
    bool stakeShown() const { return stakeShown_; }
    std::int32_t ownMoney() const { return ownMoney_; }
    std::int32_t partnerMoney() const { return partnerMoney_; }
    std::int32_t bank() const { return bank_; }
    Turn turn() const { return turn_; }
    const QString& message() const { return message_; }
    const QString& status() const { return status_; }
    bool isClosed() const { return closed_; }
    // True while a nested event loop of the game runs: the seat decides only at the outer loop.
    bool nested() const { return nesting_ > 0; }
    bool connecting() const { return connecting_; }
    bool connectFailed() const { return connectFailed_; }
    // The connection to the partner failed or ended without a goodbye.
    bool partnerLost() const { return partnerLost_; }
    void losePartner() {
        partnerLost_ = true;
        endProgram();
    }

    // Table
    void ShowButtons(const Buttons& shown) override;
    void ShowTurn(Turn turn) override { turn_ = turn; }
    void ShowMoney(std::int32_t bank, std::int32_t own, std::int32_t partner) override;
    void RowCard(const Hand& hand, CardSide side, Row row) override;
    void setCardSide(Row row, int slot, CardSide side) override;
    void setText(TableText which, const QString& text) override;
    void setStatus(const QString& text) override { status_ = text; }
    void setDealEnabled(bool enabled) override;
    void setStandButton(const QString& caption, int tag) override;
    void showStakeGroup(bool shown) override;
    void information(const QString& text) override;
    bool question(Question kind, const QString& text) override;
    void socketError(const QString& message, const QString& report) override;
    void closeWindow() override;

    // MatchSetup
    bool runConnectDialog() override;
    void setConnectOkEnabled(bool enabled) override;
    void connectOutcome(const ConnectOutcome& step) override {
        if (outcome) outcome(step);
    }
    void acceptConnectDialog() override;
    bool runSettingsDialog(SettingsSelection& selection) override;
    void endProgram() override;
    void processEvents() override;
    void sleep(int milliseconds) override;

    // A pause of the game's own (the showdown turning cards up) is taken only when a person follows.
    void setPauses(bool pauses) { pauses_ = pauses; }

private:
    friend class HiddenFaces; // the test that changes hidden cards reaches the faces lying down
    void notify();
    void finishConnecting(bool accepted);

    Game* game_ = nullptr;
    HandCodes own_{};
    HandCodes partnerFaces_{}; // the faces of the top row, lying down until turned up
    std::array<CardSide, 5> ownSides_{}, partnerSides_{};
    Buttons buttons_ = Buttons::DealOnly; // the window's bar before the start sequence
    bool dealEnabled_ = true;
    int standTag_ = TagStand;
    bool stakeShown_ = false;
    std::int32_t ownMoney_ = 0, partnerMoney_ = 0, bank_ = 0;
    Turn turn_ = Turn::None;
    QString message_, status_, ownCombination_, partnerCombination_;
    bool pauses_ = false;
    bool closed_ = false;
    int nesting_ = 0;
    bool connecting_ = false;
    bool connectAccepted_ = false;
    bool modeChosen_ = false;
    bool okOffered_ = false;
    bool connectFailed_ = false;
    bool partnerLost_ = false;
    class QEventLoop* connectLoop_ = nullptr;
    QObject timers_; // owns the table's queued calls, so none outlives it
};
