/*
 * Swaps the one translator holding Qt's texts: the old one is taken out before loading, so a
 * failed load leaves none installed.
 */
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool LoadQtTranslations(const QLocale& language) {
    static QTranslator qtTexts; // lives as long as the application uses it
    QCoreApplication::removeTranslator(&qtTexts);
    if (!qtTexts.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&qtTexts);
}
