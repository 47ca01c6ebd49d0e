// Small moves of a scripted player, shared by the game tests.
#pragma once

#include "TwoCopies.h"

#include <gtest/gtest.h>

// Runs an action and waits until the partner has shown its record.
inline void Act(Copy& actor, Copy& partner, const std::function<void()>& action) {
    (void)actor;
    const auto before = partner.table.messages.size();
    action();
    ASSERT_TRUE(SpinUntil([&] { return partner.table.messages.size() > before; }));
    SpinFor(5);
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
