/*
 * Flattens a copy's game state and everything its table shows into two plain lists, and checks
 * that a copy can still be closed. A test takes one snapshot before a fault and one after it, then
 * compares them whole or only by state. The values carry no names, so both snapshots rely on the
 * same fixed order of fields.
 */
#include "Peers.h"

#include <gtest/gtest.h>

Snapshot Snapshot::of(Copy& copy) {
    const GameState& gs = copy.gs();
    Snapshot shot;
    // A field of the game state that is not listed here can change without any comparison
    // noticing.
    shot.state = {gs.IsServer,
                  copy.game.life().partnerLeft(),
                  gs.StartMoney,
                  gs.RaiseLimit,
                  gs.JokersOn,
                  gs.SortOn,
                  gs.ServerMoney,
                  gs.ClientMoney,
                  gs.Bank,
                  gs.LastBet,
                  gs.DeckPos,
                  gs.ServerValue,
                  gs.ClientValue,
                  gs.ServerStarts,
                  gs.ServerActs,
                  gs.ClientActs,
                  gs.DrawsDone,
                  gs.MyDraws,
                  gs.LastAction,
                  gs.ChangeMode,
                  copy.game.life().leaveReason()};
    for (const auto& codes : {gs.Deck})
        for (const CardCode code : codes)
            shot.state.push_back(code);
    for (const Hand* hand : {&gs.ServerHand, &gs.ClientHand})
        for (const CardSlot& slot : *hand)
            shot.state.insert(shot.state.end(), {slot.Code, slot.Suit, slot.Rank, slot.Mark});
    for (const auto* reserve : {&gs.ServerReserve, &gs.ClientReserve})
        for (const CardCode code : *reserve)
            shot.state.push_back(code);

    const FakeTable& t = copy.table;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // The five flags form one string: with only deal and stand on it reads "10010".
    shot.table << flag(t.buttons.deal) + flag(t.buttons.change) + flag(t.buttons.raise) +
                      flag(t.buttons.stand) + flag(t.buttons.pass)
               << QString::number(t.turn) << t.partnerCombination << t.ownCombination << t.status << t.title
               << flag(t.dealEnabled) << t.standCaption << QString::number(t.standTag) << flag(t.stakeShown)
               << t.bankText << t.moneyTop << t.moneyBottom << t.informations.join('|')
               << t.questions.join('|') << t.errors.join('|') << flag(t.closed) << t.connectText
               << flag(t.okEnabled) << t.message << t.messages.join('|');
    // Each of the ten places gives one "side/code" entry, so a card that is turned over shows up
    // even if its code stays the same.
    for (std::size_t i = 0; i < 10; ++i)
        shot.table << QString::number(t.sides[i]) + "/" + QString::number(t.codes[i]);
    for (const bool selected : t.selected)
        shot.table << flag(selected);
    return shot;
}

void ExpectClosable(Copy& copy) {
    // Joined into one string, so that a failure prints the faults themselves and not just their
    // number.
    EXPECT_EQ(copy.table.faults.join('\n').toStdString(), "") << "what the table was handed";
    copy.table.closeWindow();
    EXPECT_TRUE(copy.table.closed);
    // The window and the game keep separate closed flags, and both must be set.
    EXPECT_TRUE(copy.game.closed());
}
