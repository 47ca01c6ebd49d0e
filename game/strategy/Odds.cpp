#include "game/strategy/Odds.h"

#include "game/rules/HandEvaluation.h"

#include <algorithm>

namespace strategy {

StrengthTable::StrengthTable(std::vector<std::uint32_t> keys) : total_(keys.size()) {
    std::sort(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t end = i;
        while (end < keys.size() && keys[end] == keys[i])
            ++end;
        keys_.push_back(keys[i]);
        below_.push_back(static_cast<std::uint32_t>(i));
        equal_.push_back(static_cast<std::uint32_t>(end - i));
        i = end;
    }
}

double StrengthTable::winShare(std::uint32_t key) const {
    if (total_ == 0) return 0.5;
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
    const auto index = static_cast<std::size_t>(at - keys_.begin());
    if (at == keys_.end()) return 1.0;
    const double ties = *at == key ? 0.5 * equal_[index] : 0.0;
    return (below_[index] + ties) / static_cast<double>(total_);
}

namespace {

// The slots holding four cards of one suit, jokers counting as any suit; 0 when there are none.
DrawMask fourFlush(const Codes& own) {
    for (std::uint8_t suit = 1; suit <= 4; ++suit) {
        DrawMask kept = 0;
        for (int slot = 0; slot < 5; ++slot)
            if (IsJoker(own[slot]) || SuitOf(own[slot]) == suit) kept |= 1U << slot;
        if (exchangeCount(kept) == 4) return kept;
    }
    return 0;
}

// The slots holding four cards of an open-ended straight (a run of four ranks, jokers filling its
// gaps, that a card at either end completes; an ace counts high only); 0 when there are none.
DrawMask openStraight(const Codes& own) {
    for (int low = 3; low <= 10; ++low) { // run low..low+3, completed by low-1 or low+4
        DrawMask kept = 0;
        int ranksSeen = 0;
        for (int slot = 0; slot < 5; ++slot) {
            const int rank = RankOf(own[slot]);
            if (rank == JokerRank) {
                kept |= 1U << slot;
            } else if (rank >= low && rank <= low + 3 && !(ranksSeen & (1 << rank))) {
                ranksSeen |= 1 << rank;
                kept |= 1U << slot;
            }
        }
        if (exchangeCount(kept) == 4) return kept;
    }
    return 0;
}

DrawMask complement(DrawMask kept) {
    return static_cast<DrawMask>(~kept & 0x1F);
}

} // namespace

DrawMask plainDraw(const Codes& own) {
    Hand hand = handOf(own);
    const HandValue value = EvaluateHand(hand, HandLast);
    const int category = categoryOf(value);
    if (category >= 4) return 0; // a straight or better stands pat
    DrawMask marked = 0;
    for (int slot = 0; slot < 5; ++slot)
        if (hand[slot].Mark != 0) marked |= 1U << slot;
    if (category >= 2) return complement(marked); // two pairs, three of a kind: keep the cards of it
    if (const DrawMask flush = fourFlush(own)) return complement(flush);
    if (const DrawMask straight = openStraight(own); straight && category == 0) return complement(straight);
    if (category == 1) return complement(marked); // a pair, with a joker or natural
    // Nothing (so no joker either): keep the highest card if it is a queen or better.
    int highest = 0;
    for (int slot = 1; slot < 5; ++slot)
        if (RankOf(own[slot]) > RankOf(own[highest])) highest = slot;
    return RankOf(own[highest]) >= 12 ? complement(static_cast<DrawMask>(1U << highest)) : DrawMask{0x1F};
}

namespace {

constexpr int SimulatedDeals = 120000;

PartnerTables buildPartnerTables(bool jokersOn) {
    Random random(jokersOn ? 0x5EED0001 : 0x5EED0000);
    std::vector<CardCode> deck = unseenCards(jokersOn, Codes{});
    std::array<std::vector<std::uint32_t>, 6> byDrawn;
    std::vector<std::uint32_t> any, dealt;
    any.reserve(SimulatedDeals);
    dealt.reserve(SimulatedDeals);
    std::array<int, CategoryCount> categories{};
    for (int deal = 0; deal < SimulatedDeals; ++deal) {
        // The first ten cards of a fresh shuffle: a hand and the cards its draw takes.
        for (int i = 0; i < 10; ++i)
            std::swap(deck[i], deck[i + random.below(static_cast<std::uint32_t>(deck.size() - i))]);
        Codes hand{deck[0], deck[1], deck[2], deck[3], deck[4]};
        dealt.push_back(strengthOf(hand).key);
        const DrawMask mask = plainDraw(hand);
        for (int slot = 0; slot < 5; ++slot)
            if (replaces(mask, slot)) hand[slot] = deck[5 + slot];
        const Strength strength = strengthOf(hand);
        const std::uint32_t key = strength.key;
        ++categories[categoryOf(strength.value)];
        byDrawn[exchangeCount(mask)].push_back(key);
        any.push_back(key);
    }
    PartnerTables tables;
    for (int drawn = 0; drawn < 6; ++drawn) {
        tables.drawnShare[drawn] = static_cast<double>(byDrawn[drawn].size()) / SimulatedDeals;
        // A count no typical partner draws (it happens) falls back on all draws together.
        tables.byDrawn[drawn] = StrengthTable(byDrawn[drawn].size() >= 200 ? byDrawn[drawn] : any);
    }
    tables.any = StrengthTable(std::move(any));
    tables.dealt = StrengthTable(std::move(dealt));
    int atLeast = 0;
    for (int category = CategoryCount - 1; category >= 0; --category) {
        atLeast += categories[category];
        tables.categoryTail[category] = static_cast<double>(atLeast) / SimulatedDeals;
    }
    return tables;
}

} // namespace

const PartnerTables& partnerTables(bool jokersOn) {
    // Built once per deck on first use, from a fixed seed, so they never depend on the match.
    if (jokersOn) {
        static const PartnerTables withJokers = buildPartnerTables(true);
        return withJokers;
    }
    static const PartnerTables withoutJokers = buildPartnerTables(false);
    return withoutJokers;
}

namespace {

// Calls visit with every set of `size` distinct indices below `count`, in ascending order.
template <typename Visit> void forEachSet(int count, int size, Visit&& visit) {
    int chosen[5];
    for (int i = 0; i < size; ++i)
        chosen[i] = i;
    for (;;) {
        visit(chosen);
        int i = size - 1;
        while (i >= 0 && chosen[i] == count - size + i)
            --i;
        if (i < 0) return;
        ++chosen[i];
        for (int j = i + 1; j < size; ++j)
            chosen[j] = chosen[j - 1] + 1;
    }
}

} // namespace

std::array<double, 32> drawChances(const Codes& own, bool jokersOn, const ShareOfKey& share, Random& random,
                                   int samples, int exchanging) {
    const std::vector<CardCode> unseen = unseenCards(jokersOn, own);
    const int count = static_cast<int>(unseen.size());
    std::vector<CardCode> pool = unseen;
    std::array<double, 32> chances{};
    for (int mask = 0; mask < 32; ++mask) {
        int slots[5];
        int drawn = 0;
        bool throwsJoker = false;
        for (int slot = 0; slot < 5; ++slot)
            if (replaces(static_cast<DrawMask>(mask), slot)) {
                slots[drawn++] = slot;
                throwsJoker = throwsJoker || IsJoker(own[slot]);
            }
        if (throwsJoker || (exchanging >= 0 && drawn != exchanging)) {
            chances[mask] = -1;
            continue;
        }
        Codes hand = own;
        double sum = 0;
        long outcomes = 0;
        if (drawn <= 3) {
            forEachSet(count, drawn, [&](const int* chosen) {
                for (int i = 0; i < drawn; ++i)
                    hand[slots[i]] = unseen[chosen[i]];
                sum += share(strengthOf(hand).key);
                ++outcomes;
            });
        } else {
            pool = unseen;
            for (int sample = 0; sample < samples; ++sample) {
                for (int i = 0; i < drawn; ++i) {
                    std::swap(pool[i], pool[i + random.below(static_cast<std::uint32_t>(count - i))]);
                    hand[slots[i]] = pool[i];
                }
                sum += share(strengthOf(hand).key);
                ++outcomes;
            }
        }
        chances[mask] = outcomes > 0 ? sum / static_cast<double>(outcomes) : 0;
    }
    return chances;
}

std::array<double, 32> drawChances(const Codes& own, bool jokersOn, const StrengthTable& partner,
                                   const RaiseRange& range, Random& random, int samples) {
    return drawChances(
        own, jokersOn, [&](std::uint32_t key) { return range.winChance(partner.winShare(key)); }, random,
        samples);
}

BestDraw bestDraw(const std::array<double, 32>& chances) {
    BestDraw best{0, chances[0]};
    for (int mask = 1; mask < 32; ++mask) {
        const double chance = chances[mask];
        const int fewer = exchangeCount(static_cast<DrawMask>(mask)) - exchangeCount(best.mask);
        if (chance > best.chance + 1e-12 || (chance > best.chance - 1e-12 && fewer < 0))
            best = BestDraw{static_cast<DrawMask>(mask), chance};
    }
    return best;
}

} // namespace strategy
