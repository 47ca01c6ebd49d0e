// Showdown ordering of two evaluated hands and the Russian names of the combinations.
#include "game/rules/HandComparison.h"

#include "game/rules/HandBands.h"

#include <algorithm>
#include <array>

namespace {

using RankList = std::array<std::uint8_t, 5>;

int ClampLast(int last) {
    return std::clamp(last, 0, HandLast);
}

// Ranks of slots 0..last, ascending (jokers last); missing slots count as 0. With dropMarked, a
// marked card counts as 0 too, so only the unmarked cards take part.
RankList SortedRanks(const Hand& hand, int last, bool dropMarked) {
    RankList ranks{};
    last = ClampLast(last);
    for (int i = 0; i <= last; ++i)
        ranks[i] = dropMarked && hand[i].Mark != 0 ? 0 : hand[i].Rank;
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

// The ranks of slots 0..last from the highest down (see SortedRanks).
RankList DescendingRanks(const Hand& hand, int last, bool dropMarked) {
    RankList ranks = SortedRanks(hand, last, dropMarked);
    std::reverse(ranks.begin(), ranks.end());
    return ranks;
}

int Sign(int difference) {
    return (difference > 0) - (difference < 0);
}

// Two pairs: the rank of the marked cards that are not of the key rank, i.e. the lower pair.
int LowerPairRank(const Hand& hand, int last, int keyRank) {
    last = ClampLast(last);
    for (int i = 0; i <= last; ++i)
        if (hand[i].Mark != 0 && hand[i].Rank != keyRank) return hand[i].Rank;
    return 0;
}

// Two pairs: the rank of the one card outside the pairs.
int UnmarkedRank(const Hand& hand, int last) {
    last = ClampLast(last);
    for (int i = 0; i <= last; ++i)
        if (hand[i].Mark == 0) return hand[i].Rank;
    return 0;
}

// Straights: the highest natural rank plus one for every joker stepped over at the top (at most
// two), capped at the ace. A joker is credited upward even where it fills a gap inside the run.
int StraightTop(const Hand& hand, int last) {
    const RankList ranks = SortedRanks(hand, last, false);
    int index = 4;
    int credit = 0;
    while (index > 2 && ranks[index] == JokerRank) {
        --index;
        ++credit;
    }
    return std::min(ranks[index] + credit, int{AceRank});
}

} // namespace

HandCategory CategoryOf(HandValue value) {
    if (value < 0 || value >= bandBeyond) return HandCategory::None;
    if (value == 0) return HandCategory::Nothing;
    if (value < bandTwoPairs) return HandCategory::Pair;
    return static_cast<HandCategory>(value / BandWidth + 1);
}

int KeyRankOf(HandValue value) {
    if (value <= 0 || value >= bandBeyond) return 0;
    return value % BandWidth;
}

TieBreakRanks TieBreakOf(const Hand& hand, int last, HandValue value) {
    if (value == 0) return DescendingRanks(hand, last, false); // every card from the top
    if (value >= 1 && value < bandTwoPairs) return DescendingRanks(hand, last, true); // the three kickers
    if (InBand(value, bandTwoPairs)) // the lower pair, then the card outside the pairs
        return {static_cast<std::uint8_t>(LowerPairRank(hand, last, value % BandWidth)),
                static_cast<std::uint8_t>(UnmarkedRank(hand, last))};
    if (InBand(value, bandThree)) {
        // Equal threes (only with jokers): the higher of the two unmarked ranks first, then the lower.
        // Both copies of the game apply the same fixed rule, so their showdowns agree.
        const RankList kickers = DescendingRanks(hand, last, true);
        return {kickers[0], kickers[1]};
    }
    if (InBand(value, bandStraight) || InBand(value, bandStraightFlush))
        return {static_cast<std::uint8_t>(StraightTop(hand, last))};
    if (InBand(value, bandFlush)) return DescendingRanks(hand, last, false); // a joker's rank is above an ace
    // Full houses, fours and fives of equal value tie, as does any value outside the bands.
    return {};
}

std::uint32_t TieBreakKey(const Hand& hand, int last, HandValue value) {
    // Only as many ranks as the category compares are packed, so that keys stay small numbers.
    std::size_t compared = 0;
    if (value >= 0 && value < bandTwoPairs) compared = HandSize; // nothing, one pair
    if (InBand(value, bandFlush)) compared = HandSize;
    if (InBand(value, bandTwoPairs) || InBand(value, bandThree)) compared = 2;
    if (InBand(value, bandStraight) || InBand(value, bandStraightFlush)) compared = 1;
    const TieBreakRanks ranks = TieBreakOf(hand, last, value);
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < compared; ++i)
        key = key << TieBreakRankBits | ranks[i];
    return key;
}

ShowdownVerdict DecideShowdown(const Hand& first, int firstLast, const Hand& second, int secondLast,
                               HandValue firstValue, HandValue secondValue) {
    using Decider = ShowdownVerdict::Decider;
    if (firstValue != secondValue) {
        const int result = firstValue > secondValue ? 1 : -1;
        if (CategoryOf(firstValue) != CategoryOf(secondValue)) return {result, Decider::Category, 0, 0};
        return {result, Decider::KeyRank, KeyRankOf(firstValue), KeyRankOf(secondValue)};
    }
    // One value: the first of the tie-break ranks that differ decides.
    const HandValue value = firstValue;
    const TieBreakRanks firstRanks = TieBreakOf(first, firstLast, value);
    const TieBreakRanks secondRanks = TieBreakOf(second, secondLast, value);
    for (std::size_t i = 0; i < firstRanks.size(); ++i) {
        if (firstRanks[i] == secondRanks[i]) continue;
        Decider decider = Decider::Card;
        if (InBand(value, bandTwoPairs) && i == 0) decider = Decider::LowerPair;
        if (InBand(value, bandStraight) || InBand(value, bandStraightFlush)) decider = Decider::StraightTop;
        return {Sign(firstRanks[i] - secondRanks[i]), decider, firstRanks[i], secondRanks[i]};
    }
    return {};
}

int CompareHands(const Hand& first, int firstLast, const Hand& second, int secondLast, HandValue firstValue,
                 HandValue secondValue) {
    return DecideShowdown(first, firstLast, second, secondLast, firstValue, secondValue).result;
}

bool CombinationName(HandValue value, std::string& text) {
    static constexpr const char* Names[] = {
        "Пара двоек", "Троечка", "Стрит", "Флаш", "Полный Хауз", "Карэ", "Флаш стрит", "Покер",
    };
    if (value < 0 || value >= bandBeyond) return false;
    if (value == 0)
        text = "Ничего нет";
    else if (value < bandTwoPairs)
        text = "Двойка";
    else
        text = Names[value / BandWidth - 1];
    return true;
}
