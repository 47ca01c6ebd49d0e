/*
 * Brings one copy of the game, as server or client, to a chosen phase by mixing its own button
 * handlers with records made up for the partner. EnterPhase fixes the deck and the settings, then
 * ServerPhase or ClientPhase plays one set line of moves and returns as soon as the asked phase is
 * reached. Both work out the deal from the same deck, so that the partner's records fit the cards
 * in play. The steps must keep their order, since each starts from the state the one before left
 * behind.
 */
#include "Phases.h"

#include "Poker/Poker.h"
#include "game/play/WireText.h"
#include "game/rules/Deal.h"
#include "game/rules/HandEvaluation.h"

#include <algorithm>
#include <initializer_list>

namespace {

Packet Record(PacketKind kind, std::uint8_t detail = 0, std::int32_t value = 0) {
    Packet record;
    record.Kind = kind;
    record.Detail = detail;
    record.Value = value;
    return record;
}

Packet ActionRecord(std::uint8_t code, std::int32_t value, const QString& text) {
    Packet record = Record(pkAction, code, value);
    SetPacketText(record, text);
    return record;
}

Packet DrawRecord(std::uint8_t drawsDone, const Hand& hand, int count) {
    Packet record = Record(pkDraw, drawsDone);
    record.setCards(hand);
    SetPacketText(record, QStringLiteral("Я выкинул %1 Карт(ы)").arg(count));
    return record;
}

// The deal exactly as the server makes it from this deck, both hands scored in place as the server
// scores them before it sends them (so the records carry the marks), and the client's value.
struct Deal : DealtCards {
    HandValue clientValue = 0;
};

Deal DealFrom(const Match& match) {
    Deal deal{DealCards(match.deck, match.jokersOn != 0, match.sortOn == 1)};
    // Called for the marks it leaves in the hand; the value is dropped because no record built
    // here carries the server's value.
    EvaluateHand(deal.serverHand, HandLast);
    deal.clientValue = EvaluateHand(deal.clientHand, HandLast);
    return deal;
}

// The hand comes by value, so the caller's deal stays as dealt. A picked slot takes the reserve
// card of the same index: {0, 3} puts reserve[0] into slot 0 and reserve[3] into slot 3. Sorting
// has to come last, because the slots refer to the places before the draw.
Hand Drawn(Hand hand, const std::array<CardCode, 5>& reserve, std::initializer_list<int> picked,
           bool sortOn) {
    for (const int slot : picked)
        hand[static_cast<std::size_t>(slot)].Code = reserve[static_cast<std::size_t>(slot)];
    if (sortOn) ArSort(hand.data(), HandLast);
    return hand;
}

void DealToClient(Rig& rig, const Deal& deal, std::uint8_t serverStarts) {
    Packet record = Record(pkServerHand);
    record.setCards(deal.serverHand);
    Deliver(rig, record);
    record = Record(pkClientReserve);
    record.setCards(deal.clientReserve);
    Deliver(rig, record);
    // The hand that goes last also tells who opens: serverStarts travels as the detail, and the
    // client's value as the record's value.
    record = Record(pkClientHand, serverStarts, deal.clientValue);
    record.setCards(deal.clientHand);
    Deliver(rig, record);
}

void Draw(Rig& rig, std::initializer_list<int> picked) {
    for (const int slot : picked)
        rig.game.Card2Click(slot);
    rig.game.Button4Click();
}

void ServerPhase(Rig& rig, Phase phase, const Match& match) {
    Game& game = rig.game;
    GameState& gs = game.state();
    // The game deals for itself in Button2Click; this parallel deal only supplies the client's
    // cards and reserve for the draw record further down.
    const Deal deal = DealFrom(match);
    if (phase == Phase::Dealt) {
        game.Button2Click();
        return;
    }
    if (phase == Phase::RaisePending) {
        game.Button2Click();
        game.Button5Click(2); // stand
        Deliver(rig, ActionRecord(2, 10, QStringLiteral("Поднимаю на 10 баксов !")));
        return;
    }
    if (phase == Phase::RestartPending) {
        game.Button2Click();
        game.Button5Click(3); // pass: the server is left with nothing and offers a new match
        return;
    }
    // From here on the phases lie on one line of play, so each return leaves the game in a state
    // that the next phase continues from.
    game.Button2Click();
    game.DoAction(1); // raise 5
    Deliver(rig, ActionRecord(acCallDraw, 5, QStringLiteral("Равняю, меняем картинки.")));
    if (phase == Phase::Drawing) return;
    Draw(rig, {0, 3});
    if (phase == Phase::ServerDrew) return;
    // The server has drawn already, so this draw is number 2. The count 3 must agree with the
    // three slots listed.
    Deliver(rig, DrawRecord(2, Drawn(deal.clientHand, deal.clientReserve, {1, 2, 4}, match.sortOn), 3));
    if (phase == Phase::SecondRound) return;
    game.Button5Click(2);
    Deliver(rig, ActionRecord(acBothStandShow, 0, QStringLiteral("Оба стоим.")));
    if (phase == Phase::AfterShowdown) return;
    // If the showdown ended the match there is no second deal, and SecondDeal stays where
    // AfterShowdown stopped.
    if (gs.MatchOver == 0) game.Button2Click(); // SecondDeal
}

void ClientPhase(Rig& rig, Phase phase, const Match& match) {
    Game& game = rig.game;
    const Deal deal = DealFrom(match);
    if (phase == Phase::RestartPending) {
        // With serverStarts 0 the client has the first move and can pass at once.
        DealToClient(rig, deal, 0);
        game.Button5Click(3); // the client passes and is left with nothing
        return;
    }
    DealToClient(rig, deal, 1);
    if (phase == Phase::Dealt) return;
    Deliver(rig, ActionRecord(2, 10, QStringLiteral("Поднимаю на 10 баксов !")));
    if (phase == Phase::RaisePending) return;
    game.Button5Click(acCall);
    if (phase == Phase::Drawing) return;
    // Here the server's draw arrives as a record, number 1, for the same slots 0 and 3 that
    // ServerPhase clicks itself.
    Deliver(rig, DrawRecord(1, Drawn(deal.serverHand, deal.serverReserve, {0, 3}, match.sortOn), 2));
    if (phase == Phase::ServerDrew) return;
    Draw(rig, {1, 2, 4});
    if (phase == Phase::SecondRound) return;
    Deliver(rig, ActionRecord(acStand, 0, QStringLiteral("Стою...")));
    game.Button5Click(2); // the second stand: showdown
    if (phase == Phase::AfterShowdown) return;
    // The same cards are sent again; only the opening side changes, from the server to the client.
    if (game.state().MatchOver == 0) DealToClient(rig, deal, 0);
}

} // namespace

void Deliver(Rig& rig, const Packet& record) {
    rig.game.ClientSocket1Read(record);
}

void EnterPhase(Rig& rig, bool server, Phase phase, const Match& match) {
    Game& game = rig.game;
    GameState& gs = game.state();
    // The deck is captured by value, so the shuffle does not depend on match living on. Each
    // shuffle writes the same 54 codes, and out must have room for them. It is set before the
    // first return, so play that goes on from Connecting gets this deck too.
    game.setShuffle([deck = match.deck](std::uint8_t* out) { std::copy(deck.begin(), deck.end(), out); });
    gs.IsServer = server ? 1 : 0;
    if (phase == Phase::Connecting) return;
    // With 5 each the ante leaves both at 0, so the side that passes is ruined.
    const std::int32_t startMoney = phase == Phase::RestartPending ? 5 : 500;
    // The server takes its settings straight into its state, while the client learns them from a
    // settings record, with the start money as the record's value.
    if (server) {
        gs.JokersOn = match.jokersOn;
        gs.SortOn = match.sortOn;
        gs.RaiseLimit = match.raiseLimit;
        gs.StartMoney = startMoney;
    } else {
        Packet settings = Record(pkSettings, 0, startMoney);
        settings.Jokers = match.jokersOn;
        settings.SortCards = match.sortOn;
        settings.Rounds = match.raiseLimit;
        Deliver(rig, settings);
    }
    game.InitStart();
    if (phase == Phase::SetUp) return;
    // Holds only while the scripted moves run; the earlier returns for Connecting and SetUp leave
    // it untouched.
    rig.table.forceYes = true;
    if (server)
        ServerPhase(rig, phase, match);
    else
        ClientPhase(rig, phase, match);
    rig.table.forceYes = false;
}
