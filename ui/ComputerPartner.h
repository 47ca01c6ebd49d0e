// The computer partner started from the window: the program zelmor-bot, run next to this program,
// joins this copy over loopback. It runs as a process of its own, so nothing it does can stop the
// window, and its end, expected or not, is seen from here.
#pragma once

#include "game/strategy/Player.h"

#include <QObject>
#include <QProcess>
#include <QString>

class ComputerPartner : public QObject {
    Q_OBJECT
public:
    explicit ComputerPartner(QObject* parent = nullptr);
    ~ComputerPartner() override;

    // zelmor-bot in this program's folder.
    static QString defaultProgram();
    void setProgram(const QString& path) { program_ = path; }
    void setThinkMs(int milliseconds) { thinkMs_ = milliseconds; }

    // Starts the partner; it connects to 127.0.0.1 on the port and plays at the level (its
    // command-line name). A failure to start is reported by failed().
    void start(quint16 port, const QString& level);
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // From now on the partner's end is expected (this side closes); nothing more is reported.
    void letGo() { expectingEnd_ = true; }

signals:
    // The partner could not start or ended unexpectedly; the text says so in Russian.
    void failed(const QString& message, bool started);

private:
    QProcess process_;
    QString program_;
    int thinkMs_ = strategy::DefaultThinkMs;
    bool expectingEnd_ = false;
};
