// Waiting on events, never on time: the bound of each wait only ends a wait that a fault would make
// endless; a wait that succeeds returns as soon as its event has happened.
#pragma once

#include <functional>

// Runs the event loop until the condition holds or the bound is reached; returns the condition.
bool SpinUntil(const std::function<bool()>& condition, int milliseconds = 5000);

// Waits in the event loop until the condition holds or the bound is reached, as a program's own
// event loop waits: blocked between events rather than polling, so it costs no CPU while nothing
// happens. The condition is looked at after each turn of the loop, so it must come true through an
// event handled here (a record read, a timer, a posted call). Returns the condition.
bool WaitInEventLoop(const std::function<bool()>& condition, int milliseconds = 5000);

// Runs the events already posted in this thread: a marker posted behind them has come back.
bool RunPosted();
