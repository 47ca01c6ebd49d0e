// Reduction of a picture to at most 256 colours, for the pictures stored as 256-colour images.
#pragma once

#include <QImage>

namespace pictures {

// Returns an 8-bit indexed image with a colour table of at most 256 entries chosen for this picture
// (median cut over the colours it uses, alpha included); each pixel takes the nearest entry.
QImage reduceTo256Colours(const QImage& image);

} // namespace pictures
