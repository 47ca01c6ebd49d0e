// Two copies with real table windows (offscreen), each in its own process as players run them,
// over loopback. The client process answers by chat the moment its bottom row is shown and the
// moment a chat reaches its message line; the server process times its press against that answer.
// The figures therefore include one chat's trip back (about half a chat round trip).
#include "game/play/Game.h"
#include "tests/support/EventWait.h"
#include "tests/support/GameCopy.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QTimer>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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

quint16 FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// The client process: connects, then answers every shown bottom row and every chat, and passes
// whenever it is first to act so the server's next deal can follow.
int RunClient(int argc, char** argv, quint16 port) {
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
        if (side == CardSide::Face) client.game.SendChat(QStringLiteral("row"));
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
    explicit Server(quint16 port) {
        copy.game.setPort(port);
        copy.table.onMessage = [this](const QString& text) {
            if (text == expected) seen = true;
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

void BM_DealToClientRow(benchmark::State& state) {
    Server& server = *TheServer;
    for (auto _ : state) {
        server.expect(DealShown);
        const auto start = std::chrono::steady_clock::now();
        server.copy.game.Button2Click();
        if (!server.waitForExpected()) {
            state.SkipWithError("the client never showed its row");
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // End the deal: the server passes when it moves first, the client passes by itself.
        if (server.copy.game.state().ServerStarts == 1) server.copy.game.Button5Click(3);
        SpinUntil(
            [&] { return server.copy.game.state().Bank == 0 || server.copy.game.state().DrawsDone != 0; });
        SpinUntil([&] { return server.copy.table.statusText().startsWith(QStringLiteral("\"Замесить\"")); });
    }
}
BENCHMARK(BM_DealToClientRow)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Repetitions(5);

void BM_ChatRoundTrip(benchmark::State& state) {
    Server& server = *TheServer;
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
    }
}
BENCHMARK(BM_ChatRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const quint16 port = FreePort();
    if (::pipe(Listening) != 0) return 1;
    const pid_t child = ::fork();
    if (child == 0) return RunClient(argc, argv, port);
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
