/*
 * Runs the partner as a child process and turns its unwanted endings into failed(). The
 * constructor connects two QProcess signals, one for a start that fails and one for an end after a
 * start, and start() launches the program without waiting for it. Both handlers are silenced by
 * expectingEnd_, which start() clears and the destructor sets.
 */
#include "ui/ComputerPartner.h"

#include <QCoreApplication>
#include <QDir>

ComputerPartner::ComputerPartner(QObject* parent) : QObject(parent), program_(defaultProgram()) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardInputFile(QProcess::nullDevice());
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A crash raises errorOccurred too, but finished() follows and reports it; a failed start
        // never reaches finished(), so only that is reported here.
        if (error != QProcess::FailedToStart || expectingEnd_) return;
        emit failed(
            QCoreApplication::translate("zelmor", "Не удалось запустить компьютерного партнера (%1): %2.")
                .arg(QDir::toNativeSeparators(program_), process_.errorString()),
            false);
    });
    connect(&process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        // A clean end (status 0) comes after the partner said goodbye, which the game shows itself.
        if (expectingEnd_ || (status == QProcess::NormalExit && exitCode == 0)) return;
        emit failed(status == QProcess::CrashExit
                        ? QCoreApplication::translate(
                              "zelmor", "Компьютерный партнер аварийно завершился. Игра с ним окончена.")
                        : QCoreApplication::translate(
                              "zelmor", "Компьютерный партнер неожиданно завершился (код %1). Игра с ним "
                                        "окончена.")
                              .arg(exitCode),
                    true);
    });
}

ComputerPartner::~ComputerPartner() {
    // Set before the waiting below, during which finished() can still fire and would otherwise
    // report a failure from an object being destroyed.
    expectingEnd_ = true;
    if (process_.state() == QProcess::NotRunning) return;
    // It leaves by itself once this side has said goodbye; one that does not is ended.
    if (!process_.waitForFinished(3000)) {
        // The worst case blocks for about four seconds: 3000 ms for a voluntary exit, then up to
        // 1000 ms after the kill.
        process_.kill();
        process_.waitForFinished(1000);
    }
}

QString ComputerPartner::defaultProgram() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("zelmor-bot"));
}

void ComputerPartner::start(quint16 port, const QString& level) {
    expectingEnd_ = false;
    process_.start(program_, {QStringLiteral("--connect"), QStringLiteral("127.0.0.1"),
                              QStringLiteral("--port"), QString::number(port), QStringLiteral("--level"),
                              level, QStringLiteral("--think-ms"), QString::number(thinkMs_),
                              // The window's own history holds this match, from the player's side.
                              QStringLiteral("--no-history")});
}
