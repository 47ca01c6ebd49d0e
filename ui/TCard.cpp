#include "ui/TCard.h"

#include "game/play/MatchEvent.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <array>

TCard::TCard(QWidget* parent) : QWidget(parent) {
    resize(CardWidth, CardHeight);
    setAccessibleName(QString());
}

QString TCard::CardName(CardCode code) {
    return CardWords(code);
}

void TCard::SetFaceBitmap(const QPixmap& bitmap) {
    face_ = bitmap;
}

void TCard::SetBackBitmap(const QPixmap& bitmap) {
    back_ = bitmap;
}

void TCard::SetCode(CardCode code, std::uint8_t side) {
    code_ = code;
    suit_ = SuitOf(code);
    rank_ = RankOf(code);
    SetSide(side);
}

void TCard::SetSide(std::uint8_t side) {
    if (side == side_) return;
    side_ = side;
    UpdatePicture();
}

void TCard::UpdatePicture() {
    switch (side_) {
    case 0:
        picture_ = back_;
        setAccessibleName(back_.isNull() ? QString() : QCoreApplication::translate("zelmor", "Рубашка"));
        break;
    case 1:
        picture_ = face_;
        setAccessibleName(face_.isNull() ? QString() : CardName(code_));
        break;
    case 2:
        picture_ = QPixmap();
        setAccessibleName(QString());
        break;
    default:
        break; // an unknown side leaves the picture as it is
    }
    // The showdown turns cards up one by one with pauses in between: paint now, not later.
    if (repaintHeld_)
        update();
    else
        repaint();
}

void TCard::paintEvent(QPaintEvent*) {
    ++paints_;
    if (picture_.isNull()) return;
    QPainter painter(this);
    // Unscaled at the top left; a picture drawn at twice the size has a device pixel ratio of 2
    // and so covers the same 59 x 80 logical pixels.
    painter.drawPixmap(QPoint(0, 0), picture_);
}

void TCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QWidget::mousePressEvent(event);
}

void TCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click) emit clicked();
}
