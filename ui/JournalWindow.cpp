#include "ui/JournalWindow.h"

#include "game/play/MatchEvent.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

JournalWindow::JournalWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("JournalWindow"));
    setWindowTitle(QCoreApplication::translate("zelmor", "Журнал партии"));
    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("JournalView"));
    view_->setReadOnly(true);
    // Selectable by keyboard too: the arrows move a caret through the lines, Shift selects, Ctrl+C copies.
    view_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->setUndoRedoEnabled(false);
    view_->setAccessibleName(QCoreApplication::translate("zelmor", "Журнал партии"));
    view_->setAccessibleDescription(
        QCoreApplication::translate("zelmor", "Что было в партии, строка за строкой, последняя внизу"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
    // The view follows the newest line while the player has not scrolled back: the range grows only
    // once the new line is laid out, so the view moves with the range, not with the insertion.
    QScrollBar* bar = view_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { following_ = value >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (following_) bar->setValue(maximum);
    });
    resize(440, 325);
}

void JournalWindow::addEvent(const MatchEvent& event) {
    addLine(JournalLine(event));
}

void JournalWindow::addLine(const QString& line) {
    lines_ << line;
    // Laying a line out in the view costs more than the rest of a chat's round trip: a hidden
    // journal only keeps it, and the view takes it when the window is shown.
    if (isVisible()) showNewLines();
    emit lineAdded(line);
}

void JournalWindow::showNewLines() {
    if (shownLines_ == lines_.size()) return;
    // Appending moves no caret or selection the player has made.
    QTextCursor end(view_->document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    for (; shownLines_ < lines_.size(); ++shownLines_) {
        if (shownLines_ > 0) end.insertBlock();
        end.insertText(lines_[shownLines_]);
    }
    end.endEditBlock();
}

QStringList JournalWindow::lines() const {
    return lines_;
}

int JournalWindow::lineCount() const {
    return static_cast<int>(lines_.size());
}

void JournalWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closedByPlayer();
}

void JournalWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showNewLines(); // the view is shown by now, so it scrolls with its real size
}

void JournalWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close(); // back to the table, which has the focus again
        return;
    }
    QWidget::keyPressEvent(event);
}
