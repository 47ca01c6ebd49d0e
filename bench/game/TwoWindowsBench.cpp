// Two copies with real table windows (offscreen), each in its own process as players run them,
// over loopback. The client process answers by chat the moment its bottom row is shown and the
// moment a chat reaches its message line; the server process times its press against that answer.
// The figures therefore include one chat's trip back (about half a chat round trip); the row's own
// moment, which the client sends in its answer (both processes read the same monotonic clock), gives
// the deal's time to the client's screen as well (shown_median_us). Deals run back to back and after
// idle gaps like a player's, where caches have gone cold. Both processes wait in their event loops
// as the programs do, blocked between events, never polling. A raw 60-byte ping-pong between the
// same two processes, over its own loopback connection, each side blocked in read(), is the floor
// the chat round trip is measured against: one chat and one raw round trip in every iteration, in
// turns, so both see the same moments of the machine. Each benchmark runs several repetitions and
// reports the spread of their medians (min, max, coefficient of variation), not only the median.
#include "game/history/HistorySession.h"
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
#include <memory>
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
    bool question(Question, const QString&) override { return true; }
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

// With ZELMOR_BENCH_HISTORY=FOLDER each process keeps its history there, as the program does by
// default, so the deal's time can be read with the history on and off.
std::unique_ptr<HistorySession> KeepHistory(Copy& copy, const char* name) {
    const QString folder = qEnvironmentVariable("ZELMOR_BENCH_HISTORY");
    if (folder.isEmpty()) return nullptr;
    auto history =
        std::make_unique<HistorySession>(copy.game, folder + QLatin1Char('/') + QLatin1String(name));
    copy.table.setHistory(history.get());
    return history;
}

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
    double medianUs() {
        if (seconds.empty()) return 0;
        std::nth_element(seconds.begin(), seconds.begin() + static_cast<long>(seconds.size() / 2),
                         seconds.end());
        return seconds[seconds.size() / 2] * 1e6;
    }
    void report(benchmark::State& state, const char* name = "median_us") {
        if (!seconds.empty()) state.counters[name] = medianUs();
    }

private:
    std::vector<double> seconds;
};

// The spread of the repetitions: their smallest and largest figures beside Google Benchmark's mean,
// median, standard deviation and coefficient of variation.
void Spread(benchmark::internal::Benchmark* benchmark) {
    benchmark->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    benchmark->ComputeStatistics(
        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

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
    const std::unique_ptr<HistorySession> history = KeepHistory(client, "client.sqlite");
    client.game.setPort(port);
    client.table.connectScript = [&] {
        char listening = 0;
        if (::read(Listening[0], &listening, 1) != 1) return false;
        client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
        if (!WaitInEventLoop([&] { return client.table.okEnabled || client.table.failed; }) ||
            client.table.failed)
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
    std::unique_ptr<HistorySession> history = KeepHistory(copy, "server.sqlite");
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
            WaitInEventLoop([this] { return copy.table.okEnabled; });
            copy.game.ConnectOkClick();
            return copy.table.accepted;
        };
        copy.table.runStartSequenceOnce();
        WaitInEventLoop([this] { return copy.game.link().isOpen(); });
        WaitInEventLoop([this] { return copy.table.dealEnabled; }); // the client's pkReady
    }
    void expect(const QString& text) {
        expected = text;
        seen = false;
    }
    bool waitForExpected() {
        return WaitInEventLoop([&] { return seen; });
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
        WaitInEventLoop(
            [&] { return server.copy.game.state().Bank == 0 || server.copy.game.state().DrawsDone != 0; });
        WaitInEventLoop(
            [&] { return server.copy.table.statusText().startsWith(QStringLiteral("\"Замесить\"")); });
    }
    times.report(state);
    shown.report(state, "shown_median_us");
}
BENCHMARK(BM_DealToClientRow)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Repetitions(5)
    ->Apply(Spread);
BENCHMARK(BM_DealToClientRow)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->Apply(Spread);

int EchoPeer = -1; // the server process's end of the raw connection

// One chat round trip: the server's chat, the client's answer shown on the server's message line.
bool ChatRoundTrip(Server& server) {
    server.expect(ChatShown);
    server.copy.game.SendChat(QStringLiteral("ping"));
    return server.waitForExpected();
}

// One raw round trip: a 60-byte record out and back, the server blocked in read() meanwhile.
bool RawRoundTrip() {
    char bytes[PacketSize] = {};
    return WriteRecord(EchoPeer, bytes) && ReadRecord(EchoPeer, bytes);
}

// A chat round trip and a raw round trip in every iteration, first one, then the other, in turns.
// The iteration's time is the chat's; the counters are the medians of both and their ratio.
void BM_ChatAgainstRaw(benchmark::State& state) {
    Server& server = *TheServer;
    Times chat, raw;
    bool chatFirst = true;
    for (auto _ : state) {
        std::chrono::steady_clock::duration chatTime{}, rawTime{};
        for (const bool chatTurn : {chatFirst, !chatFirst}) {
            const auto start = std::chrono::steady_clock::now();
            if (!(chatTurn ? ChatRoundTrip(server) : RawRoundTrip())) {
                state.SkipWithError(chatTurn ? "no answer to the chat" : "the echo has gone");
                return;
            }
            (chatTurn ? chatTime : rawTime) = std::chrono::steady_clock::now() - start;
        }
        chatFirst = !chatFirst;
        state.SetIterationTime(std::chrono::duration<double>(chatTime).count());
        chat.add(chatTime);
        raw.add(rawTime);
    }
    const double chatUs = chat.medianUs(), rawUs = raw.medianUs();
    state.counters["chat_median_us"] = chatUs;
    state.counters["raw_median_us"] = rawUs;
    state.counters["chat_over_raw"] = rawUs > 0 ? chatUs / rawUs : 0;
}
BENCHMARK(BM_ChatAgainstRaw)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000)
    ->Repetitions(7)
    ->Apply(Spread);

// The raw round trip after an idle gap (milliseconds): what waking two idle processes costs on this
// machine, whatever they then do.
void BM_RawPingPong(benchmark::State& state) {
    const auto gap = std::chrono::milliseconds(state.range(0));
    Times times;
    for (auto _ : state) {
        std::this_thread::sleep_for(gap);
        const auto start = std::chrono::steady_clock::now();
        if (!RawRoundTrip()) {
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
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->Apply(Spread);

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
