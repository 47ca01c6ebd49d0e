#include "ui/Pictures.h"

#include <QDir>
#include <QHash>
#include <QIconEngine>
#include <QImage>

#include <cmath>
#include <utility>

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

namespace {

// An icon made of picture files of known sizes that decodes them only when a pixmap is first needed;
// QIcon::addFile decodes at once. Until then it answers from the sizes alone.
class FilesOnDemandIcon : public QIconEngine {
public:
    explicit FilesOnDemandIcon(QList<std::pair<QSize, QString>> files) : files_(std::move(files)) {}

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const auto& file : files_)
                sizes.push_back(file.first);
        return sizes;
    }
    // The loaded icon is asked at a device pixel ratio of 1: the caller has already applied its own.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    bool isNull() override { return files_.isEmpty(); }
    QString key() const override { return QStringLiteral("FilesOnDemandIcon"); }
    QIconEngine* clone() const override { return new FilesOnDemandIcon(*this); }

private:
    const QIcon& loaded() {
        if (icon_.isNull())
            for (const auto& [size, path] : files_)
                icon_.addFile(path, size);
        return icon_;
    }

    QList<std::pair<QSize, QString>> files_;
    QIcon icon_;
};

} // namespace

QIcon ProgramIcon() {
    initPictureResources();
    // The files are named "zelmor-<edge>.png".
    QList<std::pair<QSize, QString>> files;
    const QDir folder(":/icon");
    for (const QString& file : folder.entryList(QDir::Files)) {
        const int edge = file.section('-', 1).section('.', 0, 0).toInt();
        if (edge > 0) files.push_back({QSize(edge, edge), folder.filePath(file)});
    }
    return QIcon(new FilesOnDemandIcon(std::move(files)));
}
