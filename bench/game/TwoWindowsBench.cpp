// Two copies with real table windows (offscreen), each in its own process as players run them,
// over loopback. The client process answers by chat the moment its bottom row is shown and the
// moment a chat reaches its message line; the server process times its press against that answer.
// The figures therefore include one chat's trip back (about half a chat round trip); the row's own
// moment, which the client sends in its answer (both processes read the same monotonic clock), gives
// the deal's time to the client's screen as well (shown_median_us). Deals run
// back to back and after idle gaps like a player's (both processes wait in their event loops), where
// caches have gone cold. A raw 60-byte ping-pong between the same two processes, over its own
// loopback connection, is the floor the chat round trip is compared with.
#include "game/play/Game.h"
#include "tests/support/EventWait.h"
#include "tests/support/GameCopy.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const QString DealShown = QStringLiteral("Мессага:row");
const QString ChatShown = QStringLiteral("Мессага:chat");

// The real window with its dialogs answered by script.
class ScriptedForm : public TForm1 {
public:
    std::function<bool()> connectScript;
    std::function<void(const Hand&, CardSide)> onRow;
    std::function<void(const QString&)> onMessage;
    std::function<void()> onMyTurn;
    bool okEnabled = false, accepted = false, failed = false, dealEnabled = false;

    bool runConnectDialog() override { return connectScript(); }
    void setConnectOkEnabled(bool enabled) override { okEnabled = enabled; }
    void acceptConnectDialog() override { accepted = true; }
    bool runSettingsDialog(SettingsSelection& selection) override {
        selection = {2, 3, 0, 0}; // no raise limit, 1000 each
        return true;
    }
    void ReadSettings() override {}
    void setDealEnabled(bool enabled) override {
        TForm1::setDealEnabled(enabled);
        dealEnabled = enabled;
    }
    bool question(const QString&) override { return true; }
    void information(const QString&) override {}
    void socketError(const QString&, const QString&) override { failed = true; }
    void RowCard(const Hand& hand, CardSide side, Row row) override {
        TForm1::RowCard(hand, side, row);
        if (row == Row::Bottom && onRow) onRow(hand, side);
    }
    void setText(TableText which, const QString& text) override {
        TForm1::setText(which, text);
        if (which == TableText::Message && onMessage) onMessage(text);
    }
    void ShowButtons(const Buttons& shown) override {
        TForm1::ShowButtons(shown);
        if (shown.pass && onMyTurn) onMyTurn();
    }
};

// The real window as the copy's front end.
void Attach(ScriptedForm& form, Game& game) {
    form.createDialogs();
    form.setGame(&game);
    form.show();
}

using Copy = CopyOf<ScriptedForm>;

// The server process tells the client process through this pipe that it listens.
int Listening[2] = {-1, -1};

// Lets the event loop idle for a while, as between a player's moves.
void Idle(int milliseconds) {
    QEventLoop idle;
    QTimer::singleShot(milliseconds, &idle, &QEventLoop::quit);
    idle.exec();
}

// The median of the iterations' times, as a counter next to Google Benchmark's mean.
class Times {
public:
    void add(std::chrono::steady_clock::duration time) {
        seconds.push_back(std::chrono::duration<double>(time).count());
    }
    void report(benchmark::State& state, const char* name = "median_us") {
        if (seconds.empty()) return;
        std::nth_element(seconds.begin(), seconds.begin() + static_cast<long>(seconds.size() / 2),
                         seconds.end());
        state.counters[name] = seconds[seconds.size() / 2] * 1e6;
    }

private:
    std::vector<double> seconds;
};

int NoDelaySocket() {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return descriptor;
}

sockaddr_in Loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// Reads or writes exactly one record's worth of bytes; false when the connection is gone.
template <typename Transfer> bool Whole(int descriptor, char* bytes, Transfer transfer) {
    std::size_t done = 0;
    while (done < PacketSize) {
        const ssize_t moved = transfer(descriptor, bytes + done, PacketSize - done);
        if (moved <= 0) return false;
        done += static_cast<std::size_t>(moved);
    }
    return true;
}
bool ReadRecord(int descriptor, char* bytes) {
    return Whole(descriptor, bytes, [](int d, char* b, std::size_t n) { return ::read(d, b, n); });
}
bool WriteRecord(int descriptor, char* bytes) {
    return Whole(descriptor, bytes, [](int d, char* b, std::size_t n) { return ::write(d, b, n); });
}

// The client process's side of the raw ping-pong: sends every record straight back.
void EchoRecords(quint16 port) {
    const int descriptor = NoDelaySocket();
    const sockaddr_in address = Loopback(port);
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        char bytes[PacketSize];
        while (ReadRecord(descriptor, bytes) && WriteRecord(descriptor, bytes)) {
        }
    }
    ::close(descriptor);
}

quint16 FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// The client process: connects, then answers every shown bottom row and every chat, and passes
// whenever it is first to act so the server's next deal can follow.
int RunClient(int argc, char** argv, quint16 port, quint16 echoPort) {
    std::thread echo(EchoRecords, echoPort);
    echo.detach(); // ends with the process
    QApplication app(argc, argv);
    Copy client;
    client.game.setPort(port);
    client.table.connectScript = [&] {
        char listening = 0;
        if (::read(Listening[0], &listening, 1) != 1) return false;
        client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
        if (!SpinUntil([&] { return client.table.okEnabled || client.table.failed; }) || client.table.failed)
            return false;
        client.game.ConnectOkClick();
        return client.table.accepted;
    };
    client.table.onRow = [&](const Hand&, CardSide side) {
        if (side == CardSide::Face)
            client.game.SendChat(
                QStringLiteral("row %1").arg(std::chrono::steady_clock::now().time_since_epoch().count()));
    };
    client.table.onMessage = [&](const QString& text) {
        if (text == QStringLiteral("Мессага:ping")) client.game.SendChat(QStringLiteral("chat"));
    };
    client.table.onMyTurn = [&] {
        QTimer::singleShot(0, &client.table, [&] { client.game.Button5Click(3); });
    };
    client.table.runStartSequenceOnce();
    return app.exec();
}

struct Server {
    Copy copy;
    QString expected; // the message awaited; others may be shown before or after it
    bool seen = false;
    std::chrono::steady_clock::time_point shownAt; // the moment a message names after its text
    explicit Server(quint16 port) {
        copy.game.setPort(port);
        copy.table.onMessage = [this](const QString& text) {
            if (text == expected) seen = true;
            if (text.startsWith(expected + QLatin1Char(' '))) {
                shownAt = std::chrono::steady_clock::time_point(
                    std::chrono::steady_clock::duration(text.mid(expected.size() + 1).toLongLong()));
                seen = true;
            }
        };
        copy.table.connectScript = [this] {
            copy.game.ConnectServerClick();
            if (::write(Listening[1], "l", 1) != 1) return false;
            SpinUntil([this] { return copy.table.okEnabled; });
            copy.game.ConnectOkClick();
            return copy.table.accepted;
        };
        copy.table.runStartSequenceOnce();
        SpinUntil([this] { return copy.game.link().isOpen(); });
        SpinUntil([this] { return copy.table.dealEnabled; }); // the client's pkReady
    }
    void expect(const QString& text) {
        expected = text;
        seen = false;
    }
    bool waitForExpected() {
        return SpinUntil([&] { return seen; });
    }
};

Server* TheServer = nullptr;

// The argument is the idle gap before each deal, in milliseconds.
void BM_DealToClientRow(benchmark::State& state) {
    Server& server = *TheServer;
    const int gap = static_cast<int>(state.range(0));
    Times times, shown;
    for (auto _ : state) {
        if (gap > 0) Idle(gap);
        server.expect(DealShown);
        const auto start = std::chrono::steady_clock::now();
        server.copy.game.Button2Click();
        if (!server.waitForExpected()) {
            state.SkipWithError("the client never showed its row");
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        times.add(end - start);
        shown.add(server.shownAt - start);
        // End the deal: the server passes when it moves first, the client passes by itself.
        if (server.copy.game.state().ServerStarts == 1) server.copy.game.Button5Click(3);
        SpinUntil(
            [&] { return server.copy.game.state().Bank == 0 || server.copy.game.state().DrawsDone != 0; });
        SpinUntil([&] { return server.copy.table.statusText().startsWith(QStringLiteral("\"Замесить\"")); });
    }
    times.report(state);
    shown.report(state, "shown_median_us");
}
BENCHMARK(BM_DealToClientRow)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Repetitions(5);
BENCHMARK(BM_DealToClientRow)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20)
    ->Repetitions(3);

void BM_ChatRoundTrip(benchmark::State& state) {
    Server& server = *TheServer;
    Times times;
    for (auto _ : state) {
        server.expect(ChatShown);
        const auto start = std::chrono::steady_clock::now();
        server.copy.game.SendChat(QStringLiteral("ping"));
        if (!server.waitForExpected()) {
            state.SkipWithError("no answer to the chat");
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        times.add(end - start);
    }
    times.report(state);
}
BENCHMARK(BM_ChatRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(5);

int EchoPeer = -1; // the server process's end of the raw connection

// The argument is the idle gap before each exchange, in milliseconds: after a gap the figure shows
// what waking two idle processes costs on this machine, whatever they then do.
void BM_RawPingPong(benchmark::State& state) {
    char bytes[PacketSize] = {};
    const auto gap = std::chrono::milliseconds(state.range(0));
    Times times;
    for (auto _ : state) {
        if (gap.count() > 0) std::this_thread::sleep_for(gap);
        const auto start = std::chrono::steady_clock::now();
        if (!WriteRecord(EchoPeer, bytes) || !ReadRecord(EchoPeer, bytes)) {
            state.SkipWithError("the echo has gone");
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        times.add(end - start);
    }
    times.report(state);
}
BENCHMARK(BM_RawPingPong)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000)
    ->Repetitions(5);
BENCHMARK(BM_RawPingPong)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const quint16 port = FreePort();
    if (::pipe(Listening) != 0) return 1;
    // The raw connection's listening socket exists before the client process starts.
    const int listener = NoDelaySocket();
    sockaddr_in echoAddress = Loopback(0);
    ::bind(listener, reinterpret_cast<sockaddr*>(&echoAddress), sizeof echoAddress);
    ::listen(listener, 1);
    socklen_t length = sizeof echoAddress;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&echoAddress), &length);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(listener);
        return RunClient(argc, argv, port, ntohs(echoAddress.sin_port));
    }
    EchoPeer = ::accept(listener, nullptr, nullptr);
    const int on = 1;
    ::setsockopt(EchoPeer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::close(listener);
    int result = 0;
    {
        QApplication app(argc, argv);
        Server server(port);
        TheServer = &server;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        TheServer = nullptr;
    }
    ::kill(child, SIGTERM);
    ::waitpid(child, &result, 0);
    return 0;
}
