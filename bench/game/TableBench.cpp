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
    Hand hands[2];
    for (int i = 0; i < 5; ++i) {
        hands[0][static_cast<std::size_t>(i)].Code = static_cast<CardCode>(1 + 7 * i);
        hands[1][static_cast<std::size_t>(i)].Code = static_cast<CardCode>(3 + 9 * i);
    }
    const auto row = static_cast<std::uint8_t>(state.range(0));
    int turn = 0;
    for (auto _ : state) {
        form.RowCard(hands[turn], row == 1 ? 1 : 0, row);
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
