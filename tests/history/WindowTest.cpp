// The window's side of the history: the statistics window shows what the file holds (the figures,
// the matches, the chart of the money, a match's journal), follows a match as its deals are stored,
// and the menu's setting is kept in the settings file with every other byte left as it was.
#include "game/history/HistoryReader.h"
#include "game/history/HistorySession.h"
#include "game/history/HistoryWriter.h"
#include "game/play/Game.h"
#include "tests/history/StoreRows.h"
#include "tests/support/EventWait.h"
#include "tests/support/SettingsFileTest.h"
#include "ui/StatisticsWindow.h"
#include "ui/TForm1.h"
#include "ui/settings/SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two matches against a person and one against the computer, with deals whose money moves.
void FillHistory(const QString& path) {
    HistoryWriter writer(path, 1000);
    for (int match = 0; match < 3; ++match) {
        MatchInfo info = SampleMatch(match == 2 ? QStringLiteral("компьютер") : QStringLiteral("10.0.0.7"));
        if (match == 2) info.level = QStringLiteral("strong");
        // An hour between the starts gives the matches a clear order in time.
        info.started = info.started.addSecs(3600 * match);
        writer.beginMatch(info);
        // The matches get 4, 7 and 10 deals, so their charts and journals differ in length and
        // cannot be mistaken for one another.
        for (int number = 1; number <= 4 + 3 * match; ++number) {
            KeptDeal deal = SampleDeal(number);
            // Goes up and down: deals 1 to 4 leave 110, 120, 70 and 140. The partner has the rest
            // of 200.
            deal.ownMoney = 100 + (number % 3 == 0 ? -10 : 10) * number;
            deal.partnerMoney = 200 - deal.ownMoney;
            writer.recordDeal(deal);
        }
        writer.endMatch(match == 0 ? MatchEnding::Ruin : MatchEnding::Leave);
    }
    writer.close();
}

QStringList RowTexts(QTableWidget* table, int row) {
    QStringList cells;
    // A cell without an item gives an empty text, so that the later columns keep their places in
    // the list.
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// The cast is not checked: the index must be that of a line series in the chart. Here 0 is the own
// money and 1 the partner's.
QLineSeries* Series(StatisticsWindow& window, int index) {
    return static_cast<QLineSeries*>(window.chart()->series().at(index));
}

} // namespace

TEST(StatisticsWindow, ShowsTheFiguresAndTheMatchesTheFileHolds) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    FillHistory(path);
    StatisticsWindow window;
    window.setPath(path);
    window.show();
    HistoryReader reader(path);
    // The figures expected come from the reader on the same file, so this compares what the window
    // shows with what the reader computes.
    const auto figures = reader.statistics();
    ASSERT_EQ(window.figures()->rowCount(), static_cast<int>(figures.size()));
    for (int row = 0; row < window.figures()->rowCount(); ++row) {
        const PartnerStatistics& s = figures[static_cast<std::size_t>(row)];
        const QStringList cells = RowTexts(window.figures(), row);
        EXPECT_EQ(cells[1], QString::number(s.matches));
        EXPECT_EQ(cells[3], QString::number(s.deals));
        EXPECT_EQ(cells[5], QString::number(s.moneyWon));
        EXPECT_EQ(cells[6], QString::number(s.moneyLost));
        EXPECT_EQ(cells[7], QString::number(s.biggestBank));
        EXPECT_EQ(cells[10], QStringLiteral("%1 / %2").arg(s.ownRaises).arg(s.partnerRaises));
    }
    // One row for the person, whose two matches are taken together, one for the computer at its
    // level, and the total last.
    EXPECT_EQ(RowTexts(window.figures(), 0)[0], QStringLiteral("10.0.0.7"));
    EXPECT_EQ(RowTexts(window.figures(), 1)[0], QStringLiteral("компьютер (Мастер)"));
    EXPECT_EQ(RowTexts(window.figures(), 2)[0], QStringLiteral("Всего"));
    EXPECT_EQ(window.matchList()->rowCount(), 3);
    // The newest match is on top: row 0 is the third one written, which ended by leaving, and row
    // 2 the first, which ended in ruin.
    EXPECT_EQ(RowTexts(window.matchList(), 0)[5], QStringLiteral("уход"));
    EXPECT_EQ(RowTexts(window.matchList(), 2)[5], QStringLiteral("разорение"));
}

TEST(StatisticsWindow, ChartsTheMoneyOfTheChosenMatchDealByDeal) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    FillHistory(path);
    StatisticsWindow window;
    window.setPath(path);
    HistoryReader reader(path);
    const auto matches = reader.matches();
    // The newest match has 10 deals and the oldest 4, so the series must have 11 and 5 points.
    // Rows of the list are used as indexes into the reader's matches, which come in the same
    // order.
    for (int row : {0, 2}) {
        window.matchList()->selectRow(row);
        const auto deals = reader.deals(matches[static_cast<std::size_t>(row)].id);
        ASSERT_EQ(Series(window, 0)->count(), static_cast<int>(deals.size()) + 1)
            << "the start, then each deal";
        // The first point stands at deal 0 with the starting money.
        EXPECT_EQ(Series(window, 0)->at(0), QPointF(0, 100));
        for (std::size_t i = 0; i < deals.size(); ++i) {
            EXPECT_EQ(Series(window, 0)->at(static_cast<int>(i) + 1),
                      QPointF(deals[i].number, deals[i].ownMoney));
            EXPECT_EQ(Series(window, 1)->at(static_cast<int>(i) + 1),
                      QPointF(deals[i].number, deals[i].partnerMoney));
        }
    }
    // The match under way gains a point with each deal stored.
    window.matchList()->selectRow(0);
    const int before = Series(window, 0)->count();
    {
        HistoryWriter writer(path, 1000);
        MatchInfo info = SampleMatch(QStringLiteral("компьютер"));
        info.level = QStringLiteral("strong");
        // 7200 seconds is also the start of the match chosen above, and partner and level are the
        // same too. Neither the time nor the names can tell the two matches apart when the choice
        // is kept.
        info.started = info.started.addSecs(7200);
        writer.beginMatch(info);
        writer.recordDeal(SampleDeal(1));
        writer.close();
    }
    // Called by hand, since nothing connects this writer to the window.
    window.followDeal();
    EXPECT_EQ(window.matchList()->rowCount(), 4);
    // Still 11 points; the new match with its one deal would give 2.
    EXPECT_EQ(Series(window, 0)->count(), before) << "the chosen match stays chosen";
}

TEST(StatisticsWindow, AMatchsJournalIsItsEventsLineByLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    FillHistory(path);
    StatisticsWindow window;
    window.setPath(path);
    // The oldest match, with 4 deals of 3 events: 12 lines after the heading.
    window.matchList()->selectRow(2);
    // Empty parts are skipped so that a line break at the end does not count as a line.
    const QStringList lines = window.chosenJournal().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    HistoryReader reader(path);
    const auto matches = reader.matches();
    QStringList expected;
    for (const DealRow& deal : reader.deals(matches[2].id))
        for (const MatchEvent& event : reader.events(deal.id))
            expected << JournalLine(event);
    ASSERT_EQ(lines.size(), expected.size() + 1) << "a heading, then every event";
    EXPECT_EQ(lines.mid(1), expected);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("10.0.0.7")));
}

TEST(StatisticsWindow, WithoutAHistorySaysSo) {
    StatisticsWindow window;
    // An empty path stands for having no history; the window must then stay empty.
    window.setPath(QString());
    EXPECT_EQ(window.figures()->rowCount(), 0);
    EXPECT_EQ(window.matchList()->rowCount(), 0);
    EXPECT_TRUE(window.chosenJournal().isEmpty());
}

class HistorySetting : public SettingsFileTest {};

TEST_F(HistorySetting, IsOnUnlessTheFileSaysZeroAndEveryOtherByteStays) {
    // No file has been written yet, and recording counts as on.
    EXPECT_TRUE(ReadHistoryRecorded(path()));
    // The same key in another section and a comment line: the first must not be read as the
    // setting, and neither may be changed by saving.
    const QByteArray before = "; mine\n[Settings]\nBGround=2\n\n[Other]\nRecord=0\n";
    write(before);
    EXPECT_TRUE(ReadHistoryRecorded(path())) << "another section's key is not ours";
    QString error;
    ASSERT_TRUE(SaveHistoryRecorded(path(), false, &error)) << error.toStdString();
    EXPECT_EQ(contents(), before + "[History]\nRecord=0\n");
    EXPECT_FALSE(ReadHistoryRecorded(path()));
    ASSERT_TRUE(SaveHistoryRecorded(path(), true, &error));
    // Saving again changes the value where it stands; a second section at the end would make the
    // contents differ.
    EXPECT_EQ(contents(), before + "[History]\nRecord=1\n");
    EXPECT_TRUE(ReadHistoryRecorded(path()));
}

TEST(HistoryMenu, StatisticsAndTheRecordingSettingAreInTheMenu) {
    TForm1 form;
    auto* statistics = form.findChild<QAction*>(QStringLiteral("Statistics1"));
    auto* record = form.findChild<QAction*>(QStringLiteral("History1"));
    ASSERT_NE(statistics, nullptr);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(statistics->text(), QStringLiteral("Статистика"));
    EXPECT_TRUE(record->isCheckable());
    // The setting waits for setHistory, while the statistics can be opened without it, as the next
    // lines show.
    EXPECT_FALSE(record->isEnabled()) << "no history handed in";
    statistics->trigger();
    ASSERT_NE(form.statistics(), nullptr);
    EXPECT_TRUE(form.statistics()->isVisible());
    EXPECT_EQ(form.statistics()->windowTitle(), QStringLiteral("Статистика"));
}

TEST(HistoryMenu, AFaultIsToldInABoxThatLeavesTheTablePlayable) {
    TForm1 form;
    Game game(form, form);
    form.setGame(&game);
    // No one makes folders under /proc: the first write of the match fails.
    HistorySession session(game, QStringLiteral("/proc/self/zelmor/history.sqlite"));
    form.setHistory(&session);
    game.InitStart(); // a match begins: the store tries to write it
    QMessageBox* box = nullptr;
    // The store reports the failure only after events have run, so the box is waited for and not
    // expected at once.
    ASSERT_TRUE(SpinUntil([&] {
        box = form.findChild<QMessageBox*>(QStringLiteral("HistoryProblem"));
        return box && box->isVisible();
    }));
    EXPECT_TRUE(box->text().contains(QStringLiteral("нет права записи")));
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the table takes its clicks meanwhile";
    // The session and the game are declared after the form and so destroyed before it; the form
    // must let go of both first.
    form.setHistory(nullptr);
    form.setGame(nullptr);
}
