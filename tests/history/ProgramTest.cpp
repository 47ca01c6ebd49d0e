// zelmor-bot against zelmor-bot, as real programs over loopback, each keeping its history in a file
// of its own: both files tell the same deals in mirrored words, and a program killed in the middle of
// a match leaves a sound file holding every deal it finished.
#include "game/history/HistoryReader.h"
#include "tests/history/StoreRows.h"
#include "tests/support/EventWait.h"
#include "tests/support/ProgramRun.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Port 0 lets the system pick a free port. The probe is destroyed on return, which gives the port
// back for the program to listen on.
quint16 UnusedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Starts a hosting zelmor-bot and returns once it listens.
bool StartServer(QProcess& server, const QString& port, const QStringList& more) {
    server.setProcessChannelMode(QProcess::SeparateChannels);
    // The line waited for below is Russian, so the program is given a Russian UTF-8 locale
    // whatever the machine's own is.
    SetProgramLocale(server, QStringLiteral("ru_RU.UTF-8"));
    server.start(QStringLiteral(ZELMOR_BOT_PROGRAM),
                 QStringList{"--serve", "--port", port, "--think-ms", "0", "--seed", "4"} + more);
    if (!server.waitForStarted()) return false;
    server.setReadChannel(QProcess::StandardError);
    QByteArray said;
    // The output is gathered in one buffer because a read may end in the middle of the line. If
    // nothing comes for 10 seconds or the program exits, the loop ends and the answer is false.
    while (!said.contains("жду партнёра") && server.waitForReadyRead(10000))
        said += server.readAllStandardError();
    return said.contains("жду партнёра");
}

int Deals(const QString& path) {
    RawDb raw(path);
    return raw.value(QStringLiteral("SELECT COUNT(*) FROM deal")).toInt();
}

} // namespace

TEST(HistoryPrograms, TwoBotsKeepTheSameDealsInMirroredWords) {
    QTemporaryDir dir;
    const QString serverFile = dir.filePath(QStringLiteral("server.sqlite"));
    const QString clientFile = dir.filePath(QStringLiteral("client.sqlite"));
    const QString port = QString::number(UnusedPort());
    QProcess server;
    // The server must be listening before the client starts, or the client would have nothing to
    // connect to.
    ASSERT_TRUE(StartServer(server, port,
                            {"--level", "easy", "--deals", "25", "--money", "100", "--history", serverFile}));
    QProcess client;
    client.start(QStringLiteral(ZELMOR_BOT_PROGRAM),
                 {"--connect", "127.0.0.1", "--port", port, "--think-ms", "0", "--level", "strong", "--seed",
                  "5", "--history", clientFile});
    const ProgramOutcome clientEnd = FinishProgram(client, 60000);
    const ProgramOutcome serverEnd = FinishProgram(server, 60000);
    ASSERT_EQ(serverEnd.exitCode, 0) << serverEnd.err.toStdString();
    ASSERT_EQ(clientEnd.exitCode, 0) << clientEnd.err.toStdString();

    RawDb serverDb(serverFile), clientDb(clientFile);
    const QString deals = QStringLiteral(
        "SELECT number, result, showdown, own_money, partner_money, own_drew, partner_drew FROM deal "
        "ORDER BY match_id, number");
    const auto serverDeals = serverDb.rows(deals);
    const auto clientDeals = clientDb.rows(deals);
    ASSERT_EQ(serverDeals.size(), 25u) << "every deal the server dealt, across the matches a ruin restarted";
    ASSERT_EQ(clientDeals.size(), serverDeals.size());
    // Number and showdown must be equal, the result changes sign, and own and partner columns
    // swap, so s[3] meets c[4] and s[5] meets c[6].
    for (std::size_t i = 0; i < serverDeals.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& s = serverDeals[i];
        const auto& c = clientDeals[i];
        EXPECT_EQ(s[0], c[0]);
        EXPECT_EQ(s[1].toInt(), -c[1].toInt());
        EXPECT_EQ(s[2], c[2]);
        EXPECT_EQ(s[3], c[4]);
        EXPECT_EQ(s[4], c[3]);
        EXPECT_EQ(s[5], c[6]);
        EXPECT_EQ(s[6], c[5]);
    }
    EXPECT_EQ(serverDb.value(QStringLiteral("SELECT COUNT(*) FROM match")),
              clientDb.value(QStringLiteral("SELECT COUNT(*) FROM match")));
    EXPECT_EQ(serverDb.value(QStringLiteral("SELECT ending FROM match ORDER BY id DESC LIMIT 1")).toString(),
              QStringLiteral("leave"));
    EXPECT_EQ(clientDb.value(QStringLiteral("SELECT ending FROM match ORDER BY id DESC LIMIT 1")).toString(),
              QStringLiteral("leave"));
    EXPECT_EQ(clientDb.value(QStringLiteral("SELECT DISTINCT partner FROM match")).toString(),
              QStringLiteral("127.0.0.1"));
    EXPECT_EQ(serverDb.value(QStringLiteral("SELECT DISTINCT role FROM match")).toString(),
              QStringLiteral("server"));
    // The statistics of one file are the other's with the sides swapped.
    HistoryReader serverReader(serverFile), clientReader(clientFile);
    // The last line of the statistics covers all partners in the file.
    const PartnerStatistics s = serverReader.statistics().back(), c = clientReader.statistics().back();
    EXPECT_EQ(s.deals, c.deals);
    EXPECT_EQ(s.ownPasses, c.partnerPasses);
    EXPECT_EQ(s.ownRaises, c.partnerRaises);
    EXPECT_EQ(s.ownStoodPat, c.partnerStoodPat);
    // This is not an equality, since a match that ends with equal money is won by neither side.
    EXPECT_LE(s.matchesWon + c.matchesWon, s.matches);
    // A bank one side took is a bank the other did not.
    EXPECT_EQ(s.showdownsWon + c.showdownsWon,
              serverDb.value(QStringLiteral("SELECT COUNT(*) FROM deal WHERE showdown = 1 AND result <> 0"))
                  .toInt());
}

TEST(HistoryPrograms, AProgramKilledInAMatchKeepsEveryDealItFinished) {
    QTemporaryDir dir;
    const QString serverFile = dir.filePath(QStringLiteral("server.sqlite"));
    const QString clientFile = dir.filePath(QStringLiteral("client.sqlite"));
    const QString port = QString::number(UnusedPort());
    QProcess server;
    // No deal count is given, as the kill is to end the run. The checks below count on a single
    // match, with deals numbered straight through and one ending, and 1000 apiece puts a ruin
    // further off than 100 would.
    ASSERT_TRUE(StartServer(server, port, {"--level", "middle", "--money", "1000", "--history", serverFile}));
    QProcess client;
    client.start(QStringLiteral(ZELMOR_BOT_PROGRAM),
                 {"--connect", "127.0.0.1", "--port", port, "--think-ms", "0", "--level", "middle", "--seed",
                  "5", "--history", clientFile});
    ASSERT_TRUE(client.waitForStarted());
    // The client's file fills as the deals end (each commit touches its WAL); the client is killed
    // wherever it then stands.
    QFileSystemWatcher watcher({dir.path()});
    const QString wal = clientFile + QStringLiteral("-wal");
    ASSERT_TRUE(WaitInEventLoop(
        [&] {
            // Adds the WAL once it appears, and again if the watcher dropped it because the file
            // was removed.
            if (QFileInfo::exists(wal) && !watcher.files().contains(wal)) watcher.addPath(wal);
            // The existence test comes first, so that Deals() does not open the file before the
            // program has made it.
            return QFileInfo::exists(clientFile) && Deals(clientFile) >= 10;
        },
        60000));
    // kill() gives the program no chance to close its file, so the rows read below are those
    // already committed. The wait lets the process end before the file is opened for the checks.
    client.kill();
    client.waitForFinished();
    FinishProgram(server, 60000);

    RawDb raw(clientFile);
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    const auto deals = raw.rows(QStringLiteral(
        "SELECT number, (SELECT kind FROM event WHERE deal_id = deal.id ORDER BY seq DESC LIMIT 1) FROM deal "
        "ORDER BY number"));
    // More than 10 are possible, as deals may go on ending between the last count and the kill.
    ASSERT_GE(deals.size(), 10u);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        // Row 0 must be deal 1, row 1 deal 2 and so on; a gap would mean a finished deal was lost.
        EXPECT_EQ(deals[i][0].toInt(), static_cast<int>(i) + 1);
        EXPECT_EQ(deals[i][1].toString(), QStringLiteral("DealEnded")) << "each kept deal is whole";
    }
    // The server saw its partner vanish: its match ended so, with every deal the client kept and
    // perhaps the one the client was killed in.
    RawDb serverDb(serverFile);
    EXPECT_EQ(serverDb.value(QStringLiteral("SELECT ending FROM match")).toString(), QStringLiteral("lost"));
    // The server may have stored a deal the client had not yet committed: 12 deals kept by the
    // client allow 12 or 13 here.
    const int serverDeals = Deals(serverFile);
    EXPECT_GE(serverDeals, static_cast<int>(deals.size()));
    EXPECT_LE(serverDeals, static_cast<int>(deals.size()) + 1);
}
