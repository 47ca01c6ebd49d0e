/*
 * Drives the table window through its own methods, with no game attached, and reads the result
 * back from its widgets. Each test finds widgets by object name, calls a method such as ShowMoney,
 * SetCard or setText, and compares text, geometry, font or picture. Shown answers for visibility,
 * and Describe turns the whole window into text so that two moments can be compared. Several tests
 * feed a list of cases to one form, so a case starts from what the one before it left, and the
 * order of the cases is part of the check.
 */
#include "UiTestSupport.h"

#include "game/play/WireText.h"
#include "ui/Pictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

using TableDisplay = ShownForm;

// Asks for the widget's own hidden flag rather than isVisible(), which is also false when a parent
// is not on screen.
bool Shown(TForm1& form, const char* name) {
    return !Child(form, name)->isHidden();
}

TEST_F(TableDisplay, StartsAsLaidOut) {
    EXPECT_EQ(Child<QLabel>(*form, "Label11")->text(), QStringLiteral("0000"));
    EXPECT_EQ(Child<QLabel>(*form, "Label8")->text(), QStringLiteral("BANK"));
    EXPECT_TRUE(Shown(*form, "Button2"));
    EXPECT_TRUE(Shown(*form, "BitBtn1"));
    EXPECT_TRUE(Shown(*form, "Image1"));
    for (const char* hidden : {"Button4", "Button5", "Button6", "Button7", "RadioGroup1", "Image2", "Image3"})
        EXPECT_FALSE(Shown(*form, hidden)) << hidden;
    // The tags tell the raise, stand and pass buttons apart; the stand button's can be replaced
    // later through setStandButton.
    EXPECT_EQ(Child(*form, "Button5")->property("Tag").toInt(), 1);
    EXPECT_EQ(Child(*form, "Button6")->property("Tag").toInt(), 2);
    EXPECT_EQ(Child(*form, "Button7")->property("Tag").toInt(), 3);
    EXPECT_EQ(Child(*form, "Button2")->geometry(), QRect(5, 6, 75, 29));
    EXPECT_EQ(Child(*form, "RadioGroup1")->geometry(), QRect(267, 4, 195, 30));
    EXPECT_EQ(Child(*form, "Button4")->geometry(), QRect(467, 8, 68, 25));
}

TEST_F(TableDisplay, ShowTurnMarksTheRows) {
    struct Case {
        int code;
        bool own, partner;
    };
    // The code works as two bits: 1 lights the own mark, 2 the partner's, so 3 lights both and 0
    // neither. The order matters: 4 and 255 follow 3 and must leave both marks on, while 7 follows
    // 0 and must leave both off.
    const Case cases[] = {{1, true, false}, {0, false, false}, {2, false, true},  {3, true, true},
                          {4, true, true},  {255, true, true}, {0, false, false}, {7, false, false}};
    for (const Case& c : cases) {
        form->ShowTurn(static_cast<Turn>(c.code)); // beyond 3 changes nothing
        EXPECT_EQ(Shown(*form, "Image3"), c.own) << "code " << c.code;
        EXPECT_EQ(Shown(*form, "Image2"), c.partner) << "code " << c.code;
    }
}

TEST_F(TableDisplay, ShowMoneyPutsOwnMoneyAtTheBottom) {
    struct Case {
        int bank, own, partner;
        const char *top, *bottom, *bankText;
    };
    // The arguments run bank, own, partner, while the top label holds the partner's money. The
    // first two rows swap 495 and 480, so mixing up the players cannot pass; the third covers zero
    // and a negative amount.
    const Case cases[] = {{25, 495, 480, "480$", "495$", "25$"},
                          {25, 480, 495, "495$", "480$", "25$"},
                          {0, -15, 1000, "1000$", "-15$", "0$"}};
    for (const Case& c : cases) {
        form->ShowMoney(c.bank, c.own, c.partner);
        EXPECT_EQ(Child<QLabel>(*form, "Label9")->text(), QString::fromLatin1(c.top));
        EXPECT_EQ(Child<QLabel>(*form, "Label12")->text(), QString::fromLatin1(c.bottom));
        EXPECT_EQ(Child<QLabel>(*form, "Label11")->text(), QString::fromLatin1(c.bankText));
    }
}

// Only a hostile partner can make an amount this large; it is never clipped: it is drawn smaller, or
// shortened visibly with the whole amount as the tip, and an ordinary amount keeps the label's size.
TEST_F(TableDisplay, MoneyThatDoesNotFitIsShrunkOrShortenedVisibly) {
    QLabel* bank = Child<QLabel>(*form, "Label11");
    QLabel* own = Child<QLabel>(*form, "Label12");
    QLabel* partner = Child<QLabel>(*form, "Label9");
    const QFont bankFont = bank->font();
    const QFont moneyFont = own->font();
    // Shortened, an amount keeps as many of its first figures as fit.
    const auto shortenedForms = [](std::int32_t amount) {
        // Built from longest to shortest, so back() is the shortest form: 1234567890 gives "1,23
        // млрд$", "1,2 млрд$" and "1 млрд$".
        QStringList forms;
        const QString sign = amount < 0 ? QStringLiteral("-") : QString();
        // Converted to double before abs, because the magnitude of the smallest 32-bit integer
        // does not fit in an int.
        const double value = std::abs(static_cast<double>(amount));
        // Billions take over at 999.5 million, where rounding to whole millions would reach 1000.
        // So -999999999 is expected as "-1,00 млрд$" and not as "-1000 млн$".
        const auto [scale, word] = value >= 999.5e6 ? std::pair{1e9, "млрд"} : std::pair{1e6, "млн"};
        for (int decimals = 2; decimals >= 0; --decimals)
            forms << sign + QString::number(value / scale, 'f', decimals).replace('.', ',') + ' ' +
                         QString::fromUtf8(word) + '$';
        return forms;
    };
    // -2147483647 - 1 spells the smallest 32-bit value, since the literal 2147483648 does not fit
    // in an int.
    for (const std::int32_t amount : {-2147483647 - 1, 2147483647, 1234567890, 1999999999, -999999999})
        for (QLabel* label : {bank, own, partner}) {
            // The other two labels get 0, so a failure belongs to the label named in the trace.
            form->ShowMoney(label == bank ? amount : 0, label == own ? amount : 0,
                            label == partner ? amount : 0);
            const QString whole = QString::number(amount) + '$';
            SCOPED_TRACE(label->objectName().toStdString() + " " + whole.toStdString());
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
            // Smaller than three quarters of the label's own size only in the shortest form.
            const int ownPixels = (label == bank ? bankFont : moneyFont).pixelSize();
            // Integer division rounds the floor down: a size of 16 pixels may shrink to 12. The
            // last form is exempt because there is nothing shorter to fall back to.
            if (label->text() != shortenedForms(amount).back()) {
                EXPECT_GE(label->font().pixelSize(), ownPixels * 3 / 4);
            }
            if (label->text() == whole) {
                EXPECT_TRUE(label->toolTip().isEmpty());
            } else {
                EXPECT_TRUE(shortenedForms(amount).contains(label->text())) << label->text().toStdString();
                EXPECT_EQ(label->toolTip(), whole);
            }
        }
    // Runs after the oversized amounts, so it also proves that a shrunken font or a tip is not
    // carried over to the next amount.
    form->ShowMoney(25, 495, 480);
    EXPECT_EQ(bank->font(), bankFont);
    EXPECT_EQ(own->font(), moneyFont);
    EXPECT_EQ(partner->font(), moneyFont);
    EXPECT_TRUE(own->toolTip().isEmpty());
}

// While the stake group shows, the stand and pass buttons beneath it stay hidden: out of the tab
// order, of their keys and of the accessibility tree. They come back with the group's hiding.
TEST_F(TableDisplay, ShowButtonsLeavesMessageButtonAndStakesAlone) {
    // Columns follow names below. The last row asks for Button5, Button6 and Button7, and the
    // check after the group is hidden depends on it, so a new case belongs above it.
    const bool cases[][5] = {{true, false, false, false, false},
                             {false, false, true, true, true},
                             {false, true, false, false, false},
                             {false, false, false, false, false},
                             {false, false, true, true, true}};
    const char* names[] = {"Button2", "Button4", "Button5", "Button6", "Button7"};
    // Button6 and Button7 lie beneath the group, which overrules their flags: in the second row
    // Button5 appears and these two do not.
    const bool covered[] = {false, false, false, true, true};
    form->showStakeGroup(true);
    for (const auto& flags : cases) {
        form->ShowButtons(Buttons{flags[0], flags[1], flags[2], flags[3], flags[4]});
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Shown(*form, names[i]), flags[i] && !covered[i]) << names[i];
        EXPECT_TRUE(Shown(*form, "BitBtn1"));
        EXPECT_TRUE(Shown(*form, "RadioGroup1"));
    }
    // ShowButtons is not called again here: the form has to remember the last flags it was given
    // and apply them once the group is gone.
    form->showStakeGroup(false);
    for (const char* name : {"Button5", "Button6", "Button7"})
        EXPECT_TRUE(Shown(*form, name)) << name;
}

TEST_F(TableDisplay, StakeGroupClearsItsChoiceWhenHidden) {
    auto* raise = Child<QPushButton>(*form, "Button5");
    form->showStakeGroup(true);
    EXPECT_FALSE(raise->isEnabled());
    // Picks the second radio button in child order, so adding or reordering buttons in the group
    // changes what at(1) returns.
    auto* ten = Child(*form, "RadioGroup1")->findChildren<QRadioButton*>().at(1);
    QTest::mouseClick(ten, Qt::LeftButton); // no game attached: nothing happens
    EXPECT_TRUE(ten->isChecked());
    form->showStakeGroup(false);
    EXPECT_FALSE(ten->isChecked());
    EXPECT_FALSE(Shown(*form, "RadioGroup1"));
    EXPECT_TRUE(raise->isEnabled());
}

TEST_F(TableDisplay, StandButtonTakesCaptionAndTag) {
    // 22 differs from the tag 2 the button starts with, so a tag left as it was would fail.
    form->setStandButton(QStringLiteral("Ответить"), 22);
    auto* stand = Child<QPushButton>(*form, "Button6");
    EXPECT_EQ(stand->text(), QStringLiteral("Ответить"));
    EXPECT_EQ(stand->property("Tag").toInt(), 22);
}

TEST_F(TableDisplay, SetCardLoadsTheFaceEvenFaceDown) {
    form->SetBgAll(1);
    TCard* target = card(7);
    // Set beforehand, so that the later check for 0 proves SetCard clears it.
    target->Tag = 1;
    const QPoint place = target->pos();
    const CardSlot slot{41, 0, 0, 1}; // shown from its code alone
    form->SetCard(target, slot, CardSide::Back);
    EXPECT_EQ(target->Code(), 41);
    EXPECT_EQ(target->Side(), 0);
    EXPECT_FALSE(target->FaceBitmap().isNull());
    // The face is loaded although the back is showing, so turning the card up later is just a
    // switch of pictures.
    EXPECT_EQ(target->FaceBitmap().toImage(), LoadPicture(QStringLiteral("DS")).toImage());
    // Equal cache keys mean that both pixmaps share the same data, which is stricter than equal
    // pixels.
    EXPECT_EQ(target->picture().cacheKey(), target->BackBitmap().cacheKey());
    EXPECT_EQ(target->Tag, 0);
    EXPECT_EQ(target->pos(), place);
    // Suit and rank both come out of the code: 41 is (12 - 2) * 4 + 1, so suit 1 and rank 12.
    EXPECT_EQ(target->Suit(), 1);
    EXPECT_EQ(target->Rank(), 12);

    // Row positions count from 0 and the top row starts at card 6, so position 1 is card 7.
    form->setCardSide(Row::Top, 1, CardSide::Face); // turned up without loading anything
    EXPECT_EQ(target->picture().cacheKey(), target->FaceBitmap().cacheKey());
}

TEST_F(TableDisplay, HiddenCardShowsTheTableBeneath) {
    form->SetBgAll(0);
    form->setCardSide(Row::Top, 0, CardSide::Face);
    form->setCardSide(Row::Top, 0, CardSide::Back);
    // The card's geometry is in the table panel's coordinates, so its centre can index the panel's
    // grabbed image directly.
    const QPoint centre = card(6)->geometry().center();
    // Read first with the back showing: unless the card covers this pixel, finding green after
    // hiding it would prove nothing.
    EXPECT_NE(TablePanel(*form)->grab().toImage().pixelColor(centre), QColor(0, 128, 0));
    form->setCardSide(Row::Top, 0, CardSide::Nothing);
    EXPECT_EQ(TablePanel(*form)->grab().toImage().pixelColor(centre), QColor(0, 128, 0));
}

TEST_F(TableDisplay, RowCardFillsTheRowItIsGiven) {
    for (const Row row : {Row::Top, Row::Bottom}) {
        // The rows start with different codes, so the check of card 6 after the loop can tell
        // whether filling the bottom row touched the top one.
        const CardCode first = row == Row::Bottom ? 11 : 10;
        form->RowCard(HandOf({first, 50, 51, 52, 53}), CardSide::Face, row);
        const int card1 = row == Row::Bottom ? 1 : 6;
        EXPECT_EQ(card(card1)->Code(), first);
        EXPECT_EQ(card(card1 + 4)->Code(), 53);
        // 53 is the joker, with a suit of its own, 5. The next card, 50, is (14 - 2) * 4 + 2: suit
        // 2, rank 14.
        EXPECT_EQ(card(card1 + 4)->Suit(), 5);
        EXPECT_EQ(card(card1 + 1)->Suit(), 2);
        EXPECT_EQ(card(card1 + 1)->Rank(), 14);
    }
    EXPECT_EQ(card(6)->Code(), 10) << "the bottom row leaves the top as it was";
    EXPECT_EQ(card(5)->accessibleName(), QStringLiteral("Джокер"));
}

TEST_F(TableDisplay, PartnerTextIsPlainText) {
    // The tags have to survive as ordinary characters, while the control characters between them
    // disappear without leaving a space.
    form->setText(TableText::Message, QStringLiteral("<b>x</b>\x01\t\n<img src=a>"));
    auto* line = Child<QLabel>(*form, "Label10");
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    EXPECT_EQ(line->text(), QStringLiteral("<b>x</b><img src=a>"));
    EXPECT_GT(line->width(), 100); // sized to the whole text, tags included

    for (const char* name : {"Label1", "Label2"})
        EXPECT_EQ(Child<QLabel>(*form, name)->textFormat(), Qt::PlainText);
    form->setText(TableText::PartnerCombination, QStringLiteral("<i>Пара</i>"));
    EXPECT_EQ(Child<QLabel>(*form, "Label1")->text(), QStringLiteral("<i>Пара</i>"));
    form->setStatus(QStringLiteral("Жми\r\n<b>кнопку</b>"));
    EXPECT_EQ(form->statusText(), QStringLiteral("Жми<b>кнопку</b>"));
}

// The window strips what the wire strips: a text reads the same on a label as it came off the wire,
// direction overrides and zero-width characters included.
TEST_F(TableDisplay, LabelsStripAsTheWireDoes) {
    // The tab also ends the \x1b escape: with the e right behind it, the compiler would read \x1be
    // as one character.
    const QString text = QStringLiteral("a\u202Eb\u200Bc\u2028d\x1b\te");
    form->setText(TableText::Message, text);
    EXPECT_EQ(Child<QLabel>(*form, "Label10")->text(), WithoutControlCharacters(text));
    // The literal pins the result, so a change to the shared stripping rule cannot slip through by
    // altering both sides of the comparison above.
    EXPECT_EQ(Child<QLabel>(*form, "Label10")->text(), QStringLiteral("abcde"));
    form->setStatus(text);
    EXPECT_EQ(form->statusText(), QStringLiteral("abcde"));
}

// What the window shows, as text: every named widget, whether it is shown, where, and its text,
// and each card's code and tag.
QString Describe(TForm1& form) {
    QStringList lines{form.windowTitle()};
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty()) continue;
        QString line = widget->objectName() + (widget->isHidden() ? " hidden " : " shown ") +
                       QString::number(widget->x()) + "," + QString::number(widget->y());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) line += " " + label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            line += " " + button->text() + (button->isChecked() ? " checked" : "");
        if (const auto* card = qobject_cast<const TCard*>(widget))
            line += " card " + QString::number(card->Code()) + " tag " + QString::number(card->Tag);
        lines << line;
    }
    return lines.join('\n');
}

TEST_F(TableDisplay, WithoutAGameClicksDoNothing) {
    int clicks = 0;
    for (const char* name : {"Button2", "Button4", "Button5", "Button6", "Button7"}) {
        auto* button = Child<QPushButton>(*form, name);
        // Shown before the snapshot is taken: Describe records hidden or shown, and the later
        // comparison must see the effect of the clicks alone.
        button->show();
        // A second receiver counts the clicks, so a click that missed its button cannot pass for
        // one that did nothing.
        QObject::connect(button, &QPushButton::clicked, button, [&clicks] { ++clicks; });
    }
    const QString before = Describe(*form);
    // A message box or dialog would add a top-level widget, which a description of the form's own
    // children could miss.
    const auto windows = QApplication::topLevelWidgets().size();
    for (const char* name : {"Button2", "Button4", "Button5", "Button6", "Button7"})
        QTest::mouseClick(Child<QPushButton>(*form, name), Qt::LeftButton);
    QTest::mouseClick(card(1), Qt::LeftButton);
    EXPECT_EQ(clicks, 5) << "every click reached its button";
    EXPECT_EQ(Describe(*form).toStdString(), before.toStdString());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows) << "no box or dialog opened";
    form->setTitle(QStringLiteral("Зельмор (Режим сервера)"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Зельмор (Режим сервера)"));
}

TEST_F(TableDisplay, MessageButtonGreysItsGlyph) {
    auto* button = Child<QPushButton>(*form, "BitBtn1");
    const QIcon glyph = button->icon();
    // The ratio 1.0 asks for 16 by 16 real pixels whatever the screen's scale. Both sides are
    // converted to one format below, because QImage equality also depends on the format.
    const QImage normal = glyph.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage();
    const QImage disabled = glyph.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
    EXPECT_EQ(normal.convertToFormat(QImage::Format_ARGB32),
              LoadPicture(QStringLiteral("MSG")).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(disabled.convertToFormat(QImage::Format_ARGB32),
              LoadPicture(QStringLiteral("MSGOFF")).toImage().convertToFormat(QImage::Format_ARGB32));
}

} // namespace
