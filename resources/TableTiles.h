// The seven table pictures "DT1" to "DT7": tiles that repeat without seams. Every pattern is periodic
// in the tile's own size, so copies laid edge to edge continue each other.
#pragma once

#include "resources/Canvas.h"

namespace pictures {

// Logical size of table picture 1..7.
QSize tileSize(int number);

QImage drawTableTile(int number, int scale);
std::vector<Picture> drawTableTiles(int scale);

// The one picture stored in true colour rather than with a 256-colour palette.
bool isTrueColour(const QString& name);

} // namespace pictures
