// The store against its own small records: what it writes, the schema's versions, and every fault
// it meets ends in one message with play going on and nothing written lost.
#include "game/history/HistoryReader.h"
#include "game/history/HistorySchema.h"
#include "game/history/HistoryWriter.h"
#include "game/history/SqliteHistory.h"
#include "tests/history/StoreRows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Keeps the faults in the order they were told. The lambda holds this object's address, so it must
// stay in place for as long as the writer may still tell a fault.
struct Faults {
    std::vector<std::pair<HistoryFault, QString>> seen;
    void watch(HistoryWriter& writer) {
        QObject::connect(&writer, &HistoryWriter::fault, [this](HistoryFault fault, const QString& detail) {
            seen.emplace_back(fault, detail);
        });
    }
};

// A match of two deals written to the file; the faults met on the way.
std::vector<std::pair<HistoryFault, QString>> WriteTwoDeals(const QString& path, int busyTimeout) {
    // Declared before the writer, so it is destroyed after it and can still take a fault told
    // while the writer goes away.
    Faults faults;
    HistoryWriter writer(path, busyTimeout);
    faults.watch(writer);
    writer.beginMatch(SampleMatch());
    writer.recordDeal(SampleDeal(1));
    writer.recordDeal(SampleDeal(2));
    writer.close();
    return faults.seen;
}

// A query that fails also counts as 0, since an invalid value turns into 0. The table's name is
// joined into the SQL because SQLite cannot bind names; pass only names written in the test.
int Count(const QString& path, const QString& table) {
    RawDb raw(path);
    return raw.value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

// Each test gets a new folder, removed with the fixture. The path names a file that does not exist
// until a test writes it.
class StoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("history.sqlite")); }
};

} // namespace

// Writes two deals through the store, then reads them back twice: through the reader for the
// contents and with raw SQL for the settings of the file.
TEST_F(StoreTest, WritesTheMatchAndItsDealsAsTheyAreWithOutsideTextBound) {
    // Pasted into a statement, this would close the quoted text and start a second command. Coming
    // back unchanged, with the tables still there, it shows that the text went in as a value.
    const QString hostile = QStringLiteral("x'); DROP TABLE deal; --");
    {
        HistoryWriter writer(path(), 1000);
        Faults faults;
        faults.watch(writer);
        MatchInfo match = SampleMatch(hostile);
        match.level = QStringLiteral("strong");
        writer.beginMatch(match);
        KeptDeal deal = SampleDeal(1);
        MatchEvent chat;
        chat.kind = MatchEvent::Kind::Chat;
        chat.who = Who::Partner;
        chat.text = QStringLiteral("'; DELETE FROM match; --");
        deal.events.push_back(chat);
        writer.recordDeal(deal);
        writer.recordDeal(SampleDeal(2));
        writer.endMatch(MatchEnding::Leave);
        writer.close();
        EXPECT_TRUE(faults.seen.empty());
    }
    HistoryReader reader(path());
    ASSERT_TRUE(reader.isOpen()) << reader.error().toStdString();
    const auto matches = reader.matches();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].partner, hostile);
    EXPECT_EQ(matches[0].level, QStringLiteral("strong"));
    EXPECT_EQ(matches[0].ending, QStringLiteral("leave"));
    EXPECT_EQ(matches[0].deals, 2);
    const auto deals = reader.deals(matches[0].id);
    ASSERT_EQ(deals.size(), 2u);
    const KeptDeal first = SampleDeal(1);
    EXPECT_EQ(deals[0].ownBefore, first.ownBefore);
    EXPECT_EQ(deals[0].ownAfter, first.ownAfter);
    EXPECT_EQ(deals[0].partnerShown, first.partnerShown);
    EXPECT_EQ(deals[0].bank, first.bank);
    EXPECT_EQ(deals[1].ownMoney, SampleDeal(2).ownMoney);
    const auto events = reader.events(deals[0].id);
    // Three sample events and the chat added after them make four, so the chat is at index 3. The
    // event at index 1 has the amount 5 * (1 + 1) = 10.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3].kind, MatchEvent::Kind::Chat);
    EXPECT_EQ(events[3].text, QStringLiteral("'; DELETE FROM match; --"));
    EXPECT_EQ(events[1].amount, 10);
    RawDb raw(path());
    // Both the WAL mode and user_version are kept in the file itself, so this separate connection
    // sees what the writer set.
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), HistorySchema::version());
}

TEST_F(StoreTest, AnOlderSchemaIsMigratedKeepingItsRows) {
    {
        RawDb raw(path());
        QSqlError error;
        // The last argument stops the migration at version 1, which leaves the writer below a file
        // it has to bring up to date.
        ASSERT_TRUE(HistorySchema::migrate(raw.db(), error, 1)) << error.text().toStdString();
        ASSERT_TRUE(raw.exec(QStringLiteral(
            "INSERT INTO match (started, role, partner, start_money, raise_limit, jokers, sorting) "
            "VALUES ('2026-01-01T00:00:00Z', 'client', 'old', 200, 2, 0, 0)")));
    }
    {
        HistoryWriter writer(path(), 1000);
        writer.beginMatch(SampleMatch());
        writer.close();
    }
    RawDb raw(path());
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), HistorySchema::version());
    // The version number alone could change without the work being done, so the index is looked
    // for as well.
    EXPECT_EQ(
        raw.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'deal_by_match'")).toInt(),
        1);
    EXPECT_EQ(raw.value(QStringLiteral("SELECT partner FROM match ORDER BY id LIMIT 1")).toString(),
              QStringLiteral("old"));
    // The row put in by hand and the match the writer began.
    EXPECT_EQ(raw.value(QStringLiteral("SELECT COUNT(*) FROM match")).toInt(), 2);
}

TEST_F(StoreTest, ANewerSchemaIsReadButNeverWritten) {
    {
        RawDb raw(path());
        QSqlError error;
        ASSERT_TRUE(HistorySchema::migrate(raw.db(), error));
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(HistorySchema::version() + 1)));
    }
    // Read once the raw connection is closed, so no open connection still holds changes. Comparing
    // all bytes at the end catches a write that row counts would not show, such as one to the
    // header.
    const QByteArray before = [&] {
        QFile file(path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    const auto faults = WriteTwoDeals(path(), 1000);
    // A match and two deals were offered, yet the fault is told once.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].first, HistoryFault::Newer);
    EXPECT_FALSE(historyFaultText(HistoryFault::Newer, path()).isEmpty());
    EXPECT_EQ(Count(path(), QStringLiteral("match")), 0);
    HistoryReader reader(path());
    EXPECT_TRUE(reader.isOpen());
    QFile file(path());
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), before);
}

// A file that is not a sound database is put aside whole and a new one started.
struct DamagedCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    QByteArray (*damage)(const QByteArray& sound); // from the bytes of a sound history
};

class DamagedFileTest : public StoreTest, public ::testing::WithParamInterface<DamagedCase> {};

// Builds a sound history, damages its bytes, then lets a new writer meet the file. The damaged
// bytes must survive unchanged under another name while the new match goes into a new file.
TEST_P(DamagedFileTest, IsKeptAsideAndANewFileHoldsTheDeals) {
    {
        HistoryWriter writer(path(), 1000);
        writer.beginMatch(SampleMatch());
        // Forty deals with five texts of 200 characters make 40,000 characters of text, so the
        // file spreads over many pages and the damage has something to hit.
        for (int n = 1; n <= 40; ++n)
            writer.recordDeal(SampleDeal(n, 5, 200));
        writer.close();
        RawDb raw(path());
        // Moves everything from the write-ahead log into the main file, since only the main file
        // is read and damaged below.
        raw.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray damaged = GetParam().damage(file.readAll());
    file.close();
    // SQLite finds these two by the database's name. A log left behind could be played back over
    // the damaged file and change what the writer meets.
    QFile::remove(path() + QStringLiteral("-wal"));
    QFile::remove(path() + QStringLiteral("-shm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
    file.close();

    Faults faults;
    {
        HistoryWriter writer(path(), 1000);
        faults.watch(writer);
        writer.beginMatch(SampleMatch(QStringLiteral("after")));
        writer.recordDeal(SampleDeal(1));
        writer.recordDeal(SampleDeal(2));
        writer.close();
    }
    ASSERT_EQ(faults.seen.size(), 1u);
    EXPECT_EQ(faults.seen[0].first, HistoryFault::Damaged);
    // For this fault the detail is the path the old file was moved to.
    const QString aside = faults.seen[0].second;
    EXPECT_TRUE(aside.startsWith(path() + QStringLiteral(".damaged-"))) << aside.toStdString();
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    // Only the two new deals: the forty old ones went away with the file put aside.
    EXPECT_EQ(Count(path(), QStringLiteral("deal")), 2);
    RawDb raw(path());
    EXPECT_EQ(raw.value(QStringLiteral("SELECT partner FROM match")).toString(), QStringLiteral("after"));
}

const DamagedCase DamagedCases[] = {
    {"NotADatabase",
     [](const QByteArray&) { return QByteArray("these are notes, not a database\n").repeated(300); }},
    {"Truncated", [](const QByteArray& sound) { return sound.left(sound.size() / 2); }},
    {"PagesOverwritten",
     [](const QByteArray& sound) {
         QByteArray bytes = sound;
         // Starts at 4096 and so leaves the first page alone, with the header that marks a SQLite
         // database. The file still opens as one, and the damage shows only when later pages are
         // read. In a file of 12,288 bytes the stamps fall at 4096 and 8192.
         for (qsizetype at = 4096; at < bytes.size(); at += 4096)
             bytes.replace(at, 64, QByteArray(64, '\x5a'));
         return bytes;
     }},
};
INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(DamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second connection holds the write lock while deals come in. They must wait in memory, with one
// message, and go out with the first deal recorded after the lock is gone.
TEST_F(StoreTest, ALockedDatabaseDelaysTheDealsUntilItIsFree) {
    {
        // Makes the file and its schema before the lock is taken, so the later writer is held up
        // by the lock and not by a missing table.
        HistoryWriter writer(path(), 1000);
        writer.beginMatch(SampleMatch());
        writer.close();
    }
    RawDb other(path());
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_TRUE(
        other.exec(QStringLiteral("INSERT INTO match (started, role, partner, start_money, raise_limit, "
                                  "jokers, sorting) VALUES ('x', 'server', 'other', 1, 2, 0, 0)")));
    // A short busy timeout, so that each blocked write gives up soon and the test does not hang on
    // the lock.
    HistoryWriter writer(path(), 50);
    Faults faults;
    faults.watch(writer);
    writer.beginMatch(SampleMatch());
    writer.recordDeal(SampleDeal(1));
    ASSERT_EQ(faults.seen.size(), 1u);
    EXPECT_EQ(faults.seen[0].first, HistoryFault::Locked);
    writer.recordDeal(SampleDeal(2));
    EXPECT_EQ(faults.seen.size(), 1u) << "the same fault is told once";
    // The match and deals 1 and 2: the match waits in the same queue, as its deals cannot be
    // stored without it.
    EXPECT_EQ(writer.pending(), 3u);
    ASSERT_TRUE(other.exec(QStringLiteral("COMMIT")));
    // Freeing the lock is not enough by itself here; this next deal is what sends the waiting ones
    // out along with it.
    writer.recordDeal(SampleDeal(3));
    EXPECT_EQ(writer.pending(), 0u);
    writer.close();
    EXPECT_EQ(Count(path(), QStringLiteral("deal")), 3);
    EXPECT_EQ(faults.seen.size(), 1u);
}

// A place the program may not write: one message, the game goes on, and nothing there changes.
struct UnwritableCase {
    const char* name;
    // Makes the place inside the test's folder; returns the history file, or nothing where the case
    // cannot be made here.
    QString (*make)(const QString& folder);
};

class UnwritableTest : public StoreTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTest, GivesOneMessageAndPlayGoesOn) {
    const QString folder = dir.filePath(QStringLiteral("place"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = GetParam().make(folder);
    if (target.isEmpty()) GTEST_SKIP() << "this place cannot be made here";
    const bool existed = QFile::exists(target);
    // Counted only if the file is there, because a plain SQLite connection may create a missing
    // one and so spoil the check below.
    const int before = existed ? Count(target, QStringLiteral("deal")) : 0;
    const auto faults = WriteTwoDeals(target, 50);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].first, HistoryFault::ReadOnly);
    // Must come before the count that follows, since that opens the file again. A place without a
    // history must not have gained one.
    EXPECT_EQ(QFile::exists(target), existed);
    if (existed) {
        EXPECT_EQ(Count(target, QStringLiteral("deal")), before);
    }
    // Has to happen before the temporary folder is removed. The result is ignored, because in the
    // other cases nothing is mounted there and the call simply fails.
    umount2(QFile::encodeName(folder).constData(), MNT_DETACH); // where a case mounted one
}

QString ReadOnlyFolder(const QString& folder) {
    if (geteuid() == 0) return {}; // root writes into any folder
    // The owner may enter and list the folder but create nothing in it. The file is never made, so
    // the test checks that it did not appear.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    return folder + QStringLiteral("/history.sqlite");
}

QString UnderProc(const QString&) {
    return QStringLiteral("/proc/self/zelmor/history.sqlite"); // no one, root included, makes folders there
}

// A history that was written, on a file system then mounted read-only (in a mount namespace of the
// test's own: root or user namespaces), which not even root may write.
QString ReadOnlyFileSystem(const QString& folder) {
    // Making every mount private keeps the tmpfs mounted below from spreading to the rest of the
    // system. Without the rights for either call the empty answer makes the test skip.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return {};
    const QByteArray path = QFile::encodeName(folder);
    if (mount("tmpfs", path.constData(), "tmpfs", 0, "size=1m") != 0) return {};
    const QString file = folder + QStringLiteral("/history.sqlite");
    // Must run while the file system is still writable. It leaves two deals, the count the test
    // expects to find again, and closes its writer, as a remount to read-only is refused while a
    // file is open for writing.
    WriteTwoDeals(file, 50);
    if (mount("tmpfs", path.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") != 0) return {};
    return file;
}

const UnwritableCase UnwritableCases[] = {
    {"ReadOnlyFolder", ReadOnlyFolder},
    {"ProcFolder", UnderProc},
    {"ReadOnlyFileSystem", ReadOnlyFileSystem},
};
INSTANTIATE_TEST_SUITE_P(Places, UnwritableTest, ::testing::ValuesIn(UnwritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// Files of this process may not grow past `limit` bytes while it lives; a write past it fails.
class FileSizeLimit {
public:
    // The limit counts for the whole process, not for one file. Only the soft limit is lowered:
    // the hard one stays, so a process without special rights may raise the soft one again.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // the store can see.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = limit;
        ok_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { lift(); }
    // May be called more than once: the first call clears ok_, so the destructor does nothing
    // after room was already made. If the limit was never set, there is nothing to put back
    // either.
    void lift() {
        if (!ok_) return;
        // The limit goes first. With the signal's old handling back while the limit still held,
        // one long write could end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
        ok_ = false;
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    bool ok_ = false;
};
} // namespace

// The disk fills up: the writes that fail wait in memory, and go out once there is room again.
struct FullDiskCase {
    const char* name;
    // Readies the history's folder before the file is made; false when it cannot be done here.
    bool (*ready)(const QString& folder);
    // Makes the folder full from here on; returns how to make room again.
    std::function<void()> (*fill)(const QString& folder);
    void (*release)(const QString& folder); // undoes ready
};

class FullDiskTest : public StoreTest, public ::testing::WithParamInterface<FullDiskCase> {};

// Stores the match and a small deal while there is room, fills the disk, and offers two large
// deals. Both must wait until room is made and another deal comes, and the file must then hold all
// four in order.
TEST_P(FullDiskTest, DelaysTheDealsUntilThereIsRoom) {
    const QString folder = dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(folder));
    if (!GetParam().ready(folder)) GTEST_SKIP() << "no small file system can be made here";
    const QString file = folder + QStringLiteral("/history.sqlite");
    HistoryWriter writer(file, 50);
    Faults faults;
    faults.watch(writer);
    writer.beginMatch(SampleMatch());
    writer.recordDeal(SampleDeal(1));
    ASSERT_TRUE(faults.seen.empty());
    // Called only now because a case may measure the files already written to choose its limit.
    const std::function<void()> makeRoom = GetParam().fill(folder);
    // An empty function means that the limit could not be set.
    ASSERT_TRUE(makeRoom);
    // Twenty texts of 4000 characters are 80,000 characters for each of these two deals, far more
    // than the small deal before them.
    writer.recordDeal(SampleDeal(2, 20, 4000));
    writer.recordDeal(SampleDeal(3, 20, 4000));
    // Done before the checks, so that a failed one does not leave the test with a limit on its
    // files. The two deals are still pending afterwards: making room alone sends nothing.
    makeRoom();
    ASSERT_EQ(faults.seen.size(), 1u);
    EXPECT_EQ(faults.seen[0].first, HistoryFault::Full);
    EXPECT_EQ(writer.pending(), 2u);
    writer.recordDeal(SampleDeal(4));
    EXPECT_EQ(writer.pending(), 0u);
    writer.close();
    RawDb raw(file);
    // Besides showing that nothing is lost, the order shows that the waiting deals went in before
    // the new one.
    EXPECT_EQ(raw.value(QStringLiteral("SELECT group_concat(number) FROM deal")).toString(),
              QStringLiteral("1,2,3,4"));
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // Closed before release, which may take away the file system the file is on.
    raw.db().close();
    GetParam().release(folder);
}

bool AsItIs(const QString&) {
    return true;
}
void Nothing(const QString&) {}

// Files of this process may not grow past the biggest there now (RLIMIT_FSIZE) until room is made.
std::function<void()> FileSizeLimitOf(const QString& folder) {
    qint64 biggest = 0;
    // The write-ahead log lies in the same folder and is measured too. With files of 4096 and
    // 40,000 bytes the limit is 40,000, so whatever must grow past that fails.
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files))
        biggest = std::max(biggest, info.size());
    // Shared because std::function copies what it holds. When the last copy goes, the destructor
    // lifts the limit, even if the function was never called.
    auto limit = std::make_shared<FileSizeLimit>(static_cast<rlim_t>(biggest));
    if (!limit->ok()) return {};
    return [limit] { limit->lift(); };
}

// A file system of 160 KiB over the folder, in a mount namespace of this test's own (needs root or
// user namespaces); it is made larger to make room.
bool SmallFileSystem(const QString& folder) {
    // Must come before any file is made in the folder, since the mount hides what was there. False
    // makes the test skip.
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=160k") == 0;
}

std::function<void()> GrowLater(const QString& folder) {
    // Does nothing when the case is filled, as the file system was small from the start. The
    // function returned remounts it with a larger size, which keeps its files; it holds its own
    // copy of the path.
    return [path = QFile::encodeName(folder)] {
        mount("tmpfs", path.constData(), "tmpfs", MS_REMOUNT, "size=16m");
    };
}

void Unmount(const QString& folder) {
    umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

const FullDiskCase FullDiskCases[] = {
    {"FileSizeLimit", AsItIs, FileSizeLimitOf, Nothing},
    {"SmallFileSystem", SmallFileSystem, GrowLater, Unmount},
};
INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest, ::testing::ValuesIn(FullDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, TheThreadedStoreWritesEverythingBeforeItIsGoneAndTellsFaultsOnItsOwnThread) {
    {
        SqliteHistory history(path());
        QSignalSpy stored(&history, &SqliteHistory::dealStored);
        history.beginMatch(SampleMatch());
        for (int n = 1; n <= 10; ++n)
            history.recordDeal(SampleDeal(n));
        history.endMatch(MatchEnding::Ruin);
        history.waitWritten();
        // The signals reach the spy through this thread's event loop. Waiting returns at the first
        // new one, and the size covers the case where all ten had come already.
        EXPECT_TRUE(stored.wait(5000) || stored.size() == 10);
    }
    // Counted after the store is destroyed, so whatever its destructor still had to write is
    // included. Ten deals with the default three events give 30.
    EXPECT_EQ(Count(path(), QStringLiteral("deal")), 10);
    EXPECT_EQ(Count(path(), QStringLiteral("event")), 30);

    SqliteHistory blocked(QStringLiteral("/proc/self/zelmor/history.sqlite"));
    QSignalSpy faults(&blocked, &SqliteHistory::fault);
    blocked.beginMatch(SampleMatch());
    blocked.waitWritten();
    // True only if the signal comes during this wait, so the fault is delivered by this thread's
    // event loop and not from inside waitWritten.
    ASSERT_TRUE(faults.wait(5000));
    EXPECT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults.at(0).at(1).toString().contains(QStringLiteral("нет права записи")));
}

TEST(StorePath, FollowsXdgDataHome) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(SqliteHistory::defaultPath(), QStringLiteral("/data/home/zelmor/history.sqlite"));
    // The XDG rules have relative paths ignored, so the default under the home folder applies.
    qputenv("XDG_DATA_HOME", "relative");
    EXPECT_EQ(SqliteHistory::defaultPath(),
              QDir::homePath() + QStringLiteral("/.local/share/zelmor/history.sqlite"));
    qputenv("XDG_DATA_HOME", saved);
    // qgetenv gives the same empty answer for a variable that is unset and one that is empty;
    // either way it is left unset for the tests that follow.
    if (saved.isEmpty()) qunsetenv("XDG_DATA_HOME");
}

// Starts a helper program that writes deals and reports each one, kills it in the middle, and
// checks that what it reported is in the file and that no deal is there in part.
TEST_F(StoreTest, AProgramKilledWhileWritingLosesAtMostTheDealInHand) {
    QProcess helper;
    helper.start(QStringLiteral(ZELMOR_KILL_HELPER), {path()});
    ASSERT_TRUE(helper.waitForStarted());
    QByteArray out;
    int told = 0;
    while (told < 30 && helper.waitForReadyRead(10000)) {
        out += helper.readAllStandardOutput();
        // The whole output is split again each time because a read may end inside a line. "stored
        // 1" of "stored 12" first gives 1, and a later pass gives 12; the maximum keeps the
        // larger.
        const auto lines = out.split('\n');
        for (const QByteArray& line : lines)
            if (line.startsWith("stored ")) told = std::max(told, line.mid(7).toInt());
    }
    // Also fails here if the helper fell silent and the wait above ran out.
    ASSERT_GE(told, 30);
    helper.kill(); // SIGKILL, wherever it stands
    helper.waitForFinished();

    RawDb raw(path());
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    const auto deals = raw.rows(
        QStringLiteral("SELECT number, (SELECT COUNT(*) FROM event WHERE deal_id = deal.id) FROM deal "
                       "ORDER BY number"));
    // More than told is allowed: the helper may have stored further deals before the kill reached
    // it.
    ASSERT_GE(static_cast<int>(deals.size()), told);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        const int number = deals[i][0].toInt();
        EXPECT_EQ(number, static_cast<int>(i) + 1) << "every deal before the last is there";
        // The number of events depends on the deal, so one cut short would show: deal 6 must have
        // 7 and deal 7 must have 1.
        EXPECT_EQ(deals[i][1].toInt(), number % 7 + 1) << "deal " << number << " is whole";
    }
}
