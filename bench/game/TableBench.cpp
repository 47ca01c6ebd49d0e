// The table window alone (offscreen): showing a row of five cards, the work every deal and draw
// does on both copies.
#include "Poker/Poker.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_RowCard(benchmark::State& state) {
    TForm1 form;
    form.SetBgAll(1);
    form.show();
    QCoreApplication::processEvents();
    const Hand hands[2] = {HandOf({1, 8, 15, 22, 29}), HandOf({3, 12, 21, 30, 39})};
    const Row row = state.range(0) == 1 ? Row::Bottom : Row::Top;
    int turn = 0;
    for (auto _ : state) {
        form.RowCard(hands[turn], row == Row::Bottom ? CardSide::Face : CardSide::Back, row);
        turn ^= 1;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_RowCard)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
