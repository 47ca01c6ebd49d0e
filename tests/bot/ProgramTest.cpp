// zelmor-bot as a program: its command line, a partner that is not there, and two of them playing
// a match and leaving cleanly.
#include "ZelmorVersion.h"
#include "game/rules/Packet.h"
#include "tests/support/ProgramRun.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstddef>

#include <gtest/gtest.h>

namespace {

using Outcome = ProgramOutcome;

// Handed to SetProgramLocale so that a test fixes the bot's language itself and can look for exact
// text, whatever the build machine speaks.
const QString English = QStringLiteral("en_US.UTF-8");
const QString Russian = QStringLiteral("ru_RU.UTF-8");

// Under an English system language: the command-line messages looked for are the English ones.
Outcome RunBot(const QStringList& arguments, const QString& locale = English) {
    QProcess process;
    SetProgramLocale(process, locale);
    // No shell stands between, so each list entry arrives as one argument: the lone space in the
    // EmptyHost row reaches the bot as it is.
    process.start(QStringLiteral(ZELMOR_BOT_PROGRAM), arguments);
    return FinishProgram(process);
}

// A port on which nobody listens: taken from the system, then given back.
quint16 UnusedPort() {
    QTcpServer probe;
    // Port 0 lets the system choose a free one. The number is read before the return, because the
    // probe's destructor then closes the socket and frees the port for the bot.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// One wrong command line. The name becomes the end of the test's name, so it must be unique in the
// table and hold only characters GoogleTest accepts there.
struct BadLine {
    const char* name;
    QStringList arguments;
    // UTF-8 text that must follow "zelmor-bot: " at the very start of standard error. Only the
    // beginning is compared, so it may stop short of the full message.
    const char* reason;
};

// GoogleTest finds this through the argument's type, so it must stay in BadLine's namespace;
// without it a failure would show the structure's raw bytes.
void PrintTo(const BadLine& line, std::ostream* out) {
    *out << line.name << ": " << line.arguments.join(' ').toStdString();
}

class BadCommandLine : public testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLine, SaysWhatIsWrongAndEndsWithStatusTwo) {
    const Outcome outcome = RunBot(GetParam().arguments);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("zelmor-bot: ") + QString::fromUtf8(GetParam().reason)))
        << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("--help"))) << outcome.err.toStdString();
}

// Apart from the rows about the role or the host itself, each gives --serve, so that a missing
// role is not the first complaint. The SeedWord row, for example, expects standard error to begin
// with "zelmor-bot: invalid seed 'x'".
const BadLine BadLines[] = {
    {"NoRole", {}, "give either --connect HOST or --serve"},
    {"BothRoles", {"--serve", "--connect", "h"}, "give either --connect HOST or --serve"},
    {"EmptyHost", {"--connect", " "}, "--connect needs a host"},
    {"HostMissing", {"--connect"}, "Missing value after '--connect'"},
    {"PortZero", {"--serve", "--port", "0"}, "invalid port '0'"},
    {"PortWord", {"--serve", "--port", "many"}, "invalid port 'many'"},
    {"UnknownLevel", {"--serve", "--level", "grand"}, "unknown level 'grand'"},
    {"NegativeThink", {"--serve", "--think-ms", "-1"}, "invalid --think-ms '-1'"},
    {"SeedWord", {"--serve", "--seed", "x"}, "invalid seed 'x'"},
    {"Money", {"--serve", "--money", "300"}, "invalid --money '300'"},
    {"Rounds", {"--serve", "--rounds", "7"}, "invalid --rounds '7'"},
    {"Jokers", {"--serve", "--jokers", "maybe"}, "invalid --jokers 'maybe'"},
    {"UnknownOption", {"--serve", "--colour", "red"}, "Unknown option 'colour'"},
    {"StrayArgument", {"--serve", "now"}, "unexpected argument 'now'"},
};

INSTANTIATE_TEST_SUITE_P(Bot, BadCommandLine, testing::ValuesIn(BadLines),
                         [](const testing::TestParamInfo<BadLine>& info) { return info.param.name; });

TEST(BotProgram, HelpAndVersion) {
    const Outcome help = RunBot({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: zelmor-bot [options]\n")))
        << help.out.toStdString();
    for (const char* option : {"--connect", "--serve", "--port", "--level", "--seed", "--think-ms"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    const Outcome version = RunBot({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version macro must be a string literal, as it is joined to its neighbours when compiled.
    // Equality also demands that nothing else is printed.
    EXPECT_EQ(version.out, QStringLiteral("zelmor-bot " ZELMOR_VERSION "\n"));
}

TEST(BotProgram, AbsentPartnerIsReportedClearly) {
    const Outcome outcome = RunBot(
        {"--connect", "127.0.0.1", "--port", QString::number(UnusedPort()), "--think-ms", "0"}, Russian);
    // Status 1 stands for a run that failed, apart from status 2 for a bad command line.
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("Невозможно соединиться с серваком")))
        << outcome.err.toStdString();
}

TEST(BotProgram, ABusyPortNamesThisProgramInItsHint) {
    // Keeps listening until the test ends, so the port is still occupied when the bot tries it.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    const Outcome outcome =
        RunBot({"--serve", "--port", QString::number(taken.serverPort()), "--think-ms", "0", "--no-history"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("\nzelmor-bot --serve --port 2998")))
        << outcome.err.toStdString();
    // The line break and the space after "zelmor" matter: the hint expected above starts with
    // "zelmor-bot" and so does not match this text.
    EXPECT_FALSE(outcome.err.contains(QStringLiteral("\nzelmor --port"))) << outcome.err.toStdString();
}

TEST(BotProgram, PartnerGoneWithoutAGoodbyeEndsIt) {
    // A server of its own: it sends the match settings, waits for the bot to report ready, and then
    // drops the connection, as a program that crashed would.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    QProcess bot;
    // No locale is set here, since the bot's exit status is checked and not its words.
    bot.start(
        QStringLiteral(ZELMOR_BOT_PROGRAM),
        {"--connect", "127.0.0.1", "--port", QString::number(listener.serverPort()), "--think-ms", "0"});
    ASSERT_TRUE(listener.waitForNewConnection(10000));
    // The listener owns this socket, so it is not deleted here and must not outlive the listener.
    QTcpSocket* connection = listener.nextPendingConnection();
    // Zeroed first, so the fields not set below go out as zeros. The structure's own bytes are
    // what is sent, PacketSize of them.
    Packet settings{};
    settings.Kind = pkSettings;
    settings.Jokers = 1;
    settings.SortCards = 1;
    settings.Value = 500;
    settings.Rounds = 2;
    connection->write(reinterpret_cast<const char*>(&settings), PacketSize);
    QByteArray received;
    // TCP may deliver a packet in pieces, so they are gathered until one is whole. A timeout or a
    // closed connection also ends the loop, and the size check after it guards the indexing.
    while (received.size() < static_cast<qsizetype>(PacketSize) && connection->waitForReadyRead(10000))
        received += connection->readAll();
    ASSERT_GE(received.size(), static_cast<qsizetype>(PacketSize));
    EXPECT_EQ(received[static_cast<qsizetype>(offsetof(Packet, Kind))], char(pkReady));
    // Closes at once, and no packet announcing a leave goes out before it.
    connection->abort();
    const Outcome outcome = FinishProgram(bot, 20000);
    EXPECT_EQ(outcome.exitCode, 1) << outcome.err.toStdString();
}

TEST(BotProgram, TwoOfThemPlayAMatchAndLeaveCleanly) {
    const QString port = QString::number(UnusedPort());
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    SetProgramLocale(server, Russian);
    server.start(QStringLiteral(ZELMOR_BOT_PROGRAM),
                 {"--serve", "--port", port, "--think-ms", "0", "--level", "easy", "--seed", "4", "--deals",
                  "20", "--money", "100"});
    ASSERT_TRUE(server.waitForStarted());
    // waitForReadyRead watches the current channel only, which is standard output unless changed;
    // the listening message comes on standard error.
    server.setReadChannel(QProcess::StandardError);
    // The server says when it listens; the client starts then.
    ASSERT_TRUE(server.waitForReadyRead(10000));
    EXPECT_TRUE(server.readAllStandardError().contains(
        QStringLiteral("жду партнёра на порту %1").arg(port).toUtf8()));
    QProcess client;
    SetProgramLocale(client, Russian);
    // The client is given neither money nor deals. The 100 $ in its journal and its twenty results
    // can therefore only come from the server's --money 100 and --deals 20.
    client.start(QStringLiteral(ZELMOR_BOT_PROGRAM), {"--connect", "127.0.0.1", "--port", port, "--think-ms",
                                                      "0", "--level", "strong", "--seed", "5", "--journal"});
    const Outcome clientEnd = FinishProgram(client, 60000);
    const Outcome serverEnd = FinishProgram(server, 60000);
    EXPECT_EQ(serverEnd.exitCode, 0) << serverEnd.err.toStdString();
    EXPECT_EQ(clientEnd.exitCode, 0) << clientEnd.err.toStdString();
    // The client was told its partner left after its deals, as a person at the window is told.
    EXPECT_TRUE(clientEnd.err.contains(QStringLiteral("Партнер отцепился, кончаем игру.")))
        << clientEnd.err.toStdString();
    // Its journal on standard output: the settings it was shown, every deal, the leave.
    const QStringList journal = clientEnd.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(journal.isEmpty());
    // The settings must be the journal's first line, compared whole.
    EXPECT_EQ(journal.front(),
              QStringLiteral("Условия матча: Кол-во ставок: 3 круга, Выдавать по 100 $, Игра: С жокерами, "
                             "Сортировка: Да."));
    EXPECT_TRUE(journal.contains(QStringLiteral("Партнер ушел из игры."))) << clientEnd.out.toStdString();
    // One result line for each deal: filter keeps the entries that match, and --deals 20 must
    // leave exactly 20.
    EXPECT_EQ(journal.filter(QRegularExpression(QStringLiteral("^Итог сдачи \\d+:"))).size(), 20)
        << clientEnd.out.toStdString();
}

// Everything the bot itself writes on standard error is in the one language the system asks for:
// a bad command line, a hosting bot waiting, and its partner gone without a goodbye.
TEST(BotProgram, SpeaksTheSystemLanguageOnly) {
    // Matches a single Cyrillic letter anywhere. A Russian line may thus still hold Latin option
    // names, while one such letter is enough to fail an English line.
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const QString& locale : {Russian, English}) {
        const bool russian = locale == Russian;
        const Outcome bad = RunBot({"--serve", "--seed", "x"}, locale);
        QProcess server;
        SetProgramLocale(server, locale);
        server.setProcessChannelMode(QProcess::SeparateChannels);
        const QString port = QString::number(UnusedPort());
        server.start(QStringLiteral(ZELMOR_BOT_PROGRAM), {"--serve", "--port", port, "--think-ms", "0"});
        ASSERT_TRUE(server.waitForStarted());
        server.setReadChannel(QProcess::StandardError);
        QByteArray said;
        // The message may come in parts, so reading goes on until the port number appears. The
        // bytes are kept because, once read here, they are no longer in what FinishProgram
        // collects.
        while (!said.contains(port.toUtf8()) && server.waitForReadyRead(10000))
            said += server.readAllStandardError();
        QTcpSocket partner;
        partner.connectToHost(QHostAddress::LocalHost, port.toUShort());
        ASSERT_TRUE(partner.waitForConnected(10000));
        ASSERT_TRUE(partner.waitForReadyRead(10000)); // the match's settings
        partner.abort();
        const Outcome gone = FinishProgram(server, 20000);
        EXPECT_EQ(gone.exitCode, 1);
        // Decoded only after all parts are joined, so a Cyrillic letter split between two reads
        // stays whole.
        const QStringList lines =
            (bad.err + QString::fromUtf8(said) + gone.err).split('\n', Qt::SkipEmptyParts);
        // Keeps the loop below from passing on little or no output.
        EXPECT_GE(lines.size(), 4) << lines.join('\n').toStdString();
        // Works both ways: under Russian each line must contain Cyrillic, under English none may.
        for (const QString& line : lines)
            EXPECT_EQ(line.contains(cyrillic), russian) << locale.toStdString() << ": " << line.toStdString();
    }
}

} // namespace
