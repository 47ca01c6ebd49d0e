// The players' source of randomness: a small generator whose sequence is fixed by its seed on
// every platform and compiler (the standard distributions are not), so a seeded match replays.
#pragma once

#include <cstdint>

namespace strategy {

class Random {
public:
    explicit Random(std::uint64_t seed) {
        // Spread the seed over the state so that nearby seeds give unrelated sequences.
        for (auto& word : state_)
            word = splitMix(seed);
    }

    std::uint64_t next() {
        const std::uint64_t result = rotate(state_[1] * 5, 7) * 9;
        const std::uint64_t shifted = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = rotate(state_[3], 45);
        return result;
    }

    // A uniform integer in 0 .. bound - 1 (bound > 0), without the bias of a plain modulo.
    std::uint32_t below(std::uint32_t bound) {
        const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % bound);
        for (;;) {
            const std::uint64_t value = next() >> 32;
            if (value < limit) return static_cast<std::uint32_t>(value % bound);
        }
    }

    // A uniform number in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // True with the given probability.
    bool chance(double probability) { return unit() < probability; }

private:
    static std::uint64_t rotate(std::uint64_t value, int bits) {
        return (value << bits) | (value >> (64 - bits));
    }
    static std::uint64_t splitMix(std::uint64_t& seed) {
        std::uint64_t value = (seed += 0x9E3779B97F4A7C15ULL);
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
        return value ^ (value >> 31);
    }

    std::uint64_t state_[4];
};

} // namespace strategy
