// Connects to the desktop's session bus on a thread of its own while the window is being made.
#pragma once

#include <thread>

// The first widget given a text wakes the accessibility bridge, which connects to the session bus
// there and then: the window waits for the connection (and, where no bus runs, for an attempt to
// start one). Connected here first, in the background, the bridge finds the connection made. Meant
// to be made once the application object exists, and to go before it.
class EarlySessionBus {
public:
    EarlySessionBus();
    ~EarlySessionBus();
    EarlySessionBus(const EarlySessionBus&) = delete;
    EarlySessionBus& operator=(const EarlySessionBus&) = delete;

private:
    std::thread connector_;
};
