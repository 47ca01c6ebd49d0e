// The history's options on a command line, alike in zelmor and zelmor-bot:
//   --history FILE   the history file (default: $XDG_DATA_HOME/zelmor/history.sqlite)
//   --no-history     keeps no history
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

struct HistoryChoice {
    bool off = false;
    QString path; // the file, when not off
};

class HistoryOptions {
public:
    void addTo(QCommandLineParser& parser);
    // The choice after parsing; false with the reason when both are given or FILE is empty.
    bool read(const QCommandLineParser& parser, HistoryChoice* choice, QString* error) const;

private:
    QCommandLineOption file_{QStringLiteral("history"),
                             QStringLiteral("Keeps the history of matches in FILE (default: "
                                            "$XDG_DATA_HOME/zelmor/history.sqlite)."),
                             QStringLiteral("FILE")};
    QCommandLineOption off_{QStringLiteral("no-history"), QStringLiteral("Keeps no history of matches.")};
};
