// The game as the equilibrium is solved for it: hands reduced to strength buckets before and after
// the draw, raises to two sizes and a few per round, and the places a decision is taken numbered
// the same way for the solver that fills the tables and for the player that reads them.
//
// Before the draw a hand's bucket is the number of cards the plain rules would exchange (which the
// partner learns at the draw) and its strength among the hands that exchange as many; after the draw
// it is the strength of the final hand among all final hands. At the draw a seat either draws by the
// plain rules or stands pat.
#pragma once

#include "game/strategy/Cards.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace strategy::abstraction {

inline constexpr int DrawGroups = 6; // exchanges 0..5 cards by the plain rules
inline constexpr int PreSplits = 4;  // strength quarters inside a group
inline constexpr int PreBuckets = DrawGroups * PreSplits;
inline constexpr int PostBuckets = 10;

// The strength keys that part the buckets of one deck (with or without the jokers).
struct Boundaries {
    std::array<std::array<std::uint32_t, PreSplits - 1>, DrawGroups> pre{};
    std::array<std::uint32_t, PostBuckets - 1> post{};
    friend bool operator==(const Boundaries&, const Boundaries&) = default;
};

// The group (cards the plain rules exchange) of a bucket before the draw.
constexpr int groupOf(int preBucket) {
    return preBucket / PreSplits;
}
int preBucket(const Codes& own, const Boundaries& bounds);
int postBucket(std::uint32_t key, const Boundaries& bounds);

inline constexpr int CountClasses = 5;
int countClass(int exchanged); // 0, 1, 2, 3, 4 or 5 cards

// One betting round as a tree. The players are the first mover of the deal (0) and the other (1).
enum class Move : std::uint8_t { Stand, Call, Pass, RaiseSmall, RaiseBig };
inline constexpr int RaiseSteps[2] = {1, 5}; // the small and the big raise: 5 and 25
inline constexpr int MoveCount = 5;

// A child that ends the round: a call, a pass by the mover, a second stand.
inline constexpr int EndCall = -1, EndPass = -2, EndStands = -3;

struct RoundNode {
    int mover = 0;
    int acts[2] = {0, 0}; // actions taken in the round before this one
    int raises = 0;
    std::int32_t pending = 0;
    std::int32_t put[2] = {0, 0}; // paid in this round before this node
    int moves = 0;
    Move move[MoveCount] = {};
    int child[MoveCount] = {}; // a node index, or one of the End codes
    int call[MoveCount] = {};  // for a call: which of the round's calls it is
    int offset = 0;            // where this node's moves start among all the round's moves
};

struct RoundTree {
    std::vector<RoundNode> nodes; // node 0 opens the round
    int totalMoves = 0;
    int calls = 0; // the ways the round can end in a call (the first round then goes to the draw)
};

// Raises allowed in one round of the solved game: the game's limit, and no more than this cap.
int raiseCap(int raiseLimit);
const RoundTree& roundTree(int raiseLimit);

// The solved settings: raise limit 2 ("3 круга") and 4 ("5 кругов"), with jokers and without. With
// at most three raises a round the limit of 99 ("Беспредел") makes the same game as 4, and plays its
// tables.
inline constexpr int SettingCount = 4;
int settingIndex(int raiseLimit, bool jokersOn);
inline constexpr int SettingLimits[2] = {2, 4};

// Where each decision's probabilities lie in a setting's table: one entry per move of the node (or
// per choice of the draw, 0 the plain draw and 1 standing pat) for every bucket, in 1/255ths.
enum class Stage : std::uint8_t { FirstRound, ServerDraw, ClientDraw, SecondRound };
// Every decision after the first round knows how it ended (which call) and who is the server.
struct DrawContext {
    int call = 0;
    bool serverFirst = false; // the server moves first in this deal
    int serverCount = 0;      // the server's count class (the client's draw only)
};
struct SecondContext {
    int call = 0;
    bool serverFirst = false;
    int firstCount = 0, secondCount = 0; // count classes of the first mover and of the other
};

class Layout {
public:
    explicit Layout(int raiseLimit);
    const RoundTree& tree() const { return *tree_; }
    std::size_t size() const { return size_; }
    std::size_t firstRound(bool serverFirst, int node, int bucket) const;
    std::size_t serverDraw(const DrawContext& context, int bucket) const;
    std::size_t clientDraw(const DrawContext& context, int bucket) const;
    std::size_t secondRound(const SecondContext& context, int node, int bucket) const;

private:
    const RoundTree* tree_;
    std::size_t serverDrawAt_;
    std::size_t clientDrawAt_, secondAt_, size_;
};

// Every decision of a layout, in the order the shipped data keeps them: where its entries start and
// how many moves it has.
void forEachDecision(const Layout& layout, const std::function<void(std::size_t at, int moves)>& visit);
// The shipped form of a table: each decision without its last entry, which the others make up to
// 255.
std::vector<std::uint8_t> pack(const Layout& layout, const std::vector<std::uint8_t>& chances);
std::vector<std::uint8_t> unpack(const Layout& layout, const std::vector<std::uint8_t>& packed);

// The shipped equilibrium of one setting: the deck's bucket boundaries and the probabilities.
struct Tables {
    Boundaries bounds;
    std::vector<std::uint8_t> chances; // laid out by Layout
};
// Decoded from the generated data on first use of each setting; empty chances when none is shipped.
const Tables& equilibrium(int raiseLimit, bool jokersOn);

// The generated data itself, as the solver writes it (see EquilibriumData.cpp).
struct ShippedSetting {
    int raiseLimit;
    bool jokersOn;
    const char* boundaries; // decimal keys, pre then post
    const char* chances;    // base64 of the packed probability bytes
};
extern const ShippedSetting ShippedSettings[];
extern const int ShippedSettingCount;
// How the data was made, and a check of it: the first round's chances of the setting without jokers
// and with the limit of 2 after CheckIterations iterations from the same deck (base64, not packed).
inline constexpr int SampledHands = 400000;
inline constexpr std::uint64_t SampleSeed = 20261219;
inline constexpr int CheckIterations = 20;
extern const char* const ShippedCheck;

// Base64 as the data file writes it.
std::vector<std::uint8_t> decodeBase64(const char* text);
std::string encodeBase64(const std::vector<std::uint8_t>& bytes);

} // namespace strategy::abstraction
