// "Журнал партии": a window of its own beside the table, one line per event of the match as the game
// tells it, so the table keeps its layout. The lines are read-only text that keeps every line since
// the program started, follows the newest line, and can be selected and copied by keyboard or mouse;
// a screen reader reads it as text, line by line. While the window is hidden, lines are only kept:
// the view lays them out when it is next shown, so a hidden journal costs nothing per line.
#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
struct MatchEvent;

class JournalWindow : public QWidget {
    Q_OBJECT
public:
    explicit JournalWindow(QWidget* parent = nullptr);

    // The event's line, at the end; the view follows it unless the player has scrolled back.
    void addEvent(const MatchEvent& event);
    void addLine(const QString& line);
    QStringList lines() const;
    int lineCount() const;
    QPlainTextEdit* view() const { return view_; }

signals:
    void lineAdded(const QString& line);
    void closedByPlayer(); // its close box, Escape or the window manager; not the program's end

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Puts the lines the view does not have yet at its end.
    void showNewLines();

    QPlainTextEdit* view_;
    bool following_ = true;    // the view shows the newest line
    QStringList lines_;        // every line, in order
    qsizetype shownLines_ = 0; // how many of them the view holds
};
