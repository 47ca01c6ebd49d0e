#include "ui/TableFonts.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

// Font sizes are pixel heights. The families are named as installed: Liberation's faces have the
// widths the table was designed with (with a wider sans face "BANK" would no longer fit its 48
// pixels). Naming them directly spares Qt a search through substitutes for every new size; where
// one is missing, the next family of the same kind takes its place. The choice is made here, once
// per list, and the font names that one family only: given a list, Qt would also sort every
// installed font for glyph fallbacks at each first use, where with one family it does so only for
// a text with a character the face lacks.
QFont PixelFont(const QStringList& families, int pixels, QFont::StyleHint hint, bool bold) {
    static QHash<QString, QString> chosen;
    const QString key = families.join(QLatin1Char(','));
    auto found = chosen.constFind(key);
    if (found == chosen.constEnd()) {
        const auto installed = std::find_if(families.cbegin(), families.cend(), [](const QString& family) {
            return QFontDatabase::hasFamily(family);
        });
        found = chosen.insert(key, installed == families.cend() ? families.constFirst() : *installed);
    }
    QFont font(*found);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont WindowFont(int pixels, bool bold) {
    return PixelFont(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans")}, pixels,
        QFont::SansSerif, bold);
}

QFont SerifFont(int pixels, bool bold) {
    return PixelFont({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                      QStringLiteral("Nimbus Roman")},
                     pixels, QFont::Serif, bold);
}

QFont MonospaceFont(int pixels, bool bold) {
    return PixelFont(
        {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), QStringLiteral("Nimbus Mono PS")},
        pixels, QFont::Monospace, bold);
}
