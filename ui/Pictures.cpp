#include "ui/Pictures.h"

#include <QDir>
#include <QHash>
#include <QImage>

#include <cmath>

// The resource lives in a static library; naming its initialiser here keeps it in the program.
// Q_INIT_RESOURCE must be used outside any namespace.
static void initPictureResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace {

constexpr auto kDoubleSuffix = "@2X";

struct PictureFiles {
    QString single; // resource path of the picture at its own size
    QString twice;  // resource path of the rendering at twice the size, or empty
};

// Upper-case name -> resource paths, read from the resource folder once.
const QHash<QString, PictureFiles>& pictureTable() {
    static const QHash<QString, PictureFiles> table = [] {
        initPictureResources();
        QHash<QString, PictureFiles> files;
        const QDir folder(":/pictures");
        for (const QString& file : folder.entryList(QDir::Files)) {
            QString name = file.section('.', 0, 0).toUpper();
            const bool twice = name.endsWith(kDoubleSuffix);
            if (twice) name.chop(static_cast<int>(qstrlen(kDoubleSuffix)));
            (twice ? files[name].twice : files[name].single) = folder.filePath(file);
        }
        return files;
    }();
    return table;
}

} // namespace

QPixmap LoadPicture(const QString& name, qreal devicePixelRatio) {
    const bool fractional =
        devicePixelRatio > 1.0 && std::abs(devicePixelRatio - std::round(devicePixelRatio)) > 0.01;
    if (fractional) {
        // Between the two renderings (1.5 on many laptops): the larger one is brought to the
        // screen's own pixels with smoothing once, so it is painted pixel for pixel, never shrunk
        // unsmoothed at every paint (jagged pips and figures).
        static QHash<QString, QPixmap> scaledCache;
        const QString key = name.toUpper() + QLatin1Char('@') + QString::number(devicePixelRatio);
        if (const auto cached = scaledCache.constFind(key); cached != scaledCache.constEnd()) return *cached;
        const QPixmap source = LoadPicture(name, 2.0);
        if (source.isNull()) return source;
        const QSizeF logical = source.deviceIndependentSize();
        QPixmap scaled = source.scaled(
            QSize(qRound(logical.width() * devicePixelRatio), qRound(logical.height() * devicePixelRatio)),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(devicePixelRatio);
        scaledCache.insert(key, scaled);
        return scaled;
    }
    const auto& table = pictureTable();
    const QString key = name.toUpper();
    const auto found = table.constFind(key);
    if (found == table.constEnd() || found->single.isEmpty()) return {};
    const bool twice = devicePixelRatio >= 1.5 && !found->twice.isEmpty();
    // Each picture is decoded once; a card face is shown at every deal and draw. The pixmaps are
    // shared, so a copy handed out costs nothing and the cache stays as it is.
    static QHash<QString, QPixmap> decoded[2];
    QHash<QString, QPixmap>& cache = decoded[twice ? 1 : 0];
    if (const auto cached = cache.constFind(key); cached != cache.constEnd()) return *cached;
    QPixmap pixmap(twice ? found->twice : found->single);
    if (twice) pixmap.setDevicePixelRatio(2);
    cache.insert(key, pixmap);
    return pixmap;
}

QStringList PictureNames() {
    QStringList names = pictureTable().keys();
    names.sort();
    return names;
}

QIcon ProgramIcon() {
    initPictureResources();
    QIcon icon;
    const QDir folder(":/icon");
    for (const QString& file : folder.entryList(QDir::Files))
        icon.addFile(folder.filePath(file));
    return icon;
}
