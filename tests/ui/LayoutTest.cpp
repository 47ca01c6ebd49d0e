/*
 * Pins the table window's geometry, stacking order, menus and message line. Expected positions are
 * worked out from the table's size: the panel has a one-pixel border, so the inner area is two
 * pixels smaller each way, and cards, marks and labels are placed within it. Tests resize through
 * ResizeTable and then compare widget positions with the same arithmetic, and with the card tops
 * the form reports in windowState().
 */
#include "UiTestSupport.h"

#include <QFocusFrame>

#include <QAction>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOption>

namespace {

using TableLayout = ShownForm;

TEST_F(TableLayout, OpensWithTheTableAtItsDesignedSize) {
    EXPECT_EQ(TablePanel(*form)->size(), QSize(545, 325));
    EXPECT_EQ(Child(*form, "Panel2")->width(), 59);
    EXPECT_EQ(Child(*form, "Panel1")->height(), 41);
    EXPECT_EQ(Child(*form, "StatusBar1")->height(), 19);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Покер"));
}

TEST_F(TableLayout, DesignedSizeFigures) {
    // The inner height is 325 - 2 = 323. A card lies 122 above its bottom edge, at 201, and a
    // raised one 15 higher, at 186.
    EXPECT_EQ(form->windowState().CardTopNormal, 201);
    EXPECT_EQ(form->windowState().CardTopRaised, 186);
    EXPECT_EQ(Child(*form, "Image4")->geometry(), QRect(1, 1, 543, 323));
    // Five cards 59 wide with gaps of 41 repeat every 100 pixels.
    const int lefts[] = {41, 141, 241, 341, 441};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(card(k)->pos(), QPoint(lefts[k - 1], 201)) << "Card" << k;
        EXPECT_EQ(card(k + 5)->pos(), QPoint(lefts[k - 1], 40)) << "Card" << k + 5;
        // Label3 to Label7 belong to cards 1 to 5, each centred on its card. The temporary byte
        // array lives until the end of the statement, so the name passed to Child stays valid
        // during the call.
        QWidget* mark = Child(*form, QStringLiteral("Label%1").arg(k + 2).toLatin1().constData());
        EXPECT_EQ(mark->y(), 201 + 68);
        EXPECT_EQ(mark->x(), lefts[k - 1] + (59 - mark->width()) / 2);
    }
    QWidget* label2 = Child(*form, "Label2");
    QWidget* label10 = Child(*form, "Label10");
    EXPECT_EQ(Child(*form, "Label1")->pos(), QPoint(41, 7));
    // The lower text keeps 10 pixels to the inner bottom edge, and the message line is centred in
    // the inner height. Both depend on the label's own height, which varies with the font.
    EXPECT_EQ(label2->pos(), QPoint(41, 323 - label2->height() - 10));
    EXPECT_EQ(label10->pos(), QPoint(41, (323 - label10->height()) / 2));

    EXPECT_EQ(Child(*form, "Image2")->geometry(), QRect(13, 64, 32, 32));
    EXPECT_EQ(Child(*form, "Image3")->geometry(), QRect(13, 225, 32, 32));
    EXPECT_EQ(Child(*form, "Image1")->geometry(), QRect(14, 145, 32, 32));
    EXPECT_EQ(Child(*form, "Label11")->geometry(), QRect(4, 182, 53, 24));
    EXPECT_EQ(Child(*form, "Label8")->geometry(), QRect(6, 120, 48, 20));
    EXPECT_EQ(Child(*form, "Label9")->geometry(), QRect(5, 7, 49, 20));
    EXPECT_EQ(Child(*form, "Label12")->geometry(), QRect(5, label2->y() + 2, 49, 20));
}

TEST_F(TableLayout, EverySizeKeepsTheCardsApart) {
    struct Case {
        QSize table;
        int gap;
    };
    // The gap is what the five cards leave of the inner width, shared over six gaps and rounded
    // down. At 548 it is (546 - 295) / 6 = 41; at 549 it is 252 / 6 = 42, so these two rows mark
    // the step.
    const Case cases[] = {{{545, 325}, 41}, {{546, 325}, 41},   {{548, 330}, 41},  {{549, 330}, 42},
                          {{483, 294}, 31}, {{1200, 800}, 150}, {{1000, 331}, 117}};
    for (const Case& c : cases) {
        ResizeTable(*form, c.table);
        // Checked first, because the figures below mean nothing if the window did not reach the
        // requested size.
        ASSERT_EQ(TablePanel(*form)->size(), c.table);
        const int H = c.table.height() - 2;
        EXPECT_EQ(form->windowState().CardTopNormal, H - 122) << c.table.width();
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(card(k)->x(), k * c.gap + (k - 1) * 59) << c.table.width() << " Card" << k;
            EXPECT_EQ(card(k + 5)->x(), card(k)->x());
            EXPECT_EQ(card(k)->y(), H - 122);
        }
        EXPECT_LE(card(5)->geometry().right(), c.table.width() - 2);
    }
}

TEST_F(TableLayout, MinimumSizeKeepsTheProportion) {
    // Far below the minimum on purpose: the form has to refuse this size and settle on its
    // smallest table.
    form->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(TablePanel(*form)->size(), TForm1::MinimumTableSize);
    // QRect::right() is the last pixel inside the card, so right() + 1 is the first one past it.
    EXPECT_GT(card(2)->x(), card(1)->geometry().right() + 1); // a positive gap
}

TEST_F(TableLayout, RaisedCardStaysRaisedAcrossAResize) {
    // selectCard counts from 0 and card() from 1, so 2 here is card 3.
    form->selectCard(2, true);
    EXPECT_EQ(card(3)->Tag, 1);
    EXPECT_EQ(card(3)->y(), 186);
    ResizeTable(*form, {800, 500});
    // The raised top follows the new height: 498 - 122 - 15 = 361, against 376 for the cards left
    // down.
    EXPECT_EQ(form->windowState().CardTopRaised, 498 - 122 - 15);
    EXPECT_EQ(card(3)->y(), form->windowState().CardTopRaised);
    EXPECT_EQ(card(2)->y(), form->windowState().CardTopNormal);
    form->selectCard(2, false);
    EXPECT_EQ(card(3)->y(), form->windowState().CardTopNormal);
    EXPECT_EQ(card(3)->Tag, 0);
}

// The stake group is lower than a radio button's circle with the caption above it: each circle is
// still drawn whole, inside its button and inside the group (Qt scales both alike at 1.5x and 2x).
TEST_F(TableLayout, TheStakeCirclesAreDrawnWhole) {
    QWidget* stakes = Child(*form, "RadioGroup1");
    const QList<QRadioButton*> radios = stakes->findChildren<QRadioButton*>();
    // Asserted, since a loop over an empty list would pass without checking anything.
    ASSERT_EQ(radios.size(), 5);
    for (QRadioButton* radio : radios) {
        SCOPED_TRACE(radio->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(radio);
        // Asks the style where it draws the circle, because that depends on the platform's look
        // and not just on the button's geometry.
        const QRect circle = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        EXPECT_TRUE(radio->rect().contains(circle)) << "circle cut by its button";
        EXPECT_TRUE(stakes->rect().contains(radio->geometry())) << "button cut by the group";
        EXPECT_TRUE(radio->autoFillBackground()) << "the frame's line would cross the circle";
    }
}

// Qt paints siblings in child order, later ones on top: the background comes first, then the
// marks, the cards above them and the texts last. Focus frames are skipped because a style can add
// them by itself.
TEST_F(TableLayout, TableChildrenInPaintingOrder) {
    QStringList order;
    for (QObject* child : TablePanel(*form)->children())
        if (child->isWidgetType() && !qobject_cast<QFocusFrame*>(child)) order << child->objectName();
    const QStringList expected = {"Image4", "Label7", "Label6", "Label5", "Label4", "Label3", "Card5",
                                  "Card4",  "Card3",  "Card2",  "Card1",  "Card6",  "Card7",  "Card8",
                                  "Card9",  "Card10", "Label1", "Label2", "Label10"};
    EXPECT_EQ(order, expected);
}

TEST_F(TableLayout, MenusHoldEveryItem) {
    const auto caption = [this](const char* name) {
        QAction* action = form->findChild<QAction*>(QString::fromLatin1(name));
        // A missing action yields a readable text instead of a null dereference, so the remaining
        // captions are still checked.
        return action ? action->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(caption("N7"), QStringLiteral("Сохранить настройки"));
    EXPECT_EQ(caption("N3"), QStringLiteral("Послать сообщение"));
    EXPECT_EQ(caption("N2"), QStringLiteral("Выход"));
    EXPECT_EQ(caption("N9"), QStringLiteral("Рубашка..."));
    EXPECT_EQ(caption("DeskColor1"), QStringLiteral("Цвет стола..."));
    EXPECT_EQ(caption("N5"), QStringLiteral("О программе"));
    EXPECT_EQ(caption("F0"), QStringLiteral("Нет"));
    for (int tag = 1; tag <= 7; ++tag)
        EXPECT_EQ(caption(QStringLiteral("F%1").arg(tag).toLatin1().constData()),
                  QStringLiteral("Фон %1").arg(tag));
    for (int tag = 0; tag <= 7; ++tag) {
        QAction* item = form->findChild<QAction*>(QStringLiteral("F%1").arg(tag));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isCheckable());
        // Nothing is ticked yet at this point, and data() carries the number that tells the
        // backgrounds apart, with 0 for none.
        EXPECT_FALSE(item->isChecked());
        EXPECT_EQ(item->data().toInt(), tag);
    }
    QStringList bar;
    for (QAction* action : form->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, QStringList({"Файл", "Параметры", "Справка", "Выход !!!"}));
}

} // namespace

// The longest chat ("Мессага:" and 40 characters) shows whole at the designed and at the smallest
// size, across resizes and when the same text comes again; a text that fits keeps the designed 19
// pixels.
TEST_F(TableLayout, TheWholeMessageLineShows) {
    auto* line = Child<QLabel>(*form, "Label10");
    const QString longest = QStringLiteral("Мессага:") + QString(40, QChar(0x0416)); // "Ж", a wide letter
    // Returns to the designed size at the end, so a font shrunk for the smallest table must
    // recover when there is room again.
    for (const QSize table :
         {TForm1::DesignedTableSize, TForm1::MinimumTableSize, TForm1::DesignedTableSize}) {
        ResizeTable(*form, table);
        SCOPED_TRACE(table.width());
        const QString remark = QStringLiteral("Пусть подумает.");
        // The repeats matter: the same text twice must not shrink a second time, and the short
        // remark after the long one must get the full font back.
        for (const QString& text : {longest, longest, remark, remark, longest}) {
            form->setText(TableText::Message, text);
            EXPECT_EQ(line->text(), text);
            // Measures the text itself, while the next check measures the label; a label narrower
            // than its text would pass that one and still cut the line. Both stop short of the
            // panel's right border.
            EXPECT_LE(line->x() + QFontMetrics(line->font()).horizontalAdvance(text), table.width() - 1);
            EXPECT_LE(line->x() + line->width(), table.width() - 1);
            EXPECT_EQ(line->y(), (table.height() - 2 - line->height()) / 2);
            if (text != longest) {
                EXPECT_EQ(line->font().pixelSize(), 19);
            }
        }
    }
}
