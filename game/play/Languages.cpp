/*
 * Switches the application's texts through two shared translators, one for the program's own texts
 * and one for Qt's, each removed before it is loaded again. Russian is the source text, so
 * choosing it only takes the program's translator out and loads Qt's Russian texts.
 */
#include "game/play/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Both live as long as the application uses them.
QTranslator& QtTexts() {
    static QTranslator translator;
    return translator;
}
QTranslator& OwnTexts() {
    static QTranslator translator;
    return translator;
}

} // namespace

Language InterfaceLanguage(const QLocale& system) {
    const QLocale::Language language = system.language();
    return language == QLocale::Russian || language == QLocale::C ? Language::Russian : Language::English;
}

bool LoadInterfaceLanguage(Language language) {
    QCoreApplication::removeTranslator(&OwnTexts());
    if (language == Language::Russian) return LoadQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
    LoadQtTranslations(QLocale(QLocale::English)); // Qt's own texts are English already
    // The translator is installed only if its file loaded; after a failure the program's texts
    // stay in Russian.
    return OwnTexts().load(QStringLiteral(":/i18n/zelmor_en.qm")) &&
           QCoreApplication::installTranslator(&OwnTexts());
}

bool LoadQtTranslations(const QLocale& language) {
    QCoreApplication::removeTranslator(&QtTexts());
    if (!QtTexts().load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&QtTexts());
}
