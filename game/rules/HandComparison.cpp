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

int Sign(int difference) {
    return (difference > 0) - (difference < 0);
}

// The first position from the top at which the lists differ decides: the two ranks there.
ShowdownVerdict CompareFromTop(const RankList& first, const RankList& second) {
    for (int i = 4; i >= 0; --i)
        if (first[i] != second[i])
            return {Sign(first[i] - second[i]), ShowdownVerdict::Decider::Card, first[i], second[i]};
    return {};
}

// A verdict from two deciding ranks; equal ranks are a tie.
ShowdownVerdict ByRanks(ShowdownVerdict::Decider decider, int firstRank, int secondRank) {
    if (firstRank == secondRank) return {};
    return {Sign(firstRank - secondRank), decider, firstRank, secondRank};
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

ShowdownVerdict DecideShowdown(const Hand& first, int firstLast, const Hand& second, int secondLast,
                               HandValue firstValue, HandValue secondValue) {
    using Decider = ShowdownVerdict::Decider;
    if (firstValue != secondValue) {
        const int result = firstValue > secondValue ? 1 : -1;
        if (CategoryOf(firstValue) != CategoryOf(secondValue)) return {result, Decider::Category, 0, 0};
        return {result, Decider::KeyRank, KeyRankOf(firstValue), KeyRankOf(secondValue)};
    }

    const HandValue value = firstValue;
    if (value == 0)
        return CompareFromTop(SortedRanks(first, firstLast, false), SortedRanks(second, secondLast, false));
    if (value >= 1 && value < bandTwoPairs) // one pair: the three kickers
        return CompareFromTop(SortedRanks(first, firstLast, true), SortedRanks(second, secondLast, true));
    if (InBand(value, bandTwoPairs)) {
        const int keyRank = value % BandWidth;
        const ShowdownVerdict lowerPair =
            ByRanks(Decider::LowerPair, LowerPairRank(first, firstLast, keyRank),
                    LowerPairRank(second, secondLast, keyRank));
        if (lowerPair.result != 0) return lowerPair;
        return ByRanks(Decider::Card, UnmarkedRank(first, firstLast), UnmarkedRank(second, secondLast));
    }
    if (InBand(value, bandThree)) {
        // Equal threes (only with jokers): the higher of the two unmarked ranks first, then the lower.
        // Both copies of the game apply the same fixed rule, so their showdowns agree.
        const RankList firstKickers = SortedRanks(first, firstLast, true);
        const RankList secondKickers = SortedRanks(second, secondLast, true);
        const ShowdownVerdict higher = ByRanks(Decider::Card, firstKickers[4], secondKickers[4]);
        if (higher.result != 0) return higher;
        return ByRanks(Decider::Card, firstKickers[3], secondKickers[3]);
    }
    if (InBand(value, bandStraight) || InBand(value, bandStraightFlush))
        return ByRanks(Decider::StraightTop, StraightTop(first, firstLast), StraightTop(second, secondLast));
    if (InBand(value, bandFlush)) // a joker counts as 15, above an ace
        return CompareFromTop(SortedRanks(first, firstLast, false), SortedRanks(second, secondLast, false));
    // Full houses, fours and fives of equal value tie, as does any value outside the bands.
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
