// Two copies with real table windows (offscreen) over loopback: a deal from the server's press to
// the client's bottom row shown, and a chat from the send to the partner's message line.
#include "game/play/Game.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The real window with its dialogs answered by script.
class ScriptedForm : public TForm1 {
public:
    std::function<bool()> connectScript;
    bool okEnabled = false, accepted = false;
    int bottomRows = 0, messages = 0;

    bool runConnectDialog() override { return connectScript(); }
    void setConnectOkEnabled(bool enabled) override { okEnabled = enabled; }
    void acceptConnectDialog() override { accepted = true; }
    bool runSettingsDialog(std::array<int, 4>& selection) override {
        selection = {2, 3, 0, 0}; // no raise limit, 1000 each
        return true;
    }
    void ReadSettings() override {}
    bool question(const QString&) override { return true; }
    void information(const QString&) override {}
    void socketError(const QString& message, const QString& report) override {
        std::fprintf(stderr, "socket error: %s %s\n", qPrintable(message), qPrintable(report));
        std::abort();
    }
    void RowCard(Hand& hand, std::uint8_t side, std::uint8_t row) override {
        TForm1::RowCard(hand, side, row);
        if (row == 1) ++bottomRows;
    }
    void setText(TableText which, const QString& text) override {
        TForm1::setText(which, text);
        if (which == TableText::Message) ++messages;
    }
};

bool SpinUntil(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000) return false;
        QCoreApplication::processEvents();
    }
    return true;
}

struct Copy {
    ScriptedForm form;
    Game game{form};
    Copy() {
        form.createDialogs();
        form.setGame(&game);
        form.setState(&game.state());
        form.show();
    }
};

struct Pair {
    Copy server, client;
    Pair() {
        server.game.setPort(0);
        server.form.connectScript = [this] {
            server.game.ConnectServerClick();
            client.game.setPort(server.game.link().serverPort());
            client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
            SpinUntil([this] { return server.form.okEnabled; });
            server.game.ConnectOkClick();
            return server.form.accepted;
        };
        client.form.connectScript = [this] {
            SpinUntil([this] { return client.form.okEnabled; });
            client.game.ConnectOkClick();
            return client.form.accepted;
        };
        // The windows run the start sequence once; later shows and activations leave it.
        server.form.runStartSequenceOnce();
        client.form.runStartSequenceOnce();
        SpinUntil([this] { return server.game.state().DrawsDone == 0 && server.game.link().isOpen(); });
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 100) QCoreApplication::processEvents();
    }
    // Ends the current deal with a pass by whoever moves first.
    void endDeal() {
        Copy& first = server.game.state().ServerStarts == 1 ? server : client;
        first.game.Button5Click(3);
        SpinUntil([this] { return client.form.statusText() == QStringLiteral("Ждем пока сервак замесит."); });
    }
};

Pair& ThePair() {
    static Pair pair;
    return pair;
}

void BM_DealToClientRow(benchmark::State& state) {
    Pair& pair = ThePair();
    for (auto _ : state) {
        const int before = pair.client.form.bottomRows;
        const auto start = std::chrono::steady_clock::now();
        pair.server.game.Button2Click();
        if (!SpinUntil([&] { return pair.client.form.bottomRows > before; })) state.SkipWithError("no deal");
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        pair.endDeal();
    }
}
BENCHMARK(BM_DealToClientRow)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(5);

void BM_ChatToMessageLine(benchmark::State& state) {
    Pair& pair = ThePair();
    for (auto _ : state) {
        const int before = pair.client.form.messages;
        const auto start = std::chrono::steady_clock::now();
        pair.server.game.SendChat(QStringLiteral("Привет, как дела?"));
        if (!SpinUntil([&] { return pair.client.form.messages > before; })) state.SkipWithError("no chat");
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_ChatToMessageLine)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
