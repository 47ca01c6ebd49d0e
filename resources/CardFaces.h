// The 53 card faces: 52 standard cards and the joker, 59 x 80 logical pixels each.
#pragma once

#include "resources/Canvas.h"

namespace pictures {

inline constexpr QSize kCardSize(59, 80);

// Draws the white card with its thin border that every face and back starts from.
void drawCardBlank(QPainter& painter);

// Face of a standard card: rank 2..14 (11 jack, 12 queen, 13 king, 14 ace), suit 1..4.
QImage drawFace(int rank, int suit, int scale);
QImage drawJoker(int scale);

// Picture name of a face as the card library names it: rank text then suit letter, "JJ" the joker.
QString faceName(int rank, int suit);

// All 53 faces in card-code order (twos first, the joker last).
std::vector<Picture> drawFaces(int scale);

} // namespace pictures
