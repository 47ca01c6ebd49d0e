/*
 * Paints one line of plain text from a cached QStaticText and leaves other labels to QLabel. The
 * cache is rebuilt when the text or font changes; position and colour are worked out at each
 * paint.
 */
#include "ui/StaticTextLabel.h"

#include <QPainter>

void StaticTextLabel::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    // Laid-out text draws no underline or strike-out; such labels paint the usual way.
    const QFont& shape = font();
    const bool decorated = shape.underline() || shape.strikeOut() || shape.overline();
    // AutoText, the default format of a QLabel, falls back too, so only a label set to PlainText
    // uses the cache.
    if (shown.isEmpty() || decorated || textFormat() != Qt::PlainText || shown.contains(QLatin1Char('\n'))) {
        QLabel::paintEvent(event);
        return;
    }
    if (shown != laidOutText || font() != laidOutFont) {
        laidOut = QStaticText(shown);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), font());
        laidOutText = shown;
        laidOutFont = font();
    }
    const QRect area = contentsRect();
    const QSizeF size = laidOut.size();
    const Qt::Alignment align = alignment();
    qreal x = area.left();
    if (align & Qt::AlignHCenter)
        x += (area.width() - size.width()) / 2;
    else if (align & Qt::AlignRight)
        x += area.width() - size.width();
    qreal y = area.top();
    // With neither top nor bottom set the text is centred: 20 high in an area of 30, it starts 5
    // below the top.
    if (align & Qt::AlignBottom)
        y += area.height() - size.height();
    else if (!(align & Qt::AlignTop))
        y += (area.height() - size.height()) / 2;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawStaticText(QPointF(x, y), laidOut);
}
