/*
 * Paints the fronts of the cards and the joker with vector shapes, in logical card units that the
 * painter scales to the canvas. drawFace lays down the blank card, picks ace, court or pip artwork
 * by rank, and adds the corner indices last so that they lie on top. drawJoker follows the same
 * course with its own motif. Parts that appear twice on a card are drawn once in upright
 * coordinates and repeated with the painter turned by 180 degrees. Helpers that move, turn or clip
 * the painter save and restore it, while pen and brush are left as last set, so each shape sets
 * its own.
 */
#include "resources/CardFaces.h"

#include "resources/SuitShapes.h"

#include <QFont>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace pictures {

namespace {

// In logical units, like the other measures here, so the corners grow with the scale.
constexpr qreal kCornerRadius = 4.0;
const QColor kBorder(110, 110, 118);
const QColor kGold(214, 168, 38);

// Index font: bold and condensed so that "10" fits in the corner.
QFont indexFont(int pixelSize) {
    // If the family is not installed Qt substitutes another, and the stretch below then asks for a
    // condensed cut of that one.
    QFont font("DejaVu Sans Condensed");
    font.setStretch(QFont::Condensed);
    font.setBold(true);
    // The pixel size acts as a size in card units, because the text becomes a path first and the
    // painter's scale enlarges it afterwards.
    font.setPixelSize(pixelSize);
    return font;
}

QFont letterFont(int pixelSize) {
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// What a player reads on the card; the queen shows "Q" although its picture is named with "D".
QString indexText(int rank) {
    switch (rank) {
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "A";
    default:
        return QString::number(rank);
    }
}

// Adds a text outline centred on `centre`, so that it can be filled and turned like any shape.
void drawCentredText(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
                     const QColor& colour, qreal squeeze = 1.0) {
    // Centring uses the bounds of the drawn outline and not the font's line height, so a letter
    // sits in the optical middle whatever its ascent or side spacing.
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    painter.save();
    // The painter applies the latest change first: the outline's centre goes to the origin, the
    // width is squeezed around it, and the result moves to the target. The squeeze therefore never
    // shifts the text off its centre.
    painter.translate(centre);
    painter.scale(squeeze, 1.0);
    painter.translate(-box.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
    painter.restore();
}

// Rank and suit in the top left corner; the painter is turned by the caller for the other corner.
void drawIndex(QPainter& painter, int rank, int suit) {
    const QString text = indexText(rank);
    // Only "10" has two characters. It is narrowed to 78 percent so that it stays in the corner
    // strip beside the artwork.
    const qreal squeeze = text.size() > 1 ? 0.78 : 1.0;
    drawCentredText(painter, text, indexFont(11), QPointF(6.5, 8.0), suitColour(suit), squeeze);
    drawSuit(painter, suit, QPointF(6.5, 18.5), 7.0);
}

void drawBothIndices(QPainter& painter, int rank, int suit) {
    drawIndex(painter, rank, suit);
    painter.save();
    // Moving to the bottom right corner and turning by 180 degrees sends a point (x, y) to (width
    // - x, height - y), so the second index lands in the opposite corner, upside down.
    painter.translate(kCardSize.width(), kCardSize.height());
    painter.rotate(180);
    drawIndex(painter, rank, suit);
    painter.restore();
}

// Pip positions of the number cards, as column (0 left, 1 middle, 2 right) and row from 0 (top) to
// 1 (bottom); pips below the middle are drawn upside down.
struct Pip {
    // Used directly as an index into the three column positions of drawPips, so it has to stay
    // within 0 to 2.
    int column;
    qreal row;
};

// Number cards from 4 upwards start with the four corner pips and add the rest, so the count
// always equals the rank: 7 is 4 + 2 + 1, and 10 is 4 + 4 + 2. A rank outside 2 to 10 gives an
// empty list and draws no pips.
std::vector<Pip> pipLayout(int rank) {
    const Pip topPair[] = {{0, 0}, {2, 0}};
    const Pip bottomPair[] = {{0, 1}, {2, 1}};
    std::vector<Pip> pips;
    auto corners = [&] {
        pips.insert(pips.end(), std::begin(topPair), std::end(topPair));
        pips.insert(pips.end(), std::begin(bottomPair), std::end(bottomPair));
    };
    switch (rank) {
    case 2:
        pips = {{1, 0}, {1, 1}};
        break;
    case 3:
        pips = {{1, 0}, {1, 0.5}, {1, 1}};
        break;
    case 4:
        corners();
        break;
    case 5:
        corners();
        pips.push_back({1, 0.5});
        break;
    case 6:
        corners();
        pips.insert(pips.end(), {{0, 0.5}, {2, 0.5}});
        break;
    case 7:
        corners();
        pips.insert(pips.end(), {{0, 0.5}, {2, 0.5}, {1, 0.25}});
        break;
    case 8:
        corners();
        pips.insert(pips.end(), {{0, 0.5}, {2, 0.5}, {1, 0.25}, {1, 0.75}});
        break;
    case 9:
        corners();
        // Nine and ten carry four pips in each outer column, so their rows lie at thirds in place
        // of halves.
        pips.insert(pips.end(), {{0, 1.0 / 3}, {2, 1.0 / 3}, {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 0.5}});
        break;
    case 10:
        corners();
        pips.insert(pips.end(),
                    {{0, 1.0 / 3}, {2, 1.0 / 3}, {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 1.0 / 6}, {1, 5.0 / 6}});
        break;
    default:
        break;
    }
    return pips;
}

void drawPips(QPainter& painter, int rank, int suit) {
    // The middle column, 29.5, is half the card's width, and the outer two lie 11.5 units to
    // either side of it.
    const std::array<qreal, 3> columns = {18.0, 29.5, 41.0};
    const qreal top = 13.5;
    const qreal bottom = 66.5;
    // Four rows in the 53 units between top and bottom are only about 17.7 apart, so the pips of
    // the nine and ten are made smaller.
    const qreal height = rank >= 9 ? 9.5 : 10.5;
    for (const Pip& pip : pipLayout(rank)) {
        // Row 0.5 gives 13.5 + 53 / 2 = 40, the middle of the card. The strict comparison below
        // leaves a pip in that row upright.
        const qreal y = top + (bottom - top) * pip.row;
        drawSuit(painter, suit, QPointF(columns[pip.column], y), height, pip.row > 0.5);
    }
}

void drawAce(QPainter& painter, int suit) {
    const QPointF centre(29.5, 40);
    if (suit == Spades) {
        // The ace of spades carries a larger, ringed pip, as printed decks do.
        painter.setPen(QPen(kGold, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 16.5, 16.5);
        drawSuit(painter, suit, centre, 26);
        return;
    }
    // The spade has returned by now; of the other three suits the diamond is drawn slightly
    // larger.
    drawSuit(painter, suit, centre, suit == Diamonds ? 26 : 24);
}

// Headgear above the court letter: a crown for the king, a tiara for the queen, a cap for the jack.
void drawHeadgear(QPainter& painter, int rank, QPointF base, const QColor& accent) {
    // The shapes are built around the base point, which is the middle of the lower edge, and rise
    // from there towards smaller y. Ranks other than 13 and 12 take the jack's cap, both here and
    // in the ornaments below.
    QPainterPath path;
    const qreal x = base.x();
    const qreal y = base.y();
    if (rank == 13) {
        path.moveTo(x - 7, y);
        path.lineTo(x - 8, y - 7);
        path.lineTo(x - 4, y - 3.5);
        path.lineTo(x, y - 8.5);
        path.lineTo(x + 4, y - 3.5);
        path.lineTo(x + 8, y - 7);
        path.lineTo(x + 7, y);
        path.closeSubpath();
    } else if (rank == 12) {
        path.moveTo(x - 7, y);
        path.quadTo(x - 6, y - 4, x - 3.5, y - 4.5);
        path.quadTo(x - 1.5, y - 8, x, y - 8);
        path.quadTo(x + 1.5, y - 8, x + 3.5, y - 4.5);
        path.quadTo(x + 6, y - 4, x + 7, y);
        path.closeSubpath();
    } else {
        path.moveTo(x - 6.5, y);
        path.quadTo(x - 6, y - 6, x, y - 6.5);
        path.quadTo(x + 6, y - 6.5, x + 8.5, y - 3);
        path.lineTo(x + 6.5, y - 1.5);
        path.lineTo(x + 6.5, y);
        path.closeSubpath();
    }
    painter.setPen(QPen(QColor(90, 60, 10), 0.6));
    painter.setBrush(kGold);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    if (rank == 13) {
        // The jewels repeat the coordinates of the crown's three tips, so moving a tip above means
        // moving its jewel too.
        painter.drawEllipse(QPointF(x, y - 8.5), 1.1, 1.1);
        painter.drawEllipse(QPointF(x - 8, y - 7), 0.9, 0.9);
        painter.drawEllipse(QPointF(x + 8, y - 7), 0.9, 0.9);
    } else if (rank == 12) {
        painter.drawEllipse(QPointF(x, y - 5), 1.2, 1.2);
    } else {
        // A feather on the cap.
        QPainterPath feather;
        feather.moveTo(x - 2, y - 6);
        feather.quadTo(x - 7, y - 10, x - 10, y - 9);
        feather.quadTo(x - 6, y - 7, x - 3, y - 5);
        feather.closeSubpath();
        painter.drawPath(feather);
    }
}

// One half of a court card, drawn in the upper half; the lower half is the same turned around. A
// bust of the figure: robe, head with its headgear, and the card's letter and suit in the corner.
void drawCourtHalf(QPainter& painter, int rank, int suit, const QRectF& frame) {
    const QColor ink = suitColour(suit);
    // Robe and accent swap between red and blue by suit colour, so the accent always stands out
    // against the robe.
    const QColor robe = isRedSuit(suit) ? QColor(196, 24, 40) : QColor(36, 52, 110);
    const QColor accent = isRedSuit(suit) ? QColor(30, 70, 160) : QColor(196, 24, 40);
    const QColor line(60, 40, 30);
    // The figure stands 2.5 units left of the frame's middle, which frees the upper right corner
    // for the letter and the suit.
    const qreal middle = frame.center().x() - 2.5;
    const qreal top = frame.top();

    // Robe over the shoulders down to the middle of the card.
    QPainterPath body;
    // The robe runs to 44 units below the frame's top, further than the lowest point of the
    // slanting cut in drawCourt. The clip there trims it, so no gap shows along the seam.
    body.moveTo(middle - 6, top + 24);
    body.quadTo(middle - 12, top + 25, middle - 13, top + 44);
    body.lineTo(middle + 13, top + 44);
    body.quadTo(middle + 12, top + 25, middle + 6, top + 24);
    body.closeSubpath();
    painter.setPen(QPen(line, 0.6));
    painter.setBrush(robe);
    painter.drawPath(body);
    QPainterPath collar;
    collar.moveTo(middle - 6, top + 24);
    collar.lineTo(middle, top + 31);
    collar.lineTo(middle + 6, top + 24);
    collar.lineTo(middle + 3.5, top + 24);
    collar.lineTo(middle, top + 27.5);
    collar.lineTo(middle - 3.5, top + 24);
    collar.closeSubpath();
    painter.setBrush(kGold);
    painter.drawPath(collar);
    painter.setPen(QPen(accent, 1.4));
    painter.drawLine(QPointF(middle, top + 31.5), QPointF(middle, top + 44));

    // Hair behind the head: long for the queen, short for the others; the king has a beard.
    const QPointF head(middle, top + 18.5);
    painter.setPen(Qt::NoPen);
    // Layers go from back to front: hair, face, beard, eyes. The hair is slightly larger than the
    // face, so only its rim stays visible.
    painter.setBrush(rank == 13 ? QColor(150, 150, 150) : QColor(120, 72, 30));
    if (rank == 12)
        painter.drawRoundedRect(QRectF(head.x() - 5.5, head.y() - 4, 11, 10), 3, 3);
    else
        painter.drawEllipse(head + QPointF(0, -0.6), 4.9, 4.9);
    painter.setPen(QPen(line, 0.5));
    painter.setBrush(QColor(250, 218, 186));
    painter.drawEllipse(head, 4.2, 4.6);
    if (rank == 13) {
        QPainterPath beard;
        beard.moveTo(head.x() - 4, head.y() + 1);
        // The beard is the area between two curves that share their end points: a deep one down to
        // the chin and a shallow one back.
        beard.quadTo(head.x(), head.y() + 9, head.x() + 4, head.y() + 1);
        beard.quadTo(head.x(), head.y() + 3.5, head.x() - 4, head.y() + 1);
        painter.setBrush(QColor(150, 150, 150));
        painter.drawPath(beard);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    painter.drawEllipse(head + QPointF(-1.6, -0.6), 0.55, 0.55);
    painter.drawEllipse(head + QPointF(1.6, -0.6), 0.55, 0.55);

    painter.save();
    // The headgear's base lies 3.5 units above the head's centre, just under the top of the skull,
    // so its lower edge covers the forehead.
    const QPointF base(middle, top + 15);
    painter.translate(base);
    // Scaling between the two moves keeps the base point fixed; scaling alone would also pull the
    // headgear towards the painter's origin.
    painter.scale(0.72, 0.72);
    painter.translate(-base);
    drawHeadgear(painter, rank, base, accent);
    painter.restore();

    // The letter a player reads, with the suit under it, in the free corner of the frame.
    drawCentredText(painter, indexText(rank), letterFont(10), QPointF(frame.right() - 4.5, top + 7), ink);
    drawSuit(painter, suit, QPointF(frame.right() - 4.5, top + 15), 5.5);
}

void drawCourt(QPainter& painter, int rank, int suit) {
    const QRectF frame(13.5, 5.5, 32, 69);
    const QColor ink = suitColour(suit);
    const QColor tint = isRedSuit(suit) ? QColor(253, 236, 226) : QColor(232, 238, 250);

    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRect(frame);

    // The two halves meet on a slanting line, each cut off where the other begins.
    const QPointF slantLeft(frame.left(), frame.center().y() + 4);
    const QPointF slantRight(frame.right(), frame.center().y() - 4);
    QPainterPath upperHalf;
    upperHalf.addPolygon(QPolygonF({frame.topLeft(), frame.topRight(), slantRight, slantLeft}));
    upperHalf.closeSubpath();
    for (int half = 0; half < 2; ++half) {
        painter.save();
        if (half == 1) {
            painter.translate(frame.center());
            painter.rotate(180);
            painter.translate(-frame.center());
        }
        // Set after the turn, so the clip turns with the figure: the same outline covers the upper
        // part in the first pass and the lower part in the second.
        painter.setClipPath(upperHalf);
        drawCourtHalf(painter, rank, suit, frame);
        painter.restore();
    }
    // Drawn only after both halves, so the line covers the seam between them. The frame lines
    // follow for the same reason and cover the clipped edges of the figures.
    painter.setPen(QPen(kGold, 1.0));
    painter.drawLine(slantLeft, slantRight);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.0));
    painter.drawRect(frame);
    painter.setPen(QPen(kGold, 0.6));
    painter.drawRect(frame.adjusted(1.6, 1.6, -1.6, -1.6));
}

// Jester's cap with three bells, the motif of the joker.
void drawJesterCap(QPainter& painter, QPointF centre) {
    // Colours, horns and bases run in parallel, left, middle, right; entry i of each belongs to
    // the same horn.
    const std::array<QColor, 3> colours = {QColor(204, 18, 38), QColor(30, 110, 60), QColor(40, 70, 170)};
    const qreal x = centre.x();
    const qreal y = centre.y();
    // The three horns: left, middle, right, each ending in a bell.
    const std::array<std::array<QPointF, 3>, 3> horns = {{
        {QPointF(x - 9, y + 6), QPointF(x - 15, y - 2), QPointF(x - 12, y - 12)},
        {QPointF(x - 3, y + 6), QPointF(x - 2, y - 8), QPointF(x + 1, y - 17)},
        {QPointF(x + 9, y + 6), QPointF(x + 16, y - 2), QPointF(x + 13, y - 12)},
    }};
    const std::array<QPointF, 3> bases = {QPointF(x - 2, y + 6), QPointF(x + 3, y + 6),
                                          QPointF(x + 2, y + 6)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath horn;
        horn.moveTo(horns[i][0]);
        horn.quadTo(horns[i][1], horns[i][2]);
        // The first curve climbs from the outer foot to the tip, this one returns to the inner
        // foot. Its control point lies halfway between the first control point and the cap's
        // centre: for the left horn at x = 29.5 that is (14.5 + 29.5) / 2 = 22.
        horn.quadTo(QPointF((horns[i][1].x() + x) / 2, y), bases[i]);
        horn.closeSubpath();
        painter.setPen(QPen(QColor(40, 30, 30), 0.6));
        painter.setBrush(colours[i]);
        painter.drawPath(horn);
    }
    // A separate pass, so that a horn drawn later cannot cover the bell of an earlier one.
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(QColor(110, 80, 10), 0.5));
        painter.setBrush(kGold);
        painter.drawEllipse(horns[i][2], 2.2, 2.2);
    }
    // Band of the cap.
    QPainterPath band;
    // The band begins one unit above the horns' feet and is wider than all of them together, so it
    // hides their lower edges.
    band.addRoundedRect(QRectF(x - 11, y + 5, 22, 4.5), 1.5, 1.5);
    painter.setPen(QPen(QColor(110, 80, 10), 0.5));
    painter.setBrush(kGold);
    painter.drawPath(band);
}

void drawStar(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners alternate between the full radius and 42 percent of it, which makes five
        // points.
        const qreal r = i % 2 == 0 ? radius : radius * 0.42;
        // The angle starts at -90 degrees, which is straight up because y grows downwards, and
        // advances by 36 degrees per corner.
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(star);
}

void drawJokerIndex(QPainter& painter) {
    const QString word = "JOKER";
    QFont font = indexFont(8);
    // The word runs down the edge one letter at a time, each centred on x = 5.5. The letters stand
    // 8.2 units apart, from 6.5 to 39.3, and the star follows at 48.
    for (int i = 0; i < word.size(); ++i)
        drawCentredText(painter, word.mid(i, 1), font, QPointF(5.5, 6.5 + i * 8.2), QColor(204, 18, 38));
    drawStar(painter, QPointF(5.5, 48), 3.6, QColor(22, 22, 26));
}

} // namespace

void drawCardBlank(QPainter& painter) {
    painter.setPen(QPen(kBorder, 1.0));
    painter.setBrush(Qt::white);
    // The outline is centred on its rectangle. Insetting it by half a unit makes the one-unit pen
    // cover 0 to 1, so the canvas edge does not cut it.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kCardSize.width() - 1, kCardSize.height() - 1), kCornerRadius,
                            kCornerRadius);
}

QImage drawFace(int rank, int suit, int scale) {
    QImage image = newCanvas(kCardSize, scale);
    QPainter painter(&image);
    beginPainting(painter, scale);
    drawCardBlank(painter);
    // The ace is tested first because its rank, 14, would also satisfy the court test. Whatever is
    // below 11 goes to the pips.
    if (rank == 14)
        drawAce(painter, suit);
    else if (rank >= 11)
        drawCourt(painter, rank, suit);
    else
        drawPips(painter, rank, suit);
    drawBothIndices(painter, rank, suit);
    return image;
}

QImage drawJoker(int scale) {
    QImage image = newCanvas(kCardSize, scale);
    QPainter painter(&image);
    beginPainting(painter, scale);
    drawCardBlank(painter);

    const QRectF frame(13.5, 5.5, 32, 69);
    painter.setPen(QPen(kGold, 0.8));
    painter.setBrush(QColor(255, 248, 222));
    painter.drawRoundedRect(frame, 3, 3);
    drawJesterCap(painter, QPointF(29.5, 33));
    drawStar(painter, QPointF(29.5, 55), 9, QColor(214, 168, 38));
    drawStar(painter, QPointF(29.5, 55.5), 5, QColor(204, 18, 38));

    drawJokerIndex(painter);
    // No save is needed here: the turned index is the last thing painted, and the painter ends
    // with the function.
    painter.translate(kCardSize.width(), kCardSize.height());
    painter.rotate(180);
    drawJokerIndex(painter);
    return image;
}

// Builds the resource name from rank text and suit letter: rank 10 with suit 1 gives "10S", rank
// 12 with suit 3 gives "DD", where the first D is the queen and the second the suit. Suits have to
// be 1 to 4 and ranks at least 2, as neither is checked.
QString faceName(int rank, int suit) {
    static const char* const kRankTexts[] = {"J", "D", "K", "A"};
    static const char kSuitLetters[] = {'S', 'C', 'D', 'H'};
    // Leaving before the lookups matters: the joker is passed as rank 15 and suit 5, and both
    // would index past the ends of the tables.
    if (rank > 14) return "JJ";
    const QString rankText = rank <= 10 ? QString::number(rank) : QString(kRankTexts[rank - 11]);
    return rankText + QChar(kSuitLetters[suit - 1]);
}

// The order of the list is by rank and then by suit, with the joker last.
std::vector<Picture> drawFaces(int scale) {
    std::vector<Picture> faces;
    for (int rank = 2; rank <= 14; ++rank)
        for (int suit = Spades; suit <= Hearts; ++suit)
            faces.push_back({faceName(rank, suit), drawFace(rank, suit, scale)});
    faces.push_back({faceName(15, 5), drawJoker(scale)});
    return faces;
}

} // namespace pictures
