/*
 * Checks how the table's look is drawn, read from tesgal.ini and saved there again. The fixture
 * makes a temporary folder the current one, so that the form and the tests meet at the same
 * settings file. Tests then work the menu handlers and ReadSettings() directly and compare the
 * window state, the menu marks and the pixels with what was asked for. Failed reads and saves are
 * covered too, with the notice or box that explains them.
 */
#include "BoxCatcher.h"
#include "UiTestSupport.h"

#include "ui/JournalWindow.h"
#include "ui/Pictures.h"
#include "ui/settings/SettingsFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

TEST(TileRects, LastColumnAndRowAreCut) {
    struct Case {
        QSize area, tile;
        int columns, rows, lastWidth, lastHeight;
    };
    // Columns and rows are the area divided by the tile, rounded up, and the last ones get what is
    // left. For 543 by 323 with tiles of 111 by 112 that is 5 columns, the last 543 - 4 * 111 = 99
    // wide, and 3 rows, the last 323 - 2 * 112 = 99 high.
    const Case cases[] = {{{540, 40}, {40, 40}, 14, 1, 20, 40},
                          {{520, 40}, {40, 40}, 13, 1, 40, 40},
                          {{540, 100}, {40, 40}, 14, 3, 20, 20},
                          {{30, 20}, {40, 40}, 1, 1, 30, 20},
                          {{543, 323}, {111, 112}, 5, 3, 99, 99}};
    for (const Case& c : cases) {
        const QList<QRect> rects = TileRects(c.area, c.tile);
        ASSERT_EQ(rects.size(), c.columns * c.rows) << c.area.width() << "x" << c.area.height();
        const QRect last = rects.back();
        EXPECT_EQ(last.size(), QSize(c.lastWidth, c.lastHeight));
        // QRect's bottomRight() is the last pixel inside, hence the - 1.
        EXPECT_EQ(last.bottomRight(), QPoint(c.area.width() - 1, c.area.height() - 1));
        // A tile larger than the area is cut at once: 40 by 40 in 30 by 20 gives a single
        // rectangle of 30 by 20.
        EXPECT_EQ(rects.front(), QRect(QPoint(0, 0), c.tile.boundedTo(c.area)));
        int covered = 0;
        for (const QRect& rect : rects)
            covered += rect.width() * rect.height();
        EXPECT_EQ(covered, c.area.width() * c.area.height()); // no overlap, nothing left out
    }
    // A tile with a zero side gives an empty list.
    EXPECT_TRUE(TileRects({100, 100}, {0, 40}).isEmpty());
}

class TableAppearance : public ShownForm {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        previous = QDir::currentPath();
        // Must come before ShownForm::SetUp(), so that the form's setup already runs in the
        // temporary folder.
        QDir::setCurrent(directory.path());
        ShownForm::SetUp();
    }
    // Leaves the folder before the directory member is destroyed and removes it.
    void TearDown() override { QDir::setCurrent(previous); }

    // Writes up to the first zero byte only, so a file that holds one has to be written as a
    // QByteArray with its length.
    void writeSettings(const char* text) {
        QFile file(directory.filePath(QStringLiteral("tesgal.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QAction* item(int tag) { return form->findChild<QAction*>(QStringLiteral("F%1").arg(tag)); }
    QLabel* picture() { return Child<QLabel>(*form, "Image4"); }

    QTemporaryDir directory;
    QString previous;
};

TEST_F(TableAppearance, TablePictureIsTiledFromTheTopLeft) {
    form->N4Click(1);
    EXPECT_TRUE(item(1)->isChecked());
    EXPECT_EQ(form->windowState().DeskPicture, 1);
    const QImage drawn = picture()->pixmap().toImage();
    ASSERT_EQ(drawn.size(), QSize(543, 323));
    const QImage tile = LoadPicture(QStringLiteral("DT1")).toImage();
    ASSERT_EQ(tile.size(), QSize(40, 40));
    // The points cover both ends of the first tile, its right neighbour, an inner tile and the
    // last pixel. That last one, (542, 322), lies in a cut tile and must match the tile's pixel
    // (22, 2).
    for (QPoint p : {QPoint(0, 0), QPoint(39, 39), QPoint(45, 3), QPoint(530, 100), QPoint(542, 322)})
        EXPECT_EQ(drawn.pixelColor(p), tile.pixelColor(p.x() % 40, p.y() % 40)) << p.x() << "," << p.y();

    ResizeTable(*form, {700, 400}); // drawn again for the new size
    EXPECT_EQ(picture()->pixmap().size(), QSize(698, 398));

    form->N4Click(0);
    EXPECT_TRUE(item(0)->isChecked());
    EXPECT_FALSE(item(1)->isChecked());
    EXPECT_EQ(form->windowState().DeskPicture, 0);
    EXPECT_TRUE(picture()->pixmap().isNull());
    // With no picture chosen, a resize must not bring the old one back.
    ResizeTable(*form, {600, 350});
    EXPECT_TRUE(picture()->pixmap().isNull());
}

TEST_F(TableAppearance, EveryTablePictureHasItsSize) {
    const QSize sizes[] = {{40, 40}, {96, 96}, {100, 100}, {90, 90}, {102, 103}, {96, 96}, {111, 112}};
    for (int tag = 1; tag <= 7; ++tag) {
        // The lower-case name here and DT1 in the test above must both find the picture.
        EXPECT_EQ(LoadPicture(QStringLiteral("dt%1").arg(tag)).size(), sizes[tag - 1]);
        form->N4Click(tag);
        EXPECT_EQ(picture()->pixmap().size(), QSize(543, 323));
    }
}

TEST_F(TableAppearance, MissingFileGivesTheDefaults) {
    form->ReadSettings();
    EXPECT_EQ(form->tableColor(), QColor(Qt::black));
    EXPECT_EQ(form->windowState().BackIndex, 1);
    EXPECT_EQ(form->windowState().DeskPicture, 0);
    // Tag 0 is unmarked as well, although DeskPicture is 0: the mark appears on it after
    // N4Click(0), not from the defaults.
    for (int tag = 0; tag <= 7; ++tag)
        EXPECT_FALSE(item(tag)->isChecked());
    EXPECT_TRUE(picture()->pixmap().isNull());
}

// A settings file that is there but cannot be read says so from the start, beside the game's status
// line, and the table shows the defaults.
TEST_F(TableAppearance, UnreadableFileSaysSoAtTheStart) {
    const auto* notice = form->findChild<QLabel*>(QStringLiteral("settingsNotice"));
    ASSERT_NE(notice, nullptr);
    form->ReadSettings();
    EXPECT_TRUE(notice->isHidden()) << "a missing file is no problem";
    // A folder in the file's place cannot be read as a file even by root, whom file permissions
    // would not stop.
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("tesgal.ini")));
    form->setStatus(QStringLiteral("Ждем, пока клиент нажмет OK."));
    form->ReadSettings();
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), QStringLiteral("Файл настроек не прочесть"));
    EXPECT_EQ(notice->toolTip(),
              QStringLiteral("Не удалось прочесть настройки из %1: на этом месте папка, а не "
                             "файл. Взяты настройки по умолчанию.")
                  .arg(QDir::toNativeSeparators(directory.filePath(QStringLiteral("tesgal.ini")))));
    EXPECT_EQ(form->statusText(), QStringLiteral("Ждем, пока клиент нажмет OK.")) << "the game's line stays";
    EXPECT_EQ(form->tableColor(), QColor(Qt::black));
    // Once a save succeeds the notice goes.
    ASSERT_TRUE(QDir(directory.path()).rmdir(QStringLiteral("tesgal.ini")));
    form->N7Click();
    EXPECT_TRUE(notice->isHidden());
}

TEST_F(TableAppearance, SavedSettingsShowFromTheStart) {
    // The section and key names differ in case from the usual spelling, and a comment and another
    // section come first; the values must be found all the same.
    writeSettings("; mine\n[Other]\nx=1\n[settings]\ndeskcolor=255\nBGround=3\nDESKTOP=2\n");
    form->ReadSettings();
    // Red is the lowest byte of the stored number, so 255 is pure red.
    EXPECT_EQ(form->tableColor(), QColor(255, 0, 0));
    EXPECT_EQ(TablePanel(*form)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(form->windowState().BackIndex, 3);
    EXPECT_EQ(form->windowState().DeskPicture, 2);
    EXPECT_TRUE(item(2)->isChecked());
    EXPECT_EQ(picture()->pixmap().size(), QSize(543, 323));
}

TEST_F(TableAppearance, SaveWritesWhatTheTableShows) {
    writeSettings("[Settings]\nBGround=2\n");
    form->ReadSettings();
    form->setTableColor(QColor(0x12, 0x34, 0x56));
    form->N4Click(5);
    form->N7Click();
    const ::Appearance saved = ReadAppearance(directory.filePath(QStringLiteral("tesgal.ini")));
    // Blue is the highest byte and red the lowest: 0x12, 0x34, 0x56 is stored as 0x563412.
    EXPECT_EQ(saved.deskColor, 0x563412u);
    // The test never changes the back, so this value has to survive from the file through
    // ReadSettings() to the save.
    EXPECT_EQ(saved.backIndex, 2);
    EXPECT_EQ(saved.deskPicture, 5);
    EXPECT_EQ(form->statusText(), QStringLiteral("Настройки сохранены.")) << "the save says it is done";
    EXPECT_EQ(form->journal()->lines().value(form->journal()->lineCount() - 1),
              QStringLiteral("Настройки сохранены."));
}

TEST_F(TableAppearance, SetBgAllChangesOnlyTheBacksShown) {
    form->SetBgAll(0);
    form->RowCard(HandOf({1, 2, 3, 4, 5}), CardSide::Face, Row::Bottom);
    // The key changes when a pixmap is replaced or painted on, so an equal key later shows that
    // the face was left alone, not drawn again to look the same.
    const qint64 face = card(1)->picture().cacheKey();

    form->SetBgAll(3);
    // Indexes count from 0 and the pictures from 1, so back 3 is BK4.
    const QImage back = LoadPicture(QStringLiteral("BK4")).toImage();
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(card(k)->BackBitmap().toImage(), back) << "Card" << k;
    // Only the bottom row, cards 1 to 5, was turned face up; card 6 still shows its back and must
    // change at once.
    EXPECT_EQ(card(6)->picture().toImage(), back);
    EXPECT_EQ(card(1)->picture().cacheKey(), face);
}

TEST_F(TableAppearance, RefusedSaveSaysWhyAndKeepsTheFile) {
    // The length is given because the text would otherwise end at its zero byte, after 21 of the
    // 27 bytes.
    const QByteArray before("[Settings]\nBGround=2\n\0rest\n", 27);
    const QString path = directory.filePath(QStringLiteral("tesgal.ini"));
    {
        // The inner block closes the file, so all its bytes are written out before the save looks
        // at it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(before), before.size());
    }
    CaughtBox caught;
    // Must be set up before the click: the box is modal, and N7Click() does not return until it is
    // closed.
    CatchNextBox(caught);
    form->N7Click();
    ASSERT_TRUE(caught.seen);
    EXPECT_EQ(caught.text,
              QStringLiteral("Не удалось сохранить настройки в %1: в файле есть нулевой байт, и всё, что "
                             "после него, при чтении пропало бы. Файл оставлен как был.")
                  .arg(QDir::toNativeSeparators(path)));
    // The message contains a path, which must not be taken for markup.
    EXPECT_TRUE(caught.plainText);
    EXPECT_EQ(form->statusText(), QString()) << "nothing was saved";
    EXPECT_EQ(form->journal()->lineCount(), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

} // namespace
