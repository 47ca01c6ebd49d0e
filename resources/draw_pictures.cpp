// Renders every picture of the game into a folder, at single and double resolution, together with
// the resource collection file that lists them under the prefix "/pictures". The program's icon goes
// into the icon theme's folders below <output folder>/hicolor, at every theme size and as SVG; its
// pixel sizes up to the window icon's largest are listed under the prefix "/icon" as
// "zelmor-<size>.png".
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

    QStringList files;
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
    for (const int size : pictures::AppIconSizes) {
        const QString name = iconFile(size);
        if (!folder.mkpath(QFileInfo(name).path()) ||
            !save(pictures::drawAppIcon(size), folder.filePath(name)))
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
    for (const QString& file : files)
        out << "  <file>" << file << "</file>\n";
    out << "</qresource>\n<qresource prefix=\"/icon\">\n";
    for (const int size : pictures::AppIconSizes)
        if (size <= pictures::WindowIconLargest)
            out << "  <file alias=\"zelmor-" << size << ".png\">" << iconFile(size) << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    out.flush();
    if (!collection.commit()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(collection.fileName()));
        return 1;
    }
    return 0;
}
