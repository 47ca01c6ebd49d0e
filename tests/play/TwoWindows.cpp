/*
 * Brings up two table windows in one process, joins them over loopback and deals a chosen deck, so
 * that a test can drive either side with key events. Connecting happens inside each window's start
 * sequence, through its connectScript, so setUp must succeed before deal. Waiting rests on the
 * counters that afterRecord keeps in each copy: a step waits for a count to rise, then lets both
 * sides settle.
 */
#include "TwoWindows.h"

#include "tests/support/Play.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

void Attach(ScriptedForm& form, Game& game) {
    form.createDialogs();
    form.setGame(&game);
}

WindowCopy::WindowCopy() {
    // A dealt hand raises dealsReceived alone, so recordsReceived is still 0 when play begins.
    watch.afterRecord = [this](const Packet& record) {
        if (record.Kind == pkAction || record.Kind == pkDraw) ++recordsReceived;
        if (record.Kind == pkClientHand) ++dealsReceived;
    };
}

bool TwoWindows::setUp() {
    // Port 0 lets the system pick a free port; the client can read the real number only after
    // ConnectServerClick.
    server.game.setPort(0);
    server.form.connectScript = [this] {
        server.game.ConnectServerClick();
        client.game.setPort(server.game.link().serverPort());
        client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
        if (!SpinUntil([this] { return server.form.okEnabled; })) return false;
        server.game.ConnectOkClick();
        return server.form.accepted;
    };
    // The server's script has already connected this client, so it only waits for OK and presses
    // it.
    client.form.connectScript = [this] {
        if (!SpinUntil([this] { return client.form.okEnabled; })) return false;
        client.game.ConnectOkClick();
        return client.form.accepted;
    };
    // Each window starts as it would from its first show; the client's only once the server has
    // sent its settings, since either start runs its connect dialog's loop until it is through.
    const auto start = [](WindowCopy& copy) {
        copy.form.show();
        if (!QTest::qWaitForWindowExposed(&copy.form)) return false;
        // Queued rather than called, so start returns and the blocking sequence runs inside the
        // SpinUntil that follows.
        QTimer::singleShot(0, &copy.form, &TForm1::runStartSequenceOnce);
        return true;
    };
    if (!start(server) || !SpinUntil([this] { return client.form.okEnabled && client.gs().StartMoney > 0; }))
        return false;
    if (!start(client)) return false;
    return SpinUntil([this] {
        auto* deal = server.child<QWidget>("Button2");
        return client.form.accepted && deal->isEnabled() && deal->isVisible();
    });
}

void TwoWindows::settle() {
    Settle(server, client);
}

bool TwoWindows::deal(const std::vector<std::uint8_t>& cards) {
    const auto deck = DeckStartingWith(cards);
    server.game.setShuffle([deck](std::uint8_t* out) { std::copy(deck.begin(), deck.end(), out); });
    // Taken before the key, because Press runs events and the hand may arrive before it returns.
    const int before = client.dealsReceived;
    Press(server, Qt::Key_F2);
    if (!SpinUntil([&] { return client.dealsReceived > before; })) return false;
    settle();
    return true;
}

void Press(WindowCopy& copy, int key, Qt::KeyboardModifiers modifiers) {
    if (QApplication::activeWindow() != &copy.form) {
        copy.form.activateWindow();
        if (!QTest::qWaitForWindowActive(&copy.form)) return;
    }
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &copy.form) target = &copy.form;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    // A button's own key shows it pressed for a moment and presses it as it comes up.
    const auto buttons = copy.form.findChildren<QAbstractButton*>();
    SpinUntil([&buttons] {
        return std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isDown(); });
    });
}

void WhenModalShown(const std::function<void(QWidget* modal)>& step) {
    auto* poll = new QTimer;
    // The step is copied because this function returns first; call it before opening the modal,
    // whose own loop fires the timer.
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !QApplication::focusWidget() ||
            QApplication::focusWidget()->window() != modal)
            return;
        // Stopped before the step, which may run events itself and would otherwise be entered
        // again.
        poll->stop();
        poll->deleteLater();
        step(modal);
    });
    poll->start(5);
}

void DealtWindows::SetUp() {
    for (WindowCopy* copy : {&server, &client})
        copy->game.setRemarkNumber([] { return 0; });
    ASSERT_TRUE(windows.setUp());
    ASSERT_TRUE(windows.deal(KingsOverQueens));
}

void DealtWindows::expectMirrored() {
    EXPECT_EQ(server.gs().ServerMoney, client.gs().ServerMoney);
    EXPECT_EQ(server.gs().ClientMoney, client.gs().ClientMoney);
    EXPECT_EQ(server.gs().Bank, client.gs().Bank);
    // Each player starts with 500: a client at 515 with an empty bank leaves the server 485.
    EXPECT_EQ(server.gs().ServerMoney + server.gs().ClientMoney + server.gs().Bank, 1000);
}

// The count is a running total, not an increment: the server's raise and then its draw make 2 at
// the client.
bool DealtWindows::waitRecords(WindowCopy& copy, int count) {
    if (!SpinUntil([&] { return copy.recordsReceived >= count; })) return false;
    windows.settle();
    return true;
}
