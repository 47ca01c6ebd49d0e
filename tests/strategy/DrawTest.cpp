// What each level exchanges, hand by hand.
#include "StrategyTestSupport.h"

#include "game/strategy/Odds.h"
#include "game/strategy/Player.h"

#include <gtest/gtest.h>

namespace strategy {
namespace {

using strategytest::codesOf;
using strategytest::slotsOf;

struct DrawCase {
    const char* hand;
    const char* exchanged; // slot by slot, 1 exchanged
};

// The hand names the case (and so the test).
void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.hand;
}

SeatView drawView(const std::string& hand, int partnerDrew) {
    SeatView view;
    view.own = codesOf(hand);
    view.partnerDrew = partnerDrew;
    view.isServer = partnerDrew < 0;
    return view;
}

// The plain rules of the easy level.
const DrawCase PlainDraws[] = {
    {"10S JH QD KC AS", "00000"}, // a straight stands pat
    {"jk 3H 7H QH 9H", "00000"},  // a flush
    {"jk jk 8S 8H 3D", "00000"},  // four of a kind
    {"KS KH 4D 4C 9S", "00001"},  // two pairs: one card
    {"8S 8H 8D 3C KD", "00011"},  // three of a kind: two cards
    {"jk 8S 8H 3D KC", "00011"},  // three of a kind made with a joker
    {"AS AH 7D 4C 2S", "00111"},  // a pair: three cards
    {"jk 3S 5H 8D KC", "01110"},  // a joker pairs the king: keep both
    {"2H 5H 9H KH 7S", "00001"},  // four of a flush
    {"5S 6H 7D 8C KS", "00001"},  // an open-ended straight
    {"2S 3H 4D 5C KS", "11110"},  // 2-5 opens one way only: keep the king
    {"2S 5H 9D KC 7S", "11101"},  // nothing: keep a king
    {"2S 5H 9D 10C 7S", "11111"}, // nothing worth keeping
    {"9S 9H 3H 6H QH", "10000"},  // a pair of nines under four hearts: the flush draw
};

class PlainDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(PlainDraw, ExchangesTheListedSlots) {
    EXPECT_EQ(slotsOf(plainDraw(drawView(GetParam().hand, -1).own)), GetParam().exchanged) << GetParam().hand;
}

// The newcomer draws by the plain rules, but now and then keeps a card it should have thrown.
TEST(EasyDraw, SometimesKeepsOneCardTooMany) {
    auto player = makePlayer(Level::Easy, 1);
    const SeatView view = drawView("AS AH 7D 4C 2S", -1);
    int plain = 0, kept = 0;
    for (int deal = 0; deal < 400; ++deal) {
        const std::string slots = slotsOf(player->draw(view));
        plain += slots == "00111";
        kept += slots == "00011"; // the seven kept
    }
    EXPECT_EQ(plain + kept, 400);
    EXPECT_GT(kept, 20);
    EXPECT_LT(kept, 120);
}

INSTANTIATE_TEST_SUITE_P(Hands, PlainDraw, testing::ValuesIn(PlainDraws));

// The draws chosen by their chance of winning.
const DrawCase CountedDraws[] = {
    {"10S JH QD KC AS", "00000"}, {"jk 3H 7H QH 9H", "00000"}, {"KS KH 4D 4C 9S", "00001"},
    {"8S 8H 8D 3C KD", "00011"},  {"jk 8S 8H 3D KC", "00011"}, {"AS AH 7D 4C 2S", "00111"},
    {"2H 3H 4H 5H 9C", "00001"}, // four to a straight flush
};

class CountedDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(CountedDraw, ExchangesTheListedSlots) {
    for (const Level level : {Level::Middle, Level::Strong}) {
        auto player = makePlayer(level, 1);
        const SeatView view = drawView(GetParam().hand, -1);
        player->dealStarted(view);
        EXPECT_EQ(slotsOf(player->draw(view)), GetParam().exchanged) << GetParam().hand;
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, CountedDraw, testing::ValuesIn(CountedDraws));

// Whatever the hand, the counted draw keeps its jokers and is at least as likely to win as the
// plain rules' draw.
TEST(CountedDraw, NeverWorseThanThePlainRules) {
    Random random(4);
    std::vector<CardCode> deck = unseenCards(true, Codes{});
    auto player = makePlayer(Level::Middle, 2);
    for (int deal = 0; deal < 8; ++deal) {
        for (int i = 0; i < 5; ++i)
            std::swap(deck[i], deck[i + random.below(static_cast<std::uint32_t>(deck.size() - i))]);
        const SeatView view = drawView("2S 5H 9D 10C 7S", -1);
        SeatView dealt = view;
        dealt.own = {deck[0], deck[1], deck[2], deck[3], deck[4]};
        player->dealStarted(dealt);
        const DrawMask chosen = player->draw(dealt);
        for (int slot = 0; slot < 5; ++slot)
            if (IsJoker(dealt.own[slot])) {
                EXPECT_FALSE(replaces(chosen, slot));
            }
        Random counting(9);
        const auto chances =
            drawChances(dealt.own, true, partnerTables(true).any, RaiseRange{}, counting, 2000);
        EXPECT_GE(chances[chosen] + 0.02, chances[plainDraw(dealt.own)]);
    }
}

} // namespace
} // namespace strategy
