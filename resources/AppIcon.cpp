/*
 * Builds the program's icon once as a list of vector layers and renders that list in two ways:
 * painted into a square image, or written out as SVG text. Both routes call iconLayers and walk
 * the result in order, so later layers cover earlier ones and a change to the drawing reaches both
 * outputs. Coordinates stay in design units throughout; the painter's scale or the SVG viewBox
 * turns them into the final size.
 */
#include "resources/AppIcon.h"

#include "resources/Canvas.h"
#include "resources/SuitShapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>
#include <optional>
#include <vector>

namespace pictures {

namespace {

constexpr qreal Design = 64; // the icon is designed on a 64 x 64 grid

// One shape of the icon: a path in design units, its fill (a plain colour or a vertical gradient
// between two colours) and its outline.
struct Layer {
    QPainterPath path;
    QColor fill;
    std::optional<QColor> fillBottom; // set: the fill runs from `fill` at top to this at bottom
    QColor outline;
    qreal outlineWidth = 0; // 0: no outline
};

// A card of 27 x 39 units whose bottom centre stands at `foot`, turned by `degrees` around it,
// with one large suit symbol in the middle.
void addCard(std::vector<Layer>& layers, QPointF foot, qreal degrees, int suit) {
    // QTransform applies the call made last to a point first. The card's bottom centre is
    // therefore moved to the origin, then turned there, then carried to the foot; another order
    // would turn the card around a different point.
    QTransform place;
    place.translate(foot.x(), foot.y());
    place.rotate(degrees);
    place.translate(-13.5, -39);

    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, 27, 39), 3.5, 3.5);
    layers.push_back(
        {place.map(card), QColor(255, 255, 255), QColor(226, 230, 236), QColor(40, 40, 48), 1.4});

    // With the * operator the left transform acts first, so the suit is sized and put at the
    // card's middle (13.5, 19.5) in upright card coordinates, and then tilts along with the card.
    QTransform symbol;
    symbol.translate(13.5, 19.5);
    symbol.scale(17, 17);
    layers.push_back({(symbol * place).map(suitPath(suit)), suitColour(suit), std::nullopt, QColor(), 0});
}

// The order here is the stacking order: table, hearts card leaning left, then the spades card
// leaning right and overlapping it. The table spans 3 to 61 units, which leaves room for its
// outline inside the 64-unit grid.
std::vector<Layer> iconLayers() {
    std::vector<Layer> layers;
    QPainterPath table;
    table.addRoundedRect(QRectF(3, 3, 58, 58), 11, 11);
    layers.push_back({table, QColor(46, 150, 80), QColor(18, 88, 42), QColor(10, 56, 26), 1.6});
    addCard(layers, QPointF(26, 54), -14, Hearts);
    addCard(layers, QPointF(39, 55), 11, Spades);
    return layers;
}

QString number(qreal value) {
    return QString::number(value, 'f', 3).remove(QRegularExpression("\\.?0+$"));
}

// The #rrggbb form drops alpha, so a layer colour has to be opaque to look the same in the SVG as
// in the painted image.
QString colourText(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

// SVG path data of a painter path: moves, lines and cubic curves are all a path can hold.
QString pathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += QStringLiteral("M%1 %2").arg(number(element.x), number(element.y));
            break;
        case QPainterPath::LineToElement:
            data += QStringLiteral("L%1 %2").arg(number(element.x), number(element.y));
            break;
        // Qt stores a cubic curve as three elements in a row: this one holds the first control
        // point, the next two hold the second control point and the end point. Skipping two keeps
        // them from being read again as elements of their own.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                        .arg(number(element.x), number(element.y), number(second.x), number(second.y),
                             number(end.x), number(end.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break; // consumed with its curve
        }
    }
    return data;
}

} // namespace

QImage drawAppIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Design is a qreal, so this is not integer division: 16 pixels give a scale of 0.25 instead
    // of 0.
    painter.scale(pixels / Design, pixels / Design);
    for (const Layer& layer : iconLayers()) {
        if (layer.fillBottom) {
            // The box is taken from the path after it was turned, so the gradient runs straight
            // down the icon even on a tilted card. The SVG route uses the same box.
            const QRectF box = layer.path.boundingRect();
            QLinearGradient gradient(box.topLeft(), box.bottomLeft());
            gradient.setColorAt(0, layer.fill);
            gradient.setColorAt(1, *layer.fillBottom);
            painter.setBrush(gradient);
        } else {
            painter.setBrush(layer.fill);
        }
        // Outlines stay at least one pixel wide, or they vanish in the smallest sizes.
        const qreal minimum = Design / pixels;
        // The minimum is one pixel expressed in design units. At 16 pixels it is 64 / 16 = 4
        // units, so the table's 1.6-unit outline grows to 4; at 64 pixels it is 1 unit and the 1.6
        // stands.
        painter.setPen(layer.outlineWidth > 0 ? QPen(layer.outline, std::max(layer.outlineWidth, minimum),
                                                     Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                              : QPen(Qt::NoPen));
        painter.drawPath(layer.path);
    }
    // Painting has to be finished before the image is read for the conversion out of the
    // premultiplied format.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString appIconSvg() {
    QString defs;
    QString shapes;
    int gradients = 0;
    for (const Layer& layer : iconLayers()) {
        QString fill = colourText(layer.fill);
        if (layer.fillBottom) {
            const QRectF box = layer.path.boundingRect();
            const QString id = QStringLiteral("g%1").arg(++gradients);
            // userSpaceOnUse makes the coordinates count in icon units, matching the box.
            // Placeholder %2 serves as both x1 and x2, which keeps the gradient vertical.
            defs += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" "
                                   "y1=\"%3\" x2=\"%2\" y2=\"%4\">\n"
                                   "      <stop offset=\"0\" stop-color=\"%5\"/>\n"
                                   "      <stop offset=\"1\" stop-color=\"%6\"/>\n"
                                   "    </linearGradient>\n")
                        .arg(id, number(box.left()), number(box.top()), number(box.bottom()),
                             colourText(layer.fill), colourText(*layer.fillBottom));
            fill = QStringLiteral("url(#%1)").arg(id);
        }
        QString outline;
        if (layer.outlineWidth > 0)
            outline = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                          .arg(colourText(layer.outline), number(layer.outlineWidth));
        // The rule is written out because the defaults differ: SVG assumes nonzero, while a
        // QPainterPath starts as odd-even.
        const QString rule = layer.path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
        shapes += QStringLiteral("  <path fill=\"%1\" fill-rule=\"%2\"%3 d=\"%4\"/>\n")
                      .arg(fill, rule, outline, pathData(layer.path));
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                          "viewBox=\"0 0 64 64\">\n"
                          "  <defs>\n%1  </defs>\n%2</svg>\n")
        .arg(defs, shapes);
}

} // namespace pictures
