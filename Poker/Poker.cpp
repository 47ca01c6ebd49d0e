// The card library: shuffling, face picture names and sorting of hands by code.
#include "Poker/Poker.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <iterator>
#include <random>
#include <utility>

namespace {

// Seed from the local time of day: hours, minutes, seconds and milliseconds.
std::uint32_t TimeOfDaySeed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 +
                                      milliseconds);
}

// The number of random exchanges per shuffle; the deal depends on exactly this many.
constexpr int ShuffleSteps = 251;

// Face picture names by code. Code 0 follows the same arithmetic as the others (rank 2, suit read as
// hearts); the program never asks for it.
constexpr const char* FaceNames[53] = {
    "2H", "2S", "2C", "2D", "2H", "3S",  "3C",  "3D",  "3H",  "4S", "4C", "4D", "4H", "5S",
    "5C", "5D", "5H", "6S", "6C", "6D",  "6H",  "7S",  "7C",  "7D", "7H", "8S", "8C", "8D",
    "8H", "9S", "9C", "9D", "9H", "10S", "10C", "10D", "10H", "JS", "JC", "JD", "JH", "DS",
    "DC", "DD", "DH", "KS", "KC", "KD",  "KH",  "AS",  "AC",  "AD", "AH",
};
constexpr const char* JokerName = "JJ";

constexpr std::size_t RecordSize = 4;

} // namespace

extern "C" {

void CardSort(std::uint8_t* deck, std::int32_t last) {
    for (std::int32_t i = 0; i <= last; ++i)
        deck[i] = static_cast<std::uint8_t>(i + 1);

    // Reseeded at every call, so the shuffle depends on the moment of the deal only.
    std::mt19937 generator(TimeOfDaySeed());
    if (last < 0) return; // an empty deck: nothing to draw from
    // uniform_int_distribution rejects out-of-range draws, so every position is equally likely.
    std::uniform_int_distribution<std::int32_t> position(0, last);
    for (int step = 0; step < ShuffleSteps; ++step) {
        const std::int32_t a = position(generator);
        const std::int32_t b = position(generator);
        std::swap(deck[a], deck[b]);
    }
}

const char* GetNameSt(std::uint8_t code) {
    return code < std::size(FaceNames) ? FaceNames[code] : JokerName;
}

void ArSort(void* records, std::uint8_t last) {
    auto* bytes = static_cast<std::uint8_t*>(records);
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (unsigned i = 0; i < last; ++i) {
            std::uint8_t* left = bytes + i * RecordSize;
            std::uint8_t* right = left + RecordSize;
            if (left[0] > right[0]) {
                std::uint8_t held[RecordSize];
                std::memcpy(held, left, RecordSize);
                std::memcpy(left, right, RecordSize);
                std::memcpy(right, held, RecordSize);
                exchanged = true;
            }
        }
    }
}
}
