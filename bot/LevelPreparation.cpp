/*
 * Builds a level's tables at most once: finish may call start again freely, then joins the worker
 * if one exists.
 */
#include "bot/LevelPreparation.h"

#include <system_error>

void LevelPreparation::start() {
    if (started_) return;
    started_ = true;
    try {
        worker_ = std::thread(strategy::prepareLevel, level_);
    } catch (const std::system_error&) {
        strategy::prepareLevel(level_);
    }
}

void LevelPreparation::finish() {
    start();
    if (worker_.joinable()) worker_.join();
}
