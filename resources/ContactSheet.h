// A contact sheet of every picture, for looking at them all at once.
#pragma once

#include "resources/Canvas.h"

namespace pictures {

// Lays the pictures out in rows on a dark table; names starting with "DT" are tiled 3 x 3 so that
// seams would show.
QImage drawContactSheet(const std::vector<Picture>& pictures, int scale);

} // namespace pictures
