// Reads the font configuration on a thread of its own while the window system is being opened.
#pragma once

#include <thread>

// Loading fontconfig's configuration and caches is the largest single cost of starting (about
// 10 ms here) and needs no display, so it runs alongside the opening of the window system; the
// first text the window measures then finds it ready. Where Qt does not use fontconfig this does
// nothing.
class EarlyFonts {
public:
    EarlyFonts();
    ~EarlyFonts() { wait(); }
    EarlyFonts(const EarlyFonts&) = delete;
    EarlyFonts& operator=(const EarlyFonts&) = delete;

    // Returns once the configuration is loaded. Loading it twice at once is safe (fontconfig keeps
    // the first and drops the other), so this only saves doing the work twice.
    void wait() {
        if (loader_.joinable()) loader_.join();
    }

private:
    std::thread loader_;
};
