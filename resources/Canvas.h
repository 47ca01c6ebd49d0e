// Small helpers shared by the picture painters: a transparent canvas at a given scale and a named
// picture record.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <vector>

namespace pictures {

struct Picture {
    QString name; // resource name without extension, e.g. "BK1"
    QImage image; // rendered at the requested scale
};

// A transparent ARGB canvas of logical size times scale.
inline QImage newCanvas(QSize logical, int scale) {
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Prepares a painter on a canvas: antialiasing on and logical coordinates scaled to the canvas.
inline void beginPainting(QPainter& painter, int scale) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
}

} // namespace pictures
