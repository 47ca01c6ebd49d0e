// The program's icon: two fanned cards on a green table. It is made of filled and outlined paths
// only, so the same drawing gives the pixel sizes of the desktop's icon theme and the scalable file.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// Pixel sizes installed into the icon theme.
inline constexpr int AppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The sizes up to this edge are also compiled in for the window's own icon. A window icon is shown
// small (title bar, task list); a desktop that wants a larger one takes it from the installed theme.
inline constexpr int WindowIconLargest = 64;

// The icon as a square picture of the given edge in pixels.
QImage drawAppIcon(int pixels);

// The same icon as an SVG document.
QString appIconSvg();

} // namespace pictures
