// Qt's own texts (the buttons of question boxes, the colour chooser) in the interface's language,
// from the translations that Qt installs (Debian: qt6-translations-l10n).
#pragma once

#include <QLocale>

// Installs Qt's translations for the language into the running application, in place of those
// installed before. False when there are none for it; Qt then speaks English.
bool LoadQtTranslations(const QLocale& language);
