/*
 * Checks the card widget from its bare state up to what it shows and says. Its code gives suit and
 * rank, its side picks one of two stored pictures, and the chosen picture is held apart from the
 * stored ones until a side change or UpdatePicture refreshes it. Pictures are compared by
 * cacheKey, which tells one pixmap's content from another's without looking at pixels, and
 * repaints are counted with paintCount. Tests that count paints need a card that is really on the
 * screen, which the ShownCard fixture provides.
 */
#include "UiTestSupport.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

// Each call yields a pixmap with a cacheKey of its own, even for a colour used before. The default
// size is the card's own, 59 by 80.
QPixmap Filled(QColor color, QSize size = {59, 80}) {
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

struct Derivation {
    int code, suit, rank;
};

// Codes 1 to 52 run through the four suits within each rank: suit is (code - 1) % 4 + 1 and rank
// (code - 1) / 4 + 2. So 37 gives 36 % 4 + 1 = 1 and 36 / 4 + 2 = 11. Code 0 is no card, and the
// codes tried from 53 up all give suit 5 and rank 15.
TEST(TCard, SuitAndRankFollowTheCode) {
    const Derivation cases[] = {{0, 0, 0},   {1, 1, 2},   {4, 4, 2},   {5, 1, 3},   {37, 1, 11},
                                {52, 4, 14}, {53, 5, 15}, {54, 5, 15}, {55, 5, 15}, {255, 5, 15}};
    TCard card;
    for (const Derivation& c : cases) {
        card.SetCode(static_cast<CardCode>(c.code), 1);
        EXPECT_EQ(card.Code(), c.code);
        EXPECT_EQ(card.Suit(), c.suit) << "code " << c.code;
        EXPECT_EQ(card.Rank(), c.rank) << "code " << c.code;
    }
}

TEST(TCard, StartsEmptyAtItsSize) {
    TCard card;
    EXPECT_EQ(card.size(), QSize(59, 80));
    EXPECT_EQ(card.Code(), 0);
    EXPECT_EQ(card.Side(), 0);
    EXPECT_TRUE(card.FaceBitmap().isNull());
    EXPECT_TRUE(card.BackBitmap().isNull());
    EXPECT_TRUE(card.picture().isNull());
}

class ShownCard : public ::testing::Test {
protected:
    // The pictures are written through references, which the card can't notice, so UpdatePicture
    // has to follow. The side is still 0, so each test begins with the blue back showing.
    void SetUp() override {
        card.FaceBitmap() = Filled(Qt::red);
        card.BackBitmap() = Filled(Qt::blue);
        card.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
        card.UpdatePicture();
    }
    TCard card;
};

TEST_F(ShownCard, UpdatePictureRepaintsAtOnce) {
    const int before = card.paintCount();
    card.UpdatePicture(); // no event processing in between
    // Exactly one more paint, counted before the event loop runs again: the repaint happens inside
    // the call.
    EXPECT_EQ(card.paintCount(), before + 1);
    EXPECT_EQ(card.picture().cacheKey(), card.BackBitmap().cacheKey());
}

TEST_F(ShownCard, WritingTheSameSideRepaintsNothing) {
    card.SetSide(1);
    const int painted = card.paintCount();
    const qint64 shown = card.picture().cacheKey();

    // The stored face now has a new cacheKey while the shown picture still holds the red one, so a
    // needless refresh would be noticed below.
    card.FaceBitmap() = Filled(Qt::green); // reloaded meanwhile
    card.SetSide(1);
    card.SetCode(9, 1); // same side through SetCode
    EXPECT_EQ(card.paintCount(), painted);
    EXPECT_EQ(card.picture().cacheKey(), shown);

    card.UpdatePicture();
    EXPECT_EQ(card.picture().cacheKey(), card.FaceBitmap().cacheKey());
}

TEST_F(ShownCard, SetBitmapReplacesAPictureWithoutShowingIt) {
    const qint64 shown = card.picture().cacheKey();
    const int painted = card.paintCount();
    TCard& control = card;
    // Copies of a QPixmap share their cacheKey, so the equal keys below prove that the card took
    // these very pictures without converting them.
    const QPixmap face = Filled(Qt::green), back = Filled(Qt::yellow);
    control.SetFaceBitmap(face);
    control.SetBackBitmap(back);
    EXPECT_EQ(card.FaceBitmap().cacheKey(), face.cacheKey());
    EXPECT_EQ(card.BackBitmap().cacheKey(), back.cacheKey());
    EXPECT_EQ(card.picture().cacheKey(), shown);
    EXPECT_EQ(card.paintCount(), painted);
    card.UpdatePicture();
    EXPECT_EQ(card.picture().cacheKey(), back.cacheKey());
}

// A card of another kind takes its pictures its own way: the two operations are the control's
// virtual ones, reached through the control.
TEST(TCard, SetBitmapsAreTheControlsVirtualOperations) {
    // The overrides only count and don't call the base, so a face that is still null at the end
    // shows that the call went to the override.
    struct CountingCard : TCard {
        int faces = 0, backs = 0;
        void SetFaceBitmap(const QPixmap&) override { ++faces; }
        void SetBackBitmap(const QPixmap&) override { ++backs; }
    } counting;
    TCard& control = counting;
    control.SetFaceBitmap(Filled(Qt::red));
    control.SetBackBitmap(Filled(Qt::blue));
    control.SetBackBitmap(Filled(Qt::blue));
    EXPECT_EQ(counting.faces, 1);
    EXPECT_EQ(counting.backs, 2);
    EXPECT_TRUE(counting.FaceBitmap().isNull());
}

TEST_F(ShownCard, SidesSelectThePicture) {
    card.SetSide(1);
    EXPECT_EQ(card.picture().cacheKey(), card.FaceBitmap().cacheKey());
    card.SetSide(0);
    EXPECT_EQ(card.picture().cacheKey(), card.BackBitmap().cacheKey());
    // Side 2 empties the shown picture. Going back to 1 before trying 7 gives a picture to keep,
    // so that keeping it can be told from clearing it.
    card.SetSide(2);
    EXPECT_TRUE(card.picture().isNull());
    card.SetSide(1);
    card.SetSide(7); // unknown: the picture stays, but it is still painted
    EXPECT_EQ(card.Side(), 7);
    EXPECT_EQ(card.picture().cacheKey(), card.FaceBitmap().cacheKey());
}

TEST_F(ShownCard, ClickIsReported) {
    QSignalSpy clicks(&card, &TCard::clicked);
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(TCard, TwiceSizedPictureCoversTheLogicalSizeUnscaled) {
    // Left half red, right half blue in device pixels; at a ratio of 2 the halves are 29.5 px wide.
    QPixmap sharp(118, 160);
    sharp.fill(Qt::red);
    {
        QPainter painter(&sharp);
        painter.fillRect(59, 0, 59, 160, Qt::blue);
    }
    // Set only after painting: at a ratio of 2 the painter would take 59 as a logical position,
    // device pixel 118, and the blue half would fall off the right edge.
    sharp.setDevicePixelRatio(2);
    TCard card;
    card.FaceBitmap() = sharp;
    card.SetSide(1);
    QImage image(59, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    card.render(&image);
    // The points tell the scales apart: drawn at one device pixel per logical one, the picture
    // would still be red at x = 50, since its blue half would begin at 59. Row 79 is the last, so
    // the height is covered too.
    EXPECT_EQ(image.pixelColor(10, 40), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 79), QColor(Qt::blue));
}

struct Spoken {
    int code;
    const char* name;
};

TEST(TCard, AccessibleNameSaysWhatShows) {
    // The suits in code order are spades, clubs, diamonds, hearts. Code 41 has suit 40 % 4 + 1 = 1
    // and rank 40 / 4 + 2 = 12, the queen of spades.
    const Spoken cases[] = {{41, "Дама пик"},   {36, "Десятка червей"}, {51, "Туз бубен"},
                            {38, "Валет треф"}, {48, "Король червей"},  {1, "Двойка пик"},
                            {53, "Джокер"},     {54, "Джокер"},         {0, ""}};
    TCard card;
    card.FaceBitmap() = Filled(Qt::white);
    card.BackBitmap() = Filled(Qt::blue);
    for (const Spoken& c : cases) {
        card.SetCode(static_cast<CardCode>(c.code), 1);
        // From the second case on the side is already 1, and SetCode with an unchanged side
        // repaints nothing, so the refresh is asked for.
        card.UpdatePicture();
        EXPECT_EQ(card.accessibleName(), QString::fromUtf8(c.name)) << "code " << c.code;
    }
    card.SetSide(0);
    EXPECT_EQ(card.accessibleName(), QStringLiteral("Рубашка"));
    card.SetSide(2);
    EXPECT_EQ(card.accessibleName(), QString());
}

} // namespace
