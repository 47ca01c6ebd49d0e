/*
 * Sets every picture out in left-to-right rows, then paints each with its name underneath onto one
 * image. Two passes are needed because the height of the sheet is known only once the last row is
 * placed. Positions are in final pixels, so each fixed length is multiplied by scale.
 */
#include "resources/ContactSheet.h"

#include <QFont>

#include <algorithm>

namespace pictures {

QImage drawContactSheet(const std::vector<Picture>& pictures, int scale) {
    const int margin = 6 * scale;
    const int labelHeight = 12 * scale;
    const int width = 1000 * scale;

    // First pass places the pictures, the second draws them.
    struct Placed {
        // Points into the caller's vector, which must stay unchanged until the drawing pass ends.
        const Picture* picture;
        QPoint at;
        int repeat;
    };
    std::vector<Placed> placed;
    int x = margin;
    int y = margin;
    int rowHeight = 0;
    QString group;
    for (const Picture& picture : pictures) {
        const QString prefix = picture.name.left(2);
        const bool tile = prefix == "DT";
        const QString kind = tile                                 ? "DT"
                             : prefix == "BK"                     ? "BK"
                             : picture.image.width() > 16 * scale ? "F"
                                                                  : "I";
        const int repeat = tile ? 3 : 1;
        const QSize size = picture.image.size() * repeat;
        // A change of kind also starts a row, except before the first picture. At scale 1, faces
        // 59 wide advance by 65: the fifteenth ends at 975, a sixteenth would end at 1040, past
        // the limit of 994.
        if (x + size.width() > width - margin || (kind != group && !group.isEmpty())) {
            x = margin;
            y += rowHeight + labelHeight + margin;
            rowHeight = 0;
        }
        group = kind;
        placed.push_back({&picture, QPoint(x, y), repeat});
        // Narrow pictures still take 30 logical pixels, which leaves room for their names.
        x += std::max(size.width(), 30 * scale) + margin;
        rowHeight = std::max(rowHeight, size.height());
    }
    const int height = y + rowHeight + labelHeight + margin;

    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(24, 70, 40));
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(9 * scale);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (const Placed& item : placed) {
        const QImage& image = item.picture->image;
        for (int row = 0; row < item.repeat; ++row)
            for (int column = 0; column < item.repeat; ++column)
                painter.drawImage(item.at + QPoint(column * image.width(), row * image.height()), image);
        painter.drawText(QPoint(item.at.x(), item.at.y() + image.height() * item.repeat + 10 * scale),
                         item.picture->name);
    }
    return sheet;
}

} // namespace pictures
