// What the match journal costs over a long match: two copies in one process over loopback play
// 1,000 whole deals (raise, call, both draws, two stands, the showdown), the client's journal window
// (shown, offscreen) takes every event its game tells, and the heap it holds is measured at the
// end, beside the same lines kept as bare strings. Also the median time of one line's append.
#include "tests/support/GameCopy.h"
#include "ui/JournalWindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Runs a move and waits until nothing more is in flight between the copies.
template <typename Move> void Play(TwoCopies& copies, Move move) {
    move();
    copies.settle();
}

bool PlayDeal(TwoCopies& copies, std::mt19937& random) {
    std::vector<std::uint8_t> codes(54);
    for (std::uint8_t k = 0; k < 54; ++k)
        codes[k] = static_cast<std::uint8_t>(k + 1);
    std::shuffle(codes.begin(), codes.end(), random);
    codes.resize(20);
    for (Copy* copy : {&copies.server, &copies.client}) {
        copy->gs().ServerMoney = copy->gs().ClientMoney = 100000; // nobody is ruined on the way
    }
    if (!copies.deal(DeckStartingWith(codes))) return false;
    Copy& first = copies.side(copies.server.gs().ServerStarts == 1);
    Copy& second = copies.side(copies.server.gs().ServerStarts != 1);
    Play(copies, [&] {
        first.game.Button5Click(TagRaise);
        first.game.RadioGroup1Click(1);
    });
    Play(copies, [&] { second.game.Button5Click(second.table.standTag); });
    for (Copy* drawer : {&copies.server, &copies.client})
        Play(copies, [&] {
            drawer->game.Card2Click(0);
            drawer->game.Card2Click(3);
            drawer->game.Button4Click();
        });
    Play(copies, [&] { first.game.Button5Click(first.table.standTag); });
    Play(copies, [&] { second.game.Button5Click(second.table.standTag); });
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    TwoCopies copies;
    if (!copies.setUp({2, 3, 0, 0})) {
        std::fprintf(stderr, "bench_journal: the copies did not connect\n");
        return 1;
    }

    const std::size_t heapBefore = HeapInUse();
    auto* window = new JournalWindow;
    window->show();
    std::vector<double> appendSeconds;
    QStringList bare;
    QObject::connect(&copies.client.game, &Game::happened, window, [&](const MatchEvent& event) {
        const QString line = JournalLine(event);
        bare << line;
        const Clock::time_point start = Clock::now();
        window->addLine(line);
        appendSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    });
    std::mt19937 random(7);
    for (int deal = 0; deal < deals; ++deal) {
        if (!PlayDeal(copies, random)) {
            std::fprintf(stderr, "bench_journal: deal %d did not start\n", deal + 1);
            return 1;
        }
    }
    QCoreApplication::processEvents(); // the view lays out what it was given
    const std::size_t heapWithJournal = HeapInUse();
    qsizetype characters = 0;
    for (const QString& line : bare)
        characters += line.size();
    const std::size_t bareBytes = static_cast<std::size_t>(characters) * sizeof(QChar);

    std::nth_element(appendSeconds.begin(),
                     appendSeconds.begin() + static_cast<long>(appendSeconds.size() / 2),
                     appendSeconds.end());
    const double medianAppendUs = appendSeconds.empty() ? 0 : appendSeconds[appendSeconds.size() / 2] * 1e6;
    const double worstAppendUs =
        appendSeconds.empty() ? 0 : *std::max_element(appendSeconds.begin(), appendSeconds.end()) * 1e6;
    std::printf("deals %d\nlines %d\ncharacters %lld\n", deals, window->lineCount(),
                static_cast<long long>(characters));
    std::printf("text_as_strings_kib %.1f\n", static_cast<double>(bareBytes) / 1024.0);
    // The heap both copies' game and the journal hold beyond what they held before the first deal:
    // the journal's document and layout, and the bare strings kept here for comparison.
    std::printf("heap_growth_kib %.1f\n", static_cast<double>(heapWithJournal - heapBefore) / 1024.0);
    delete window;
    QCoreApplication::processEvents();
    const std::size_t heapAfterJournal = HeapInUse();
    std::printf("journal_window_kib %.1f\n",
                static_cast<double>(heapWithJournal - std::min(heapWithJournal, heapAfterJournal)) / 1024.0);
    std::printf("append_median_us %.1f\nappend_worst_us %.1f\n", medianAppendUs, worstAppendUs);
    return 0;
}
