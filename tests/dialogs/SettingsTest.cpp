// The settings file: what is read, what is written, and that nothing else in the file changes. A
// file in a bad way, and places where no file can be, are in the robustness tests.
#include "ui/settings/SettingsFile.h"

#include "tests/support/SettingsFileTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public SettingsFileTest {
protected:
    // The ASSERT leaves only this helper: a failed save marks the test as failed, but the caller's
    // next lines still run.
    void save(const Appearance& appearance) {
        QString error;
        ASSERT_TRUE(SaveAppearance(path(), appearance, &error)) << error.toStdString();
    }
};

void ExpectAppearance(const Appearance& actual, std::uint32_t deskColor, int backIndex, int deskPicture) {
    EXPECT_EQ(actual.deskColor, deskColor);
    EXPECT_EQ(actual.backIndex, backIndex);
    EXPECT_EQ(actual.deskPicture, deskPicture);
}

// Without a file the result is colour 0, back 1 and picture 0; bad values further down fall back
// to the same three.
TEST_F(SettingsTest, MissingFileGivesTheDefaults) {
    ExpectAppearance(ReadAppearance(path()), 0, 1, 0);
}

TEST_F(SettingsTest, PathIsInTheCurrentFolder) {
    EXPECT_EQ(SettingsPath(), QDir::current().absolutePath() + QStringLiteral("/tesgal.ini"));
}

TEST_F(SettingsTest, NewFileRoundTrip) {
    save({0x123456, 3, 7});
    // 0x123456 is written in decimal as 1193046, and a new file gets the three keys in this order.
    EXPECT_EQ(contents(), QByteArray("[Settings]\nBGround=3\nDeskColor=1193046\nDeskTop=7\n"));
    ExpectAppearance(ReadAppearance(path()), 0x123456, 3, 7);
    // Zero is a value like the others: the keys are rewritten in place, not dropped.
    save({0, 0, 0});
    EXPECT_EQ(contents(), QByteArray("[Settings]\nBGround=0\nDeskColor=0\nDeskTop=0\n"));
}

// Each case gives a file before and after one save. Only the digits of a value change, so the
// spaces round "BGround = 2" stay. An absent key goes behind the last key of the last matching
// section, ahead of a trailing comment, and a file without the section gets it at the end. New
// lines use the file's own line end, and a last line that has none gets one first.
TEST_F(SettingsTest, EverythingElseStaysByteForByte) {
    struct Case {
        const char* what;
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"comments, other sections and keys around the three",
         "; colours of the table\n\n[Other]\nDeskColor = 99\n  name = x ; not a comment\n"
         "[Settings]   ; ours\n# the back\n  BGround = 2   \nKeep=this\nDeskColor=255\n"
         "  ; last words\n\n[Tail]\nkeyonly\n",
         "; colours of the table\n\n[Other]\nDeskColor = 99\n  name = x ; not a comment\n"
         "[Settings]   ; ours\n# the back\n  BGround = 0   \nKeep=this\nDeskColor=65280\n"
         "DeskTop=4\n  ; last words\n\n[Tail]\nkeyonly\n"},
        {"Windows line ends, no section of ours", "[A]\r\nx=1\r\n",
         "[A]\r\nx=1\r\n[Settings]\r\nBGround=0\r\nDeskColor=65280\r\nDeskTop=4\r\n"},
        {"no line end at the end", "[Settings]\nOwn=1",
         "[Settings]\nOwn=1\nBGround=0\nDeskColor=65280\nDeskTop=4\n"},
        {"keys in another case keep their spelling", "[SETTINGS]\ndeskcolor=1\nbGROUND=3\ndesktop=2\n",
         "[SETTINGS]\ndeskcolor=65280\nbGROUND=0\ndesktop=4\n"},
        {"the section twice and a key twice: each copy gets the value",
         "[Settings]\nBGround=1\n[X]\n[ settings ]\nBGround=2\n",
         "[Settings]\nBGround=0\n[X]\n[ settings ]\nBGround=0\nDeskColor=65280\nDeskTop=4\n"},
        {"byte order mark and text in another code page", "\xEF\xBB\xBF[Settings]\nName=\xcf\xf0\xe8\n",
         "\xEF\xBB\xBF[Settings]\nName=\xcf\xf0\xe8\nBGround=0\nDeskColor=65280\nDeskTop=4\n"},
        {"empty file", "", "[Settings]\nBGround=0\nDeskColor=65280\nDeskTop=4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.before);
        // 0x00FF00 is the 65280 of the expected texts.
        save({0x00FF00, 0, 4});
        EXPECT_EQ(contents(), c.after);
        ExpectAppearance(ReadAppearance(path()), 0x00FF00, 0, 4);
    }
}

TEST_F(SettingsTest, KeysAndSectionMatchRegardlessOfCase) {
    write("[sEtTiNgS]\ndeskcolor=255\nBGROUND=2\nDeskTOP=5\n");
    ExpectAppearance(ReadAppearance(path()), 255, 2, 5);
}

TEST_F(SettingsTest, BadValuesGiveTheDefaults) {
    struct Case {
        const char* key;
        const char* value;
        std::uint32_t deskColor;
        int backIndex;
        int deskPicture;
    };
    // BGround and DeskTop count by their lowest 8 bits, and the range is checked on those: 263 -
    // 256 = 7 is a picture, while -1 would be 255 and gives the default. DeskColor is not cut:
    // 16777215 is the top value, and -1 gives 0, not 0xFFFFFF. Text that is not wholly a decimal
    // number gives the default, though spaces round it are allowed.
    const Case cases[] = {
        {"BGround", "3", 0, 3, 0},
        {"BGround", "4", 0, 1, 0},
        {"BGround", "-1", 0, 1, 0},
        {"BGround", "258", 0, 2, 0}, // the lowest 8 bits name back 2
        {"BGround", "two", 0, 1, 0},
        {"BGround", "2x", 0, 1, 0},
        {"BGround", "0x2", 0, 1, 0},
        {"BGround", "", 0, 1, 0},
        {"BGround", "99999999999999999999999", 0, 1, 0},
        {"DeskTop", "7", 0, 1, 7},
        {"DeskTop", "8", 0, 1, 0},
        {"DeskTop", "-3", 0, 1, 0},
        {"DeskTop", "263", 0, 1, 7},
        {"DeskTop", "picture", 0, 1, 0},
        {"DeskColor", "16777215", 0xFFFFFF, 1, 0},
        {"DeskColor", "16777216", 0, 1, 0},
        {"DeskColor", "-1", 0, 1, 0},
        {"DeskColor", "blue", 0, 1, 0},
        {"DeskColor", " 42 ", 42, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        write(QByteArray("[Settings]\n") + c.key + '=' + c.value + '\n');
        ExpectAppearance(ReadAppearance(path()), c.deskColor, c.backIndex, c.deskPicture);
    }
}

// A key counts only under [Settings]: one ahead of the first header or in another section leaves
// the defaults.
TEST_F(SettingsTest, KeysOutsideTheSectionAreNotOurs) {
    write("DeskColor=5\n[Other]\nBGround=3\n");
    ExpectAppearance(ReadAppearance(path()), 0, 1, 0);
}

TEST(ColorValue, LowestByteIsRed) {
    // Red goes to the lowest byte and blue to the third: 0x12 + (0x34 << 8) + (0x56 << 16) =
    // 0x563412.
    EXPECT_EQ(ValueFromColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(ColorFromValue(0x563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ColorFromValue(0), QColor(Qt::black));
    EXPECT_EQ(ValueFromColor(QColor(Qt::green)), 0x00FF00u);
    // A colour held as HSV must give the same number as its RGB form, so the value cannot depend
    // on how the colour was specified.
    EXPECT_EQ(ValueFromColor(QColor::fromHsv(200, 100, 50)),
              ValueFromColor(QColor::fromHsv(200, 100, 50).toRgb()));
}

} // namespace
