// What a keyboard or screen-reader player meets at each moment of a deal: the focus on the first
// thing there is to do, Escape out of the stake group with nothing sent, a focus ring from the start,
// and what the table says through its notifications (tools/orca-check.sh hears them through Orca).
#include "TwoWindows.h"
#include "tests/support/Play.h"

#include "ui/Announcer.h"
#include "ui/JournalWindow.h"
#include "ui/TCard.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using FocusAndSpeech = DealtWindows;

std::string FocusOf(WindowCopy& copy) {
    QWidget* focused = copy.form.focusWidget();
    return focused ? focused->objectName().toStdString() : "(none)";
}

// ---- The focus after each phase ----

struct Moment {
    const char* name;
    std::function<void(FocusAndSpeech&, TwoWindows&)> reach; // by the handlers, from the first deal
    const char* serverFocus;
    const char* clientFocus;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

// Runs the handlers of one move, then waits until the receiver has that many records and all they
// set off is done.
void Move(TwoWindows& w, const std::function<void()>& handlers, WindowCopy& receiver, int records) {
    handlers();
    ASSERT_TRUE(SpinUntil([&] { return receiver.recordsReceived == records; }));
    w.settle();
}

void Dealt(FocusAndSpeech&, TwoWindows&) {}
void ServerRaised(FocusAndSpeech&, TwoWindows& w) {
    Move(
        w, [&] { w.server.game.Button5Click(TagRaise), w.server.game.RadioGroup1Click(0); }, w.client, 1);
}
void ClientCalled(FocusAndSpeech& test, TwoWindows& w) {
    ServerRaised(test, w);
    Move(
        w, [&] { w.client.game.Button5Click(TagCall); }, w.server, 1);
}
void ServerDrew(FocusAndSpeech& test, TwoWindows& w) {
    ClientCalled(test, w);
    Move(
        w, [&] { w.server.game.Button4Click(); }, w.client, 2);
}
void BothDrew(FocusAndSpeech& test, TwoWindows& w) {
    ServerDrew(test, w);
    Move(
        w, [&] { w.client.game.Button4Click(); }, w.server, 2);
}
void ShownDown(FocusAndSpeech& test, TwoWindows& w) {
    BothDrew(test, w);
    Move(
        w, [&] { w.server.game.Button5Click(TagStand); }, w.client, 3);
    w.client.game.Button5Click(TagStand);
    ASSERT_TRUE(SpinUntil([&] { return w.server.gs().Bank == 0 && w.client.gs().Bank == 0; }));
    w.settle();
}

// The side to act rests on its first move; the side that waits keeps to its own cards, where it can
// read its hand; the draw begins on the first card; the server between deals on the deal button.
const Moment Moments[] = {
    {"Dealt", Dealt, "Button5", "Card1"},
    {"ServerRaised", ServerRaised, "Card1", "Button5"},
    {"ClientCalled", ClientCalled, "Card1", "Card1"},
    {"ServerDrew", ServerDrew, "Card1", "Card1"},
    {"BothDrew", BothDrew, "Button5", "Card1"},
    {"ShownDown", ShownDown, "Button2", "Card1"},
};

class FocusAfterEachPhase : public FocusAndSpeech, public ::testing::WithParamInterface<Moment> {};

TEST_P(FocusAfterEachPhase, RestsOnTheFirstThingToDo) {
    const Moment& moment = GetParam();
    moment.reach(*this, windows);
    EXPECT_EQ(FocusOf(server), moment.serverFocus);
    EXPECT_EQ(FocusOf(client), moment.clientFocus);
    for (WindowCopy* copy : {&server, &client}) {
        QWidget* focused = copy->form.focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << focused->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Deal, FocusAfterEachPhase, ::testing::ValuesIn(Moments),
                         [](const ::testing::TestParamInfo<Moment>& info) { return info.param.name; });

// ---- The stake group ----

TEST_F(FocusAndSpeech, EscapeClosesTheStakeGroupAndSendsNothing) {
    auto* stakes = server.child<QWidget>("RadioGroup1");
    for (int round = 0; round < 2; ++round) {
        Press(server, Qt::Key_F5);
        ASSERT_TRUE(stakes->isVisible());
        ASSERT_TRUE(stakes->isAncestorOf(QApplication::focusWidget()));
        Press(server, Qt::Key_Right);
        Press(server, Qt::Key_Escape);
        EXPECT_FALSE(stakes->isVisible());
        for (const char* back : {"Button5", "Button6", "Button7"}) {
            EXPECT_TRUE(server.child<QWidget>(back)->isVisible()) << back;
            EXPECT_TRUE(server.child<QWidget>(back)->isEnabled()) << back;
        }
        EXPECT_EQ(QApplication::focusWidget(), server.child<QWidget>("Button5"));
        windows.settle();
        EXPECT_EQ(client.recordsReceived, 0) << "nothing is sent";
        EXPECT_EQ(server.gs().Bank, 10);
    }
    // The raise can still be made after it: F5 opens the group afresh, Space takes "5".
    Press(server, Qt::Key_F5);
    Press(server, Qt::Key_Space);
    ASSERT_TRUE(waitRecords(client, 1));
    EXPECT_EQ(client.gs().LastBet, 5);
    // Escape where no stake group is open changes nothing.
    Press(client, Qt::Key_Escape);
    windows.settle();
    EXPECT_EQ(server.recordsReceived, 0);
    expectMirrored();
}

// ---- The focus ring ----

TEST_F(FocusAndSpeech, TheFocusRingShowsFromTheStart) {
    // Qt's style draws the ring only while the window says the keyboard moved the focus: that holds
    // from the start, also where the game put the focus (the stake "5" after F5).
    Press(server, Qt::Key_F5);
    auto* five = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->text(), QStringLiteral("5"));
    QStyleOptionButton option;
    option.initFrom(five);
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
    // And after a dialog closed, on the button that opened it.
    auto* message = server.child<QPushButton>("BitBtn1");
    message->setFocus(Qt::OtherFocusReason);
    WhenModalShown([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    server.form.N3Click();
    QStyleOptionButton after;
    after.initFrom(message);
    EXPECT_TRUE(after.state & QStyle::State_KeyboardFocusChange);
}

// ---- What the table says ----

// The notification a screen reader presents when shown: its role, its text, shown anew each time.
QAccessibleInterface* ShownNotification(WindowCopy& copy, const QString& text) {
    for (QWidget* widget : copy.form.findChildren<QWidget*>()) {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
        if (access && access->role() == QAccessible::Notification && widget->isVisible() &&
            access->text(QAccessible::Name) == text)
            return access;
    }
    return nullptr;
}

TEST_F(FocusAndSpeech, TheDrawChoiceIsSpokenAndSelected) {
    QSignalSpy spoken(client.form.announcer(), &Announcer::announced);
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(client.form.card(2));
    // Before the draw a card key chooses nothing, and nothing is said.
    Press(client, Qt::Key_2);
    ASSERT_TRUE(RunPosted()); // anything said by then has been announced
    EXPECT_TRUE(spoken.isEmpty());
    EXPECT_FALSE(second->state().selected);

    ClientCalled(*this, windows);
    spoken.clear();
    Press(client, Qt::Key_2);
    ASSERT_TRUE(spoken.wait());
    EXPECT_EQ(spoken.last().at(0).toString(), QStringLiteral("Дама червей выбрана для замены"));
    EXPECT_TRUE(second->state().selected);
    EXPECT_NE(ShownNotification(client, QStringLiteral("Дама червей выбрана для замены")), nullptr);
    Press(client, Qt::Key_2);
    ASSERT_TRUE(spoken.wait());
    EXPECT_EQ(spoken.last().at(0).toString(), QStringLiteral("Дама червей оставлена"));
    EXPECT_FALSE(second->state().selected);
}

// Every line of the journal, on both sides of a whole deal, was said through a notification.
TEST_F(FocusAndSpeech, EveryJournalLineIsSaid) {
    ShownDown(*this, windows);
    for (WindowCopy* copy : {&server, &client}) {
        const QString said = copy->form.announcer()->spoken().join(QLatin1Char('\n'));
        const QStringList lines = copy->form.journal()->lines();
        ASSERT_GE(lines.size(), 10);
        for (const QString& line : lines)
            EXPECT_TRUE(said.contains(line)) << line.toStdString();
        EXPECT_NE(ShownNotification(*copy, copy->form.announcer()->spoken().last()), nullptr);
    }
}

TEST_F(FocusAndSpeech, F12SaysTheLastUtteranceAgain) {
    ServerRaised(*this, windows);
    const QString heard = client.form.announcer()->spoken().last();
    EXPECT_TRUE(heard.startsWith(QStringLiteral("Партнер поднял на 5"))) << heard.toStdString();
    QSignalSpy spoken(client.form.announcer(), &Announcer::announced);
    Press(client, Qt::Key_F12);
    ASSERT_TRUE(SpinUntil([&] { return !spoken.isEmpty(); }));
    EXPECT_EQ(spoken.last().at(0).toString(), heard);
    EXPECT_NE(ShownNotification(client, heard), nullptr);
}

TEST(Announcer, TextsOfOneTurnAreOneUtteranceInOrder) {
    QWidget host;
    Announcer announcer(&host);
    QSignalSpy spoken(&announcer, &Announcer::announced);
    announcer.say(QStringLiteral("Поднимаю на 10 баксов !"));
    announcer.say(QStringLiteral("  "));
    announcer.say(QStringLiteral("Ваш ход"));
    announcer.say(QStringLiteral("Банк 25$"));
    ASSERT_TRUE(spoken.wait());
    ASSERT_EQ(spoken.size(), 1);
    EXPECT_EQ(spoken.at(0).at(0).toString(), QStringLiteral("Поднимаю на 10 баксов ! Ваш ход. Банк 25$"));
    announcer.say(QStringLiteral("Пас - забери деньги"));
    ASSERT_TRUE(spoken.wait());
    EXPECT_EQ(announcer.spoken(), (QStringList{QStringLiteral("Поднимаю на 10 баксов ! Ваш ход. Банк 25$"),
                                               QStringLiteral("Пас - забери деньги")}));
}

TEST(Announcer, ANoticeHidesAgainOnceRead) {
    QWidget host;
    host.show();
    Announcer announcer(&host, 50);
    QSignalSpy spoken(&announcer, &Announcer::announced);
    announcer.say(QStringLiteral("Партнер стоит."));
    ASSERT_TRUE(spoken.wait());
    const auto shown = [&host] {
        int count = 0;
        for (QWidget* notice : host.findChildren<QWidget*>())
            count += notice->isVisible() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(SpinUntil([&] { return shown() == 0; }));
}

} // namespace
