/*
 * Builds the four suit outlines at unit size and fills them at the place, size and direction a
 * caller asks for. drawSuit takes the outline from suitPath and the colour from suitColour, then
 * lets the painter's transform do the placing, so the outlines hold no sizes in pixels. The y axis
 * points down: negative values are the top of a symbol.
 */
#include "resources/SuitShapes.h"

#include <QPainter>

namespace pictures {

namespace {

// All outlines are drawn in a box from -0.5 to 0.5 in both directions.

QPainterPath heartPath() {
    QPainterPath path;
    path.moveTo(0, 0.5);
    path.cubicTo(-0.12, 0.34, -0.5, 0.08, -0.5, -0.2);
    path.cubicTo(-0.5, -0.39, -0.37, -0.5, -0.25, -0.5);
    path.cubicTo(-0.11, -0.5, -0.02, -0.41, 0, -0.3);
    path.cubicTo(0.02, -0.41, 0.11, -0.5, 0.25, -0.5);
    path.cubicTo(0.37, -0.5, 0.5, -0.39, 0.5, -0.2);
    path.cubicTo(0.5, 0.08, 0.12, 0.34, 0, 0.5);
    path.closeSubpath();
    return path;
}

QPainterPath diamondPath() {
    // Slightly hollow sides, as on printed cards.
    QPainterPath path;
    path.moveTo(0, -0.5);
    // The control point pulls the side inwards: halfway along, the curve is at x 0.17, where a
    // straight side would be at about 0.21.
    path.quadTo(0.14, -0.22, 0.4, 0);
    path.quadTo(0.14, 0.22, 0, 0.5);
    path.quadTo(-0.14, 0.22, -0.4, 0);
    path.quadTo(-0.14, -0.22, 0, -0.5);
    path.closeSubpath();
    return path;
}

// Flared stem shared by spades and clubs, from the body down to the foot.
void addStem(QPainterPath& path, qreal top) {
    path.moveTo(-0.04, top);
    path.quadTo(-0.03, 0.4, -0.22, 0.5);
    path.lineTo(0.22, 0.5);
    path.quadTo(0.03, 0.4, 0.04, top);
    path.closeSubpath();
}

QPainterPath spadePath() {
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.cubicTo(0.12, -0.32, 0.5, -0.1, 0.5, 0.14);
    path.cubicTo(0.5, 0.31, 0.37, 0.4, 0.25, 0.4);
    path.cubicTo(0.12, 0.4, 0.04, 0.33, 0, 0.24);
    path.cubicTo(-0.04, 0.33, -0.12, 0.4, -0.25, 0.4);
    path.cubicTo(-0.37, 0.4, -0.5, 0.31, -0.5, 0.14);
    path.cubicTo(-0.5, -0.1, -0.12, -0.32, 0, -0.5);
    path.closeSubpath();
    addStem(path, 0.2);
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

QPainterPath clubPath() {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const qreal r = 0.215;
    path.addEllipse(QPointF(0, -0.27), r, r);
    path.addEllipse(QPointF(-0.28, 0.07), r, r);
    path.addEllipse(QPointF(0.28, 0.07), r, r);
    // The three lobes do not touch, as the top and side centres are about 0.44 apart and two radii
    // make 0.43. This smaller circle overlaps all three and joins them.
    path.addEllipse(QPointF(0, -0.02), 0.14, 0.14);
    addStem(path, 0.0);
    return path.simplified();
}

} // namespace

QPainterPath suitPath(int suit) {
    // All four outlines are built on the first call, whichever suit is asked for, and reused
    // afterwards.
    static const QPainterPath spade = spadePath();
    static const QPainterPath club = clubPath();
    static const QPainterPath diamond = diamondPath();
    static const QPainterPath heart = heartPath();
    switch (suit) {
    case Spades:
        return spade;
    case Clubs:
        return club;
    case Diamonds:
        return diamond;
    default:
        return heart;
    }
}

bool isRedSuit(int suit) {
    return suit == Diamonds || suit == Hearts;
}

QColor suitColour(int suit) {
    return isRedSuit(suit) ? QColor(204, 18, 38) : QColor(22, 22, 26);
}

void drawSuit(QPainter& painter, int suit, QPointF centre, qreal height, bool upsideDown) {
    painter.save();
    // Moving first makes the rotation and scaling act about the centre of the symbol. With height
    // 20, a diamond reaches 10 above and below centre and 8 to each side.
    painter.translate(centre);
    if (upsideDown) painter.rotate(180);
    painter.scale(height, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColour(suit));
    painter.drawPath(suitPath(suit));
    painter.restore();
}

} // namespace pictures
