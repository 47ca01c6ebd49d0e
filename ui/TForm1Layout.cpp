// The layout pass of the table: everything on the table and the side panel follows the table
// panel's size; the button bar keeps fixed places.
#include "ui/TForm1.h"

#include "ui/TCard.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace {

constexpr int CardWidth = TCard::CardWidth;
constexpr int CardHeight = TCard::CardHeight;
constexpr int TopRowTop = 40;
constexpr int RaisedBy = 15;
// The "Менять" mark sits this far below a card's top: hidden by a card in its place, shown in full
// under a raised one.
constexpr int MarkBelowCardTop = CardHeight - 12;
// The message line's designed size, and the smallest it is drawn at to show a long text whole.
constexpr int MessagePixels = 19;
constexpr int MessagePixelsSmallest = 10;

} // namespace

void TForm1::FormResize() {
    const int W = Panel3->width() - 2;
    const int H = Panel3->height() - 2;

    // 1, 2: the table picture fills the table and is drawn again for its new size.
    Image4->setGeometry(1, 1, W, H);
    if (own_.DeskPicture > 0 && own_.DeskPicture < pictureItems.size()) N4Click(own_.DeskPicture);

    // 3, 4: the rows.
    own_.CardTopNormal = H - 42 - CardHeight;
    own_.CardTopRaised = own_.CardTopNormal - RaisedBy;

    // 5, 6: five cards with a gap S before each; what the division leaves over stays at the right.
    const int S = (W - 5 * CardWidth) / 6;
    for (int k = 1; k <= 5; ++k) {
        const int left = k * S + (k - 1) * CardWidth;
        card(k)->move(left, own_.CardTopNormal);
        card(k + 5)->move(left, TopRowTop);
    }

    // 7: the combination names.
    const int firstLeft = card(1)->x();
    Label1->move(firstLeft, Label1->y());
    Label2->move(firstLeft, H - Label2->height() - 10);

    // 8: the exchange marks, centred under the cards.
    for (int k = 1; k <= 5; ++k) {
        QLabel* mark = changeLabels[static_cast<std::size_t>(k - 1)];
        mark->move(card(k)->x() + (CardWidth - mark->width()) / 2, card(k)->y() + MarkBelowCardTop);
    }

    // 9: the message line between the rows.
    Label10->move(firstLeft, Label10->y());
    placeMessageLine();

    // 10
    for (QLabel* mark : changeLabels)
        mark->repaint();

    // 11-13: the side panel follows the rows.
    Image2->move(Image2->x(), card(6)->y() + (CardHeight - Image2->height()) / 2);
    Image3->move(Image3->x(), own_.CardTopNormal + (CardHeight - Image3->height()) / 2);
    Label9->move(Label9->x(), Label1->y());
    Label12->move(Label12->x(), Label2->y() + 2);
    Image1->move(Image1->x(), (H - Image1->height()) / 2);
    Label11->move(Label11->x(), Image1->y() + Image1->height() + 5);
    Label8->move(Label8->x(), Image1->y() - Label8->height() - 5);

    // 14: a card chosen for exchange stays raised.
    for (int k = 1; k <= 5; ++k)
        if (card(k)->Tag == 1) card(k)->move(card(k)->x(), own_.CardTopRaised);
}

QList<QRect> TileRects(QSize area, QSize tile) {
    QList<QRect> rects;
    const int tw = tile.width();
    const int th = tile.height();
    if (tw <= 0 || th <= 0 || area.isEmpty()) return rects;
    const int columns = area.width() / tw;
    const int rows = area.height() / th;
    const int lastWidth = area.width() - columns * tw;
    const int lastHeight = area.height() - rows * th;
    for (int i = 0; i <= columns; ++i) {
        const int width = i < columns ? tw : lastWidth;
        for (int j = 0; j <= rows; ++j) {
            const int height = j < rows ? th : lastHeight;
            if (width > 0 && height > 0) rects.append(QRect(i * tw, j * th, width, height));
        }
    }
    return rects;
}

void TForm1::placeMessageLine() {
    // "Мессага:" with 40 characters is wider than the table at the designed size: a text that does
    // not fit between the line's left edge and the table's right edge is drawn just small enough to
    // show whole.
    const int W = Panel3->width() - 2;
    const int H = Panel3->height() - 2;
    const int available = W - Label10->x();
    // The size that fits is measured once and kept: laying a line out costs more than all the rest,
    // and the same text comes again and again (remarks, a chat answered in kind).
    const QString shown = Label10->text();
    QFont font = Label10->font();
    font.setPixelSize(MessagePixels);
    MessageFit& fit = messageFit_;
    if (fit.available != available || fit.text != shown || fit.font != font) {
        fit.available = available;
        fit.text = shown;
        fit.font = font;
        int advance = 0;
        for (int pixels = MessagePixels; pixels >= MessagePixelsSmallest; --pixels) {
            font.setPixelSize(pixels);
            advance = QFontMetrics(font).horizontalAdvance(shown);
            if (advance + 1 <= available) break;
        }
        fit.fitted = font;
        fit.size = QSize(std::max(1, advance + 1), QFontMetrics(font).height());
    }
    if (fit.fitted != Label10->font()) Label10->setFont(fit.fitted);
    Label10->resize(fit.size);
    Label10->move(Label10->x(), (H - Label10->height()) / 2);
}
