// The cost of keeping the history. Two copies in one process over loopback play deals with their
// histories on and off: the time from the server's press to the client's row, and to the end of the
// deal on both sides, where each copy hands its deal to the store. Then the time one hand-over takes
// on the calling thread, and the file's size and the writer's time for 1,000 deals.
#include "game/history/HistorySession.h"
#include "game/history/SqliteHistory.h"
#include "tests/support/GameCopy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MedianMicroseconds(std::vector<double>& seconds) {
    if (seconds.empty()) return 0;
    std::nth_element(seconds.begin(), seconds.begin() + static_cast<long>(seconds.size() / 2), seconds.end());
    return seconds[seconds.size() / 2] * 1e6;
}

// A deal as the game tells it: opening, ante, raise, call, both draws, two stands, the showdown.
KeptDeal TypicalDeal(int number) {
    KeptDeal deal;
    deal.number = number;
    deal.ownBefore = QStringLiteral("12 23 34 45 53");
    deal.ownAfter = QStringLiteral("12 23 34 7 8");
    deal.partnerShown = QStringLiteral("1 2 3 4 5");
    deal.ownDrew = 2;
    deal.partnerDrew = 1;
    deal.result = 1;
    deal.showdown = true;
    deal.bank = 40;
    deal.ownMoney = 500 + number;
    deal.partnerMoney = 500 - number;
    const MatchEvent::Kind kinds[] = {
        MatchEvent::Kind::DealOpened, MatchEvent::Kind::Ante,      MatchEvent::Kind::Raise,
        MatchEvent::Kind::Call,       MatchEvent::Kind::Drew,      MatchEvent::Kind::Drew,
        MatchEvent::Kind::Stand,      MatchEvent::Kind::BothStood, MatchEvent::Kind::Showdown,
        MatchEvent::Kind::BankTaken,  MatchEvent::Kind::DealEnded};
    for (const MatchEvent::Kind kind : kinds) {
        MatchEvent event;
        event.kind = kind;
        event.who = Who::Own;
        event.deal = number;
        event.amount = 10;
        event.ownCards = {12, 23, 34, 45, 53};
        event.text = QStringLiteral("Поднимаю на 10");
        deal.events.push_back(event);
    }
    return deal;
}

// Whole deals between two copies; state.range(0): 1 with both histories on, 0 with none.
void BM_DealToScreen(benchmark::State& state) {
    QTemporaryDir dir;
    TwoCopies copies;
    const bool on = state.range(0) != 0;
    HistorySession serverHistory(copies.server.game,
                                 on ? dir.filePath(QStringLiteral("server.sqlite")) : QString());
    HistorySession clientHistory(copies.client.game,
                                 on ? dir.filePath(QStringLiteral("client.sqlite")) : QString());
    if (!copies.setUp({2, 3, 0, 0})) { // no raise limit, 1000 each
        state.SkipWithError("the copies did not connect");
        return;
    }
    std::vector<double> shown, ended;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!copies.deal(DeckStartingWith({}))) {
            state.SkipWithError("no deal");
            return;
        }
        shown.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        // The first mover passes; the deal ends on both sides, and each hands its deal over.
        Copy& first = copies.side(copies.server.gs().ServerStarts == 1);
        first.game.Button5Click(TagPass);
        SpinUntil([&] { return copies.server.table.buttons.deal; });
        copies.settle();
        ended.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (copies.server.gs().ServerMoney <= 20 || copies.server.gs().ClientMoney <= 20) {
            for (Copy* copy : {&copies.server, &copies.client})
                copy->gs().ServerMoney = copy->gs().ClientMoney = 1000;
        }
    }
    state.counters["shown_median_us"] = MedianMicroseconds(shown);
    state.counters["ended_median_us"] = MedianMicroseconds(ended);
}
BENCHMARK(BM_DealToScreen)->Arg(0)->Arg(1)->ArgName("history")->Iterations(300)->UseRealTime();

// What handing one deal to the store costs the thread that plays (the writer works elsewhere).
void BM_HandOverOnTheTableThread(benchmark::State& state) {
    QTemporaryDir dir;
    SqliteHistory history(dir.filePath(QStringLiteral("history.sqlite")));
    MatchInfo match;
    match.started = QDateTime::currentDateTimeUtc();
    match.partner = QStringLiteral("127.0.0.1");
    match.startMoney = 1000;
    history.beginMatch(match);
    int number = 0;
    const KeptDeal deal = TypicalDeal(1);
    for (auto _ : state) {
        KeptDeal next = deal;
        next.number = ++number;
        history.recordDeal(next);
    }
    history.waitWritten(); // after the timed loop: the writer's own time is not the table's
}
BENCHMARK(BM_HandOverOnTheTableThread)->Iterations(2000);

// 1,000 typical deals written through the store: the file's size and the writer's time.
void BM_ThousandDeals(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        const Clock::time_point start = Clock::now();
        {
            SqliteHistory history(path);
            MatchInfo match;
            match.started = QDateTime::currentDateTimeUtc();
            match.partner = QStringLiteral("127.0.0.1");
            match.startMoney = 1000;
            history.beginMatch(match);
            for (int number = 1; number <= 1000; ++number)
                history.recordDeal(TypicalDeal(number));
            history.endMatch(MatchEnding::Leave);
        } // written and closed (the WAL folded into the file)
        state.counters["write_ms"] = std::chrono::duration<double>(Clock::now() - start).count() * 1e3;
        state.counters["file_kib"] =
            static_cast<double>(QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size()) /
            1024.0;
    }
}
BENCHMARK(BM_ThousandDeals)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
