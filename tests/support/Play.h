// Small moves of a scripted player, shared by the game tests.
#pragma once

#include "tests/support/GameCopy.h"

#include <gtest/gtest.h>

// Runs an action, waits until the partner has shown its record, and lets whatever that sets off
// between the two copies finish.
inline void Act(Copy& actor, Copy& partner, const std::function<void()>& action) {
    const auto before = partner.table.messages.size();
    action();
    ASSERT_TRUE(SpinUntil([&] { return partner.table.messages.size() > before; }));
    Settle(actor, partner);
}
inline void Raise(Copy& a, Copy& b, int index) {
    Act(a, b, [&] {
        a.game.Button5Click(1);
        a.game.RadioGroup1Click(index);
    });
}
inline void StandOrCall(Copy& a, Copy& b) {
    Act(a, b, [&] { a.game.Button5Click(a.table.standTag); });
}
inline void Pass(Copy& a, Copy& b) {
    Act(a, b, [&] { a.game.Button5Click(3); });
}
// Selects the given slots and draws.
inline void Exchange(Copy& a, Copy& b, std::initializer_list<int> picked) {
    for (const int slot : picked)
        a.game.Card2Click(slot);
    Act(a, b, [&] { a.game.Button4Click(); });
}

inline const Buttons None = Buttons::None;
inline const Buttons Open = Buttons::Open;
inline const Buttons CallOnly = Buttons::CallOnly;
inline const Buttons Change = Buttons::Change;
inline const Buttons DealOnly = Buttons::DealOnly;

// Server: a pair of kings; client: a pair of queens.
inline const std::vector<std::uint8_t> KingsOverQueens = {
    Card("KH"),  Card("KS"), Card("2S"), Card("5D"), Card("9C"), Card("3C"),  Card("4C"),
    Card("6D"),  Card("7C"), Card("8C"), Card("QS"), Card("QH"), Card("3D"),  Card("7D"),
    Card("10C"), Card("JS"), Card("JC"), Card("JD"), Card("4H"), Card("10S"),
};

// Two connected copies whose remarks are always the first of their type.
class ConnectedCopies : public ::testing::Test {
protected:
    TwoCopies copies;
    Copy& server = copies.server;
    Copy& client = copies.client;

    void SetUp() override {
        for (Copy* copy : {&server, &client})
            copy->game.setRemarkNumber([] { return 0; });
        ASSERT_TRUE(copies.setUp());
    }
    void setMoney(std::int32_t serverMoney, std::int32_t clientMoney) {
        for (Copy* copy : {&server, &client}) {
            copy->gs().ServerMoney = serverMoney;
            copy->gs().ClientMoney = clientMoney;
        }
    }
};
