// One playing card on the table: shows its face, its back or nothing. Both pictures stay in memory,
// so turning a card over copies a picture that is already loaded and repaints at once.
#pragma once

#include "game/rules/CardSlot.h"

#include <QPixmap>
#include <QWidget>
#include <cstdint>

class TCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int CardWidth = 59;
    static constexpr int CardHeight = 80;

    explicit TCard(QWidget* parent = nullptr);

    CardCode Code() const { return code_; }
    std::uint8_t Suit() const { return suit_; }
    std::uint8_t Rank() const { return rank_; }
    std::uint8_t Side() const { return side_; } // 0 the back, 1 the face, 2 nothing

    // Callers load pictures into these and then call UpdatePicture; the screen changes only then.
    QPixmap& FaceBitmap() { return face_; }
    QPixmap& BackBitmap() { return back_; }
    // Replace the face or the back by the given picture, which the card keeps from then on; the
    // screen changes only with the next UpdatePicture. Virtual, so that a card of another kind can
    // take its pictures its own way.
    virtual void SetFaceBitmap(const QPixmap& bitmap);
    virtual void SetBackBitmap(const QPixmap& bitmap);

    // Sets the card and derives its suit and rank, then writes the side through SetSide.
    void SetCode(CardCode code, std::uint8_t side);
    // Changes what the card shows; writing the value it already has does nothing at all.
    void SetSide(std::uint8_t side);
    // Copies the picture that Side selects into the painted picture and repaints immediately.
    void UpdatePicture();
    // While held, UpdatePicture leaves the painting to the holder, who repaints a whole row at once.
    void holdRepaint(bool hold) { repaintHeld_ = hold; }

    const QPixmap& picture() const { return picture_; }
    // How many times the card has been painted; lets tests see that nothing was repainted.
    int paintCount() const { return paints_; }

    // The selection mark a bottom-row card shows: 1 raised as chosen for exchange, 0 not. The
    // window writes what the game tells it; the game keeps the choice itself.
    int Tag = 0;

    QSize sizeHint() const override { return {CardWidth, CardHeight}; }

    // The card in words, as a screen reader says it: "Дама пик", "Джокер"; empty for no card.
    static QString CardName(CardCode code);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CardCode code_ = 0;
    std::uint8_t suit_ = 0;
    std::uint8_t rank_ = 0;
    QPixmap face_;
    QPixmap back_;
    std::uint8_t side_ = 0;
    QPixmap picture_;
    bool pressed_ = false;
    bool repaintHeld_ = false;
    int paints_ = 0;
};
