#include "game/strategy/solver/Solver.h"

#include "game/strategy/EquilibriumPlayer.h"
#include "game/strategy/Odds.h"
#include "game/strategy/Random.h"

#include <algorithm>
#include <cmath>

namespace strategy::solver {

namespace {
constexpr double Explore = 0.001;
} // namespace

AbstractDeck sampleDeck(bool jokersOn, int hands, std::uint64_t seed) {
    struct Dealt {
        int group;
        std::uint32_t dealtKey, drawnKey;
    };
    Random random(seed);
    std::vector<CardCode> deck = unseenCards(jokersOn, Codes{});
    std::vector<Dealt> dealt;
    dealt.reserve(static_cast<std::size_t>(hands));
    for (int i = 0; i < hands; ++i) {
        // The first ten cards of a fresh shuffle: a hand and the reserve its draw takes.
        for (int card = 0; card < 10; ++card)
            std::swap(deck[card], deck[card + random.below(static_cast<std::uint32_t>(deck.size() - card))]);
        Codes hand{deck[0], deck[1], deck[2], deck[3], deck[4]};
        const DrawMask mask = plainDraw(hand);
        const std::uint32_t dealtKey = strengthOf(hand).key;
        for (int slot = 0; slot < 5; ++slot)
            if (replaces(mask, slot)) hand[slot] = deck[5 + slot];
        dealt.push_back({exchangeCount(mask), dealtKey, strengthOf(hand).key});
    }

    AbstractDeck result;
    result.jokersOn = jokersOn;
    // Inside each group, the quarters of its dealt strength.
    for (int group = 0; group < DrawGroups; ++group) {
        std::vector<std::uint32_t> keys;
        for (const Dealt& hand : dealt)
            if (hand.group == group) keys.push_back(hand.dealtKey);
        std::sort(keys.begin(), keys.end());
        for (int split = 1; split < PreSplits; ++split)
            result.bounds.pre[group][split - 1] =
                keys.empty() ? 0 : keys[keys.size() * static_cast<std::size_t>(split) / PreSplits];
    }
    // After the draw, finer at the top, where the betting is.
    constexpr double PostShares[PostBuckets - 1] = {0.30, 0.50, 0.62, 0.72, 0.80, 0.86, 0.91, 0.95, 0.98};
    std::vector<std::uint32_t> finals;
    for (const Dealt& hand : dealt)
        finals.push_back(hand.drawnKey);
    std::sort(finals.begin(), finals.end());
    for (int i = 0; i < PostBuckets - 1; ++i)
        result.bounds.post[i] =
            finals[static_cast<std::size_t>(PostShares[i] * static_cast<double>(finals.size()))];

    for (const Dealt& hand : dealt) {
        // The bucket as preBucket finds it: the group, then the quarter by the dealt key.
        const auto& parts = result.bounds.pre[hand.group];
        const int split =
            static_cast<int>(std::upper_bound(parts.begin(), parts.end(), hand.dealtKey) - parts.begin());
        const int pre = hand.group * PreSplits + split;
        result.prior[pre] += 1;
        result.transition[pre][0][postBucket(hand.drawnKey, result.bounds)] += 1;
        result.transition[pre][1][postBucket(hand.dealtKey, result.bounds)] += 1;
    }
    for (int pre = 0; pre < PreBuckets; ++pre) {
        for (auto& row : result.transition[pre])
            for (double& share : row)
                share = result.prior[pre] > 0 ? share / result.prior[pre] : 1.0 / PostBuckets;
        result.prior[pre] /= hands;
    }
    return result;
}

// One walk over the whole game for one player (the walker): its counterfactual values, by bucket,
// against the other's range. Training walks update the walker's regrets with the current strategy
// of both; evaluating walks play the given chances for the other and the best move for the walker.
struct Solver::Walk {
    const Solver& solver;
    int walker;
    bool training;
    const std::vector<double>* chances = nullptr; // evaluating
    std::vector<double>* regrets = nullptr;       // training
    std::vector<double>* sums = nullptr;
    double weight = 0;

    const AbstractDeck& deck() const { return solver.deck_; }

    // While training, the walker answers a partner that makes every move at least now and then, so
    // that it also learns what to do where the equilibrium's partner never goes (a person may).
    double explored(int mover, double chance) const {
        return training && mover != walker ? std::max(chance, Explore) : chance;
    }

    // The strategy of the decision at `at` with `moves` choices.
    void policy(std::size_t at, int moves, double* out) const {
        double total = 0;
        for (int i = 0; i < moves; ++i) {
            out[i] = training ? std::max(0.0, solver.regrets_[at + i]) : (*chances)[at + i];
            total += out[i];
        }
        for (int i = 0; i < moves; ++i)
            out[i] = total > 0 ? out[i] / total : 1.0 / moves;
    }

    // At a decision of the walker: values by move to the node's value, regrets or the best move.
    void decide(std::size_t at, int moves, int buckets, const Range& own,
                const std::array<Range, MoveCount>& values, Range& result) const {
        for (int b = 0; b < buckets; ++b) {
            const std::size_t slot = at + static_cast<std::size_t>(b * moves);
            if (!training) {
                double best = values[0][b];
                for (int m = 1; m < moves; ++m)
                    best = std::max(best, values[m][b]);
                result[b] = best;
                continue;
            }
            double sigma[MoveCount];
            policy(slot, moves, sigma);
            double value = 0;
            for (int m = 0; m < moves; ++m)
                value += sigma[m] * values[m][b];
            result[b] = value;
            for (int m = 0; m < moves; ++m) {
                (*regrets)[slot + m] = std::max(0.0, (*regrets)[slot + m] + values[m][b] - value);
                (*sums)[slot + m] += weight * own[b] * sigma[m];
            }
        }
    }

    // A betting round. Round 1 (pre buckets) or round 2 (post buckets with its context).
    Range round(int round, int index, const std::int32_t base, const std::array<Range, 2>& reach,
                const SecondContext& second, bool serverFirst) const {
        const RoundTree& tree = solver.layout_.tree();
        const RoundNode& node = tree.nodes[index];
        const int buckets = round == 0 ? PreBuckets : PostBuckets;
        const int mover = node.mover;
        const std::size_t at = round == 0 ? solver.layout_.firstRound(serverFirst, index, 0)
                                          : solver.layout_.secondRound(second, index, 0);
        std::array<Range, MoveCount> values{};
        for (int m = 0; m < node.moves; ++m) {
            // The mover's range narrows by its move (the walker's own, for the averages below).
            std::array<Range, 2> next = reach;
            for (int b = 0; b < buckets; ++b) {
                double sigma[MoveCount];
                policy(at + static_cast<std::size_t>(b * node.moves), node.moves, sigma);
                next[mover][b] *= explored(mover, sigma[m]);
            }
            values[m] = outcome(round, node, m, base, next, second, serverFirst);
        }
        Range result{};
        if (mover == walker) {
            decide(at, node.moves, buckets, reach[walker], values, result);
        } else {
            for (int m = 0; m < node.moves; ++m)
                for (int b = 0; b < buckets; ++b)
                    result[b] += values[m][b];
        }
        return result;
    }

    Range outcome(int round, const RoundNode& node, int m, std::int32_t base,
                  const std::array<Range, 2>& reach, const SecondContext& second, bool serverFirst) const {
        const int child = node.child[m];
        const int buckets = round == 0 ? PreBuckets : PostBuckets;
        const Range& other = reach[1 - walker];
        Range result{};
        if (child >= 0) return this->round(round, child, base, reach, second, serverFirst);
        if (child == EndPass) {
            // The mover gives up what it has put in.
            const double lost = base + node.put[node.mover];
            double mass = 0;
            for (int b = 0; b < buckets; ++b)
                mass += other[b];
            for (int b = 0; b < buckets; ++b)
                result[b] = (node.mover == walker ? -lost : lost) * mass;
            return result;
        }
        const std::int32_t put = base + std::max(node.put[0], node.put[1]);
        if (round == 0) {
            if (child == EndStands) return result; // nobody paid; the bank stays for a later deal
            return draw(put, node.call[m], serverFirst, reach);
        }
        // A showdown: the higher bucket takes what the other put in.
        double below = 0, above = 0;
        for (int b = 0; b < buckets; ++b)
            above += other[b];
        for (int b = 0; b < buckets; ++b) {
            above -= other[b];
            result[b] = put * (below - above);
            below += other[b];
        }
        return result;
    }

    // Which choice of the draw gives a count class to a bucket: 0 the plain draw, 1 standing pat, -1
    // none. A group that exchanges nothing draws "plainly" by standing pat.
    static int choiceFor(int bucket, int count) {
        const int group = countClass(groupOf(bucket));
        if (group == 0) return count == 0 ? 0 : -1;
        return count == group ? 0 : count == 0 ? 1 : -1;
    }

    // The two draws, the server's first, and the second round.
    Range draw(std::int32_t put, int call, bool serverFirst, const std::array<Range, 2>& reach) const {
        const int server = serverFirst ? 0 : 1, client = 1 - server;
        DrawContext context{call, serverFirst, 0};
        const std::size_t serverAt = solver.layout_.serverDraw(context, 0);
        DrawContext clientContext = context;

        std::array<Range, CountClasses> serverValues{};
        Range result{};
        for (int serverCount = 0; serverCount < CountClasses; ++serverCount) {
            std::array<Range, 2> afterServer = reach;
            bool any = false;
            for (int b = 0; b < PreBuckets; ++b) {
                const double share = choiceShare(serverAt + static_cast<std::size_t>(b) * 2, b, serverCount);
                afterServer[server][b] *= choiceFor(b, serverCount) < 0 ? 0.0 : explored(server, share);
                any = any || afterServer[server][b] > 0;
            }
            if (!any && server != walker) continue;
            clientContext.serverCount = serverCount;
            const std::size_t clientAt = solver.layout_.clientDraw(clientContext, 0);
            std::array<Range, CountClasses> clientValues{};
            for (int clientCount = 0; clientCount < CountClasses; ++clientCount) {
                std::array<Range, 2> afterBoth = afterServer;
                for (int b = 0; b < PreBuckets; ++b)
                    afterBoth[client][b] *=
                        choiceFor(b, clientCount) < 0
                            ? 0.0
                            : explored(client, choiceShare(clientAt + static_cast<std::size_t>(b) * 2, b,
                                                           clientCount));
                const int counts[2] = {server == 0 ? serverCount : clientCount,
                                       server == 0 ? clientCount : serverCount};
                std::array<Range, 2> post{};
                for (int player = 0; player < 2; ++player)
                    for (int b = 0; b < PreBuckets; ++b) {
                        const int choice = choiceFor(b, counts[player]);
                        if (choice < 0 || afterBoth[player][b] == 0) continue;
                        for (int p = 0; p < PostBuckets; ++p)
                            post[player][p] += afterBoth[player][b] * deck().transition[b][choice][p];
                    }
                SecondContext second;
                second.call = call;
                second.serverFirst = serverFirst;
                second.firstCount = counts[0];
                second.secondCount = counts[1];
                const Range values = round(1, 0, put, post, second, serverFirst);
                // Back to the walker's buckets before the draw, through its own draw.
                Range& into = walker == server ? serverValues[serverCount] : clientValues[clientCount];
                const int own = counts[walker];
                for (int b = 0; b < PreBuckets; ++b) {
                    const int choice = choiceFor(b, own);
                    if (choice < 0) continue;
                    double value = 0;
                    for (int p = 0; p < PostBuckets; ++p)
                        value += deck().transition[b][choice][p] * values[p];
                    into[b] += value;
                }
            }
            if (walker == client) drawDecision(clientAt, reach[client], clientValues, result);
        }
        if (walker == server) drawDecision(serverAt, reach[server], serverValues, result);
        return result;
    }

    // The share of a bucket's hands whose draw shows this count class.
    double choiceShare(std::size_t slot, int bucket, int count) const {
        const int choice = choiceFor(bucket, count);
        if (choice < 0) return 0;
        if (countClass(groupOf(bucket)) == 0) return 1;
        double sigma[2];
        policy(slot, 2, sigma);
        return sigma[choice];
    }

    void drawDecision(std::size_t at, const Range& own, const std::array<Range, CountClasses>& byCount,
                      Range& result) const {
        std::array<Range, MoveCount> values{};
        Range decided{};
        for (int b = 0; b < PreBuckets; ++b) {
            const int group = countClass(groupOf(b));
            values[0][b] = byCount[group][b];
            values[1][b] = byCount[0][b];
        }
        decide(at, 2, PreBuckets, own, values, decided);
        for (int b = 0; b < PreBuckets; ++b)
            result[b] += countClass(groupOf(b)) == 0 ? byCount[0][b] : decided[b];
    }

    // The walker's value over a whole deal, its own dealt bucket weighed by its share.
    double deal() const {
        double total = 0;
        for (const bool serverFirst : {true, false}) {
            std::array<Range, 2> reach{deck().prior, deck().prior};
            const Range values = round(0, 0, 5, reach, SecondContext{}, serverFirst);
            for (int b = 0; b < PreBuckets; ++b)
                total += 0.5 * deck().prior[b] * values[b];
        }
        return total;
    }
};

std::vector<double> leanedChances(int raiseLimit, const std::vector<std::uint8_t>& chances, double folding,
                                  double raising) {
    const Layout layout(raiseLimit);
    std::vector<double> result(chances.begin(), chances.end());
    const RoundTree& tree = layout.tree();
    for (const bool serverFirst : {false, true})
        for (int index = 0; index < static_cast<int>(tree.nodes.size()); ++index) {
            const RoundNode& node = tree.nodes[index];
            for (int b = 0; b < PreBuckets; ++b)
                lean(node, 0, b, folding, raising, &result[layout.firstRound(serverFirst, index, b)]);
            for (int call = 0; call < tree.calls; ++call)
                for (int first = 0; first < CountClasses; ++first)
                    for (int second = 0; second < CountClasses; ++second)
                        for (int b = 0; b < PostBuckets; ++b)
                            lean(node, 1, b, folding, raising,
                                 &result[layout.secondRound(SecondContext{call, serverFirst, first, second},
                                                            index, b)]);
        }
    return result;
}

Solver::Solver(const AbstractDeck& deck, int raiseLimit)
    : deck_(deck), raiseLimit_(raiseLimit), layout_(raiseLimit), regrets_(layout_.size(), 0.0),
      sums_(layout_.size(), 0.0) {}

void Solver::iterate() {
    ++iterations_;
    for (int walker = 0; walker < 2; ++walker) {
        Walk walk{*this, walker, true};
        walk.regrets = &regrets_;
        walk.sums = &sums_;
        walk.weight = iterations_; // later iterations count more (linear averaging)
        walk.deal();
    }
}

std::vector<std::uint8_t> Solver::averageChances() const {
    std::vector<std::uint8_t> chances(layout_.size(), 0);
    // Every decision is a run of its moves' entries; the runs are found from the layout's order.
    const auto write = [&](std::size_t at, int moves) {
        double total = 0;
        for (int m = 0; m < moves; ++m)
            total += sums_[at + m];
        // A decision this strategy itself never comes to (an earlier move of its own leads
        // elsewhere) has no average; its regrets, learnt against every move of the partner, say
        // what to do should it get there.
        const std::vector<double>& weights = total > 0 ? sums_ : regrets_;
        double weight = 0;
        for (int m = 0; m < moves; ++m)
            weight += std::max(0.0, weights[at + m]);
        // Rounded so that the entries add up to 255.
        int given = 0, largest = 0;
        for (int m = 0; m < moves; ++m) {
            const double share = weight > 0 ? std::max(0.0, weights[at + m]) / weight : 1.0 / moves;
            chances[at + m] = static_cast<std::uint8_t>(std::lround(share * 255));
            given += chances[at + m];
            if (chances[at + m] > chances[at + largest]) largest = m;
        }
        chances[at + largest] = static_cast<std::uint8_t>(chances[at + largest] + 255 - given);
    };
    forEachDecision(layout_, write);
    return chances;
}

double Solver::exploitability(const std::vector<std::uint8_t>& chances) const {
    return exploitability(std::vector<double>(chances.begin(), chances.end()));
}

std::vector<double> Solver::averageStrategy() const {
    std::vector<double> weights = sums_;
    forEachDecision(layout_, [&](std::size_t at, int moves) {
        double total = 0;
        for (int m = 0; m < moves; ++m)
            total += sums_[at + m];
        if (total > 0) return;
        for (int m = 0; m < moves; ++m)
            weights[at + m] = std::max(0.0, regrets_[at + m]); // as averageChances does
    });
    return weights;
}

double Solver::exploitability(const std::vector<double>& chances) const {
    double gains = 0;
    for (int walker = 0; walker < 2; ++walker) {
        Walk walk{*this, walker, false};
        walk.chances = &chances;
        gains += walk.deal();
    }
    // The first mover's best response and the other's, each half the deals; the game's own value
    // cancels between the two seats.
    return gains / 2;
}

} // namespace strategy::solver
