// How long the tests' matches run. Under the sanitizers they run shorter: there they look for memory
// faults, which the first deals of every pairing already reach, and the sanitized build plays about
// twenty times slower.
#pragma once

constexpr int MatchDeals(int deals) {
#ifdef ZELMOR_SHORT_MATCHES
    return deals / 8 > 5 ? deals / 8 : 5;
#else
    return deals;
#endif
}
