// The settings file in a bad way: cut short, binary garbage, huge, not a file, unreadable or
// unwritable. Reading gives what can be read and the defaults for the rest; a save either succeeds
// and keeps everything else, or fails with the message and leaves the file exactly as it was.
#include "ui/settings/SettingsFile.h"

#include "tests/support/SettingsFileTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const Appearance Wanted{0x336699, 2, 5};

bool Same(const Appearance& a, const Appearance& b) {
    return a.deskColor == b.deskColor && a.backIndex == b.backIndex && a.deskPicture == b.deskPicture;
}

class SettingsFile : public SettingsFileTest {
protected:
    // A failed save says so with the full path and the reason, and leaves the bytes as they were.
    void expectSaveRefused(const QByteArray& before, const char* reason) {
        QString error;
        EXPECT_FALSE(SaveAppearance(path(), Wanted, &error));
        EXPECT_EQ(error, QStringLiteral("Не удалось сохранить настройки в %1: %2. Файл оставлен как был.")
                             .arg(QDir::toNativeSeparators(path()), QString::fromUtf8(reason)));
        chmod(path().toLocal8Bit().constData(), 0644);
        chmod(folder.path().toLocal8Bit().constData(), 0755);
        EXPECT_EQ(contents(), before);
    }
};

// Every line of the old file that is not one of our keys is still there, in the same order.
bool KeepsTheRest(const QByteArray& before, const QByteArray& after) {
    const auto ours = [](const QByteArray& line) {
        const QByteArray key = line.left(line.indexOf('=')).trimmed().toLower();
        return line.contains('=') && (key == "bground" || key == "deskcolor" || key == "desktop");
    };
    const QList<QByteArray> newLines = after.split('\n');
    qsizetype at = 0;
    for (const QByteArray& line : before.split('\n')) {
        if (ours(line) || line.isEmpty()) continue;
        while (at < newLines.size() && newLines[at] != line)
            ++at;
        if (at == newLines.size()) return false;
        ++at;
    }
    return true;
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    Appearance read; // what reading it gives
};

class BadContents : public SettingsFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadContents, ReadsWhatItCanAndSavesWithoutLoss) {
    const BadFile& c = GetParam();
    write(c.bytes);
    EXPECT_TRUE(Same(ReadAppearance(path()), c.read));

    QString error;
    if (SaveAppearance(path(), Wanted, &error)) {
        EXPECT_TRUE(Same(ReadAppearance(path()), Wanted));
        EXPECT_TRUE(KeepsTheRest(c.bytes, contents()));
    } else {
        EXPECT_EQ(contents(), c.bytes);
        EXPECT_FALSE(error.isEmpty());
    }
}

QByteArray Garbage(qsizetype size) {
    QByteArray bytes(size, '\0');
    std::uint32_t x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return bytes;
}

QByteArray TenMegabytes() {
    QByteArray bytes = "[Settings]\nBGround=3\n";
    const QByteArray line = "; a comment line that says nothing much, repeated to make the file long\n";
    while (bytes.size() < 10 * 1024 * 1024)
        bytes += line;
    return bytes + "DeskTop=6\n";
}

const Appearance Defaults{0, 1, 0};

INSTANTIATE_TEST_SUITE_P(Cases, BadContents,
                         ::testing::Values(BadFile{"Truncated", "[Settings]\nBGround=2\nDeskCo", {0, 2, 0}},
                                           BadFile{"TruncatedInSectionName", "[Sett", Defaults},
                                           BadFile{"BinaryGarbage", Garbage(4096), Defaults},
                                           BadFile{"GarbageAfterGoodKeys",
                                                   QByteArray("[Settings]\nBGround=3\n") + Garbage(1000),
                                                   {0, 3, 0}},
                                           BadFile{"TenMegabytes", TenMegabytes(), {0, 3, 6}},
                                           BadFile{"TenMegabytesOfGarbage", Garbage(10 * 1024 * 1024),
                                                   Defaults}),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST_F(SettingsFile, NotAFile) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("tesgal.ini")));
    EXPECT_TRUE(Same(ReadAppearance(path()), Defaults));
    QString error;
    EXPECT_FALSE(SaveAppearance(path(), Wanted, &error));
    EXPECT_EQ(error, QStringLiteral("Не удалось сохранить настройки в %1: на этом месте папка, а не файл.")
                         .arg(QDir::toNativeSeparators(path())));
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// The refusals a player can meet as root too, each with its reason.
TEST_F(SettingsFile, RefusedSavesSayWhy) {
    const QByteArray withNul = QByteArray("[Settings]\nBGround=1\n\0; after\n", 31);
    write(withNul);
    expectSaveRefused(withNul, "в файле есть нулевой байт, и всё, что после него, при чтении пропало бы");

    // Over the limit: a sparse file, so the test writes almost nothing.
    write("[Settings]\n");
    ASSERT_TRUE(QFile::resize(path(), 65 * 1024 * 1024));
    QString error;
    EXPECT_FALSE(SaveAppearance(path(), Wanted, &error));
    EXPECT_TRUE(error.contains(QStringLiteral(": файл больше 64 МБ, для файла настроек это слишком много. "
                                              "Файл оставлен как был.")))
        << error.toStdString();
    EXPECT_EQ(QFileInfo(path()).size(), 65 * 1024 * 1024);

    const QString nowhere = folder.filePath(QStringLiteral("gone/tesgal.ini"));
    EXPECT_FALSE(SaveAppearance(nowhere, Wanted, &error));
    EXPECT_EQ(error, QStringLiteral("Не удалось сохранить настройки в %1: папки %2 нет.")
                         .arg(QDir::toNativeSeparators(nowhere),
                              QDir::toNativeSeparators(folder.filePath(QStringLiteral("gone")))));
}

// These need an ordinary user: root reads and writes whatever the permissions say. The CTest
// named robustness_as_normal_user runs them through runuser.
class AsNormalUserSettings : public SettingsFile {
protected:
    void SetUp() override {
        SettingsFile::SetUp();
        if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
    }
};

const QByteArray Saved = "[Settings]\nBGround=3\nDeskColor=255\nDeskTop=4\n; mine\n";

TEST_F(AsNormalUserSettings, Unreadable) {
    write(Saved);
    ASSERT_EQ(chmod(path().toLocal8Bit().constData(), 0), 0);
    EXPECT_TRUE(Same(ReadAppearance(path()), Defaults));
    expectSaveRefused(Saved, "нет права читать файл");
}

TEST_F(AsNormalUserSettings, ReadOnlyFile) {
    write(Saved);
    ASSERT_EQ(chmod(path().toLocal8Bit().constData(), 0444), 0);
    EXPECT_TRUE(Same(ReadAppearance(path()), Appearance{255, 3, 4}));
    expectSaveRefused(Saved, "файл открыт только для чтения");
}

TEST_F(AsNormalUserSettings, ReadOnlyFolder) {
    write(Saved);
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0555), 0);
    EXPECT_TRUE(Same(ReadAppearance(path()), Appearance{255, 3, 4}));
    expectSaveRefused(Saved, QStringLiteral("нет права писать в папку %1")
                                 .arg(QDir::toNativeSeparators(folder.path()))
                                 .toUtf8()
                                 .constData());
}

} // namespace
