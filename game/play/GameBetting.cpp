// The two betting rounds: raise, stand, call and pass, mirrored on both copies.
#include "game/play/Game.h"

#include "game/play/Announcements.h"
#include "game/play/WireText.h"
#include "game/rules/Stakes.h"

#include <QCoreApplication>

void Game::Button5Click(int tag) {
    std::uint8_t code = 0; // the action the button stands for; a raise takes its stake later
    switch (tag) {
    case TagRaise:
        code = acRaise;
        break;
    case TagStand:
        code = acStand;
        break;
    case TagPass:
        code = acPass;
        break;
    case TagCall:
        code = acCall;
        break;
    default:
        break;
    }
    // A press that is not this side's to make now changes nothing, not even the message line; while
    // the stake group is open only a stake may be chosen.
    if (code != 0 && (moves_.stakeOpen || !mayAct(code))) return;
    setMessage(QString());
    if (tag == TagRaise) {
        moves_.stakeOpen = true;
        table.showStakeGroup(true);
    } else if (code != 0) {
        DoAction(code);
    }
}

void Game::RadioGroup1Click(int index) {
    // One stake per raise: a second choice made during the pause below finds the group closed.
    if (index < 0 || index > acRaiseLast - acRaise || !moves_.stakeOpen) return;
    moves_.stakeOpen = false;
    setup.sleep(200);
    setup.processEvents(); // lets the chosen item paint
    if (life_.closing()) return;
    table.showStakeGroup(false);
    DoAction(static_cast<std::uint8_t>(acRaise + index));
}

void Game::CancelRaise() {
    if (!moves_.stakeOpen || life_.closing()) return;
    moves_.stakeOpen = false;
    table.showStakeGroup(false);
}

bool Game::mayAct(std::uint8_t code) const {
    if (life_.closing() || step_ != DealStep::Betting || toAct_ != ownSeat()) return false;
    if (code >= acRaise && code <= acRaiseLast) return moves_.offered.raise;
    switch (code) {
    case acStand:
        return moves_.offered.stand && moves_.standTag == TagStand;
    case acCall:
        return moves_.offered.stand && moves_.standTag == TagCall;
    case acPass:
        return moves_.offered.pass;
    default:
        return false;
    }
}

void Game::offer(const Buttons& moves) {
    moves_.offered = life_.partnerLost() ? Buttons::None : moves; // nobody is there to answer a move
    if (moves_.stakeOpen) {
        // Whatever ends the turn closes a stake group left open.
        moves_.stakeOpen = false;
        table.showStakeGroup(false);
    }
    table.ShowButtons(moves_.offered);
}

void Game::enableDeal(bool enabled) {
    moves_.dealEnabled = enabled;
    table.setDealEnabled(enabled);
}

void Game::setStandFace(const QString& caption, int tag) {
    moves_.standTag = tag;
    table.setStandButton(caption, tag);
}

void Game::DoAction(std::uint8_t code) {
    if (!mayAct(code)) return;
    const Settlement settled = SettleAction(betting(), ownSeat(), code);
    if (!settled.allowed) return;
    // The action uses up this side's turn; what comes next is offered once it has gone out.
    moves_.offered.raise = moves_.offered.stand = moves_.offered.pass = false;
    const std::int32_t pending = gs.LastBet;
    const std::int32_t bank = gs.Bank;
    composeAction(settled);
    SendPacket();
    const std::uint8_t sent = settled.sent;
    if (sent >= acRaise && sent <= acRaiseLast) {
        tellAction(Who::Own, sent, gs.LastBet, pending + gs.LastBet);
    } else {
        tellAction(Who::Own, sent, sent == acPass ? bank : pending, 0);
        if (sent == acPass) tell(MatchEvent::Kind::BankTaken, Who::Partner, bank);
        if (sent == acBothStandEnd) tell(MatchEvent::Kind::BankKept);
    }
    if (sent == acCallShow || sent == acBothStandShow) Showdown();
    if (sent == acPass || sent == acBothStandEnd) EndOfDeal();
    if (life_.closing()) return;
    showMoney();
    showActionSent(sent);
}

BettingRound Game::betting() const {
    return {gs.ServerMoney, gs.ClientMoney, gs.Bank,         gs.LastBet,
            gs.ServerActs,  gs.ClientActs,  gs.MyDraws != 0, gs.RaiseLimit};
}

void Game::settle(const Settlement& settled) {
    gs.ServerMoney = settled.after.serverMoney;
    gs.ClientMoney = settled.after.clientMoney;
    gs.Bank = settled.after.bank;
    gs.LastBet = settled.after.lastBet;
    gs.ServerActs = settled.after.serverActs;
    gs.ClientActs = settled.after.clientActs;
    switch (settled.next) {
    case AfterAction::OtherActs:
        toAct_ = OtherSeat(toAct_);
        break;
    case AfterAction::Draw:
        step_ = DealStep::Drawing;
        gs.ChangeMode = 1;
        break;
    case AfterAction::Showdown:
    case AfterAction::DealOver:
        step_ = DealStep::Between;
        break;
    }
}

void Game::composeAction(const Settlement& settled) {
    settle(settled);
    buffer.Kind = pkAction;
    buffer.Detail = settled.sent;
    switch (settled.sent) {
    case acStand:
        setPacketText(AnnouncementText(Announcement::Stand));
        break;
    case acBothStandEnd:
    case acBothStandShow:
        setPacketText(AnnouncementText(Announcement::BothStand));
        break;
    case acPass:
        setPacketText(AnnouncementText(Announcement::Pass));
        break;
    case acCallShow:
        buffer.Value = settled.value;
        setPacketText(AnnouncementText(Announcement::CallShow));
        break;
    case acCallDraw:
        buffer.Value = settled.value;
        setPacketText(AnnouncementText(Announcement::CallDraw));
        break;
    default: // a raise
        buffer.Value = settled.value;
        setPacketText(AnnouncementText(Announcement::Raise, settled.value));
        break;
    }
}

QString Game::partnerBrokeRulesText() {
    return QCoreApplication::translate("zelmor", "партнер прислал ход не по правилам");
}

void Game::refusePartner(const QString& what) {
    if (refusalShown_) return;
    refusalShown_ = true;
    showStatus(partnerBrokeRulesText());
    MatchEvent refused;
    refused.kind = MatchEvent::Kind::RecordRefused;
    refused.who = Who::Partner;
    refused.text = what;
    tell(std::move(refused));
}

void Game::showActionSent(std::uint8_t sent) {
    if ((sent >= acRaise && sent <= acRaiseLast) || sent == acStand) {
        // A raise or the round's first stand hands the turn over.
        const bool firstStand = sent == acStand && gs.ServerActs + gs.ClientActs < 2;
        if (sent != acStand || firstStand) offer(Buttons::None);
        SSpich(RemarkPartnerThinks);
        table.ShowTurn(Turn::Partner);
        return;
    }
    switch (sent) {
    case acCallShow:
    case acBothStandShow:
        table.ShowTurn(Turn::None);
        break;
    case acCallDraw:
        offer(Buttons::Change);
        table.ShowTurn(Turn::None);
        setMessage(QCoreApplication::translate("zelmor", "Выкидываем лишние карточки."));
        break;
    case acBothStandEnd:
        table.ShowTurn(Turn::None);
        setMessage(QCoreApplication::translate("zelmor", "Встали..."));
        break;
    case acPass:
        table.ShowTurn(Turn::None);
        setMessage(QCoreApplication::translate("zelmor", "Пасую, пусть берет..."));
        break;
    default:
        break;
    }
}

void Game::onPkAction() {
    // The shared buffer may be overwritten by any record handled while this one yields.
    const std::uint8_t code = buffer.Detail;
    const std::int32_t amount = buffer.Value;
    // Only the action the partner may take now, exactly as its copy sends it, is taken: anything
    // else would move this copy's money where the partner's does not, or against the rules.
    const auto settledNow = [&] {
        const bool partnersTurn = step_ == DealStep::Betting && toAct_ == partnerSeat();
        return partnersTurn ? SettleAction(betting(), partnerSeat(), code, amount) : Settlement{};
    };
    if (!settledNow().allowed) {
        refusePartner(QCoreApplication::translate("zelmor", "ход не в свою очередь или не по правилам"));
        return;
    }
    gs.LastAction = code;
    news_.partnerAnnouncements += 1;
    setMessage(ShownAnnouncement(PacketText(buffer)));
    table.ShowTurn(Turn::Own);
    // The table repaints before a showdown. Records that came in behind this one wait: applied
    // inside this pause they would move money before this action has, and the mirrors would part.
    net.setHeld(true);
    setup.processEvents();
    net.setHeld(false);
    if (life_.closing()) return;
    const Settlement settled = settledNow();
    if (!settled.allowed) return;
    const std::int32_t pending = gs.LastBet;
    const std::int32_t bank = gs.Bank;
    settle(settled);
    if (code >= acRaise && code <= acRaiseLast) {
        setStandFace(QCoreApplication::translate("zelmor", "Равняю"), TagCall);
        const bool underLimit = gs.ServerActs < gs.RaiseLimit && gs.ClientActs < gs.RaiseLimit;
        offer(underLimit ? Buttons::Open : Buttons::CallOnly);
        tellAction(Who::Partner, code, static_cast<std::int32_t>(code) * RaiseStep,
                   static_cast<std::int32_t>(code) * RaiseStep + pending);
    } else if (code != acPass) {
        tellAction(Who::Partner, code, amount, 0);
    }
    switch (code) {
    case acStand:
        offer(Buttons::Open);
        break;
    case acPass:
        tellAction(Who::Partner, code, bank, 0);
        tell(MatchEvent::Kind::BankTaken, Who::Own, bank);
        EndOfDeal();
        break;
    case acCallShow:
    case acBothStandShow:
        Showdown();
        break;
    case acBothStandEnd:
        tell(MatchEvent::Kind::BankKept);
        EndOfDeal();
        break;
    case acCallDraw:
        offer(Buttons::Change);
        table.ShowTurn(Turn::None);
        break;
    default:
        break;
    }
    if (life_.closing()) return;
    showMoney();
}
