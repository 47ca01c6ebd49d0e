/*
 * Lists the folders to search and resolves the entry point from the first one that holds the
 * module file.
 */
#include "ui/StatisticsModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QStringList StatisticsModuleFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.absolutePath(),
            QDir::cleanPath(program.absoluteFilePath(QStringLiteral(ZELMOR_BIN_TO_LIB "/zelmor")))};
}

MakeStatisticsPanelFunction LoadStatisticsModule(const QStringList& folders, QString* error) {
    QStringList looked;
    for (const QString& folder : folders) {
        const QString file = QDir(folder).absoluteFilePath(QStringLiteral(ZELMOR_STATISTICS_MODULE));
        // Only a missing file sends the search on; a file that exists but fails to load ends it
        // with the library's own message.
        if (!QFileInfo::exists(file)) {
            looked << file;
            continue;
        }
        // Never unloaded: the window it makes lives until the table goes.
        QLibrary module(file);
        // resolve loads the library first, so null covers a failed load and a missing symbol
        // alike. The cast is unchecked.
        const auto make = reinterpret_cast<MakeStatisticsPanelFunction>(module.resolve(StatisticsEntry));
        if (!make) *error = module.errorString();
        return make;
    }
    *error = QCoreApplication::translate("zelmor", "%1 не найден (искали: %2)")
                 .arg(QStringLiteral(ZELMOR_STATISTICS_MODULE), looked.join(QStringLiteral(", ")));
    return nullptr;
}
