// The draw: each player exchanges any of its cards once, the server first.
#include "game/play/Game.h"

#include "Poker/Poker.h"
#include "game/play/Announcements.h"
#include "game/play/WireText.h"
#include "game/rules/Deal.h"
#include "game/rules/HandEvaluation.h"

#include <QCoreApplication>

// Clicks mark cards, the button swaps the marked ones for reserve cards and sends the new hand,
// and the packet handler applies the partner's swap on this copy. The marks gather in drawChoice_
// and are used up by one exchange. gs.DrawsDone keeps both copies in step: 0 lets the server draw,
// 1 lets the client draw, and 2 starts the second betting round. The server reaches 2 on receiving
// the client's record, the client on its own press.
void Game::Card2Click(int slot) {
    if (gs.ChangeMode == 0 || slot < 0 || slot > HandLast) return;
    bool& chosen = drawChoice_[static_cast<std::size_t>(slot)];
    chosen = !chosen;
    table.selectCard(slot, chosen);
}

void Game::Button4Click() {
    if (!moves_.offered.change || life_.closing()) return; // not offered: it is not this side's draw
    // Returning before the marks are taken keeps the client's selection for its next press.
    if (!gs.IsServer && gs.DrawsDone == 0) {
        showStatus(QCoreApplication::translate("zelmor", "Сервер поменяет тогда нажимай."));
        return;
    }
    Hand hand = gs.ownHand();
    const DrawChoice replaced = drawChoice_;
    drawChoice_ = {};
    for (int slot = 0; slot <= HandLast; ++slot) {
        table.selectCard(slot, false);
        table.setCardSide(Row::Bottom, slot, CardSide::Nothing);
    }
    int count = 0;
    for (int slot = 0; slot <= HandLast; ++slot) {
        if (!replaced[static_cast<std::size_t>(slot)]) continue;
        ++count;
        hand[slot].Code = gs.ownReserve()[slot]; // reserve entry i replaces slot i
    }
    news_.ownDrew = count;
    // Sorting has to wait until the swaps are done, because reserve entries are matched to slots
    // by their unsorted positions.
    if (gs.SortOn == 1) ArSort(hand.data(), HandLast);
    table.repaintTable(); // the bottom row shows empty for a moment

    gs.DrawsDone += 1;
    if (gs.DrawsDone >= 2) openSecondRound(); // before the record goes out: the partner may act on it
    buffer.Kind = pkDraw;
    buffer.Detail = gs.DrawsDone;
    if (gs.DrawsDone == 1) setMessage(QCoreApplication::translate("zelmor", "Счас он тоже поменяет."));
    setPacketText(AnnouncementText(Announcement::Drew, count));
    buffer.setCards(hand);
    SendPacket();

    showHand(hand, CardSide::Face, Row::Bottom);
    gs.ownHand() = hand;
    gs.ownValue() = EvaluateHand(gs.ownHand(), HandLast);
    showCombination(TableText::OwnCombination, gs.ownValue());
    MatchEvent drew;
    drew.kind = MatchEvent::Kind::Drew;
    drew.who = Who::Own;
    drew.count = count;
    // Bits name the slots as they stood before sorting: exchanging slots 0 and 2 gives 1 + 4 = 5.
    // The cards reported below are in their final order.
    for (int slot = 0; slot <= HandLast; ++slot)
        if (replaced[slot]) drew.exchanged |= static_cast<std::uint8_t>(1u << slot);
    drew.ownCards = CodesOf(gs.ownHand());
    drew.ownValue = gs.ownValue();
    tell(std::move(drew));
    offer(Buttons::None);
    // A raise in the first round may have left this button as a call, and mayAct takes a stand
    // only under TagStand.
    setStandFace(QCoreApplication::translate("zelmor", "Стою"), TagStand);
    // A nonzero count tells betting() that later actions belong to the second round.
    gs.MyDraws += 1;
    gs.ChangeMode = 0;
    gs.ClientActs = 0;
    gs.ServerActs = 0;
    gs.LastBet = 0;
    gs.LastAction = 0;
    showStatus(QString());
    // Only the client can find 2 here; a server that opens gets its buttons from onPkDraw.
    if (gs.DrawsDone >= 2 && gs.ownStart()) offer(Buttons::Open);
}

// ServerStarts changes only with a new deal, so whoever opened the first round opens this one too.
void Game::openSecondRound() {
    step_ = DealStep::Betting;
    toAct_ = gs.ServerStarts == 1 ? Seat::Server : Seat::Client;
}

void Game::onPkDraw() {
    // The server draws first, once, and the client once after it.
    const bool expected = step_ == DealStep::Drawing &&
                          (gs.IsServer ? gs.MyDraws == 1 && gs.DrawsDone == 1 && buffer.Detail == 2
                                       : gs.MyDraws == 0 && gs.DrawsDone == 0 && buffer.Detail == 1);
    if (!expected) {
        refusePartner(QCoreApplication::translate("zelmor", "обмен карт не в свой черед"));
        return;
    }
    HandCodes cards{};
    std::copy(std::begin(buffer.Cards), std::end(buffer.Cards), cards.begin());
    // The count is read from the announcement's wording, so that text carries data as well as
    // being shown.
    const int announced = DrawCountFromAnnouncement(PacketText(buffer));
    // The server dealt the client's hand and reserve: the client's new hand must come from them.
    if (gs.IsServer && !DrawFits(gs.ClientHand, gs.ClientReserve, cards, announced, gs.SortOn == 1)) {
        partnerDrewUndealtCards();
        return;
    }
    // The check above has fixed this at 1 or 2; on the client, 1 unlocks its own exchange.
    gs.DrawsDone = buffer.Detail;
    setMessage(ShownAnnouncement(PacketText(buffer)));
    news_.partnerDrew = announced;
    Hand& partner = gs.partnerHand();
    for (std::size_t i = 0; i < partner.size(); ++i)
        partner[i].Code = cards[i];
    showHand(partner, CardSide::Back, Row::Top);
    MatchEvent drew;
    drew.kind = MatchEvent::Kind::Drew;
    drew.who = Who::Partner;
    drew.count = news_.partnerDrew;
    drew.text = PacketText(buffer);
    tell(std::move(drew));
    if (gs.DrawsDone >= 2) {
        openSecondRound();
        if (gs.ownStart()) offer(Buttons::Open);
    }
}

void Game::partnerDrewUndealtCards() {
    // Leaving the drawing step before the message appears makes onPkDraw refuse a further draw
    // record.
    step_ = DealStep::Between;
    offer(Buttons::None);
    table.ShowTurn(Turn::None);
    table.information(QCoreApplication::translate(
        "zelmor",
        "Копия партнера прислала карты, которых ей не сдавали. Эта сдача не в счет, игра окончена."));
    if (!life_.closing()) table.closeWindow(); // as a player who leaves: the partner is told so
}
