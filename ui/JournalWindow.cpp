#include "ui/JournalWindow.h"

#include "game/play/MatchEvent.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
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
    // Appending moves no caret or selection the player has made.
    QTextCursor end(view_->document());
    end.movePosition(QTextCursor::End);
    if (!view_->document()->isEmpty()) end.insertBlock();
    end.insertText(line);
    emit lineAdded(line);
}

QStringList JournalWindow::lines() const {
    QStringList all;
    if (view_->document()->isEmpty()) return all;
    for (QTextBlock block = view_->document()->begin(); block.isValid(); block = block.next())
        all << block.text();
    return all;
}

int JournalWindow::lineCount() const {
    return view_->document()->isEmpty() ? 0 : view_->document()->blockCount();
}

void JournalWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closedByPlayer();
}

void JournalWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close(); // back to the table, which has the focus again
        return;
    }
    QWidget::keyPressEvent(event);
}
