// The compiled-in pictures: names, lookup, sizes, colour depth, seamless tiles and the look of faces.
#include "ui/Pictures.h"
#include "Poker/Poker.h"
#include "game/rules/CardSlot.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <vector>

namespace {

const QSize kCard(59, 80);

// Every picture and its logical size.
const std::map<QString, QSize>& expectedSizes() {
    // Built on the first call and shared by reference afterwards. It holds 68 names: 52 cards, the
    // joker, 4 backs, 7 tiles and 4 glyphs.
    static const std::map<QString, QSize> sizes = [] {
        std::map<QString, QSize> all;
        for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "D", "K", "A"})
            for (const char* suit : {"S", "C", "D", "H"})
                all[QString(rank) + suit] = kCard;
        all["JJ"] = kCard;
        for (int back = 1; back <= 4; ++back)
            all[QString("BK%1").arg(back)] = kCard;
        // Ordered by tile number, so DT1 is 40 x 40 and DT5, at index 4, is 102 x 103. A new tile
        // needs an entry here and a higher loop limit, both below and in tileNames().
        const QSize tiles[] = {{40, 40}, {96, 96}, {100, 100}, {90, 90}, {102, 103}, {96, 96}, {111, 112}};
        for (int tile = 1; tile <= 7; ++tile)
            all[QString("DT%1").arg(tile)] = tiles[tile - 1];
        all["BRAIN"] = all["MONEY"] = QSize(32, 32);
        all["MSG"] = all["MSGOFF"] = QSize(16, 16);
        return all;
    }();
    return sizes;
}

QStringList tileNames() {
    QStringList names;
    for (int tile = 1; tile <= 7; ++tile)
        names << QString("DT%1").arg(tile);
    return names;
}

// Brings each picture to one format, since QImage's comparison and the byte hash further down
// would otherwise depend on how the pixmap happened to be stored.
QImage imageOf(const QString& name, qreal ratio) {
    return LoadPicture(name, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts distinct ARGB values, so two pixels that differ only in alpha count as two colours.
int colourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Sum of the three channel differences, from 0 for equal colours to 765 between black and white;
// alpha is ignored.
int difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Mean colour difference between column a and column b (or rows, when transposed).
double meanStep(const QImage& image, int a, int b, bool columns) {
    // With columns set, a and b are x positions and i runs down the height; otherwise they are y
    // positions and i runs across the width.
    const int length = columns ? image.height() : image.width();
    double sum = 0;
    for (int i = 0; i < length; ++i)
        sum += columns ? difference(image.pixel(a, i), image.pixel(b, i))
                       : difference(image.pixel(i, a), image.pixel(i, b));
    return sum / length;
}

TEST(Pictures, EveryFaceThatTheCardLibraryNamesExists) {
    // Covers each non-zero byte value, so codes beyond the 53 used for faces below must also yield
    // a name that loads as a card-sized picture.
    for (int code = 1; code <= 255; ++code) {
        const QString name = GetNameSt(static_cast<std::uint8_t>(code));
        const QPixmap face = LoadPicture(name);
        ASSERT_FALSE(face.isNull()) << "code " << code << " name " << name.toStdString();
        EXPECT_EQ(face.size(), kCard) << name.toStdString();
    }
}

TEST(Pictures, NamesAreExactlyTheExpectedSet) {
    QStringList expected;
    for (const auto& [name, size] : expectedSizes())
        expected << name;
    expected.sort();
    // List equality is ordered, so PictureNames() must return its names sorted and without
    // duplicates, as well as complete.
    EXPECT_EQ(PictureNames(), expected);
}

TEST(Pictures, LookupIgnoresCase) {
    const QPixmap stored = LoadPicture("BK2");
    ASSERT_FALSE(stored.isNull());
    for (const char* name : {"bk2", "Bk2", "bK2"})
        EXPECT_EQ(LoadPicture(name).toImage(), stored.toImage()) << name;
    for (const char* name : {"10h", "dt7", "jj", "msgoff", "Brain", "aS"})
        EXPECT_FALSE(LoadPicture(name).isNull()) << name;
}

TEST(Pictures, UnknownNamesGiveANullPixmap) {
    // The queen is stored under D and the ace under A, so QS and 1S must fail. Resource file names
    // and paths must not work as picture names either.
    for (const char* name :
         {"", "BK5", "DT0", "DT8", "1S", "11S", "QS", "BK1@2x", "BK1.png", ":/pictures/BK1.png"})
        EXPECT_TRUE(LoadPicture(name).isNull()) << name;
}

TEST(Pictures, SizesAtSingleAndDoubleResolution) {
    for (const auto& [name, size] : expectedSizes()) {
        const QPixmap single = LoadPicture(name);
        EXPECT_EQ(single.size(), size) << name.toStdString();
        EXPECT_EQ(single.devicePixelRatio(), 1.0) << name.toStdString();
        // At whole ratios above 1 the double picture serves as it is (fractional ones: below).
        for (qreal ratio : {2.0, 3.0}) {
            // A ratio of 3 still returns the double picture marked with ratio 2: a card is 118 x
            // 160 pixels in both rounds and keeps its logical size of 59 x 80.
            const QPixmap twice = LoadPicture(name, ratio);
            EXPECT_EQ(twice.size(), size * 2) << name.toStdString() << " at " << ratio;
            EXPECT_EQ(twice.devicePixelRatio(), 2.0) << name.toStdString();
            EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(size)) << name.toStdString();
        }
    }
}

TEST(Pictures, DoubleResolutionIsDrawnNotEnlarged) {
    // An enlarged picture would repeat every pixel in 2 x 2 blocks.
    for (const char* name : {"AS", "KH", "BK1", "DT5", "BRAIN"}) {
        const QImage twice = imageOf(name, 2);
        // Counts the 2 x 2 blocks whose top left pixel differs from its right or lower neighbour.
        // A picture doubled by repeating pixels would score 0.
        int unlike = 0;
        for (int y = 0; y + 1 < twice.height(); y += 2)
            for (int x = 0; x + 1 < twice.width(); x += 2)
                if (twice.pixel(x, y) != twice.pixel(x + 1, y) || twice.pixel(x, y) != twice.pixel(x, y + 1))
                    ++unlike;
        EXPECT_GT(unlike, 20) << name;
    }
}

TEST(Pictures, BacksAndTilesHaveAtMost256Colours) {
    QStringList names = tileNames();
    // DT3 is the one tile kept in true colour; it is checked on its own at the end.
    names.removeAll("DT3");
    names << "BK1"
          << "BK2"
          << "BK3"
          << "BK4";
    for (const QString& name : names)
        for (qreal ratio : {1.0, 2.0}) {
            EXPECT_LE(colourCount(imageOf(name, ratio)), 256) << name.toStdString() << " at " << ratio;
            // Reads the PNG itself, because the pixmap no longer tells how the file was stored.
            // The imageOf call before it goes through LoadPicture, which registers the resource
            // this path needs.
            const QString file = QString(":/pictures/%1%2.png").arg(name, ratio > 1 ? "@2x" : "");
            EXPECT_EQ(QImage(file).format(), QImage::Format_Indexed8) << file.toStdString();
        }
    // The wood is stored in true colour and uses it.
    EXPECT_GT(colourCount(imageOf("DT3", 1)), 256);
}

// A tile repeats without a seam when the step from its last column (row) back to its first is no
// larger than a typical step between neighbouring columns (rows) inside it.
testing::AssertionResult seamless(const QImage& tile, bool columns) {
    // The tile must have at least two columns (rows): the mean below divides by the number of
    // inner steps, which is count - 1.
    const int count = columns ? tile.width() : tile.height();
    std::vector<double> steps;
    for (int i = 0; i + 1 < count; ++i)
        steps.push_back(meanStep(tile, i, i + 1, columns));
    const double typical = std::accumulate(steps.begin(), steps.end(), 0.0) / steps.size();
    const double wrap = meanStep(tile, count - 1, 0, columns);
    // The margin allows for uneven texture: with a typical step of 10 the wrap may reach 16. The
    // added 1.0 lets a nearly flat tile pass, where the typical step is close to 0.
    if (wrap <= 1.5 * typical + 1.0) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << (columns ? "across columns" : "across rows") << ": wrap " << wrap << ", typical " << typical;
}

TEST(Pictures, TilesRepeatWithoutSeams) {
    for (const QString& name : tileNames())
        for (qreal ratio : {1.0, 2.0}) {
            const QImage tile = imageOf(name, ratio);
            EXPECT_TRUE(seamless(tile, true)) << name.toStdString() << " at " << ratio;
            EXPECT_TRUE(seamless(tile, false)) << name.toStdString() << " at " << ratio;
        }
}

// Tests the check itself: if its margin were too generous, the seam test above would pass for
// tiles that do not repeat. Each cut removes 9 columns or rows and is judged only in the direction
// that was cut.
TEST(Pictures, SeamCheckFindsACutTile) {
    // The same pictures cut short no longer meet themselves at the edge.
    for (const char* name : {"DT3", "DT5", "DT7"}) {
        const QImage tile = imageOf(name, 1);
        EXPECT_FALSE(seamless(tile.copy(0, 0, tile.width() - 9, tile.height()), true)) << name;
        EXPECT_FALSE(seamless(tile.copy(0, 0, tile.width(), tile.height() - 9), false)) << name;
    }
}

TEST(Pictures, TilesAreDarkEnoughForCardsToStandOut) {
    for (const QString& name : tileNames()) {
        const QImage tile = imageOf(name, 1);
        // Sums qGray, which runs from 0 to 255, so the limit of 128 on the mean asks for a tile
        // darker than middle grey.
        double lightness = 0;
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                lightness += qGray(tile.pixel(x, y));
        EXPECT_LT(lightness / (tile.width() * tile.height()), 128) << name.toStdString();
    }
}

// Share of a face's pixels that are coloured ink (neither card white nor transparent), and of those
// how many are red.
struct Ink {
    // Measured against the whole face, border included, although ink is only counted inside the
    // border.
    double share;
    // A fraction of the ink, not of the face; 0 when the face has no ink.
    double redShare;
};

Ink inkOf(const QImage& face) {
    // The thin grey border of the card is left out.
    const int border = face.width() / 20;
    int ink = 0;
    int red = 0;
    for (int y = border; y < face.height() - border; ++y)
        for (int x = border; x < face.width() - border; ++x) {
            const QRgb pixel = face.pixel(x, y);
            // Skips pixels that are not fully opaque, such as smoothed corners, and light ones
            // that belong to the card's background.
            if (qAlpha(pixel) < 255 || qGray(pixel) > 200) continue;
            ++ink;
            // Red must lead both other channels by more than 60, so greys and dark neutral edge
            // pixels count as ink but not as red.
            if (qRed(pixel) > qGreen(pixel) + 60 && qRed(pixel) > qBlue(pixel) + 60) ++red;
        }
    // The guard avoids dividing by zero on a blank face, which then fails the caller's share check
    // instead.
    return {ink / double(face.width() * face.height()), ink ? red / double(ink) : 0.0};
}

TEST(Pictures, FacesAreRoundedCardsWithInkInTheSuitColour) {
    for (int code = 1; code <= 53; ++code) {
        const QString name = GetNameSt(static_cast<std::uint8_t>(code));
        for (qreal ratio : {1.0, 2.0}) {
            const QImage face = imageOf(name, ratio);
            const std::string label = name.toStdString() + (ratio > 1 ? "@2x" : "");
            // Rounded corners leave the very corner pixels transparent; the middle of the edges is card.
            EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0) << label;
            EXPECT_EQ(qAlpha(face.pixel(face.width() - 1, face.height() - 1)), 0) << label;
            EXPECT_EQ(qAlpha(face.pixel(face.width() / 2, 0)), 255) << label;
            const Ink ink = inkOf(face);
            // At single size a face has 4720 pixels, so more than 3% means at least 142 pixels of
            // ink.
            EXPECT_GT(ink.share, 0.03) << label;
            const int suit = SuitOf(code);
            const int rank = RankOf(code);
            // Only the colour check is skipped for these; the corner, edge and ink checks above
            // have already run for them.
            if (IsJoker(code) || (rank >= 11 && rank <= 13))
                continue; // jokers and court cards are multicoloured
            // Suits numbered 3 and up must be mostly red. The limits are not 1 and 0, which leaves
            // room for blended edge pixels.
            if (suit >= 3)
                EXPECT_GT(ink.redShare, 0.8) << label;
            else
                EXPECT_LT(ink.redShare, 0.05) << label;
        }
    }
}

TEST(Pictures, EveryFaceAndBackIsDifferent) {
    QSet<QByteArray> seen;
    QStringList names;
    for (int code = 1; code <= 53; ++code)
        names << GetNameSt(static_cast<std::uint8_t>(code));
    names << "BK1"
          << "BK2"
          << "BK3"
          << "BK4";
    for (const QString& name : names) {
        const QImage image = imageOf(name, 1);
        // Hashes the decoded pixels, so the same drawing saved as two different PNG files is still
        // caught. ARGB32 takes four bytes a pixel, so rows carry no padding bytes that could make
        // equal pictures differ.
        const QByteArray digest = QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
            QCryptographicHash::Sha1);
        EXPECT_FALSE(seen.contains(digest)) << name.toStdString() << " repeats another picture";
        seen.insert(digest);
    }
}

TEST(Pictures, GreyedGlyphHasNoRed) {
    // The enabled glyph carries a red arrow; its disabled twin is all greys.
    auto saturated = [](const QImage& image) {
        // Mostly transparent pixels are left out because their colour hardly shows, and the
        // saturation limit of 80 out of 255 tolerates slightly tinted greys.
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = QColor::fromRgba(image.pixel(x, y));
                if (colour.alpha() > 128 && colour.hsvSaturation() > 80) ++count;
            }
        return count;
    };
    // Shows that the counter does find colour, without which the zero expected next would prove
    // little.
    EXPECT_GT(saturated(imageOf("MSG", 1)), 5);
    EXPECT_EQ(saturated(imageOf("MSGOFF", 1)), 0);
}

// The green table fills the middle; the corners stay clear for the theme's background.
testing::AssertionResult drawnIcon(const QImage& picture, int edge) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Comes before the pixel reads: a file that fails to load gives a null image of size 0 x 0,
    // which is reported here instead of being sampled out of range.
    if (image.size() != QSize(edge, edge))
        return testing::AssertionFailure() << "size " << image.width() << "x" << image.height();
    // Samples the middle column an eighth of the way down, for instance (8, 2) in a 16 pixel icon.
    if (qAlpha(image.pixel(edge / 2, edge / 8)) <= 200) return testing::AssertionFailure() << "clear middle";
    if (qAlpha(image.pixel(0, 0)) != 0) return testing::AssertionFailure() << "filled corner";
    return testing::AssertionSuccess();
}

TEST(ProgramIcon, EveryThemeSizeIsDrawnAndNoneIsEmpty) {
    for (const int edge : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // The macro is a string literal joined to the path at compile time, and arg() fills both
        // %1 marks with the same edge.
        const QString file = QStringLiteral(ZELMOR_ICON_THEME "/%1x%1/apps/zelmor.png").arg(edge);
        EXPECT_TRUE(drawnIcon(QImage(file), edge)) << file.toStdString();
    }
}

// The pictures stored as the window draws them are stored as they are and hold exactly the pixels
// of their PNG files, so reading them instead of decoding changes nothing on the screen.
TEST(Pictures, DrawnFormsAreUncompressedAndShowTheirPngsPixels) {
    struct Drawn {
        QString drawn, png;
    };
    std::vector<Drawn> all;
    for (const char* name : {"BRAIN", "MONEY", "MSG", "MSGOFF"})
        for (const char* scale : {"", "@2x"})
            all.push_back({QStringLiteral(":/pictures/%1%2.argb").arg(name, scale),
                           QStringLiteral(":/pictures/%1%2.png").arg(name, scale)});
    for (const int edge : {16, 22, 24, 32, 48, 64})
        all.push_back({QStringLiteral(":/icon/zelmor-%1.argb").arg(edge),
                       QStringLiteral(ZELMOR_ICON_THEME "/%1x%1/apps/zelmor.png").arg(edge)});
    (void)LoadPicture(QStringLiteral("MONEY")); // registers the resource
    for (const Drawn& picture : all) {
        const QResource resource(picture.drawn);
        ASSERT_TRUE(resource.isValid()) << picture.drawn.toStdString();
        // data() returns the bytes as stored, so the comparisons below only make sense for an
        // uncompressed resource.
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << picture.drawn.toStdString();
        const QImage png = QImage(picture.png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(png.isNull()) << picture.png.toStdString();
        // The layout is two 32-bit numbers, width and height, then rows of four-byte pixels
        // without gaps: 16 x 16 takes 8 + 1024 = 1032 bytes. Asserting the size first keeps the
        // reads below within the resource.
        ASSERT_EQ(resource.size(), 8 + qint64{png.width()} * png.height() * 4) << picture.drawn.toStdString();
        quint32 size[2];
        std::memcpy(size, resource.data(), sizeof size);
        EXPECT_EQ(QSize(int(size[0]), int(size[1])), png.size()) << picture.drawn.toStdString();
        bool same = true;
        // Compares row by row and stops at the first row that differs.
        for (int y = 0; y < png.height() && same; ++y)
            same = std::memcmp(resource.data() + 8 + std::size_t(y) * std::size_t(png.width()) * 4,
                               png.constScanLine(y), std::size_t(png.width()) * 4) == 0;
        EXPECT_TRUE(same) << picture.drawn.toStdString();
    }
    const QImage loaded = LoadPicture(QStringLiteral("money")).toImage();
    EXPECT_EQ(
        loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        QImage(QStringLiteral(":/pictures/MONEY.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The window's icon offers only the small sizes; a larger request gets the largest, not enlarged.
TEST(ProgramIcon, WindowIconHasTheSmallThemeSizes) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    // Sorted so that the test does not depend on the order in which the icon lists its sizes;
    // width is enough because the sizes are square.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize size : sizes)
        EXPECT_TRUE(drawnIcon(icon.pixmap(size, 1.0).toImage(), size.width())) << size.width();
    // Both the announced size and the pixmap really delivered must stop at 64.
    EXPECT_EQ(icon.actualSize(QSize(256, 256)), QSize(64, 64));
    EXPECT_EQ(icon.pixmap(QSize(256, 256), 1.0).size(), QSize(64, 64));
    EXPECT_EQ(icon.pixmap(QSize(40, 40), 1.0).size(), QSize(40, 40)); // shrunk from 48
}

TEST(ProgramIcon, ScalableIconIsWellFormedSvg) {
    QFile file(QStringLiteral(ZELMOR_SCALABLE_ICON));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ZELMOR_SCALABLE_ICON;
    QXmlStreamReader reader(&file);
    int paths = 0;
    bool svgRoot = false;
    while (!reader.atEnd()) {
        // atEnd() also becomes true after a parse error, so the loop ends on a malformed file too,
        // and hasError() below tells the two endings apart.
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == QLatin1String("svg"))
            svgRoot = reader.attributes().value("viewBox") == QLatin1String("0 0 64 64");
        if (reader.name() == QLatin1String("path")) {
            ++paths;
            EXPECT_FALSE(reader.attributes().value("d").isEmpty());
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_TRUE(svgRoot);
    EXPECT_GE(paths, 5); // table, two cards, two suit symbols
}

} // namespace

// Between the two renderings the larger one is brought to the screen's own pixels with smoothing:
// painted pixel for pixel, its edges keep their shading where a plain shrink would drop pixels.
TEST(PicturesAtFractionalScale, ScaledSmoothlyToTheScreensPixels) {
    for (const char* name : {"10H", "AS", "BK1", "DT5", "BRAIN"}) {
        SCOPED_TRACE(name);
        const QPixmap twice = LoadPicture(name, 2.0);
        // Sizes are rounded, not cut off: a card at 1.25 is 73.75 x 100 and becomes 74 x 100, and
        // at 1.5 it is 88.5 x 120 and becomes 89 x 120.
        EXPECT_EQ(LoadPicture(name, 1.25).size(), (twice.deviceIndependentSize() * 1.25).toSize());
        const QPixmap shown = LoadPicture(name, 1.5);
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.devicePixelRatio(), 1.5);
        const QSizeF logical = twice.deviceIndependentSize();
        EXPECT_EQ(shown.size(), QSize(qRound(logical.width() * 1.5), qRound(logical.height() * 1.5)));
        // A fast shrink only picks existing pixels, so it adds no colours. Smoothing blends
        // neighbours into new shades, which is why the loaded picture must have more colours than
        // this one.
        const QImage plain = twice.toImage()
                                 .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(colourCount(imageOf(name, 1.5)), colourCount(plain));
        // Equal cache keys mean that both calls returned the same pixmap data; a second scaling
        // would have produced a new key.
        EXPECT_EQ(LoadPicture(name, 1.5).cacheKey(), shown.cacheKey()) << "scaled once";
    }
}

// A deferred icon is made at its first drawing, once, and then draws what the made icon draws.
TEST(DeferredIcon, IsMadeOnceWhenFirstDrawn) {
    int made = 0;
    // The lambda holds made by reference, so the counter is declared before the icon and outlives
    // it and its copy.
    const QIcon icon = DeferredIcon([&made] {
        ++made;
        QIcon glyph;
        glyph.addPixmap(LoadPicture(QStringLiteral("MSG")), QIcon::Normal);
        glyph.addPixmap(LoadPicture(QStringLiteral("MSGOFF")), QIcon::Disabled);
        return glyph;
    });
    // Neither copying the icon nor asking whether it is null may trigger the making, as the count
    // of 0 shows.
    const QIcon copy = icon;
    EXPECT_FALSE(copy.isNull());
    EXPECT_EQ(made, 0);
    const auto argb = [](const QPixmap& pixmap) {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(argb(icon.pixmap(QSize(16, 16), 1.0)), argb(LoadPicture(QStringLiteral("MSG"))));
    EXPECT_EQ(argb(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled)),
              argb(LoadPicture(QStringLiteral("MSGOFF"))));
    // Two modes have been drawn by now, yet the glyph was made once: both came from the same made
    // icon.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
}
