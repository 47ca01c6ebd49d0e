#include "ui/Pictures.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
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

// Every picture is a PNG file. Named as such, and with guessing from the contents turned off, the
// reader goes straight to the built-in PNG decoder: guessing would first load every image plugin
// installed to ask each whether it knows the file.
QPixmap DecodePng(const QString& path) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// A picture stored as the window draws it (draw_pictures writes it: width and height, then the
// premultiplied 32-bit pixels); a null pixmap where there is none. Nothing to decode: the pixels
// are copied once into the pixmap.
QPixmap DrawnPicture(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < 8)
        return {};
    quint32 size[2];
    std::memcpy(size, resource.data(), sizeof size);
    const auto width = static_cast<int>(size[0]), height = static_cast<int>(size[1]);
    if (resource.size() != 8 + qint64{width} * height * 4) return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), resource.data() + 8 + std::size_t(y) * std::size_t(width) * 4,
                    std::size_t(width) * 4);
    return QPixmap::fromImage(std::move(image));
}

// The drawn form where there is one, else the PNG file's.
QPixmap PictureFile(const QString& pngPath) {
    const QPixmap drawn = DrawnPicture(pngPath.chopped(4) + QStringLiteral(".argb"));
    return drawn.isNull() ? DecodePng(pngPath) : drawn;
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
    // Each picture is decoded once; a card face is shown at every deal and draw. The pixmaps are
    // shared, so a copy handed out costs nothing and the cache stays as it is.
    const bool wantTwice = devicePixelRatio >= 1.5;
    static QHash<QString, QPixmap> decoded[2]; // by whether the double rendering was asked for
    QHash<QString, QPixmap>& cache = decoded[wantTwice ? 1 : 0];
    const QString key = name.toUpper();
    if (const auto cached = cache.constFind(key); cached != cache.constEnd()) return *cached;
    // The files are named by the upper-case name, "<NAME>.png" and "<NAME>@2x.png": a name of
    // letters and digits is looked up directly, without listing the folder.
    const auto letterOrDigit = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); };
    if (key.isEmpty() || !std::all_of(key.cbegin(), key.cend(), letterOrDigit)) return {};
    initPictureResources();
    const QString single = QStringLiteral(":/pictures/") + key + QStringLiteral(".png");
    if (!QFile::exists(single)) return {};
    const QString doubled = QStringLiteral(":/pictures/") + key + QStringLiteral("@2x.png");
    const bool twice = wantTwice && QFile::exists(doubled);
    QPixmap pixmap = PictureFile(twice ? doubled : single);
    if (twice) pixmap.setDevicePixelRatio(2);
    cache.insert(key, pixmap);
    return pixmap;
}

QStringList PictureNames() {
    initPictureResources();
    QStringList names;
    // Every picture is a PNG file; some are also stored as drawn (.argb), under the same name.
    for (const QString& file :
         QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QString name = file.section('.', 0, 0).toUpper();
        if (!name.endsWith(QStringLiteral("@2X"))) names.push_back(name);
    }
    names.sort();
    return names;
}

namespace {

// An icon that is made when it is first drawn or measured; until then the sizes it was given (if
// any) answer which sizes it has.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(std::function<QIcon()> make, QList<QSize> sizes)
        : make_(std::move(make)), sizes_(std::move(sizes)) {}

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (sizes_.isEmpty()) return made().availableSizes(mode, state);
        return mode == QIcon::Normal && state == QIcon::Off ? sizes_ : QList<QSize>();
    }
    // The made icon is asked at a device pixel ratio of 1: the caller has already applied its own.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    bool isNull() override { return !make_ && icon_.isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& made() {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QList<QSize> sizes_;
    QIcon icon_;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make, QList<QSize> sizes) {
    return QIcon(new DeferredIconEngine(std::move(make), std::move(sizes)));
}

QIcon ProgramIcon() {
    initPictureResources();
    // The files are named "zelmor-<edge>.argb", stored as the window draws them; each is read
    // when a size is first asked for.
    QList<std::pair<QSize, QString>> files;
    const QDir folder(":/icon");
    for (const QString& file : folder.entryList(QDir::Files)) {
        const int edge = file.section('-', 1).section('.', 0, 0).toInt();
        if (edge > 0) files.push_back({QSize(edge, edge), folder.filePath(file)});
    }
    QList<QSize> sizes;
    for (const auto& file : files)
        sizes.push_back(file.first);
    return DeferredIcon(
        [files] {
            QIcon icon;
            for (const auto& [size, path] : files)
                icon.addPixmap(DrawnPicture(path));
            return icon;
        },
        sizes);
}
