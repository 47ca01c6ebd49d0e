// Saves pictures of the statistics window for a person to look at: the whole window, its chart of
// the money, and a past match's journal, read from a history file.
//   history_snapshots <directory> <history file>
#include "ui/StatisticsWindow.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: history_snapshots <directory> <history file>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    StatisticsWindow window;
    window.setPath(QString::fromLocal8Bit(argv[2]));
    window.resize(980, 720);
    window.show();
    QApplication::processEvents();
    bool saved = window.grab().save(out.filePath(QStringLiteral("statistics-window.png")));
    window.chartView()->resize(900, 420);
    QApplication::processEvents();
    saved = window.chartView()->grab().save(out.filePath(QStringLiteral("statistics-chart.png"))) && saved;
    window.openJournal();
    QApplication::processEvents();
    if (auto* journal = window.findChild<QDialog*>(QStringLiteral("PastJournal"))) {
        journal->resize(640, 520);
        QApplication::processEvents();
        saved = journal->grab().save(out.filePath(QStringLiteral("statistics-journal.png"))) && saved;
    }
    return saved ? 0 : 1;
}
