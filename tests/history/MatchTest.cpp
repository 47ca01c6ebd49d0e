// Whole matches through the game, both copies over loopback, each keeping its own history: the rows
// each file holds, the statistics read back against figures counted here from the rows, and the
// partner's cards kept only when a showdown turned them up.
#include "game/history/HistoryReader.h"
#include "game/history/HistoryRecorder.h"
#include "game/history/SqliteHistory.h"
#include "tests/history/StoreRows.h"
#include "tests/support/Play.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

// What a deal's row must hold, as the test saw the game end it.
struct ExpectedDeal {
    int match; // 1 for the first match in the file
    int number;
    bool ownFirst;
    // 0 means an exchange of no cards, -1 a deal that ended before any exchange.
    int ownDrew, partnerDrew;
    // Seen from the row's own side: 1 for a bank it won, -1 for one its partner won, 0 when two
    // stands gave it to neither.
    int result;
    bool showdown;
    QString partnerShown;
    std::int32_t ownMoney, partnerMoney;
};

// The recorder is built on the history, so it is declared after it and finish() drops it first.
// The path and the summaries stay usable after that, when the tests reopen the file.
struct Keeper {
    std::unique_ptr<SqliteHistory> history;
    std::unique_ptr<HistoryRecorder> recorder;
    std::vector<MatchSummary> summaries;
    QString path;
};

// Plays both copies of the game in one process and checks what each wrote. The script raises,
// stands and passes through the two games, expectDeal() notes what both files must hold for a
// deal, finish() closes them, and storedDeals() and endings() read them back. In both arrays index
// 0 is the server's side and 1 the client's.
class HistoryMatch : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TwoCopies copies;
    Copy& server = copies.server;
    Copy& client = copies.client;
    Keeper keepers[2]; // server's, client's
    std::vector<ExpectedDeal> expected[2];
    // expectDeal() stamps this on its rows. The script moves it on by hand when a new match
    // begins, to agree with the rank storedDeals() works out.
    int match = 1;

    void SetUp() override {
        for (int side = 0; side < 2; ++side) {
            Keeper& keeper = keepers[side];
            keeper.path =
                dir.filePath(side == 0 ? QStringLiteral("server.sqlite") : QStringLiteral("client.sqlite"));
            keeper.history = std::make_unique<SqliteHistory>(keeper.path);
            keeper.recorder = std::make_unique<HistoryRecorder>(*keeper.history);
            keeper.recorder->setPartner(QStringLiteral("127.0.0.1"));
            keeper.recorder->onSummary = [&keeper](const MatchSummary& summary) {
                keeper.summaries.push_back(summary);
            };
            // Following starts before copies.setUp() runs, so that what the games do from there on
            // reaches the recorders.
            keeper.recorder->follow(side == 0 ? server.game : client.game);
        }
        for (Copy* copy : {&server, &client})
            copy->game.setRemarkNumber([] { return 0; });
        ASSERT_TRUE(copies.setUp());
    }
    // Writes everything out and closes both files.
    void finish() {
        // The recorder goes before the history it was built on. The tests call this before they
        // read the files back.
        for (Keeper& keeper : keepers) {
            keeper.recorder.reset();
            keeper.history.reset();
        }
    }
    // The deal just ended, as each side must have stored it; the money as the copies hold it unless
    // given (a new match may have begun meanwhile), as the server's and the client's.
    void expectDeal(int number, int serverResult, bool showdown, int serverDrew, int clientDrew,
                    std::optional<std::pair<std::int32_t, std::int32_t>> money = std::nullopt) {
        // A deal gives two rows told from opposite ends: drew counts and money change places and
        // the result changes sign, so the server's 1 is the client's -1, while 0 stays 0. The live
        // state of both games is read here, so the call must come before another deal replaces
        // hands and money.
        for (int side = 0; side < 2; ++side) {
            Copy& own = side == 0 ? server : client;
            Copy& partner = side == 0 ? client : server;
            // Compares two truths: with ServerStarts at 1, side 0 gets true == true and side 1
            // gets true == false; with another value the two answers change round.
            const bool ownFirst = (server.gs().ServerStarts == 1) == (side == 0);
            const int result = side == 0 ? serverResult : -serverResult;
            expected[side].push_back({match, number, ownFirst, side == 0 ? serverDrew : clientDrew,
                                      side == 0 ? clientDrew : serverDrew, result, showdown,
                                      showdown ? CardsText(Codes(partner.gs().ownHand())) : QString(),
                                      own.gs().ownMoney(), own.gs().partnerMoney()});
            // The pair is in server, client order: {515, 0} gives the server's row 515 own and 0
            // partner, and the client's row 0 own and 515 partner.
            if (money) {
                expected[side].back().ownMoney = side == 0 ? money->first : money->second;
                expected[side].back().partnerMoney = side == 0 ? money->second : money->first;
            }
        }
    }
    static QString CardsText(const HandCodes& cards) {
        QStringList codes;
        for (CardCode code : cards)
            codes << QString::number(code);
        return codes.join(QLatin1Char(' '));
    }

    // A showdown, a pass, two stands, then the client ruined by a pass; the server offers no match,
    // the client's offer is taken: a second match, whose one deal the server passes.
    void playRuinAndRestart() {
        ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens))); // the server opens
        Raise(server, client, 1);
        StandOrCall(client, server);
        Exchange(server, client, {});
        Exchange(client, server, {3, 4});
        StandOrCall(server, client);
        StandOrCall(client, server);
        // Both began with 500, so after this first deal the larger sum tells who took the bank,
        // and the test need not judge the hands.
        const int serverWon = server.gs().ServerMoney > server.gs().ClientMoney ? 1 : -1;
        expectDeal(1, serverWon, true, 0, 2);

        ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens))); // the client opens
        Pass(client, server);
        expectDeal(2, 1, false, -1, -1);

        ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
        StandOrCall(server, client);
        StandOrCall(client, server);
        expectDeal(3, 0, false, -1, -1);

        // Five is a single ante: the deal takes the client to 0, and its pass then ruins it. The
        // bank of 20 is the 10 the stands left and 5 from each side now.
        setMoney(500, 5);
        ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens))); // the client opens
        Pass(client, server);
        // The server takes its partner's last ante and the bank the stands left: 500 - 5 + 20.
        expectDeal(4, 1, false, -1, -1, std::pair{515, 0});
        // The ruin, the offers and the restart pass between the copies over loopback, so the
        // script has to wait until the server has been asked its one question and may deal again.
        ASSERT_TRUE(
            SpinUntil([&] { return server.table.questions.size() == 1 && server.table.dealEnabled; }));
        ++match;

        ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens))); // a new match: the server opens
        Raise(server, client, 0);
        Pass(client, server);
        expectDeal(1, 1, false, -1, -1);
    }
    // Each copy holds the money of both players, so a sum set in one alone would leave the two
    // games at odds.
    void setMoney(std::int32_t serverMoney, std::int32_t clientMoney) {
        for (Copy* copy : {&server, &client}) {
            copy->gs().ServerMoney = serverMoney;
            copy->gs().ClientMoney = clientMoney;
        }
    }
    void clientLeaves() {
        client.table.closeWindow();
        ASSERT_TRUE(SpinUntil([&] { return server.table.closed; }));
    }

    // Every deal row of a side's file, match by match in order.
    std::vector<ExpectedDeal> storedDeals(int side) {
        RawDb raw(keepers[side].path);
        std::vector<ExpectedDeal> rows;
        // The subquery ranks the match by counting ids up to its own, so the first match reads 1
        // whatever id it was stored under. The columns must keep step with the fields of
        // ExpectedDeal, which are filled by position.
        for (const auto& row : raw.rows(QStringLiteral(
                 "SELECT (SELECT COUNT(*) FROM match m WHERE m.id <= deal.match_id), number, own_first, "
                 "own_drew, "
                 "partner_drew, result, showdown, partner_shown, own_money, partner_money FROM deal "
                 "ORDER BY match_id, number")))
            rows.push_back({row[0].toInt(), row[1].toInt(), row[2].toInt() != 0, row[3].toInt(),
                            row[4].toInt(), row[5].toInt(), row[6].toInt() != 0, row[7].toString(),
                            row[8].toInt(), row[9].toInt()});
        return rows;
    }
    std::vector<QString> endings(int side) {
        RawDb raw(keepers[side].path);
        std::vector<QString> list;
        for (const auto& row : raw.rows(QStringLiteral("SELECT COALESCE(ending, '') FROM match ORDER BY id")))
            list.push_back(row[0].toString());
        return list;
    }
};

// EXPECT_EQ on whole vectors compares through this, so a field added to ExpectedDeal goes
// unchecked until it is compared here as well.
bool operator==(const ExpectedDeal& a, const ExpectedDeal& b) {
    return a.match == b.match && a.number == b.number && a.ownFirst == b.ownFirst && a.ownDrew == b.ownDrew &&
           a.partnerDrew == b.partnerDrew && a.result == b.result && a.showdown == b.showdown &&
           a.partnerShown == b.partnerShown && a.ownMoney == b.ownMoney && a.partnerMoney == b.partnerMoney;
}
// GoogleTest finds this by argument-dependent lookup and uses it to print deals that differ.
void PrintTo(const ExpectedDeal& d, std::ostream* out) {
    *out << "match " << d.match << " deal " << d.number << (d.ownFirst ? " own first" : " partner first")
         << " drew " << d.ownDrew << "/" << d.partnerDrew << " result " << d.result
         << (d.showdown ? " showdown [" : " [") << d.partnerShown.toStdString() << "] money " << d.ownMoney
         << "/" << d.partnerMoney;
}

} // namespace

TEST_F(HistoryMatch, BothCopiesStoreEveryDealOfARuinARestartAndALeave) {
    playRuinAndRestart();
    clientLeaves();
    finish();
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(storedDeals(side), expected[side]) << (side == 0 ? "server" : "client");
        EXPECT_EQ(endings(side), (std::vector<QString>{QStringLiteral("ruin"), QStringLiteral("leave")}));
        RawDb raw(keepers[side].path);
        EXPECT_EQ(raw.value(QStringLiteral("SELECT group_concat(role) FROM match")).toString(),
                  side == 0 ? QStringLiteral("server,server") : QStringLiteral("client,client"));
        EXPECT_EQ(raw.value(QStringLiteral("SELECT group_concat(start_money) FROM match")).toString(),
                  QStringLiteral("500,500"));
        // Each deal's events run from its opening to its end, in the game's order.
        for (const auto& row : raw.rows(QStringLiteral(
                 "SELECT (SELECT kind FROM event WHERE deal_id = deal.id ORDER BY seq LIMIT 1), "
                 "(SELECT kind FROM event WHERE deal_id = deal.id ORDER BY seq DESC LIMIT 1), "
                 "(SELECT COUNT(*) FROM event WHERE deal_id = deal.id AND deal <> deal.number) FROM deal")))
            EXPECT_EQ((std::vector<QVariant>{row[0], row[1], row[2]}),
                      (std::vector<QVariant>{QStringLiteral("DealOpened"), QStringLiteral("DealEnded"), 0}));
        // Both ends of the same match: the summary at the ruin and at the leave.
        ASSERT_EQ(keepers[side].summaries.size(), 2u);
        // The ruin ends a match of four deals; the client leaves the next one after a single deal.
        EXPECT_EQ(keepers[side].summaries[0].deals, 4);
        EXPECT_EQ(keepers[side].summaries[1].deals, 1);
    }
    // The two files tell one match in mirrored words.
    RawDb serverDb(keepers[0].path), clientDb(keepers[1].path);
    // In who, 1 is the file's own side and 2 its partner, so swapping them in the client's query
    // must give the server's list, event for event in the order written. Draws are left out here;
    // their counts were compared through the deal rows above.
    EXPECT_EQ(
        serverDb.rows(
            QStringLiteral("SELECT kind, who, amount FROM event WHERE kind <> 'Drew' ORDER BY rowid")),
        clientDb.rows(QStringLiteral("SELECT kind, CASE who WHEN 1 THEN 2 WHEN 2 THEN 1 ELSE 0 END, amount "
                                     "FROM event WHERE kind <> 'Drew' ORDER BY rowid")));
}

TEST_F(HistoryMatch, ALostConnectionEndsTheMatchAndKeepsItsDeals) {
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    Pass(server, client);
    expectDeal(1, -1, false, -1, -1);
    ASSERT_TRUE(copies.deal(DeckStartingWith(KingsOverQueens)));
    Raise(client, server, 2); // a deal under way when the connection goes: not kept
    // abort() drops the connection at once, so the server meets a loss and not the leave of a
    // closed window.
    for (QTcpSocket* socket : client.game.link().findChildren<QTcpSocket*>())
        socket->abort();
    // The loss may show in the status line, as a closed table or as an error; one of them is
    // enough to go on.
    ASSERT_TRUE(SpinUntil([&] {
        return server.table.status.contains(QStringLiteral("Партнер")) || server.table.closed ||
               !server.table.errors.isEmpty();
    }));
    finish();
    // The second deal was raised in but did not end, so the stored list has to stop at the first.
    EXPECT_EQ(storedDeals(0), std::vector<ExpectedDeal>{expected[0][0]});
    EXPECT_EQ(endings(0), std::vector<QString>{QStringLiteral("lost")});
    EXPECT_EQ(storedDeals(1), std::vector<ExpectedDeal>{expected[1][0]});
}

TEST_F(HistoryMatch, PartnerCardsAreKeptOnlyWhenTheShowdownTurnedThemUp) {
    playRuinAndRestart();
    finish();
    for (int side = 0; side < 2; ++side) {
        RawDb raw(keepers[side].path);
        // A deal ended by a pass or by two stands keeps no partner card, anywhere in its row or events.
        EXPECT_EQ(
            raw.value(QStringLiteral("SELECT COUNT(*) FROM deal WHERE showdown = 0 AND partner_shown <> ''"))
                .toInt(),
            0);
        EXPECT_EQ(raw.value(QStringLiteral("SELECT COUNT(*) FROM event WHERE kind <> 'Showdown' AND "
                                           "partner_cards <> '0 0 0 0 0'"))
                      .toInt(),
                  0);
        EXPECT_EQ(
            raw.value(QStringLiteral("SELECT COUNT(*) FROM deal WHERE showdown = 1 AND partner_shown = ''"))
                .toInt(),
            0);
        // The script has one showdown, its first deal. Without this count the checks above would
        // also pass on an empty table.
        EXPECT_EQ(raw.value(QStringLiteral("SELECT COUNT(*) FROM deal WHERE showdown = 1")).toInt(), 1);
    }
    EXPECT_EQ(storedDeals(0)[0].partnerShown, expected[0][0].partnerShown);
    EXPECT_EQ(storedDeals(1)[0].partnerShown, expected[1][0].partnerShown);
}

namespace {

// The statistics counted straight from the rows, one partner line and the line over all.
std::map<QString, PartnerStatistics> CountFromRows(const QString& path) {
    // Reaches the figures without HistoryReader, by walking matches, deals and events one at a
    // time. Lines are keyed by partner and level, so one partner at two levels gives two lines,
    // and the map's key order is the order the test expects from the reader.
    RawDb raw(path);
    std::map<QString, PartnerStatistics> lines;
    std::map<qint64, QString> partnerOf;
    std::map<qint64, std::int32_t> startOf;
    for (const auto& m : raw.rows(QStringLiteral("SELECT id, partner, level, start_money FROM match"))) {
        const QString key = m[1].toString() + QLatin1Char('/') + m[2].toString();
        partnerOf[m[0].toLongLong()] = key;
        startOf[m[0].toLongLong()] = m[3].toInt();
        lines[key].partner = m[1].toString();
        lines[key].level = m[2].toString();
        lines[key].matches += 1;
    }
    std::map<qint64, std::pair<std::int32_t, std::int32_t>> lastMoney;
    // Before a match's first deal the money is its start money, later the own_money of the row
    // before, which is why deals are read in number order within a match.
    std::map<qint64, std::int32_t> previous = startOf;
    for (const auto& d :
         raw.rows(QStringLiteral("SELECT match_id, result, showdown, bank, own_drew, partner_drew, "
                                 "own_money, partner_money, id FROM deal ORDER BY match_id, number"))) {
        const qint64 id = d[0].toLongLong();
        PartnerStatistics& s = lines[partnerOf[id]];
        s.deals += 1;
        if (d[1].toInt() == 1) {
            s.dealsWon += 1;
            s.biggestBank = std::max(s.biggestBank, d[3].toInt());
            if (d[2].toInt() == 1) s.showdownsWon += 1;
        }
        // A -1, for a deal without an exchange, is not counted as standing pat.
        if (d[4].toInt() == 0) s.ownStoodPat += 1;
        if (d[5].toInt() == 0) s.partnerStoodPat += 1;
        // This is the change from row to row, so the jump setMoney() makes between two deals
        // counts as well.
        const std::int32_t gain = d[6].toInt() - previous[id];
        previous[id] = d[6].toInt();
        if (gain > 0) s.moneyWon += gain;
        if (gain < 0) s.moneyLost -= gain;
        lastMoney[id] = {d[6].toInt(), d[7].toInt()};
        for (const auto& e : raw.rows(
                 QStringLiteral("SELECT kind, who FROM event WHERE deal_id = %1").arg(d[8].toLongLong()))) {
            const bool own = e[1].toInt() == 1, partner = e[1].toInt() == 2;
            // Adding the bool adds 1 or 0: an event with who at 0 falls to the partner's counter
            // but leaves it unchanged.
            if (e[0].toString() == QLatin1String("Pass"))
                (own ? s.ownPasses : s.partnerPasses) += own || partner;
            if (e[0].toString() == QLatin1String("Raise"))
                (own ? s.ownRaises : s.partnerRaises) += own || partner;
        }
    }
    // The last deal's money decides: 515 against 0 is a match won, equal sums are not, and a match
    // without deals has no entry here.
    for (const auto& [id, money] : lastMoney)
        if (money.first > money.second) lines[partnerOf[id]].matchesWon += 1;
    return lines;
}

bool SameFigures(const PartnerStatistics& a, const PartnerStatistics& b) {
    return a.matches == b.matches && a.matchesWon == b.matchesWon && a.deals == b.deals &&
           a.dealsWon == b.dealsWon && a.moneyWon == b.moneyWon && a.moneyLost == b.moneyLost &&
           a.biggestBank == b.biggestBank && a.showdownsWon == b.showdownsWon && a.ownPasses == b.ownPasses &&
           a.partnerPasses == b.partnerPasses && a.ownRaises == b.ownRaises &&
           a.partnerRaises == b.partnerRaises && a.ownStoodPat == b.ownStoodPat &&
           a.partnerStoodPat == b.partnerStoodPat;
}

// Each later arg() fills the lowest marker still open, so the calls must stay in the order of the
// numbers in the text.
std::string Figures(const PartnerStatistics& s) {
    return QStringLiteral(
               "%1/%2 matches %3 won %4 deals %5 won %6 money +%7 -%8 bank %9 showdowns %10 passes %11/%12 "
               "raises %13/%14 pat %15/%16")
        .arg(s.partner, s.level)
        .arg(s.matches)
        .arg(s.matchesWon)
        .arg(s.deals)
        .arg(s.dealsWon)
        .arg(s.moneyWon)
        .arg(s.moneyLost)
        .arg(s.biggestBank)
        .arg(s.showdownsWon)
        .arg(s.ownPasses)
        .arg(s.partnerPasses)
        .arg(s.ownRaises)
        .arg(s.partnerRaises)
        .arg(s.ownStoodPat)
        .arg(s.partnerStoodPat)
        .toStdString();
}

} // namespace

TEST_F(HistoryMatch, StatisticsAgreeWithFiguresCountedFromTheRows) {
    playRuinAndRestart();
    clientLeaves();
    finish();
    // A second partner in the server's file: a computer at a level, with one deal of its own.
    {
        // Opens the finished file again to add a third match; the end of the block closes it
        // before a reader opens it.
        SqliteHistory history(keepers[0].path);
        MatchInfo computer = SampleMatch(QStringLiteral("компьютер"));
        computer.level = QStringLiteral("strong");
        history.beginMatch(computer);
        history.recordDeal(SampleDeal(1));
        history.endMatch(MatchEnding::Leave);
    }
    for (int side = 0; side < 2; ++side) {
        const auto counted = CountFromRows(keepers[side].path);
        HistoryReader reader(keepers[side].path);
        const auto read = reader.statistics();
        ASSERT_EQ(read.size(), counted.size() + 1) << "one line per partner and the line over all";
        PartnerStatistics all;
        std::size_t line = 0;
        for (const auto& [key, figures] : counted) {
            // Lines are compared by position, so the reader has to give them in the map's key
            // order, with the overall line last.
            EXPECT_TRUE(SameFigures(read[line], figures)) << Figures(read[line]) << "\n" << Figures(figures);
            EXPECT_EQ(read[line].partner, figures.partner);
            EXPECT_EQ(read[line].level, figures.level);
            ++line;
        }
        EXPECT_EQ(read.back().partner, QString());
        // The server's file has the script's 4 + 1 deals and the computer's one, the client's file
        // the 5 alone; matches are 2 + 1 against 2 in the same way.
        EXPECT_EQ(read.back().deals, side == 0 ? 6 : 5);
        EXPECT_EQ(read.back().matches, side == 0 ? 3 : 2);
    }
    // The figures the script makes sure of, on the server's side against the person.
    HistoryReader reader(keepers[0].path);
    const PartnerStatistics person = reader.statistics()[0];
    EXPECT_EQ(person.partner, QStringLiteral("127.0.0.1"));
    // The client passed in deals 2 and 4 and in the second match. The server raised in deal 1 and
    // in the second match, and in deal 1 exchanged nothing while the client changed two cards.
    EXPECT_EQ(person.partnerPasses, 3);
    EXPECT_EQ(person.ownPasses, 0);
    EXPECT_EQ(person.ownRaises, 2);
    EXPECT_EQ(person.ownStoodPat, 1);
    EXPECT_EQ(person.partnerStoodPat, 0);
    // The first match closed at 515 to 0, and the client's pass gave the server the second.
    EXPECT_EQ(person.matchesWon, 2);
}
