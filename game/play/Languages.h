// The programs' language. Russian is the source text and the default; a system that asks for any
// other language gets English, from the program's own translation. Qt's own texts (the buttons of
// question boxes, the colour chooser) follow, from the translations that Qt installs (Debian:
// qt6-translations-l10n).
#pragma once

#include <QLocale>

enum class Language { Russian, English };

// Russian for a Russian or an unset ("C") system language, English for any other.
Language InterfaceLanguage(const QLocale& system);

// Installs the program's and Qt's translations for the language, in place of those installed
// before. False when a translation it needs is missing.
bool LoadInterfaceLanguage(Language language);

// Installs Qt's translations for the language, in place of those installed before. False when there
// are none for it; Qt then speaks English.
bool LoadQtTranslations(const QLocale& language);
