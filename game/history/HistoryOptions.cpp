/*
 * Registers the two history options and turns the parsed command line into either no history or
 * one file path.
 */
#include "game/history/HistoryOptions.h"

#include "game/history/SqliteHistory.h"

#include <QDir>

void HistoryOptions::addTo(QCommandLineParser& parser) {
    parser.addOption(file_);
    parser.addOption(off_);
}

bool HistoryOptions::read(const QCommandLineParser& parser, HistoryChoice* choice, QString* error) const {
    if (parser.isSet(file_) && parser.isSet(off_)) {
        *error = QCoreApplication::translate("zelmor", "укажите либо --history FILE, либо --no-history");
        return false;
    }
    choice->off = parser.isSet(off_);
    if (choice->off) {
        choice->path.clear();
        return true;
    }
    if (parser.isSet(file_)) {
        const QString path = parser.value(file_).trimmed();
        // The name was trimmed first, so one made only of blanks counts as missing.
        if (path.isEmpty()) {
            *error = QCoreApplication::translate("zelmor", "--history: не указано имя файла");
            return false;
        }
        // Made absolute now, so a later change of the working directory cannot lead to another
        // file.
        choice->path = QDir::current().absoluteFilePath(path);
    } else {
        choice->path = SqliteHistory::defaultPath();
    }
    return true;
}
