// Writes deals into the history without end, telling each stored one on its output, until it is
// killed (the test of a program killed while it writes).
//   history_kill_helper FILE
#include "game/history/SqliteHistory.h"
#include "tests/history/StoreRows.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) return 2;
    SqliteHistory history(QString::fromLocal8Bit(argv[1]));
    QObject::connect(&history, &SqliteHistory::dealStored, [](int number) {
        std::printf("stored %d\n", number);
        std::fflush(stdout);
    });
    history.beginMatch(SampleMatch());
    int number = 0;
    QTimer next;
    QObject::connect(&next, &QTimer::timeout, [&] {
        ++number;
        history.recordDeal(SampleDeal(number, number % 7 + 1, 300));
    });
    next.start(0);
    return application.exec();
}
