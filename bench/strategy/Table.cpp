/*
 * Plays deals between two players, taking each decision through the same steps: build the seat's
 * view, ask the player, apply the answer, tell the partner. A deal runs from the stakes through a
 * betting round, the draw and a second round to the showdown, unless a pass or two opening stands
 * end it sooner. All cards, reserves included, are laid out before anyone acts. Money, bank and
 * the alternating starter outlast a deal, so a result can depend on earlier deals.
 */
#include "Table.h"

#include "game/rules/HandComparison.h"
#include "game/rules/HandEvaluation.h"
#include "game/strategy/Cards.h"

#include <algorithm>

namespace strategytune {

using namespace strategy;

// The table keeps plain pointers and owns neither player, so both must outlive it.
BareTable::BareTable(TableSettings settings, Player& server, Player& client) : settings_(settings) {
    players_[0] = &server;
    players_[1] = &client;
}

SeatView BareTable::viewFor(int seat) const {
    const int other = 1 - seat;
    SeatView view;
    view.own = hands_[seat];
    // Filled only once the showdown has begun, so no decision sees the partner's cards.
    if (showCards_) view.partnerShown = hands_[other];
    view.jokersOn = settings_.jokersOn;
    view.raiseLimit = settings_.raiseLimit;
    view.bank = bank_;
    view.pending = pending_;
    view.ownActs = acts_[seat];
    view.partnerLast = last_[other];
    view.afterDraw = afterDraw_;
    view.partnerDrew = drew_[other];
    view.ownDrew = drew_[seat];
    // True for the server when the server starts and for the client when it does not.
    view.ownStarts = (seat == 0) == serverStarts_;
    view.isServer = seat == 0;
    return view;
}

int BareTable::bettingRound(bool& bothStood) {
    acts_[0] = acts_[1] = 0;
    last_[0] = last_[1] = Action::None;
    pending_ = 0;
    bothStood = false;
    int seat = serverStarts_ ? 0 : 1;
    bool canRaise = true;
    for (;;) {
        SeatView view = viewFor(seat);
        view.canRaise = canRaise;
        view.canStandOrCall = view.canPass = true;
        ++decisions_;
        Bet bet = players_[seat]->bet(view);
        // An illegal answer becomes a call when something is owed and a stand otherwise, so the
        // round goes on.
        if (!isLegal(view, bet)) bet = view.pending > 0 ? Bet::call() : Bet::stand();
        ++acts_[seat];
        last_[seat] = bet.action;
        PartnerAction announced{bet.action, bet.action == Action::Raise ? bet.raiseSteps : 0};
        const int other = 1 - seat;
        switch (bet.action) {
        case Action::Raise: {
            // A raise first covers what is owed: with 10 pending, 3 steps cost 10 + 15 = 25 and
            // leave the partner owing 15.
            const std::int32_t payment = pending_ + bet.raiseSteps * 5;
            money_[seat] -= payment;
            bank_ += payment;
            pending_ = bet.raiseSteps * 5;
            // Acts of every kind count here, not just raises, and either seat reaching the limit
            // stops raising for both.
            canRaise = acts_[0] < settings_.raiseLimit && acts_[1] < settings_.raiseLimit;
            break;
        }
        case Action::Stand:
            if (acts_[0] + acts_[1] >= 2) bothStood = true;
            canRaise = true;
            break;
        case Action::Call:
            money_[seat] -= pending_;
            bank_ += pending_;
            break;
        case Action::Pass:
        case Action::None:
            break;
        }
        // Told before the round can return, so the partner also hears of the pass or call that
        // ends it.
        players_[other]->partnerActed(viewFor(other), announced);
        if (bet.action == Action::Pass) return seat;
        if (bet.action == Action::Call || bothStood) return -1;
        seat = other;
    }
}

void BareTable::drawFor(int seat) {
    SeatView view = viewFor(seat);
    ++decisions_;
    const DrawMask mask = players_[seat]->draw(view);
    // Each reserve card belongs to one slot and can replace only the card in that slot.
    for (int slot = 0; slot < 5; ++slot)
        if (replaces(mask, slot)) hands_[seat][slot] = reserves_[seat][slot];
    drew_[seat] = exchangeCount(mask);
    players_[1 - seat]->partnerDrew(viewFor(1 - seat));
}

std::array<std::int32_t, 2> BareTable::playDeal(const std::array<CardCode, DeckSize>& deck) {
    // Taken before the stakes, so the returned change includes them: an opening pass with an empty
    // bank gives -5 and +5.
    const std::int32_t before[2] = {money_[0], money_[1]};
    int position = 0;
    auto next = [&] {
        // Without jokers their codes are skipped; 20 cards are dealt, so at most 22 positions are
        // read.
        while (!settings_.jokersOn && IsJoker(deck[position]))
            ++position;
        return deck[position++];
    };
    for (auto& card : hands_[0])
        card = next();
    for (auto& card : reserves_[0])
        card = next();
    for (auto& card : hands_[1])
        card = next();
    for (auto& card : reserves_[1])
        card = next();
    // Flipped before the first view is built; the server starts the table's first deal.
    serverStarts_ = !serverStarts_;
    afterDraw_ = false;
    showCards_ = false;
    drew_[0] = drew_[1] = -1;
    money_[0] -= 5;
    money_[1] -= 5;
    bank_ += 10;
    for (int seat = 0; seat < 2; ++seat)
        players_[seat]->dealStarted(viewFor(seat));

    DealOutcome outcome = DealOutcome::BothStood;
    int winner = -1; // -1 nobody, 2 split
    bool bothStood = false;
    int passer = bettingRound(bothStood);
    // Only a call leads to the draw. Two stands here leave winner at -1, and the bank carries over
    // to the next deal.
    if (passer < 0 && !bothStood) {
        drawFor(0);
        drawFor(1);
        afterDraw_ = true;
        passer = bettingRound(bothStood);
        if (passer < 0) {
            outcome = DealOutcome::Showdown;
            // Set before the closing views are built, so both players see the other hand in
            // dealEnded.
            showCards_ = true;
            Hand server = handOf(hands_[0]), client = handOf(hands_[1]);
            const HandValue serverValue = EvaluateHand(server, HandLast);
            const HandValue clientValue = EvaluateHand(client, HandLast);
            const int result = CompareHands(server, HandLast, client, HandLast, serverValue, clientValue);
            winner = result > 0 ? 0 : result < 0 ? 1 : 2;
        }
    }
    if (passer >= 0) {
        winner = 1 - passer;
        outcome = DealOutcome::OwnPass;
    }
    if (winner == 0 || winner == 1) {
        money_[winner] += bank_;
        bank_ = 0;
    } else if (winner == 2) {
        money_[0] += bank_ / 2;
        money_[1] += bank_ / 2;
        bank_ = 0;
    }
    for (int seat = 0; seat < 2; ++seat) {
        DealEnd end;
        end.outcome = outcome;
        // The outcome is stored from the passer's side and turned round for the other seat.
        if (outcome == DealOutcome::OwnPass && passer != seat) end.outcome = DealOutcome::PartnerPass;
        end.result = winner == seat ? 1 : (winner == 1 - seat ? -1 : 0);
        end.view = viewFor(seat);
        players_[seat]->dealEnded(end);
    }
    return {money_[0] - before[0], money_[1] - before[1]};
}

} // namespace strategytune
