/*
 * Sits at the game's window in place of a person: it watches the table, asks the strategy player
 * what to do and presses the matching buttons. A change of the table queues a look; look passes on
 * the news, works out through due what is expected of the seat, waits out the thinking pause and
 * lets act decide and click. Events of the game are noted on the side, so that onDealEnded can
 * tell the player how the deal went. Clicks may change the table again, which leads to the next
 * look.
 */
#include "bot/BotSeat.h"

#include "game/play/Game.h"
#include "game/strategy/Baselines.h"

#include <QMetaObject>

namespace {

using strategy::Action;

// The announced action behind an action code of the game.
Action ActionOfCode(std::uint8_t code) {
    // Raises take up a whole range of codes, one for each size, so they are sorted out before the
    // single codes.
    if (code >= acRaise && code <= acRaiseLast) return Action::Raise;
    switch (code) {
    case acStand:
    case acBothStandEnd:
    case acBothStandShow:
        return Action::Stand;
    case acPass:
        return Action::Pass;
    case acCallShow:
    case acCallDraw:
        return Action::Call;
    default:
        return Action::None;
    }
}

} // namespace

BotSeat::BotSeat(Game& game, BotTable& table, std::unique_ptr<strategy::Player> player, int thinkMs)
    : game_(game), table_(table), player_(std::move(player)), thinkMs_(thinkMs) {
    thinkTimer_.setSingleShot(true);
    connect(&thinkTimer_, &QTimer::timeout, this, &BotSeat::look);
    connect(&game_, &Game::dealEnded, this, &BotSeat::onDealEnded);
    connect(&game_, &Game::happened, this, &BotSeat::onEvent);
    table_.changed = [this] { scheduleLook(); };
    table_.answers.offerRestart = [this] { return player_->offerRestart(view()); };
    table_.answers.acceptRestart = [this] { return player_->acceptRestart(view()); };
}

BotSeat::~BotSeat() {
    // These closures hold this seat, while the table lives on after it (BotCopy declares the table
    // first), so they must not stay behind.
    table_.changed = nullptr;
    table_.answers.offerRestart = nullptr;
    table_.answers.acceptRestart = nullptr;
}

strategy::SeatView BotSeat::view() const {
    const SeatFacts facts = game_.seatFacts();
    strategy::SeatView view;
    view.own = table_.ownRow();
    view.partnerShown = table_.partnerRowShown();
    // The settings as this seat was told them, as a person at it reads them in the journal.
    view.jokersOn = settings_.jokersOn;
    view.raiseLimit = settings_.raiseLimit;
    view.bank = table_.bank();
    // An amount is owed only while the shared button offers a call; with any other face the player
    // sees 0.
    view.pending = table_.standTag() == acCall ? facts.pending : 0;
    view.ownActs = facts.ownActs;
    view.partnerLast = facts.partnerActs == 0 ? Action::None : ActionOfCode(facts.partnerLastCode);
    // Two draws done means that both sides have drawn, so the second round of betting counts from
    // there and not from the seat's own draw.
    view.afterDraw = facts.ownDrawn && facts.drawsDone >= 2;
    view.partnerDrew = facts.partnerDrew;
    view.ownDrew = facts.ownDrew;
    view.ownStarts = facts.ownStarts;
    view.isServer = facts.isServer;
    const Buttons& buttons = table_.buttons();
    // While the stake choice is open a raise is already under way, so a second one is not offered.
    view.canRaise = buttons.raise && !table_.stakeShown();
    view.canStandOrCall = buttons.stand;
    view.canPass = buttons.pass;
    return view;
}

void BotSeat::leave() {
    thinkTimer_.stop();
    table_.closeWindow();
}

BotSeat::Due BotSeat::due() const {
    if (table_.isClosed() || table_.connecting()) return Due::None;
    const Buttons& buttons = table_.buttons();
    const SeatFacts facts = game_.seatFacts();
    // The deal button settles the matter by itself: only the server may press it, and the client
    // just waits.
    if (buttons.deal) return facts.isServer && table_.dealEnabled() ? Due::Deal : Due::None;
    if (buttons.change) {
        // The client draws once the server's draw has come, as the game asks of a person.
        if (facts.ownDrawn || (!facts.isServer && facts.drawsDone == 0)) return Due::None;
        return Due::Draw;
    }
    if ((buttons.raise || buttons.stand || buttons.pass) && !table_.stakeShown()) return Due::Bet;
    return Due::None;
}

void BotSeat::scheduleLook() {
    // Several changes in a row share one queued look, which runs from the event loop after the
    // handler that caused them has returned.
    if (lookScheduled_) return;
    lookScheduled_ = true;
    QMetaObject::invokeMethod(this, &BotSeat::look, Qt::QueuedConnection);
}

void BotSeat::look() {
    // Cleared before anything else, so that changes caused by the clicks below can queue a look of
    // their own.
    lookScheduled_ = false;
    if (table_.isClosed() || table_.connecting()) return;
    if (table_.nested()) {
        // A handler of the game is still on the stack; decide once it has returned.
        lookScheduled_ = true;
        QTimer::singleShot(1, this, [this] {
            lookScheduled_ = false;
            look();
        });
        return;
    }
    // The player must hear what the partner did before it is asked for a decision that depends on
    // it.
    syncNews();
    const SeatFacts facts = game_.seatFacts();
    // The seat leaves only between deals. With a limit of 100 it goes when 100 deals have begun
    // and ended, but if the 101st has already begun, it plays that one out.
    if (dealLimit_ > 0 && facts.dealsEnded >= dealLimit_ && facts.dealsBegun <= facts.dealsEnded) {
        leave();
        return;
    }
    const Due now = due();
    if (now == Due::None) {
        thinkingAbout_ = Due::None;
        thinkTimer_.stop();
        return;
    }
    if (thinkMs_ > 0) {
        // The first look at a new task starts the pause and returns. Looks during the pause stop
        // at the isActive test, and the timer's own look finds the same task with the timer idle
        // and goes on to act.
        if (thinkingAbout_ != now) {
            thinkingAbout_ = now;
            thinkTimer_.start(thinkMs_);
            return;
        }
        if (thinkTimer_.isActive()) return;
    }
    thinkingAbout_ = Due::None;
    act(now);
}

void BotSeat::act(Due now) {
    using Clock = std::chrono::steady_clock;
    const int deal = game_.seatFacts().dealsBegun;
    switch (now) {
    case Due::Deal:
        game_.Button2Click();
        break;
    case Due::Draw: {
        // The hooks run outside the measured time, and the view is taken after the first of them.
        if (beforeDecision) beforeDecision();
        const strategy::SeatView seen = view();
        const auto start = Clock::now();
        const strategy::DrawMask mask = player_->draw(seen);
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        if (afterDecision) afterDecision();
        if (decided) decided({Decision::Kind::Draw, deal, mask & 0x1F, took.count()});
        for (int slot = 0; slot < 5; ++slot)
            if (strategy::replaces(mask, slot)) game_.Card2Click(slot);
        game_.Button4Click();
        break;
    }
    case Due::Bet: {
        if (beforeDecision) beforeDecision();
        const strategy::SeatView seen = view();
        const auto start = Clock::now();
        strategy::Bet bet = player_->bet(seen);
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        if (afterDecision) afterDecision();
        // Checked against the same view the player was given. The decision is recorded after this
        // step, so the record shows the bet that is pressed, which may differ from the player's
        // answer.
        bet = strategy::legalize(seen, bet);
        if (decided) decided({Decision::Kind::Bet, deal, bet.actionCode(), took.count()});
        pressBet(bet);
        break;
    }
    case Due::None:
        break;
    }
}

void BotSeat::pressBet(const strategy::Bet& bet) {
    switch (bet.action) {
    case Action::Raise:
        game_.Button5Click(TagRaise); // shows the stake group
        // The first click may have closed the table or failed to open the stake choice, so both
        // are tested. Steps count from 1 and the radio items from 0: a raise of 3 steps picks item
        // 2.
        if (!table_.isClosed() && table_.stakeShown()) game_.RadioGroup1Click(bet.raiseSteps - 1);
        break;
    case Action::Stand:
    case Action::Call:
        game_.Button5Click(table_.standTag()); // Button6 carries its face's tag
        break;
    case Action::Pass:
        game_.Button5Click(TagPass);
        break;
    case Action::None:
        break;
    }
}

// Compares the game's counters with those last seen, so repeated calls tell each piece of news
// once. A new deal comes first, because it also resets the note about the partner's draw.
void BotSeat::syncNews() {
    const SeatFacts facts = game_.seatFacts();
    if (facts.dealsBegun != seenDealsBegun_) {
        seenDealsBegun_ = facts.dealsBegun;
        toldPartnerDrew_ = false;
        player_->dealStarted(view());
    }
    if (facts.partnerAnnouncements != seenAnnouncements_) {
        seenAnnouncements_ = facts.partnerAnnouncements;
        strategy::PartnerAction announced;
        announced.action = ActionOfCode(facts.partnerLastCode);
        // For a raise the code itself is the number of steps.
        announced.raiseSteps = announced.action == Action::Raise ? facts.partnerLastCode : 0;
        player_->partnerActed(view(), announced);
    }
    // A negative count means that the partner hasn't drawn yet; 0 is a real draw in which all
    // cards were kept.
    if (!toldPartnerDrew_ && facts.partnerDrew >= 0) {
        toldPartnerDrew_ = true;
        player_->partnerDrew(view());
    }
}

void BotSeat::onEvent(const MatchEvent& event) {
    using Kind = MatchEvent::Kind;
    using strategy::DealOutcome;
    switch (event.kind) {
    case Kind::Settings:
        settings_ = event.settings;
        break;
    case Kind::DealOpened:
        // Assumed from the start of the deal, and it stands unless a pass or a showdown arrives to
        // replace it.
        dealOutcome_ = DealOutcome::BothStood;
        dealResult_ = 0;
        break;
    case Kind::Pass:
        dealOutcome_ = event.who == Who::Own ? DealOutcome::OwnPass : DealOutcome::PartnerPass;
        dealResult_ = event.who == Who::Own ? -1 : 1;
        break;
    case Kind::Showdown:
        dealOutcome_ = DealOutcome::Showdown;
        // The result is seen from this seat: 1 for a win, -1 for a loss and 0 when neither side
        // won.
        dealResult_ = event.who == Who::Own ? 1 : event.who == Who::Partner ? -1 : 0;
        break;
    default:
        break;
    }
}

void BotSeat::onDealEnded() {
    // Delivers the partner's last action first, so the player doesn't hear of it after the end of
    // the deal.
    syncNews();
    const SeatFacts facts = game_.seatFacts();
    // A repeated signal for the same deal stops here, so the player and the listeners of
    // dealSettled get one report per deal.
    if (facts.dealsEnded == seenDealsEnded_) return;
    seenDealsEnded_ = facts.dealsEnded;
    strategy::DealEnd end;
    end.view = view();
    // How the deal ended, as the game told this seat.
    end.outcome = dealOutcome_;
    end.result = dealResult_;
    player_->dealEnded(end);
    emit dealSettled();
}
