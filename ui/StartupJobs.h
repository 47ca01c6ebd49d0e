// Start-up work that needs no widget, run on threads of their own while the window is made.
#pragma once

#include <functional>
#include <thread>

// Runs one piece of work on a thread of its own; wait() (or the end of the object) returns once it
// is done. Where no thread can be had, the work is left undone: each job below is one that Qt would
// otherwise do itself, later, on the thread that needs it.
class StartupJob {
public:
    explicit StartupJob(const std::function<void()>& work);
    ~StartupJob() { wait(); }
    StartupJob(const StartupJob&) = delete;
    StartupJob& operator=(const StartupJob&) = delete;

    void wait() {
        if (worker_.joinable()) worker_.join();
    }

private:
    std::thread worker_;
};

// Loads fontconfig's configuration and caches, the largest single cost of starting (about 10 ms
// here). It needs no display, so it can run while the window system opens, and the first text the
// window measures then finds it ready. Loading it twice at once is safe: fontconfig keeps the first
// and drops the other. Where Qt does not use fontconfig this does nothing.
void LoadFontConfiguration();

// Connects to the desktop's session bus. The first widget given a text wakes the accessibility
// bridge, which connects there and then, and the window waits for it (and, where no bus runs, for
// an attempt to start one); connected first, in the background, the bridge finds the connection
// made. Needs the application object.
void ConnectSessionBus();
