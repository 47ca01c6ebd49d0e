#include "resources/TableTiles.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace pictures {

namespace {

constexpr double kTau = 2 * M_PI;

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double unitHash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    return (hash(x, y, seed) & 0xffff) / 65535.0;
}

// Value noise on a lattice of cellsX x cellsY cells that wraps around, evaluated at u, v in [0, 1).
double periodicNoise(double u, double v, int cellsX, int cellsY, std::uint32_t seed) {
    const double x = u * cellsX;
    const double y = v * cellsY;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    auto corner = [&](int i, int j) {
        const int wrappedX = ((i % cellsX) + cellsX) % cellsX;
        const int wrappedY = ((j % cellsY) + cellsY) % cellsY;
        return unitHash(static_cast<std::uint32_t>(wrappedX), static_cast<std::uint32_t>(wrappedY), seed);
    };
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(x - x0);
    const double ty = smooth(y - y0);
    const double top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * tx;
    const double bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

// Several octaves of periodic noise, from 0 to 1.
double periodicFractal(double u, double v, int cellsX, int cellsY, int octaves, std::uint32_t seed) {
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * periodicNoise(u, v, cellsX << octave, cellsY << octave, seed + octave);
        total += amplitude;
        amplitude *= 0.5;
    }
    return sum / total;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Fills a tile pixel by pixel; the colour function gets u, v in [0, 1) and the pixel's own position
// on the device grid (for grain finer than a logical pixel).
using Shader = std::function<QColor(double u, double v, int px, int py)>;

QImage shadeTile(QSize logical, int scale, const Shader& shader) {
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    for (int py = 0; py < image.height(); ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            const double u = (px + 0.5) / image.width();
            const double v = (py + 0.5) / image.height();
            line[px] = shader(u, v, px, py).rgb();
        }
    }
    return image;
}

// Paints a motif nine times, shifted by the tile size, so that whatever crosses an edge comes back
// in on the opposite side.
void paintWrapped(QPainter& painter, QSize size, const std::function<void(QPainter&)>& motif) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            painter.save();
            painter.translate(dx * size.width(), dy * size.height());
            motif(painter);
            painter.restore();
        }
}

// 1: dark green baize with fine fibres; the fibres are one device pixel each, so the double
// resolution picture is finer rather than blurred.
QImage drawFelt(QSize size, int scale) {
    return shadeTile(size, scale, [](double u, double v, int px, int py) {
        const double mottle = periodicFractal(u, v, 4, 4, 3, 11);
        const double fibre = unitHash(static_cast<std::uint32_t>(px), static_cast<std::uint32_t>(py), 5);
        return mix(QColor(14, 58, 32), QColor(40, 98, 60), 0.25 + 0.5 * mottle + 0.3 * (fibre - 0.5));
    });
}

// 2: a dark tartan of crossing bands.
QImage drawTartan(QSize size, int scale) {
    return shadeTile(size, scale, [](double u, double v, int, int) {
        // Band strength along one axis: a broad band, a narrow band and a thin red line in each repeat
        // of a quarter of the tile, centred so that no band meets the tile's edge.
        auto bands = [](double t, double& red) {
            const double f = std::fmod(t * 4, 1.0);
            double strength = 0;
            if (f > 0.15 && f < 0.55)
                strength = 1.0;
            else if (f > 0.7 && f < 0.8)
                strength = 0.55;
            red = std::abs(f - 0.35) < 0.025 ? 1.0 : 0.0;
            return strength;
        };
        double redX = 0;
        double redY = 0;
        const double across = bands(u, redX);
        const double down = bands(v, redY);
        QColor colour = mix(QColor(20, 40, 34), QColor(28, 40, 86), 0.5 * (across + down));
        if (across > 0.9 && down > 0.9) colour = QColor(18, 26, 58);
        if (redX > 0 || redY > 0) colour = mix(colour, QColor(150, 30, 36), 0.7);
        return colour;
    });
}

// 3: brown wood with rings and streaks, in true colour.
QImage drawWood(QSize size, int scale) {
    return shadeTile(size, scale, [](double u, double v, int, int) {
        const double warp = periodicFractal(u, v, 2, 3, 3, 21);
        const double ring = 0.5 + 0.5 * std::sin(kTau * (3 * v + 0.15 * std::sin(kTau * u) + 1.2 * warp));
        const double streak = periodicFractal(u, v, 3, 40, 2, 22);
        const double t = 0.55 * ring + 0.45 * streak;
        // A slow change of hue between redder and yellower timber over the tile.
        const double hue = periodicFractal(u, v, 2, 2, 2, 23);
        return mix(mix(QColor(48, 22, 12), QColor(40, 26, 14), hue),
                   mix(QColor(102, 52, 26), QColor(90, 62, 32), hue), t);
    });
}

// 4: a basket weave of slate-blue strands.
QImage drawWeave(QSize size, int scale) {
    QImage image = newCanvas(size, scale);
    QPainter painter(&image);
    beginPainting(painter, scale);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), QColor(16, 22, 32));
    const int cells = 6;
    const qreal cell = size.width() / static_cast<qreal>(cells);
    const int strands = 3;
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const bool across = (row + column) % 2 == 0;
            for (int s = 0; s < strands; ++s) {
                QRectF strand =
                    across ? QRectF(column * cell, row * cell + s * cell / strands, cell, cell / strands)
                           : QRectF(column * cell + s * cell / strands, row * cell, cell / strands, cell);
                strand.adjust(0.4, 0.4, -0.4, -0.4);
                QLinearGradient shading(across ? strand.topLeft() : strand.topLeft(),
                                        across ? strand.bottomLeft() : strand.topRight());
                shading.setColorAt(0, QColor(50, 66, 92));
                shading.setColorAt(0.45, QColor(84, 104, 134));
                shading.setColorAt(1, QColor(34, 46, 66));
                painter.setPen(Qt::NoPen);
                painter.setBrush(shading);
                painter.drawRect(strand);
            }
        }
    return image;
}

// 5: overlapping fish scales in dark teal.
QImage drawScales(QSize size, int scale) {
    QImage image = newCanvas(size, scale);
    QPainter painter(&image);
    beginPainting(painter, scale);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), QColor(12, 44, 48));
    const int columns = 6;
    const int rows = 8;
    const qreal w = size.width() / static_cast<qreal>(columns);
    const qreal h = size.height() / static_cast<qreal>(rows);
    paintWrapped(painter, size, [&](QPainter& p) {
        // Rows from the top down, each scale overlapping the row above.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const qreal x = column * w + (row % 2 ? w / 2 : 0);
                // Half a row down, so that the tile's edge runs through the scales, not along a row.
                const qreal y = row * h + h / 2;
                // Filled as a closed shape, outlined only along its rounded edge: the straight top is
                // hidden under the row above.
                QPainterPath rim;
                rim.moveTo(x - w / 2, y);
                rim.cubicTo(x - w / 2, y + h * 1.3, x + w / 2, y + h * 1.3, x + w / 2, y);
                QPainterPath scaleShape = rim;
                scaleShape.closeSubpath();
                QRadialGradient shine(QPointF(x, y + h * 0.2), w * 0.7);
                shine.setColorAt(0, QColor(40, 104, 104));
                shine.setColorAt(1, QColor(18, 60, 64));
                p.setPen(Qt::NoPen);
                p.setBrush(shine);
                p.drawPath(scaleShape);
                p.setPen(QPen(QColor(8, 30, 32), 0.9));
                p.setBrush(Qt::NoBrush);
                p.drawPath(rim);
            }
    });
    return image;
}

// 6: a damask-like motif of lilies and lozenges on dark wine.
QImage drawDamask(QSize size, int scale) {
    QImage image = newCanvas(size, scale);
    QPainter painter(&image);
    beginPainting(painter, scale);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), QColor(58, 14, 24));
    const QColor motif(92, 30, 42);
    const qreal cell = size.width() / 2.0;
    auto lily = [&](QPainter& p, QPointF centre, qreal s) {
        QPainterPath petals;
        petals.moveTo(centre + QPointF(0, -s));
        petals.cubicTo(centre + QPointF(s * 0.45, -s * 0.5), centre + QPointF(s * 0.3, -s * 0.1),
                       centre + QPointF(0, s * 0.2));
        petals.cubicTo(centre + QPointF(-s * 0.3, -s * 0.1), centre + QPointF(-s * 0.45, -s * 0.5),
                       centre + QPointF(0, -s));
        for (int side : {-1, 1}) {
            petals.moveTo(centre + QPointF(side * s * 0.1, s * 0.05));
            petals.cubicTo(centre + QPointF(side * s * 0.9, -s * 0.6),
                           centre + QPointF(side * s * 1.0, s * 0.2),
                           centre + QPointF(side * s * 0.55, s * 0.35));
            petals.cubicTo(centre + QPointF(side * s * 0.6, s * 0.05),
                           centre + QPointF(side * s * 0.35, s * 0.1),
                           centre + QPointF(side * s * 0.1, s * 0.05));
        }
        petals.addRect(QRectF(centre + QPointF(-s * 0.5, s * 0.3), QSizeF(s, s * 0.14)));
        petals.moveTo(centre + QPointF(-s * 0.12, s * 0.44));
        petals.lineTo(centre + QPointF(0, s * 0.9));
        petals.lineTo(centre + QPointF(s * 0.12, s * 0.44));
        petals.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(motif);
        p.drawPath(petals);
    };
    paintWrapped(painter, size, [&](QPainter& p) {
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                const QPointF centre(column * cell + cell / 2, row * cell + cell / 2);
                lily(p, centre, cell * 0.34);
                // A small lozenge on the corners between the lilies.
                const QPointF corner(column * cell, row * cell);
                QPolygonF lozenge;
                lozenge << corner + QPointF(0, -5) << corner + QPointF(3.5, 0) << corner + QPointF(0, 5)
                        << corner + QPointF(-3.5, 0);
                p.setBrush(motif);
                p.drawPolygon(lozenge);
                p.setPen(QPen(QColor(74, 22, 34), 0.8, Qt::DotLine));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(centre, cell * 0.45, cell * 0.45);
                p.setPen(Qt::NoPen);
            }
    });
    return image;
}

// 7: dark blue-grey marble with pale veins.
QImage drawMarble(QSize size, int scale) {
    return shadeTile(size, scale, [](double u, double v, int, int) {
        const double turbulence = periodicFractal(u, v, 3, 3, 4, 31);
        const double vein = std::abs(std::sin(kTau * (u + 2 * v) + 5.0 * turbulence));
        const double cloud = periodicFractal(u, v, 2, 2, 3, 32);
        QColor colour = mix(QColor(22, 30, 44), QColor(46, 58, 78), cloud);
        return mix(QColor(120, 132, 150), colour, std::pow(vein, 0.25));
    });
}

} // namespace

QSize tileSize(int number) {
    static const QSize sizes[] = {{40, 40}, {96, 96}, {100, 100}, {90, 90}, {102, 103}, {96, 96}, {111, 112}};
    return sizes[number - 1];
}

QImage drawTableTile(int number, int scale) {
    const QSize size = tileSize(number);
    switch (number) {
    case 1:
        return drawFelt(size, scale);
    case 2:
        return drawTartan(size, scale);
    case 3:
        return drawWood(size, scale);
    case 4:
        return drawWeave(size, scale);
    case 5:
        return drawScales(size, scale);
    case 6:
        return drawDamask(size, scale);
    default:
        return drawMarble(size, scale);
    }
}

std::vector<Picture> drawTableTiles(int scale) {
    std::vector<Picture> tiles;
    for (int number = 1; number <= 7; ++number)
        tiles.push_back({QString("DT%1").arg(number), drawTableTile(number, scale)});
    return tiles;
}

bool isTrueColour(const QString& name) {
    return name.compare("DT3", Qt::CaseInsensitive) == 0;
}

} // namespace pictures
