// The four suit symbols as vector outlines, so that they stay crisp at every size.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace pictures {

// Suits numbered as the card library numbers them.
enum Suit { Spades = 1, Clubs = 2, Diamonds = 3, Hearts = 4 };

// Outline of a suit symbol one unit high, centred on the origin, point or stem downwards.
QPainterPath suitPath(int suit);

bool isRedSuit(int suit);
QColor suitColour(int suit);

// Fills the symbol of height `height` centred at `centre`; upside down turns it by 180 degrees.
void drawSuit(QPainter& painter, int suit, QPointF centre, qreal height, bool upsideDown = false);

} // namespace pictures
