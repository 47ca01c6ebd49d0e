// The computer level's tables, built on a thread of their own while the program listens or
// connects, so that it is ready for its partner at once and no decision waits for them.
#pragma once

#include "game/strategy/Player.h"

#include <thread>

class LevelPreparation {
public:
    explicit LevelPreparation(strategy::Level level) : level_(level) {}
    ~LevelPreparation() { finish(); }
    LevelPreparation(const LevelPreparation&) = delete;
    LevelPreparation& operator=(const LevelPreparation&) = delete;

    // Starts the building; where no thread can be had, builds here and now.
    void start();
    // Returns once the tables are built (building them here if start was never called).
    void finish();

private:
    strategy::Level level_;
    bool started_ = false;
    std::thread worker_;
};
