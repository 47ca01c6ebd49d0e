// The table's fonts, by pixel height.
#pragma once

#include <QFont>
#include <QStringList>

// A font of the first installed family of the list (the first when none is), at a pixel height.
QFont PixelFont(const QStringList& families, int pixels, QFont::StyleHint hint, bool bold = false);

// The window's sans serif, the combinations' serif and the message line's fixed-width face.
QFont WindowFont(int pixels, bool bold = false);
QFont SerifFont(int pixels, bool bold);
QFont MonospaceFont(int pixels, bool bold);
