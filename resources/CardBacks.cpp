/*
 * Paints the patterned backs of the cards, each on the same blank card that the faces use.
 * drawBack prepares the canvas, clips to the inner field and hands over to one pattern function.
 * The pattern functions rely on that clip: several of them deliberately draw past the field's
 * edges so that the pattern has no gaps there. They also leave pen and brush changed, which
 * drawBack undoes by restoring the painter before it draws the thin edge line.
 */
#include "resources/CardBacks.h"

#include "resources/CardFaces.h"

#include <QPainterPath>

#include <cmath>

namespace pictures {

namespace {

// The patterned field inside the white border.
const QRectF kField(3.5, 3.5, 52, 73);

// Two sets of 45-degree lines start along the top edge, each falling by the field's full height of
// 73. The starting points run from 73 left of the field to 73 beyond its right edge, so slanting
// lines also reach the lower corners; what lies outside is clipped.
void drawLattice(QPainter& painter) {
    painter.fillRect(kField, QColor(22, 48, 128));
    const qreal step = 6.5;
    painter.setPen(QPen(QColor(110, 150, 225), 1.1));
    for (qreal offset = -kField.height(); offset < kField.width() + kField.height(); offset += step) {
        const QPointF start(kField.left() + offset, kField.top());
        painter.drawLine(start, start + QPointF(kField.height(), kField.height()));
        painter.drawLine(start, start + QPointF(-kField.height(), kField.height()));
    }
    // Dots where the lines cross and a ring of white around the middle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 220, 255));
    for (qreal offset = -kField.height(); offset < kField.width() + kField.height(); offset += step)
        for (qreal y = 0; y < kField.height(); y += step) {
            // Every second row of dots is shifted by half a step, 3.25 units, which staggers them.
            const QPointF point(kField.left() + offset + (static_cast<int>(y / step) % 2 ? step / 2 : 0),
                                kField.top() + y + step / 2);
            painter.drawEllipse(point, 0.9, 0.9);
        }
    // The disc is filled with the background colour to blank out the lattice behind the star.
    painter.setBrush(QColor(22, 48, 128));
    painter.setPen(QPen(Qt::white, 1.2));
    painter.drawEllipse(kField.center(), 11, 11);
    painter.setPen(QPen(QColor(110, 150, 225), 0.8));
    painter.drawEllipse(kField.center(), 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    QPainterPath star;
    // Sixteen corners, alternating between radius 6.5 and 2.5 at steps of 22.5 degrees, give a
    // star with eight points.
    for (int i = 0; i < 16; ++i) {
        const qreal r = i % 2 == 0 ? 6.5 : 2.5;
        const qreal angle = i * M_PI / 8;
        const QPointF point = kField.center() + QPointF(r * std::cos(angle), r * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    painter.drawPath(star);
}

// The field divides evenly into 4 by 4 cells, as 52 / 13 = 4 and 73 / 18.25 = 4. Rows and columns
// from -1 to 4 add a margin of one cell all round.
void drawDiamonds(QPainter& painter) {
    painter.fillRect(kField, QColor(150, 16, 28));
    const qreal w = 13;
    const qreal h = 18.25;
    for (int row = -1; row <= 4; ++row)
        for (int column = -1; column <= 4; ++column) {
            const QPointF centre(kField.left() + column * w + w / 2, kField.top() + row * h + h / 2);
            QPolygonF diamond;
            diamond << centre + QPointF(0, -h / 2) << centre + QPointF(w / 2, 0) << centre + QPointF(0, h / 2)
                    << centre + QPointF(-w / 2, 0);
            painter.setPen(Qt::NoPen);
            // The test against 0 also works for the margin cells: a negative odd sum gives -1 in
            // C++, which counts as not even, so the chequer continues unbroken.
            painter.setBrush((row + column) % 2 == 0 ? QColor(205, 36, 46) : QColor(120, 8, 22));
            painter.drawPolygon(diamond);
        }
    // Thin crossing lines over the diamonds, as on an argyle knit.
    QPen thread(QColor(255, 214, 140), 0.6, Qt::DashLine);
    // Dash lengths are multiples of the pen width, so 2 means 1.2 units here.
    thread.setDashPattern({2, 2});
    painter.setPen(thread);
    // Each thread drops four cells while moving four cells sideways, so it passes through the
    // diamonds' centres. The column range is wider than the field because threads entering from
    // either side start beyond its top corners.
    for (int column = -6; column <= 10; ++column) {
        const QPointF top(kField.left() + column * w, kField.top());
        painter.drawLine(top, top + QPointF(w * 4, h * 4));
        painter.drawLine(top, top + QPointF(-w * 4, h * 4));
    }
}

void drawWaves(QPainter& painter) {
    painter.fillRect(kField, QColor(18, 92, 58));
    const qreal spacing = 4.0;
    int index = 0;
    for (qreal y = kField.top() - spacing; y < kField.bottom() + spacing; y += spacing, ++index) {
        QPainterPath wave;
        for (qreal x = kField.left() - 1; x <= kField.right() + 1; x += 0.5) {
            const QPointF point(x, y + 1.6 * std::sin((x - kField.left()) * 2 * M_PI / 13.0 + index * 0.9));
            // The comparison is exact because x starts from this very expression; it holds only
            // for the first point, which must open the path.
            x == kField.left() - 1 ? wave.moveTo(point) : wave.lineTo(point);
        }
        painter.setPen(QPen(index % 2 == 0 ? QColor(120, 200, 150) : QColor(40, 140, 92), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(wave);
    }
    // An oval cartouche in the middle.
    painter.setPen(QPen(Qt::white, 1.3));
    painter.setBrush(QColor(12, 70, 44));
    painter.drawEllipse(kField.center(), 13, 18);
    painter.setPen(QPen(QColor(120, 200, 150), 0.8));
    painter.drawEllipse(kField.center(), 10, 15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 245, 235));
    for (int i = 0; i < 4; ++i) {
        // Saving and restoring around each petal keeps the turns from adding up, so the petals
        // stand at 0, 90, 180 and 270 degrees.
        painter.save();
        painter.translate(kField.center());
        painter.rotate(i * 90);
        painter.drawEllipse(QRectF(-2, -10, 4, 8));
        painter.restore();
    }
}

void drawFrames(QPainter& painter) {
    const QColor shades[] = {QColor(70, 26, 110), QColor(120, 56, 170), QColor(46, 14, 80),
                             QColor(170, 110, 210)};
    QRectF frame = kField;
    int index = 0;
    // Each rectangle is painted over the previous one and leaves a 2.6-unit band of it visible.
    // The width shrinks by 5.2 a turn, from 52 down to 10.4, which makes nine rectangles; at 5.2
    // the loop ends.
    while (frame.width() > 6 && frame.height() > 6) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(shades[index % 4]);
        painter.drawRoundedRect(frame, 2.5, 2.5);
        frame.adjust(2.6, 2.6, -2.6, -2.6);
        ++index;
    }
    // A gold lozenge at the centre with dots at the four corners of the field.
    QPolygonF lozenge;
    const QPointF centre = kField.center();
    lozenge << centre + QPointF(0, -9) << centre + QPointF(6, 0) << centre + QPointF(0, 9)
            << centre + QPointF(-6, 0);
    painter.setPen(QPen(QColor(255, 240, 200), 0.8));
    painter.setBrush(QColor(214, 168, 38));
    painter.drawPolygon(lozenge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 168, 38));
    for (const QPointF& corner :
         {kField.topLeft() + QPointF(4, 4), kField.topRight() + QPointF(-4, 4),
          kField.bottomLeft() + QPointF(4, -4), kField.bottomRight() + QPointF(-4, -4)})
        painter.drawEllipse(corner, 1.6, 1.6);
}

} // namespace

QImage drawBack(int number, int scale) {
    QImage image = newCanvas(kCardSize, scale);
    QPainter painter(&image);
    beginPainting(painter, scale);
    drawCardBlank(painter);
    // Keeps the clip limited to the pattern. If it were still set for the edge line below, the
    // outer half of that line would be cut away.
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(kField, 2.5, 2.5);
    painter.setClipPath(clip);
    switch (number) {
    case 1:
        drawLattice(painter);
        break;
    case 2:
        drawDiamonds(painter);
        break;
    case 3:
        drawWaves(painter);
        break;
    // A number other than 1 to 3 ends here, so an out-of-range value yields the purple frames and
    // no error.
    default:
        drawFrames(painter);
        break;
    }
    painter.restore();
    painter.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(kField, 2.5, 2.5);
    return image;
}

// The number serves both as the picture's name and as the choice of pattern, so "BK1" is the
// lattice and "BK4" the frames.
std::vector<Picture> drawBacks(int scale) {
    std::vector<Picture> backs;
    for (int number = 1; number <= 4; ++number)
        backs.push_back({QString("BK%1").arg(number), drawBack(number, scale)});
    return backs;
}

} // namespace pictures
