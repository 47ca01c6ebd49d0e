// Icons of the side panel ("BRAIN", "MONEY", 32 x 32) and the glyph of the message button ("MSG"
// and its greyed twin "MSGOFF", 16 x 16).
#pragma once

#include "resources/Canvas.h"

namespace pictures {

QImage drawBrain(int scale);
QImage drawMoneyBag(int scale);
// The sheet of paper with an arrow; disabled draws it in greys for the button's disabled state.
QImage drawMessageGlyph(int scale, bool disabled);

std::vector<Picture> drawIcons(int scale);

} // namespace pictures
