// The match journal beside the table: the game's events as lines, in a window of its own that the
// player opens and closes, remembered in the settings file.
#include "ui/TForm1.h"

#include "game/play/Game.h"
#include "ui/Accessibility.h"
#include "ui/Announcer.h"
#include "ui/JournalWindow.h"
#include "ui/settings/SettingsFile.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

void TForm1::setGame(Game* game) {
    if (game_) disconnect(game_, &Game::happened, this, nullptr);
    game_ = game;
    if (game_)
        connect(game_, &Game::happened, this, [this](const MatchEvent& event) {
            journal()->addEvent(event);
            // Every event is also said, wherever the focus is: a blind player follows the deal by ear.
            announcer_->say(JournalLine(event));
        });
}

JournalWindow* TForm1::journal() {
    if (!journal_) {
        journal_ = new JournalWindow(this);
        accessibility::RingFocusFromTheStart(journal_);
        connect(journal_, &JournalWindow::closedByPlayer, this, [this] {
            if (closeQueried_) return; // the program is ending: the journal stays as it was left
            JournalItem->setChecked(false);
            QString error;
            if (!SaveJournalShown(SettingsPath(), false, &error)) setStatus(error);
        });
    }
    return journal_;
}

namespace {

// Beside the table where the screen has room, else over the table's right part.
void PlaceBeside(QWidget* window, const QWidget* table) {
    const QRect screen = table->screen() ? table->screen()->availableGeometry() : QRect();
    const QRect frame = table->frameGeometry();
    QPoint place(frame.right() + 1, frame.top());
    if (!screen.isNull() && place.x() + window->width() > screen.right())
        place.setX(std::max(screen.left(), screen.right() - window->width()));
    window->move(place);
}

} // namespace

void TForm1::showJournal(bool shown) {
    JournalItem->setChecked(shown);
    if (shown) {
        JournalWindow* window = journal();
        if (!window->isVisible()) PlaceBeside(window, this);
        window->show();
        window->raise();
        window->activateWindow();
    } else if (journal_) {
        journal_->hide();
        activateWindow();
    }
    QString error;
    if (!SaveJournalShown(SettingsPath(), shown, &error)) setStatus(error);
}

void TForm1::restoreJournal() {
    if (!ReadJournalShown(SettingsPath())) return;
    JournalItem->setChecked(true);
    JournalWindow* window = journal();
    PlaceBeside(window, this);
    // Opened with the table, it leaves the keyboard with the table.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
}
