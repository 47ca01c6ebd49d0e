// Waiting for a started program to end and collecting what it printed.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

struct ProgramOutcome {
    int exitCode = -1; // -1: it did not end in time (it is killed); -2: it crashed
    QString out;
    QString err;
};

inline ProgramOutcome FinishProgram(QProcess& process, int milliseconds = 60000) {
    ProgramOutcome outcome;
    if (!process.waitForFinished(milliseconds)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

// Starts the program with the system language `locale` (e.g. "en_US.UTF-8"), whatever the test's own.
inline void SetProgramLocale(QProcess& process, const QString& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
}
