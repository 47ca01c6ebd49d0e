// A front end's history: the store chosen on the command line (or none), the recorder that follows
// the front end's game, and who the partner is. Faults and the summary at a match's end come back as
// texts for the front end to show; play goes on whatever the store meets.
#pragma once

#include "game/history/HistoryFault.h"
#include "game/history/HistoryRecorder.h"

#include <QObject>
#include <QString>
#include <memory>

class Game;
class SqliteHistory;

class HistorySession : public QObject {
    Q_OBJECT
public:
    // path: the history file; empty keeps none.
    HistorySession(Game& game, const QString& path, QObject* parent = nullptr);
    ~HistorySession() override;

    bool keeps() const { return bool(store_); }
    QString path() const { return path_; }
    // The partner is the computer at a level (its command-line name): named so, not by address.
    void setComputer(const QString& level);
    // Turned off, the deals from here on are not kept; turned on, the next match is.
    void setRecording(bool on);
    bool recording() const { return recording_; }
    // This copy leaves: the open match ends as left, and everything waiting is written.
    void close();

signals:
    // A fault of the store, once each, in the player's words.
    void problem(const QString& message);
    // A match ended: its summary as a line of the journal.
    void summary(const QString& text);
    void dealStored(int number);

private:
    class Gate;
    Game& game_;
    QString path_;
    std::unique_ptr<SqliteHistory> store_;
    std::unique_ptr<Gate> gate_;
    std::unique_ptr<HistoryRecorder> recorder_;
    bool computer_ = false;
    bool recording_ = true;
};
