// The match journal's window: fed by the game's events, read-only and copyable, following the
// newest line, opened and closed by menu and key and remembered in the settings file byte for byte.
#include "UiTestSupport.h"

#include "game/play/Game.h"
#include "ui/JournalWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// Gives each test an empty temporary directory as the current one, where the form finds and writes
// tesgal.ini. Tests that need settings write them before calling showForm, and form stays null
// until then.
class Journal : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(directory.path());
    }
    void TearDown() override {
        // The form goes first, while the temporary directory is still current. The old directory
        // is restored before QTemporaryDir removes its own, since some systems refuse to delete a
        // current directory.
        form.reset();
        QDir::setCurrent(previous);
    }
    // Replaces the whole file. It is opened without text mode, so line endings reach the disk
    // exactly as given, which the byte-for-byte comparisons need.
    void writeSettings(const QByteArray& bytes) {
        QFile file(directory.filePath(QStringLiteral("tesgal.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that is missing or cannot be opened reads as empty.
    QByteArray settings() const {
        QFile file(directory.filePath(QStringLiteral("tesgal.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void showForm() {
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // Returns null when the form has no such action, so a test should assert on it before the
    // first use.
    QAction* item() { return form->findChild<QAction*>(QStringLiteral("JournalItem")); }

    QTemporaryDir directory;
    QString previous;
    std::unique_ptr<TForm1> form;
};

MatchEvent Chat(const char* text) {
    MatchEvent event;
    event.kind = MatchEvent::Kind::Chat;
    event.who = Who::Partner;
    event.text = QString::fromUtf8(text);
    return event;
}

TEST_F(Journal, ShowsTheGamesEventsAsLinesInOrder) {
    showForm();
    // The form fills both of the game's constructor arguments, and setGame then connects the
    // journal to it. The game is a local and dies before the fixture's form, so it has to be
    // detached before the test ends.
    Game game(*form, *form);
    form->setGame(&game);
    MatchEvent raise;
    raise.kind = MatchEvent::Kind::Raise;
    raise.who = Who::Partner;
    raise.amount = 10;
    raise.paid = 15;
    raise.bank = 35;
    // Emitted by hand, so no match has to be played: the journal sees just the event, and the
    // amounts 10, 15 and 35 need not follow from real moves.
    emit game.happened(raise);
    emit game.happened(Chat("Привет"));
    EXPECT_EQ(form->journal()->lines(),
              (QStringList{QStringLiteral("Партнер поднял на 10 (внес 15), в банке 35."),
                           QStringLiteral("Партнер пишет: Привет")}));
    EXPECT_FALSE(form->journal()->isVisible()) << "the journal opens only when asked";
    form->setGame(nullptr);
    emit game.happened(Chat("после"));
    EXPECT_EQ(form->journal()->lineCount(), 2) << "a game let go is no longer followed";
}

TEST_F(Journal, MenuAndKeyOpenAndCloseItAndTheFileKeepsEveryOtherByte) {
    // A comment, a foreign section, blank lines and CRLF endings are all things a careless rewrite
    // would lose. The expected result is these bytes untouched, with the journal's section
    // appended in the same line endings.
    const QByteArray before = "; my own notes\r\n[Settings]\r\nBGround=2\r\n\r\n[Other]\r\nkey = value\r\n";
    writeSettings(before);
    showForm();
    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    item()->trigger();
    ASSERT_TRUE(form->journal()->isVisible());
    EXPECT_TRUE(item()->isChecked());
    EXPECT_EQ(form->journal()->windowTitle(), QStringLiteral("Журнал партии"));
    EXPECT_EQ(settings(), before + "[Journal]\r\nShown=1\r\n");

    // Escape in the journal closes it, as its close box does; the file says so.
    QTest::keyClick(form->journal()->view(), Qt::Key_Escape);
    EXPECT_FALSE(form->journal()->isVisible());
    EXPECT_FALSE(item()->isChecked());
    // The value is changed in place: a second [Journal] section or a moved one would fail the
    // comparison.
    EXPECT_EQ(settings(), before + "[Journal]\r\nShown=0\r\n");

    // The same action both opens and closes, so this pair must leave the file where Escape left
    // it, at Shown=0.
    item()->trigger();
    EXPECT_TRUE(form->journal()->isVisible());
    item()->trigger();
    EXPECT_FALSE(form->journal()->isVisible());
    EXPECT_EQ(settings(), before + "[Journal]\r\nShown=0\r\n");
}

TEST_F(Journal, LeftOpenItOpensWithTheTable) {
    writeSettings("[Journal]\nShown=1\n");
    showForm();
    // Opening a remembered journal belongs to the start sequence, so the test runs it explicitly
    // after showing the form.
    form->runStartSequenceOnce(); // no game: only the window's own start
    ASSERT_TRUE(form->journal()->isVisible());
    EXPECT_TRUE(item()->isChecked());
    EXPECT_EQ(settings(), QByteArray("[Journal]\nShown=1\n")) << "opening it as it was writes nothing";
}

TEST_F(Journal, ClosedOrMissingInTheFileItStaysClosed) {
    // Three ways of not being open: an explicit 0, a value other than 1, and no journal section.
    for (const QByteArray& file : {QByteArray("[Journal]\nShown=0\n"), QByteArray("[Journal]\nShown=yes\n"),
                                   QByteArray("[Settings]\nBGround=1\n")}) {
        writeSettings(file);
        showForm();
        form->runStartSequenceOnce();
        EXPECT_FALSE(form->journal()->isVisible()) << file.toStdString();
        EXPECT_FALSE(item()->isChecked());
        // Destroyed before the next file is written, so that each round's form starts from its own
        // settings and the old one cannot touch them.
        form.reset();
    }
}

TEST_F(Journal, ReadOnlyCopyableAndFollowsTheNewestLine) {
    JournalWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPlainTextEdit* view = window.view();
    EXPECT_TRUE(view->isReadOnly());
    // Keyboard selection lets a player copy without a mouse, and the accessible name gives a
    // screen reader something to announce.
    EXPECT_TRUE(view->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_FALSE(view->accessibleName().isEmpty());
    QStringList added;
    for (int k = 1; k <= 200; ++k) {
        added << QStringLiteral("Строка %1").arg(k);
        window.addLine(added.back());
    }
    // Lets pending layout and scrolling finish before the bar is read.
    QCoreApplication::processEvents();
    QScrollBar* bar = view->verticalScrollBar();
    // Without a real range, value and maximum would both be 0 and the next check would pass for
    // nothing.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the newest line is in view";

    // Lines that wrap follow too: the range grows only once they are laid out.
    for (int k = 1; k <= 5; ++k) {
        added << QStringLiteral("Длинная строка, которая не помещается в одну строку окна журнала: %1")
                     .arg(k)
                     .repeated(3);
        window.addLine(added.back());
        // Events run after each line, so every wrapped line is checked separately and a lag cannot
        // be hidden by the next one.
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), bar->maximum()) << k;
    }

    // A player who scrolled back to read keeps the place while lines come in.
    bar->setValue(0);
    window.addLine(QStringLiteral("Ещё одна"));
    EXPECT_EQ(bar->value(), 0);
    added << QStringLiteral("Ещё одна");
    EXPECT_EQ(window.lines(), added);

    // The clipboard must hold one line per entry: the breaks made by wrapping in the view are not
    // part of the text.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), added.join('\n'));
    // Everything is still selected here, the worst case: an editable view would be emptied by the
    // cut.
    QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClicks(view, QStringLiteral("typed"));
    EXPECT_EQ(window.lines(), added) << "nothing typed or cut changes the journal";
}

TEST_F(Journal, LinesThatCameWhileHiddenAreThereWhenShown) {
    JournalWindow window;
    QStringList added;
    const auto add = [&](int count) {
        for (int k = 0; k < count; ++k) {
            // Numbered from the list's size, so the numbers run on across calls: 1 to 150, then to
            // 153, then to 193.
            added << QStringLiteral("Строка %1").arg(added.size() + 1);
            window.addLine(added.back());
        }
    };
    // While the window is hidden the test asks lines() or lineCount(), and it reads the view's own
    // text after showing. The journal must answer in full in both states.
    add(150); // never shown yet
    EXPECT_EQ(window.lines(), added);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPlainTextEdit* view = window.view();
    EXPECT_EQ(view->toPlainText(), added.join('\n'));
    QCoreApplication::processEvents();
    QScrollBar* bar = view->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the newest line is in view";

    add(3); // shown: at once
    EXPECT_EQ(view->toPlainText(), added.join('\n'));
    window.hide();
    add(40); // hidden again
    EXPECT_EQ(window.lineCount(), added.size());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(view->toPlainText(), added.join('\n'));
    QCoreApplication::processEvents();
    // The bar was at the end before hiding, so the 40 lines added meanwhile must not leave the
    // view behind.
    EXPECT_EQ(bar->value(), bar->maximum()) << "still following the newest line";
}

} // namespace
