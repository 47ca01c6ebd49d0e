/*
 * Reduces the game to numbered decisions and holds the chance, out of 255, of every move in each.
 * Hands are sorted into buckets by strength boundaries, and a betting round becomes a tree of
 * nodes whose move counts Layout turns into offsets in one flat array. The first call of
 * equilibrium for a setting decodes its shipped text, which unpack spreads over that array. The
 * text carries no positions, so the tree's node order, the layout and the visiting order of
 * forEachDecision must stay as they were when it was packed.
 */
#include "game/strategy/Abstraction.h"

#include "game/strategy/Odds.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace strategy::abstraction {

// Hands are grouped by how many cards their plain draw exchanges, then split by strength inside
// the group. The boundaries of a group must ascend for the binary search.
int preBucket(const Codes& own, const Boundaries& bounds) {
    const int group = exchangeCount(plainDraw(own));
    const std::uint32_t key = strengthOf(own).key;
    const auto& parts = bounds.pre[group];
    const int split = static_cast<int>(std::upper_bound(parts.begin(), parts.end(), key) - parts.begin());
    return group * PreSplits + split;
}

// Counts the boundaries not above the key: with 10, 20 and 30, key 9 gives 0, key 20 gives 2 and
// key 35 gives 3.
int postBucket(std::uint32_t key, const Boundaries& bounds) {
    return static_cast<int>(std::upper_bound(bounds.post.begin(), bounds.post.end(), key) -
                            bounds.post.begin());
}

int countClass(int exchanged) {
    return std::clamp(exchanged, 0, 4);
}

int raiseCap(int raiseLimit) {
    // With the limit of 2 the game itself allows three; a fourth raise in a round is rare enough
    // to answer only by calling or passing.
    (void)raiseLimit;
    return 3;
}

namespace {

// Adds the node and, depth first, everything below it; returns its index. A child is either such
// an index or one of the End markers.
int addNode(RoundTree& tree, int raiseLimit, RoundNode node) {
    const int index = static_cast<int>(tree.nodes.size());
    tree.nodes.push_back(node);
    const int other = 1 - node.mover;
    // The limit counts a player's acts, stands included, and binds only against a pending raise.
    // With limit 2 an opening raise can be raised twice more, but after an opening stand the acts
    // reach 2 and 1 at the second raise, so no third follows.
    const bool mayRaise = node.raises < raiseCap(raiseLimit) &&
                          (node.pending == 0 || (node.acts[0] < raiseLimit && node.acts[1] < raiseLimit));
    std::vector<std::pair<Move, int>> moves;
    if (node.pending == 0) {
        int stand = EndStands;
        // Only the round's first stand passes the turn on; a second one ends the round.
        if (node.acts[0] + node.acts[1] == 0) {
            RoundNode next = node;
            next.mover = other;
            ++next.acts[node.mover];
            stand = addNode(tree, raiseLimit, next);
        }
        moves.emplace_back(Move::Stand, stand);
    } else {
        moves.emplace_back(Move::Pass, EndPass);
        moves.emplace_back(Move::Call, EndCall);
    }
    if (mayRaise)
        for (const Move raise : {Move::RaiseSmall, Move::RaiseBig}) {
            const std::int32_t amount = 5 * RaiseSteps[raise == Move::RaiseBig ? 1 : 0];
            RoundNode next = node;
            next.mover = other;
            ++next.acts[node.mover];
            ++next.raises;
            // A raise first matches what is pending: against 10, a raise of 5 puts in 15 and
            // leaves 5 for the other player.
            next.put[node.mover] += node.pending + amount;
            next.pending = amount;
            moves.emplace_back(raise, addNode(tree, raiseLimit, next));
        }
    // Taken only now, because the recursive calls grow the vector and may move its nodes.
    RoundNode& added = tree.nodes[index];
    added.moves = static_cast<int>(moves.size());
    for (int i = 0; i < added.moves; ++i) {
        added.move[i] = moves[i].first;
        added.child[i] = moves[i].second;
    }
    return index;
}

RoundTree buildTree(int raiseLimit) {
    RoundTree tree;
    addNode(tree, raiseLimit, RoundNode{});
    // Offsets are running sums of the move counts: the root and the node after a stand have three
    // moves each, so the third node starts at 6. Calls get consecutive numbers, which later tell
    // apart the betting that led to the draw.
    for (RoundNode& node : tree.nodes) {
        node.offset = tree.totalMoves;
        tree.totalMoves += node.moves;
        for (int m = 0; m < node.moves; ++m)
            node.call[m] = node.child[m] == EndCall ? tree.calls++ : -1;
    }
    return tree;
}

} // namespace

// With three raises at most, nobody has acted more than twice before the last one, so a limit of 4
// never binds and its tree serves 99 too.
const RoundTree& roundTree(int raiseLimit) {
    static const RoundTree limited = buildTree(2);
    static const RoundTree wide = buildTree(4);
    return raiseLimit <= 2 ? limited : wide;
}

int settingIndex(int raiseLimit, bool jokersOn) {
    return (raiseLimit <= 2 ? 0 : 2) + (jokersOn ? 1 : 0);
}

// Four adjoining sections: first round, server's draw, client's draw, second round. Their sizes
// must match the index formulas below, or sections would overlap.
Layout::Layout(int raiseLimit) : tree_(&roundTree(raiseLimit)) {
    const auto moves = static_cast<std::size_t>(tree_->totalMoves);
    const auto ends = static_cast<std::size_t>(tree_->calls) * 2;
    serverDrawAt_ = 2 * moves * PreBuckets;
    clientDrawAt_ = serverDrawAt_ + ends * 2 * PreBuckets;
    secondAt_ = clientDrawAt_ + ends * CountClasses * 2 * PreBuckets;
    size_ = secondAt_ + ends * CountClasses * CountClasses * moves * PostBuckets;
}

std::size_t Layout::firstRound(bool serverFirst, int node, int bucket) const {
    const RoundNode& at = tree_->nodes[node];
    const std::size_t base = serverFirst ? static_cast<std::size_t>(tree_->totalMoves) * PreBuckets : 0;
    return base + static_cast<std::size_t>(at.offset * PreBuckets + bucket * at.moves);
}

std::size_t Layout::serverDraw(const DrawContext& context, int bucket) const {
    const std::size_t index = static_cast<std::size_t>(context.call * 2 + (context.serverFirst ? 1 : 0));
    return serverDrawAt_ + (index * PreBuckets + bucket) * 2;
}

// Unlike the server's draw, this one also depends on how many cards the server exchanged.
std::size_t Layout::clientDraw(const DrawContext& context, int bucket) const {
    const std::size_t index = static_cast<std::size_t>(
        (context.call * 2 + (context.serverFirst ? 1 : 0)) * CountClasses + context.serverCount);
    return clientDrawAt_ + (index * PreBuckets + bucket) * 2;
}

// The context is read as digits of one number, the second count lowest; inside its block come the
// nodes, then the buckets, then the moves.
std::size_t Layout::secondRound(const SecondContext& context, int node, int bucket) const {
    const std::size_t index = static_cast<std::size_t>(
        ((context.call * 2 + (context.serverFirst ? 1 : 0)) * CountClasses + context.firstCount) *
            CountClasses +
        context.secondCount);
    const RoundNode& at = tree_->nodes[node];
    return secondAt_ + index * static_cast<std::size_t>(tree_->totalMoves) * PostBuckets +
           static_cast<std::size_t>(at.offset * PostBuckets + bucket * at.moves);
}

void forEachDecision(const Layout& layout, const std::function<void(std::size_t at, int moves)>& visit) {
    const RoundTree& tree = layout.tree();
    const int nodes = static_cast<int>(tree.nodes.size());
    for (const bool serverFirst : {false, true}) {
        for (int index = 0; index < nodes; ++index)
            for (int b = 0; b < PreBuckets; ++b)
                visit(layout.firstRound(serverFirst, index, b), tree.nodes[index].moves);
        for (int call = 0; call < tree.calls; ++call) {
            for (int count = 0; count < CountClasses; ++count) {
                const DrawContext context{call, serverFirst, count};
                for (int b = 0; b < PreBuckets; ++b) {
                    // The server's draw ignores the count, so it is visited once, not once per
                    // count.
                    if (count == 0) visit(layout.serverDraw(context, b), 2);
                    visit(layout.clientDraw(context, b), 2);
                }
            }
            for (int first = 0; first < CountClasses; ++first)
                for (int second = 0; second < CountClasses; ++second)
                    for (int index = 0; index < nodes; ++index)
                        for (int b = 0; b < PostBuckets; ++b)
                            visit(
                                layout.secondRound(SecondContext{call, serverFirst, first, second}, index, b),
                                tree.nodes[index].moves);
        }
    }
}

// The last chance of each decision is left out, since it is what the others leave of 255.
std::vector<std::uint8_t> pack(const Layout& layout, const std::vector<std::uint8_t>& chances) {
    std::vector<std::uint8_t> packed;
    forEachDecision(layout, [&](std::size_t at, int moves) {
        packed.insert(packed.end(), chances.begin() + static_cast<long>(at),
                      chances.begin() + static_cast<long>(at) + moves - 1);
    });
    return packed;
}

std::vector<std::uint8_t> unpack(const Layout& layout, const std::vector<std::uint8_t>& packed) {
    std::vector<std::uint8_t> chances(layout.size(), 0);
    std::size_t read = 0;
    bool whole = true;
    forEachDecision(layout, [&](std::size_t at, int moves) {
        int rest = 255;
        for (int m = 0; m + 1 < moves; ++m) {
            const std::uint8_t chance = read < packed.size() ? packed[read] : 0;
            // Faults are only noted here, as the visit cannot be stopped. Packed chances 100, 50
            // and 25 leave 80 for a fourth move; a chance above the rest spoils the whole table.
            whole = whole && read < packed.size() && chance <= rest;
            ++read;
            chances[at + m] = chance;
            rest -= std::min<int>(chance, rest);
        }
        chances[at + moves - 1] = static_cast<std::uint8_t>(rest);
    });
    // Data that is too short, too long or sums above 255 gives an empty vector, never a partly
    // filled one.
    if (!whole || read != packed.size()) chances.clear();
    return chances;
}

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Reads the numbers in storage order, pre groups first. Where the text has no further number,
// strtoul yields 0 and does not advance, so the remaining keys become 0.
Boundaries parseBoundaries(const char* text) {
    Boundaries bounds;
    char* end = nullptr;
    for (auto& group : bounds.pre)
        for (auto& key : group) {
            key = static_cast<std::uint32_t>(std::strtoul(text, &end, 10));
            text = end;
        }
    for (auto& key : bounds.post) {
        key = static_cast<std::uint32_t>(std::strtoul(text, &end, 10));
        text = end;
    }
    return bounds;
}

} // namespace

std::vector<std::uint8_t> decodeBase64(const char* text) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (; *text != '\0'; ++text) {
        const char* at = std::char_traits<char>::find(Alphabet, 64, *text);
        if (at == nullptr) continue; // '=' and line breaks
        // Bits already written out stay in the buffer and are shifted off its top; the cast to a
        // byte drops them below. Fewer than eight bits left at the end are padding.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(at - Alphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    return bytes;
}

std::string encodeBase64(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const std::uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text += Alphabet[(buffer >> bits) & 63];
        }
    }
    // Leftover bits are filled up with zeros on the right: one byte leaves two bits, giving two
    // characters and two '='.
    if (bits > 0) text += Alphabet[(buffer << (6 - bits)) & 63];
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

// Each setting is decoded once, on first use, even with several threads asking; the reference
// stays valid afterwards. A setting without shipped data keeps its default tables.
const Tables& equilibrium(int raiseLimit, bool jokersOn) {
    static std::array<Tables, SettingCount> tables;
    static std::array<std::once_flag, SettingCount> decoded;
    const int index = settingIndex(raiseLimit, jokersOn);
    std::call_once(decoded[index], [&] {
        for (int i = 0; i < ShippedSettingCount; ++i) {
            const ShippedSetting& shipped = ShippedSettings[i];
            if (settingIndex(shipped.raiseLimit, shipped.jokersOn) != index) continue;
            tables[index].bounds = parseBoundaries(shipped.boundaries);
            tables[index].chances = unpack(Layout(raiseLimit), decodeBase64(shipped.chances));
        }
    });
    return tables[index];
}

} // namespace strategy::abstraction
