// The showdown, the close of every deal, the remarks and the offer of a new match.
#include "game/play/Game.h"

#include "game/rules/HandComparison.h"
#include "game/rules/HandEvaluation.h"
#include "game/rules/Money.h"

#include <QCoreApplication>
#include <algorithm>

void Game::Showdown() {
    if (showdownDone_) return;
    showdownDone_ = true;
    // The partner's hand is scored from fresh marks, as both copies must score it alike.
    Hand& partner = gs.partnerHand();
    for (CardSlot& slot : partner)
        slot.Mark = 0;
    gs.partnerValue() = EvaluateHand(partner, HandLast);
    showCombination(TableText::PartnerCombination, gs.partnerValue());
    for (int slot = 0; slot <= HandLast; ++slot) {
        setup.sleep(200); // no event is handled until all five are up
        table.setCardSide(Row::Top, slot, CardSide::Face);
    }
    const ShowdownVerdict verdict =
        DecideShowdown(gs.ServerHand, HandLast, gs.ClientHand, HandLast, gs.ServerValue, gs.ClientValue);
    const int result = verdict.result;
    MatchEvent shown;
    shown.kind = MatchEvent::Kind::Showdown;
    const int ownResult = gs.IsServer ? result : -result;
    shown.who = ownResult > 0 ? Who::Own : ownResult < 0 ? Who::Partner : Who::None;
    shown.ownCards = CodesOf(gs.ownHand());
    shown.partnerCards = CodesOf(partner);
    shown.ownValue = gs.ownValue();
    shown.partnerValue = gs.partnerValue();
    shown.decider = verdict.decider;
    shown.ownRank = gs.IsServer ? verdict.firstRank : verdict.secondRank;
    shown.partnerRank = gs.IsServer ? verdict.secondRank : verdict.firstRank;
    tell(std::move(shown));
    const std::int32_t bank = gs.Bank;
    // Each remark names the whole bank, so it is chosen before the bank is emptied.
    if (result == 1) {
        AddMoney(gs.ServerMoney, gs.Bank);
        SSpich(gs.IsServer ? RemarkPartnerLoses : RemarkPartnerWins);
    } else if (result == -1) {
        AddMoney(gs.ClientMoney, gs.Bank);
        SSpich(gs.IsServer ? RemarkPartnerWins : RemarkPartnerLoses);
    } else {
        const std::int32_t half = gs.Bank / 2; // an odd unit goes to nobody
        AddMoney(gs.ServerMoney, half);
        AddMoney(gs.ClientMoney, half);
        setMessage(QCoreApplication::translate("zelmor", "Ничья, ,бабки пополам"));
    }
    gs.Bank = 0;
    tell(MatchEvent::Kind::BankTaken, shown.who, shown.who == Who::None ? bank / 2 : bank);
    EndOfDeal();
}

void Game::SSpich(std::uint8_t type) {
    if (type < RemarkPartnerWins || type > RemarkPartnerThinks) return;
    const int r = std::clamp(remarkNumber_(), 0, 99);
    const int band = r <= 20 ? 0 : r <= 40 ? 1 : r <= 60 ? 2 : r <= 80 ? 3 : 4;
    const QString bank = QString::number(gs.Bank);
    QString text;
    switch (type) {
    case RemarkPartnerWins: {
        const QString remarks[] = {
            QCoreApplication::translate("zelmor", "У тебя барахло ! ") + bank +
                QCoreApplication::translate("zelmor", " баксов мои !"),
            QCoreApplication::translate("zelmor", "Я с удовольствием беру себе ") + bank +
                QCoreApplication::translate("zelmor", " баксов."),
            bank + QCoreApplication::translate("zelmor", " баксов ставлю себе на карман !"),
            QCoreApplication::translate("zelmor", "У тебя мелочь. Смотри сюда !!"),
            QCoreApplication::translate("zelmor", "Ты нагреб себе мусор, а я загребаю банк !"),
        };
        text = remarks[band];
        break;
    }
    case RemarkPartnerLoses: {
        const QString remarks[] = {
            QCoreApplication::translate("zelmor", "У тебя больше ! ") + bank +
                QCoreApplication::translate("zelmor", " баксов твои !"),
            QCoreApplication::translate("zelmor", "Че поделать. У меня меньше."),
            QCoreApplication::translate("zelmor", "Забирай банк. Моя карта чуть меньше."),
            QCoreApplication::translate("zelmor", "Через это на тебя упало ") + bank +
                QCoreApplication::translate("zelmor", " баксов."),
            QCoreApplication::translate("zelmor", "Ну... че делать."),
        };
        text = remarks[band];
        break;
    }
    default: {
        const QString remarks[] = {
            QCoreApplication::translate("zelmor", "Пусть подумает."),
            QCoreApplication::translate("zelmor", "Партнер синькает."),
            QCoreApplication::translate("zelmor", "Счас он че нибудь скажет."),
            QCoreApplication::translate("zelmor", "Скоро наверное придет ответ."),
            QCoreApplication::translate("zelmor", "Щас его ход настал."),
        };
        text = remarks[band];
        break;
    }
    }
    setMessage(text);
}

void Game::EndOfDeal() {
    step_ = DealStep::Between;
    table.ShowTurn(Turn::None);
    showMoney();
    if (gs.IsServer) {
        offer(Buttons::DealOnly);
        showStatus(QCoreApplication::translate("zelmor", "\"Замесить\" - следующая сдача."));
    } else {
        showStatus(QCoreApplication::translate("zelmor", "Ждем пока сервак замесит."));
        offer(Buttons::None);
    }
    if (gs.ownMoney() <= 0) life_.ruined();
    // Only a partner left with nothing may offer a new match, once, before the next deal.
    partnerMayOffer_ = gs.partnerMoney() <= 0;
    offerWaiting_ = false;
    if (gs.IsServer && (gs.ServerMoney <= 0 || gs.ClientMoney <= 0)) enableDeal(false);
    tell(MatchEvent::Kind::DealEnded);
    if (gs.ownMoney() <= 0) tell(MatchEvent::Kind::Ruined, Who::Own);
    if (gs.partnerMoney() <= 0) tell(MatchEvent::Kind::Ruined, Who::Partner);
    news_.dealsEnded += 1;
    emit dealEnded();
    if (life_.closing()) return;
    // Nobody is left to offer a new match to; the status line says why.
    if (life_.leaveReason() == lrQuit || life_.partnerLost()) return;
    const std::uint32_t asked = matchMoment_;
    const bool again = ask(Question::OfferRestart,
                           QCoreApplication::translate(
                               "zelmor", "Ты проиграл все свои деньги. Предложишь сыгрануть еще разок ?"));
    // A new match began meanwhile: this answer comes too late. A partner lost while the question
    // was open can take no offer either.
    if (life_.closing() || matchMoment_ != asked || life_.partnerLost()) return;
    if (again) {
        tell(MatchEvent::Kind::RestartOffered, Who::Own);
        InitStart();
        setMessage(QCoreApplication::translate("zelmor", "Сейчас он подумает над этим вопросом."));
        buffer.Kind = pkRestart;
        awaitingReady_ = gs.IsServer != 0; // the client's acceptance enables the deal
        SendPacket();
    } else {
        table.closeWindow(); // leaves with lrRuined
        return;
    }
    // The partner's own offer came while the question was open: it is asked now.
    if (offerWaiting_ && offerFits()) answerOffer();
}

bool Game::ask(Question kind, const QString& text) {
    questionOpen_ = true;
    const bool yes = table.question(kind, text);
    questionOpen_ = false;
    return yes;
}

bool Game::offerFits() const {
    return partnerMayOffer_ && step_ == DealStep::Between && !life_.closing() && !life_.partnerLost();
}

void Game::onPkRestart() {
    if (!offerFits()) {
        refusePartner(QCoreApplication::translate("zelmor", "предложение начать заново не к месту"));
        return;
    }
    if (questionOpen_) {
        offerWaiting_ = true; // asked once this side's own question is answered
        return;
    }
    answerOffer();
}

void Game::answerOffer() {
    // The offer is taken up now: a repeated one changes nothing.
    partnerMayOffer_ = false;
    offerWaiting_ = false;
    tell(MatchEvent::Kind::RestartOffered, Who::Partner);
    const std::uint32_t asked = matchMoment_;
    const bool accept = ask(Question::AcceptRestart,
                            QCoreApplication::translate(
                                "zelmor", "Сверху проиграл все денги и предлагает начать заново. Начнем ?"));
    if (life_.closing() || matchMoment_ != asked || life_.partnerLost())
        return; // a new match or deal began meanwhile
    if (accept) {
        InitStart();
        if (gs.IsServer) {
            enableDeal(true);
        } else {
            buffer.Kind = pkReady;
            SendPacket();
        }
    } else {
        life_.declined();
        table.closeWindow();
    }
}
