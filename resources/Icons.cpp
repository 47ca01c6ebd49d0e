/*
 * Paints four small icons from paths, gradients and one font glyph, and returns them with their
 * names. Each drawing function makes its own canvas and hands scale to beginPainting; after that
 * its coordinates stay on a fixed grid of 32 or 16 units, whatever the scale. Shapes are painted
 * from back to front, so the order of the calls decides what is hidden.
 */
#include "resources/Icons.h"

#include <QFont>
#include <QPainterPath>

namespace pictures {

QImage drawBrain(int scale) {
    QImage image = newCanvas(QSize(32, 32), scale);
    QPainter painter(&image);
    beginPainting(painter, scale);

    const QColor outline(150, 40, 80);
    // Brain stem and cerebellum first, the cerebrum over them.
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(QColor(226, 120, 150));
    // The stem begins at y 22, while the large ellipse of the cerebrum reaches down to 24, so the
    // top edge of the stem disappears once the cerebrum is painted.
    QPainterPath stem;
    stem.moveTo(17, 22);
    stem.quadTo(18, 27, 16.5, 30.5);
    stem.lineTo(20.5, 30.5);
    stem.quadTo(21, 26, 22, 22);
    stem.closeSubpath();
    painter.drawPath(stem);
    painter.drawEllipse(QPointF(23.5, 22.5), 5.5, 4);

    QPainterPath cerebrum;
    // With the winding rule the overlap of the two ellipses counts as filled. simplified() then
    // merges them into one outline, so the pen does not draw the ellipses' edges inside the shape.
    cerebrum.setFillRule(Qt::WindingFill);
    cerebrum.addEllipse(QPointF(15.5, 14), 13.5, 10);
    cerebrum.addEllipse(QPointF(9, 17), 7, 6);
    // The gradient is centred up and to the left of the middle, which makes the light seem to fall
    // from there.
    QRadialGradient flesh(QPointF(12, 9), 18);
    flesh.setColorAt(0, QColor(255, 200, 214));
    flesh.setColorAt(1, QColor(236, 132, 164));
    painter.setBrush(flesh);
    painter.drawPath(cerebrum.simplified());

    // Folds of the surface.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::RoundCap));
    // Each moveTo starts a separate open curve in the same path. The brush has to be off here,
    // because filling would close each curve with a straight line and colour the area between.
    QPainterPath folds;
    folds.moveTo(6, 12);
    folds.cubicTo(8, 8, 11, 11, 10, 14);
    folds.moveTo(12, 6);
    folds.cubicTo(15, 7, 14, 11, 17, 11);
    folds.moveTo(20, 6);
    folds.cubicTo(19, 9, 23, 10, 22, 13);
    folds.moveTo(25, 9);
    folds.cubicTo(26, 13, 24, 15, 26, 18);
    folds.moveTo(13, 15);
    folds.cubicTo(15, 18, 19, 14, 21, 18);
    folds.moveTo(5, 18);
    folds.cubicTo(7, 20, 10, 19, 11, 21);
    folds.moveTo(15.5, 4.5);
    folds.cubicTo(16.5, 8, 15.5, 11, 13, 13);
    painter.drawPath(folds);
    // The line between the lobes.
    painter.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath fissure;
    fissure.moveTo(8, 22);
    fissure.cubicTo(14, 18, 19, 22, 26, 20);
    painter.drawPath(fissure);
    return image;
}

QImage drawMoneyBag(int scale) {
    QImage image = newCanvas(QSize(32, 32), scale);
    QPainter painter(&image);
    beginPainting(painter, scale);

    const QColor outline(92, 58, 20);
    // The gradient is fixed to the canvas from x 6 to 27, not to a shape, so the top and the body
    // shade as one piece of cloth.
    QLinearGradient cloth(QPointF(6, 0), QPointF(27, 0));
    cloth.setColorAt(0, QColor(236, 196, 120));
    cloth.setColorAt(1, QColor(176, 124, 56));
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(cloth);

    // The gathered top above the tie.
    QPainterPath top;
    top.moveTo(12.5, 9);
    top.lineTo(9.5, 3);
    top.quadTo(12, 4.5, 13.5, 2.5);
    top.quadTo(16, 4.5, 18.5, 2.5);
    top.quadTo(20, 4.5, 22.5, 3);
    top.lineTo(19.5, 9);
    top.closeSubpath();
    painter.drawPath(top);

    // The body of the bag.
    QPainterPath body;
    body.moveTo(13, 9);
    body.cubicTo(3, 14, 2, 30.5, 16, 30.5);
    body.cubicTo(30, 30.5, 29, 14, 19, 9);
    body.closeSubpath();
    painter.drawPath(body);

    // The cord round the neck.
    painter.setPen(QPen(QColor(120, 30, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Drawn after both parts of the bag, so that it covers their meeting edges at y 9. The second
    // line is the loose end of the cord.
    painter.drawLine(QPointF(11.5, 9), QPointF(20.5, 9));
    painter.drawLine(QPointF(20.5, 9), QPointF(23, 12.5));

    // The dollar sign.
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(15);
    QPainterPath dollar;
    // The text is turned into a path so that its real bounds can be measured; a font's own metrics
    // would not centre the visible sign.
    dollar.addText(0, 0, font, "$");
    const QRectF box = dollar.boundingRect();
    // Moves the middle of the sign to (16, 21): with a box centred on (5, -5) the shift would be
    // (11, 26). It affects everything painted later, so the sign has to come last.
    painter.translate(QPointF(16, 21) - box.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(24, 110, 40));
    painter.drawPath(dollar);
    return image;
}

QImage drawMessageGlyph(int scale, bool disabled) {
    QImage image = newCanvas(QSize(16, 16), scale);
    QPainter painter(&image);
    beginPainting(painter, scale);

    // Only colours depend on disabled; both versions share the same geometry and stay aligned when
    // one replaces the other.
    const QColor edge = disabled ? QColor(150, 150, 150) : QColor(70, 70, 80);
    const QColor paper = disabled ? QColor(226, 226, 226) : Qt::white;
    const QColor lines = disabled ? QColor(190, 190, 190) : QColor(120, 140, 190);
    const QColor arrow = disabled ? QColor(160, 160, 160) : QColor(214, 24, 24);

    // A sheet with its top right corner folded down.
    QPainterPath sheet;
    // Corners lie on half units so that the one-unit pen covers whole units: a line at 1.5 fills 1
    // to 2.
    sheet.moveTo(1.5, 0.5);
    sheet.lineTo(8.5, 0.5);
    sheet.lineTo(11.5, 3.5);
    sheet.lineTo(11.5, 14.5);
    sheet.lineTo(1.5, 14.5);
    sheet.closeSubpath();
    painter.setPen(QPen(edge, 1.0));
    painter.setBrush(paper);
    painter.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(8.5, 0.5);
    fold.lineTo(8.5, 3.5);
    fold.lineTo(11.5, 3.5);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(fold);
    painter.setPen(QPen(lines, 1.0));
    // The first line of text ends at 7 instead of 10, to keep clear of the fold that starts at
    // 8.5.
    for (qreal y : {4.5, 6.5, 8.5})
        painter.drawLine(QPointF(3, y), QPointF(y < 5 ? 7 : 10, y));

    // The arrow leaving the sheet to the right.
    QPainterPath head;
    head.moveTo(15.5, 11.5);
    head.lineTo(11, 7.5);
    head.lineTo(11, 15.5);
    head.closeSubpath();
    painter.setPen(QPen(disabled ? QColor(130, 130, 130) : QColor(130, 0, 0), 0.8));
    painter.setBrush(arrow);
    painter.drawRect(QRectF(5.5, 10, 6, 3));
    painter.drawPath(head);
    painter.setPen(Qt::NoPen);
    // Paints over the outlines where shaft and head meet, so the arrow looks like one piece. The
    // inset of 0.4 is half the 0.8 pen, which leaves the shaft's outer outline intact.
    painter.drawRect(QRectF(5.9, 10.4, 6, 2.2));
    return image;
}

std::vector<Picture> drawIcons(int scale) {
    return {{"BRAIN", drawBrain(scale)},
            {"MONEY", drawMoneyBag(scale)},
            {"MSG", drawMessageGlyph(scale, false)},
            {"MSGOFF", drawMessageGlyph(scale, true)}};
}

} // namespace pictures
