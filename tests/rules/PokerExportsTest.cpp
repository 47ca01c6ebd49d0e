// The library as the program meets it: loaded by path, the three entry points found by name.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace {

using CardSortFunction = void (*)(std::uint8_t*, std::int32_t);
using GetNameStFunction = const char* (*)(std::uint8_t);
using ArSortFunction = void (*)(void*, std::uint8_t);

// Each test opens the library afresh and closes it afterwards, so a pointer got from Find must not
// outlive the test body.
class PokerExports : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves undefined functions at load, so a missing one fails here with
        // dlerror's text and not at a later call.
        library = dlopen(POKER_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
    }
    void TearDown() override {
        // A failed assertion in SetUp skips the test body but still runs TearDown, so the handle
        // can be null here.
        if (library) dlclose(library);
    }
    // dlsym gives null for an unknown name and checks no types: Function has to match the real
    // signature.
    template <typename Function> Function Find(const char* name) {
        return reinterpret_cast<Function>(dlsym(library, name));
    }
    void* library = nullptr;
};

TEST_F(PokerExports, AllThreeNamesAreFound) {
    EXPECT_NE(Find<CardSortFunction>("CardSort"), nullptr);
    EXPECT_NE(Find<GetNameStFunction>("GetNameSt"), nullptr);
    EXPECT_NE(Find<ArSortFunction>("ArSort"), nullptr);
}

TEST_F(PokerExports, CardSortLeavesEveryCodeOnce) {
    const auto cardSort = Find<CardSortFunction>("CardSort");
    ASSERT_NE(cardSort, nullptr);
    std::array<std::uint8_t, 54> deck{};
    cardSort(deck.data(), 53);
    std::sort(deck.begin(), deck.end());
    std::array<std::uint8_t, 54> expected{};
    std::iota(expected.begin(), expected.end(), std::uint8_t{1});
    EXPECT_EQ(deck, expected);

    // The second argument is the last index, not a count: 0 writes one code, and the 60 behind it
    // must survive.
    std::uint8_t small[2] = {50, 60};
    cardSort(small, 0);
    EXPECT_EQ(small[0], 1);
    EXPECT_EQ(small[1], 60);
    cardSort(small + 1, -1);
    EXPECT_EQ(small[1], 60);
}

TEST_F(PokerExports, NamesAndSortingWorkThroughTheLoadedLibrary) {
    const auto getName = Find<GetNameStFunction>("GetNameSt");
    const auto arSort = Find<ArSortFunction>("ArSort");
    ASSERT_NE(getName, nullptr);
    ASSERT_NE(arSort, nullptr);
    EXPECT_STREQ(getName(33), "10S");
    EXPECT_STREQ(getName(54), "JJ");
    // Two four-byte records keyed by their first byte: 4 moves before 9 and takes 5, 6, 7 along.
    std::uint8_t records[8] = {9, 1, 2, 3, 4, 5, 6, 7};
    arSort(records, 1);
    const std::uint8_t expected[8] = {4, 5, 6, 7, 9, 1, 2, 3};
    EXPECT_EQ(std::memcmp(records, expected, 8), 0);
}

} // namespace
