// The bands of a HandValue: category * 100 + key rank. One pair has no band of its own, its value
// is the bare rank of the pair (2..14), and nothing is 0.
#pragma once

#include "game/rules/CardSlot.h"

enum HandBand : HandValue {
    bandTwoPairs = 100, // + the higher pair's rank
    bandThree = 200,
    bandStraight = 300, // + the top card's rank
    bandFlush = 400,
    bandFullHouse = 500, // + the three's rank
    bandFour = 600,
    bandStraightFlush = 700,
    bandFive = 800,
    bandBeyond = 900, // no value reaches it
};

inline constexpr HandValue BandWidth = 100;

// The band's values: from the band up to the next one.
constexpr bool InBand(HandValue value, HandBand band) {
    return value >= band && value < band + BandWidth;
}
