// A new match and the deal that opens every hand.
#include "game/play/Game.h"

#include "game/rules/Deal.h"
#include "game/rules/HandEvaluation.h"
#include "game/rules/Money.h"
#include "game/rules/Stakes.h"

#include <QCoreApplication>

void Game::InitStart() {
    table.showChosenBack();
    gs.ServerStarts = 0; // the first deal of every match is opened by the server
    gs.Bank = 0;
    gs.ClientMoney = gs.ServerMoney = gs.StartMoney;
    showMoney();
    for (const Row row : {Row::Bottom, Row::Top})
        for (int slot = 0; slot <= HandLast; ++slot)
            table.setCardSide(row, slot, CardSide::Back);
    table.setText(TableText::OwnCombination, QString());
    table.setText(TableText::PartnerCombination, QString());
    setMessage(QString());
    life_.newMatch();
    step_ = DealStep::Between;
    ++matchMoment_;
    news_.dealNumber = 0;
    tell(MatchEvent::Kind::MatchStarted, Who::None, gs.StartMoney);
}

void Game::Button2Click() {
    if (!gs.IsServer || !moves_.offered.deal || !moves_.dealEnabled || life_.closing()) return;
    shuffle_(gs.Deck.data());
    const DealtCards dealt = DealCards(gs.Deck, gs.JokersOn != 0, gs.SortOn == 1);
    gs.ServerHand = dealt.serverHand;
    gs.ServerReserve = dealt.serverReserve;
    gs.ClientHand = dealt.clientHand;
    gs.ClientReserve = dealt.clientReserve;
    gs.DeckPos = dealt.deckPos;
    gs.ServerValue = EvaluateHand(gs.ServerHand, HandLast); // the dealt hands come complete
    gs.ClientValue = EvaluateHand(gs.ClientHand, HandLast);
    gs.ServerStarts = gs.ServerStarts == 1 ? 0 : 1;

    buffer.Kind = pkServerHand;
    buffer.setCards(gs.ServerHand);
    SendPacket();
    buffer.Kind = pkClientReserve;
    buffer.setCards(gs.ClientReserve);
    SendPacket();
    buffer.Kind = pkClientHand;
    buffer.setCards(gs.ClientHand);
    buffer.Value = gs.ClientValue;
    buffer.Detail = gs.ServerStarts;
    SendPacket();
    // Shown once the records are on their way, so the partner's copy shows its hand while this one
    // paints. Copies are shown, as a hand is shown, unmarked; the hands keep their scoring's marks.
    Hand own = gs.ServerHand, partner = gs.ClientHand;
    showHand(own, CardSide::Face, Row::Bottom);
    showHand(partner, CardSide::Back, Row::Top);

    gs.ChangeMode = 0;
    openDeal();
}

void Game::openDeal() {
    ++matchMoment_;
    showdownDone_ = false;
    step_ = DealStep::Betting;
    toAct_ = gs.ServerStarts == 1 ? Seat::Server : Seat::Client;
    refusalShown_ = false;
    partnerMayOffer_ = false;
    setStandFace(QCoreApplication::translate("zelmor", "Стою"), TagStand);
    SubtractMoney(gs.ClientMoney, Ante);
    SubtractMoney(gs.ServerMoney, Ante);
    AddMoney(gs.Bank, 2 * Ante);
    gs.LastAction = 0;
    gs.LastBet = 0;
    gs.MyDraws = 0;
    gs.DrawsDone = 0;
    gs.ServerActs = 0;
    gs.ClientActs = 0;
    newDealNews();
    table.setText(TableText::PartnerCombination, QString());
    showCombination(TableText::OwnCombination, gs.ownValue());
    setMessage(QString());
    showMoney();
    MatchEvent opened;
    opened.kind = MatchEvent::Kind::DealOpened;
    opened.who = gs.ownStart() ? Who::Own : Who::Partner;
    opened.ownCards = CodesOf(gs.ownHand());
    opened.ownValue = gs.ownValue();
    tell(std::move(opened));
    tell(MatchEvent::Kind::Ante, Who::None, Ante);
    if (gs.ownStart()) {
        table.ShowTurn(Turn::Own);
        offer(Buttons::Open);
    } else {
        offer(Buttons::None);
        table.ShowTurn(Turn::Partner);
    }
    showStatus(QString());
}

void Game::newDealNews() {
    news_.dealNumber += 1;
    news_.dealsBegun += 1;
    news_.partnerDrew = -1;
    news_.ownDrew = -1;
}

bool Game::dealMayCome() const {
    // The server deals only between deals, and not while a player is left with nothing.
    return step_ == DealStep::Between && gs.ServerMoney > 0 && gs.ClientMoney > 0;
}

void Game::onPkServerHand() {
    if (!dealMayCome()) {
        refusePartner(QCoreApplication::translate("zelmor", "сдача не между сдачами"));
        return;
    }
    for (std::size_t i = 0; i < gs.ServerHand.size(); ++i)
        gs.ServerHand[i].Code = buffer.Cards[i];
    showHand(gs.ServerHand, CardSide::Back, Row::Top);
}

void Game::onPkClientReserve() {
    if (!dealMayCome()) {
        refusePartner(QCoreApplication::translate("zelmor", "сдача не между сдачами"));
        return;
    }
    std::copy(std::begin(buffer.Cards), std::end(buffer.Cards), gs.ClientReserve.begin());
}

void Game::onPkClientHand() {
    if (!dealMayCome()) {
        refusePartner(QCoreApplication::translate("zelmor", "сдача не между сдачами"));
        return;
    }
    for (std::size_t i = 0; i < gs.ClientHand.size(); ++i)
        gs.ClientHand[i].Code = buffer.Cards[i];
    showHand(gs.ClientHand, CardSide::Face, Row::Bottom);
    gs.ClientValue = buffer.Value; // the server scored this hand
    gs.ServerStarts = buffer.Detail;
    openDeal(); // the client's draw mode is left as it was
}
