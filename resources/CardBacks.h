// The four card backs "BK1" to "BK4", 59 x 80 logical pixels each.
#pragma once

#include "resources/Canvas.h"

namespace pictures {

// Back number 1..4: blue lattice, red diamonds, green waves, purple frames.
QImage drawBack(int number, int scale);
std::vector<Picture> drawBacks(int scale);

} // namespace pictures
