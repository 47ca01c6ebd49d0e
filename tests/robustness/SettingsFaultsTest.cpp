// The settings file in a bad way: cut short, binary garbage, huge, not a file, in no folder,
// unreadable or unwritable. Reading gives what can be read and the defaults for the rest; a save either
// succeeds and keeps everything else, or fails with the message and leaves the file exactly as it was.
#include "ui/settings/SettingsFile.h"

#include "tests/support/SettingsFileTest.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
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

enum class Save {
    KeepsTheRest, // saved: our three values changed, every other line still there in order
    Refused,      // refused for the NUL byte in it; the file is left exactly as it was
};

struct BadFile {
    const char* name;
    QByteArray bytes;
    Appearance read; // what reading it gives
    Save save;
    std::optional<QByteArray> saved = {}; // the whole file after the save, where it is known
    qsizetype growth = -1;                // how many bytes the save adds, where it is known
    bool appended = false;                // the old bytes stay as they were, ours come after them
};

void PrintTo(const BadFile& c, std::ostream* out) {
    *out << c.name << " (" << c.bytes.size() << " bytes)";
}

const char* const NulReason = "в файле есть нулевой байт, и всё, что после него, при чтении пропало бы";

class BadContents : public SettingsFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadContents, ReadsWhatItCanAndSavesWithoutLoss) {
    const BadFile& c = GetParam();
    write(c.bytes);
    EXPECT_TRUE(Same(ReadAppearance(path()), c.read));

    if (c.save == Save::Refused) {
        expectSaveRefused(c.bytes, NulReason);
        return;
    }
    QString error;
    ASSERT_TRUE(SaveAppearance(path(), Wanted, &error)) << error.toStdString();
    const QByteArray after = contents();
    EXPECT_TRUE(Same(ReadAppearance(path()), Wanted));
    EXPECT_TRUE(KeepsTheRest(c.bytes, after));
    if (c.saved) {
        EXPECT_EQ(after, *c.saved);
    }
    if (c.growth >= 0) {
        EXPECT_EQ(after.size(), c.bytes.size() + c.growth);
    }
    if (c.appended) {
        EXPECT_TRUE(after.startsWith(c.bytes));
    }
}

// Random bytes from a fixed seed; without NUL bytes on request.
QByteArray Garbage(qsizetype size, bool withNul = true) {
    QRandomGenerator random(1234);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(withNul ? 0 : 1, 256));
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

// A NUL byte ends what a reader of the file sees, so values written after it would be lost: such a
// file is read up to it and never written.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContents,
    ::testing::Values(
        BadFile{"Truncated",
                "[Settings]\nBGround=2\nDeskCo",
                {0, 2, 0},
                Save::KeepsTheRest,
                "[Settings]\nBGround=2\nDeskCo\nDeskColor=3368601\nDeskTop=5\n"},
        BadFile{"TruncatedAfterAValue",
                "[Settings]\nDeskColor=12\nBGro",
                {12, 1, 0},
                Save::KeepsTheRest,
                "[Settings]\nDeskColor=3368601\nBGro\nBGround=2\nDeskTop=5\n"},
        BadFile{"TruncatedInSectionName", "[Sett", Defaults, Save::KeepsTheRest},
        BadFile{"BinaryGarbage", Garbage(4096, false), Defaults, Save::KeepsTheRest, {}, -1, true},
        BadFile{"BinaryGarbageWithNul", QByteArray("ab\0cd", 5) + Garbage(4096), Defaults, Save::Refused},
        BadFile{"GarbageAfterGoodKeys",
                QByteArray("[Settings]\nBGround=3\n") + Garbage(1000),
                {0, 3, 0},
                Save::Refused},
        // The two values already there are edited in place; only the missing one is added.
        BadFile{"TenMegabytes",
                TenMegabytes(),
                {0, 3, 6},
                Save::KeepsTheRest,
                {},
                qsizetype(sizeof("DeskColor=3368601\n") - 1)},
        BadFile{"TenMegabytesOfGarbage", Garbage(10 * 1024 * 1024), Defaults, Save::Refused}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// Where no file can be: the path names a folder, or a folder that is not there.
TEST_F(SettingsFile, PlacesThatAreNoFile) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("tesgal.ini")));
    const QString missing = folder.filePath(QStringLiteral("no/such/folder"));
    const std::pair<QString, QString> cases[] = {
        {path(), QStringLiteral("на этом месте папка, а не файл.")},
        {missing + QStringLiteral("/tesgal.ini"),
         QStringLiteral("папки %1 нет.").arg(QDir::toNativeSeparators(missing))}};
    for (const auto& [target, reason] : cases) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_TRUE(Same(ReadAppearance(target), Defaults));
        QString error;
        EXPECT_FALSE(SaveAppearance(target, Wanted, &error));
        EXPECT_EQ(error, QStringLiteral("Не удалось сохранить настройки в %1: %2")
                             .arg(QDir::toNativeSeparators(target), reason));
        EXPECT_FALSE(SaveAppearance(target, Wanted, nullptr));
    }
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("no"))));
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

// A file with a second name (a hard link) and one reached through a symbolic link: the save writes
// through to the file itself, and every name sees the new values; the links stay links.
TEST_F(SettingsFile, LinkedFilesAreWrittenThrough) {
    const QByteArray original = "[Settings]\nBGround=1\n; mine\n";
    const QString other = folder.filePath(QStringLiteral("shared.ini"));
    const QString target = folder.filePath(QStringLiteral("target.ini"));
    for (const bool hard : {true, false}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        QFile::remove(path());
        QFile::remove(other);
        QFile::remove(target);
        if (hard) {
            write(original);
            ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(other).constData()), 0);
        } else {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(original);
            file.close();
            ASSERT_TRUE(QFile::link(target, path()));
        }
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);
        QString error;
        ASSERT_TRUE(SaveAppearance(path(), Wanted, &error)) << error.toStdString();
        const QString seen = hard ? other : target;
        EXPECT_TRUE(Same(ReadAppearance(seen), Wanted));
        QFile file(seen);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("; mine\n")) << "the rest of the file stays";
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &after), 0);
        if (hard) {
            EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a new one";
        }
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(QFileInfo(path()).isSymLink(), !hard);
    }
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

TEST_F(AsNormalUserSettings, ReadOnlyFileInAReadOnlyFolder) {
    write(Saved);
    ASSERT_EQ(chmod(path().toLocal8Bit().constData(), 0444), 0);
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0555), 0);
    expectSaveRefused(Saved, "файл открыт только для чтения");
}

} // namespace
