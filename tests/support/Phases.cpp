/*
 * Brings a copy into a chosen phase by playing one fixed line of moves and stopping where that
 * phase is reached. The copy's own moves are button and card clicks; the partner's are records
 * handed to a PhasePartner, which decides how they travel. PartnerPlay::From works out beforehand
 * the cards those records must carry, from the same deck the copy's shuffle is given. EnterPhase
 * sets role, shuffle and settings, calls InitStart and then PlayInto, which picks the server's or
 * the client's line by IsServer.
 */
#include "Phases.h"

#include "Poker/Poker.h"
#include "game/play/WireText.h"
#include "game/rules/Deal.h"
#include "game/rules/HandEvaluation.h"
#include "tests/support/RawPeer.h"

#include <algorithm>

namespace {

Packet ActionRecord(std::uint8_t code, std::int32_t value, const QString& text) {
    Packet record = Record(pkAction, code, value);
    SetPacketText(record, text);
    return record;
}

// drawsDone is 1 in the server's record and 2 in the client's, as the server draws first. The
// number of cards exchanged travels only in the text.
Packet DrawRecord(std::uint8_t drawsDone, const HandCodes& hand, std::size_t count) {
    Packet record = WithCards(Record(pkDraw, drawsDone), hand);
    SetPacketText(record, QStringLiteral("Я выкинул %1 Карт(ы)").arg(count));
    return record;
}

// Reserve and value go ahead of or along with the client's hand, which comes last and also says
// who starts: 1 for the server, 0 for the client. The first record that fails stops the rest.
bool DealToClient(PhasePartner& partner, const PartnerPlay& play, std::uint8_t serverStarts) {
    return partner.deliver(WithCards(Record(pkServerHand), play.serverHand)) &&
           partner.deliver(WithCards(Record(pkClientReserve), play.clientReserve)) &&
           partner.deliver(WithCards(Record(pkClientHand, serverStarts, play.clientValue), play.clientHand));
}

void Draw(Game& game, const std::vector<int>& picks) {
    for (const int slot : picks)
        game.Card2Click(slot);
    game.Button4Click();
}

void RaiseFive(Game& game) {
    game.Button5Click(TagRaise);
    game.RadioGroup1Click(0);
}

// Phases share one path and each returns at its own point, so a later phase passes through the
// earlier steps. RaisePending and RestartPending branch off right after the deal, because they
// need a different first move from the server.
bool ServerPlay(Copy& copy, Phase phase, const PartnerPlay& play, PhasePartner& partner) {
    Game& game = copy.game;
    game.Button2Click();
    if (!partner.receiveDeal()) return false;
    switch (phase) {
    case Phase::Dealt:
        return true;
    case Phase::RaisePending:
        game.Button5Click(TagStand);
        return partner.deliver(ActionRecord(2, 10, QStringLiteral("Поднимаю на 10 баксов !")));
    case Phase::RestartPending:
        game.Button5Click(TagPass); // the server is left with nothing and offers a new match
        return true;
    default:
        break;
    }
    // The main line: the server raises by 5 and the partner's acCallDraw with the same 5 opens the
    // draw.
    RaiseFive(game);
    if (!partner.deliver(ActionRecord(acCallDraw, 5, QStringLiteral("Равняю, меняем картинки."))))
        return false;
    if (phase == Phase::Drawing) return true;
    Draw(game, play.serverPicks);
    if (phase == Phase::ServerDrew) return true;
    if (!partner.deliver(DrawRecord(2, play.clientDraw, play.clientPicks.size()))) return false;
    if (phase == Phase::SecondRound) return true;
    game.Button5Click(TagStand);
    if (!partner.deliver(ActionRecord(acBothStandShow, 0, QStringLiteral("Оба стоим.")))) return false;
    if (phase == Phase::AfterShowdown) return true;
    // A nonzero leaveReason after the showdown rules out a second deal; the phase then ends here
    // and still counts as reached.
    if (copy.game.life().leaveReason() == 0) {
        game.Button2Click(); // the second deal
        return partner.receiveDeal();
    }
    return true;
}

// The mirror of ServerPlay: the partner now deals, raises by 10, draws first and stands first, and
// the client answers each move by a click.
bool ClientPlay(Copy& copy, Phase phase, const PartnerPlay& play, PhasePartner& partner) {
    Game& game = copy.game;
    // This deal passes 0 so that the client acts first and can pass at once; the main line passes
    // 1 and waits for the server's raise.
    if (phase == Phase::RestartPending) {
        if (!DealToClient(partner, play, 0)) return false;
        game.Button5Click(TagPass); // the client passes and is left with nothing
        return true;
    }
    if (!DealToClient(partner, play, 1)) return false;
    if (phase == Phase::Dealt) return true;
    if (!partner.deliver(ActionRecord(2, 10, QStringLiteral("Поднимаю на 10 баксов !")))) return false;
    if (phase == Phase::RaisePending) return true;
    game.Button5Click(TagCall);
    if (phase == Phase::Drawing) return true;
    if (!partner.deliver(DrawRecord(1, play.serverDraw, play.serverPicks.size()))) return false;
    if (phase == Phase::ServerDrew) return true;
    Draw(game, play.clientPicks);
    if (phase == Phase::SecondRound) return true;
    if (!partner.deliver(ActionRecord(acStand, 0, QStringLiteral("Стою...")))) return false;
    game.Button5Click(TagStand); // the second stand: the showdown
    if (phase == Phase::AfterShowdown) return true;
    return copy.game.life().leaveReason() != 0 || DealToClient(partner, play, 0);
}

// The hand after a draw: the picked slots take the reserve's cards, then the hand is sorted again.
HandCodes Drawn(Hand hand, const HandCodes& reserve, const std::vector<int>& picks, bool sortOn) {
    // A picked slot takes the reserve card of the same index, so picks 0 and 3 use reserve cards 0
    // and 3 and leave 1, 2 and 4 unused. The hand is a copy, so the caller's stays as dealt.
    for (const int slot : picks)
        hand[static_cast<std::size_t>(slot)].Code = reserve[static_cast<std::size_t>(slot)];
    if (sortOn) ArSort(hand.data(), HandLast);
    return CodesOf(hand);
}

} // namespace

const char* Name(Phase phase) {
    // The names must stay in the order of the enum, as its value is the index; Phase::Count, being
    // 10, falls past the end and gives "?".
    static const char* const Names[] = {"Connecting",     "SetUp",      "Dealt",       "RaisePending",
                                        "Drawing",        "ServerDrew", "SecondRound", "AfterShowdown",
                                        "RestartPending", "SecondDeal"};
    const auto index = static_cast<std::size_t>(phase);
    return index < std::size(Names) ? Names[index] : "?";
}

PartnerPlay PartnerPlay::From(const Match& match) {
    const bool sortOn = match.sortOn == 1;
    // Both hands scored in place, as the server scores them before it sends them.
    DealtCards dealt = DealCards(match.deck, match.jokersOn != 0, sortOn);
    // The server's own value is dropped because no record here carries it. The codes are read only
    // after scoring, so they include whatever it changed in the hand.
    EvaluateHand(dealt.serverHand, HandLast);
    PartnerPlay play;
    play.clientValue = EvaluateHand(dealt.clientHand, HandLast);
    play.serverHand = CodesOf(dealt.serverHand);
    play.clientHand = CodesOf(dealt.clientHand);
    play.clientReserve = dealt.clientReserve;
    play.serverDraw = Drawn(dealt.serverHand, dealt.serverReserve, play.serverPicks, sortOn);
    play.clientDraw = Drawn(dealt.clientHand, play.clientReserve, play.clientPicks, sortOn);
    return play;
}

bool DirectPartner::deliver(const Packet& record) {
    // The handler runs inside this call, so the record has been handled on return and there is no
    // failure to report.
    copy_.game.ClientSocket1Read(record);
    return true;
}

bool PlayInto(Copy& copy, Phase phase, const PartnerPlay& play, PhasePartner& partner) {
    if (phase == Phase::Connecting || phase == Phase::SetUp) return true;
    return copy.gs().IsServer ? ServerPlay(copy, phase, play, partner)
                              : ClientPlay(copy, phase, play, partner);
}

void EnterPhase(Copy& copy, bool server, Phase phase, const Match& match) {
    Game& game = copy.game;
    GameState& gs = game.state();
    game.setShuffle([deck = match.deck](std::uint8_t* out) { std::copy(deck.begin(), deck.end(), out); });
    gs.IsServer = server ? 1 : 0;
    // Stops with only the role and the shuffle set, before settings are agreed.
    if (phase == Phase::Connecting) return;
    const std::int32_t startMoney = phase == Phase::RestartPending ? 5 : 500;
    DirectPartner partner(copy);
    // A server holds the settings itself, so they go straight into its state; a client has to
    // learn them from the server's record. Either way they are in place before InitStart.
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
        partner.deliver(settings);
    }
    game.InitStart();
    // The result can be ignored: with a DirectPartner both deliver and receiveDeal return true,
    // and nothing else makes PlayInto fail.
    PlayInto(copy, phase, PartnerPlay::From(match), partner);
}
