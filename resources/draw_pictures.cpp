// Renders every picture of the game into a folder, at single and double resolution, together with
// the resource collection file that lists them under the prefix "/pictures". The program's icon goes
// into the icon theme's folders below <output folder>/hicolor, at every theme size and as SVG; its
// pixel sizes up to the window icon's largest are listed under the prefix "/icon" as
// "zelmor-<size>.png". The pictures the window shows as it first appears (the side panel's and the
// buttons' icons, the window icon's sizes) are also stored as "<name>.argb", already in the form
// the window draws: no decoding at start.
//
//   draw_pictures <output folder> [--sheet <contact sheet file>]
//
// The sheet option also writes <file> with every picture at single size and <file>-2x at double.
#include "resources/AppIcon.h"
#include "resources/CardBacks.h"
#include "resources/CardFaces.h"
#include "resources/ContactSheet.h"
#include "resources/Icons.h"
#include "resources/Palette.h"
#include "resources/TableTiles.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

using pictures::Picture;

// Every picture at one scale, in the order of the contact sheet.
std::vector<Picture> drawAll(int scale) {
    std::vector<Picture> all = pictures::drawFaces(scale);
    for (auto* group : {&pictures::drawBacks, &pictures::drawTableTiles, &pictures::drawIcons}) {
        std::vector<Picture> more = (*group)(scale);
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

bool save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

// A picture as the window draws it: a header of its width and height (32 bits each, in this
// machine's byte order, as the pixels) and its premultiplied 32-bit pixels, row by row. The file is
// made for the program built beside it, so this machine's order is the program's.
bool saveDrawn(const QImage& image, const QString& path) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const quint32 size[2] = {static_cast<quint32>(pixels.width()), static_cast<quint32>(pixels.height())};
    QSaveFile file(path);
    bool written =
        file.open(QIODevice::WriteOnly) && file.write(reinterpret_cast<const char*>(size), sizeof size) > 0;
    for (int y = 0; written && y < pixels.height(); ++y)
        written = file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4) > 0;
    if (written && file.commit()) return true;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

QString drawnName(const QString& pngName) {
    return pngName.chopped(4) + ".argb";
}

QString fileName(const Picture& picture, int scale) {
    return picture.name + (scale == 2 ? "@2x" : "") + ".png";
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; the build may run where there is none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments();
    arguments.removeFirst();
    QString sheetPath;
    const qsizetype sheetOption = arguments.indexOf("--sheet");
    if (sheetOption >= 0 && sheetOption + 1 < arguments.size()) {
        sheetPath = arguments.at(sheetOption + 1);
        arguments.remove(sheetOption, 2);
    }
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: draw_pictures <output folder> [--sheet <file.png>]\n");
        return 2;
    }
    const QDir folder(arguments.first());
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    QStringList iconNames; // shown as the window first appears
    for (const Picture& icon : pictures::drawIcons(1))
        iconNames << icon.name;
    QStringList files, drawnFiles;
    for (int scale : {1, 2}) {
        std::vector<Picture> stored;
        for (const Picture& picture : drawAll(scale)) {
            // Everything but the true-colour table picture is stored with a 256-colour palette.
            const QImage image = pictures::isTrueColour(picture.name)
                                     ? picture.image.convertToFormat(QImage::Format_ARGB32)
                                     : pictures::reduceTo256Colours(picture.image);
            const QString name = fileName(picture, scale);
            if (!save(image, folder.filePath(name))) return 1;
            files << name;
            if (iconNames.contains(picture.name)) {
                if (!saveDrawn(image, folder.filePath(drawnName(name)))) return 1;
                drawnFiles << drawnName(name);
            }
            stored.push_back({picture.name, image});
        }
        if (!sheetPath.isEmpty()) {
            const QFileInfo info(sheetPath);
            const QString path = scale == 1
                                     ? sheetPath
                                     : info.dir().filePath(info.completeBaseName() + "-2x." + info.suffix());
            if (!save(pictures::drawContactSheet(stored, scale), path)) return 1;
        }
    }

    const auto iconFile = [](int size) { return QStringLiteral("hicolor/%1x%1/apps/zelmor.png").arg(size); };
    // The window icon's sizes as drawn, beside the theme's folders (which are installed as they are).
    const auto windowIconFile = [](int size) { return QStringLiteral("window/zelmor-%1.argb").arg(size); };
    if (!folder.mkpath("window")) return 1;
    for (const int size : pictures::AppIconSizes) {
        const QString name = iconFile(size);
        const QImage icon = pictures::drawAppIcon(size);
        if (!folder.mkpath(QFileInfo(name).path()) || !save(icon, folder.filePath(name)) ||
            (size <= pictures::WindowIconLargest && !saveDrawn(icon, folder.filePath(windowIconFile(size)))))
            return 1;
    }
    if (!folder.mkpath("hicolor/scalable/apps")) return 1;
    QSaveFile svg(folder.filePath("hicolor/scalable/apps/zelmor.svg"));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(pictures::appIconSvg().toUtf8()) < 0 || !svg.commit()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }

    // The collection file is written last and only when complete, so the build sees it change after
    // every picture is in place.
    QSaveFile collection(folder.filePath("pictures.qrc"));
    if (!collection.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(collection.fileName()));
        return 1;
    }
    QTextStream out(&collection);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    // The drawn pixels are stored as they are (a threshold no compression reaches), so that the
    // program reads them in place.
    for (const QString& file : files)
        out << "  <file>" << file << "</file>\n";
    for (const QString& file : drawnFiles)
        out << "  <file threshold=\"100\">" << file << "</file>\n";
    out << "</qresource>\n<qresource prefix=\"/icon\">\n";
    for (const int size : pictures::AppIconSizes)
        if (size <= pictures::WindowIconLargest)
            out << "  <file alias=\"zelmor-" << size << ".argb\" threshold=\"100\">" << windowIconFile(size)
                << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    out.flush();
    if (!collection.commit()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(collection.fileName()));
        return 1;
    }
    return 0;
}
