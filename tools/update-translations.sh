#!/usr/bin/env bash
# Collects the programs' texts (Russian, the source) into the English translation's source file,
# keeping the translations already made. Fill in what it marks unfinished, e.g. with Qt Linguist:
#   tools/update-translations.sh && linguist ui/translations/zelmor_en.ts
# Texts on the wire (announcements in the records) go out untranslated: the partner reads them as sent;
# a copy shows a known announcement it receives in its own language (context "Announcement").
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -source-language ru_RU -target-language en_US \
    game/play game/history ui bot -ts ui/translations/zelmor_en.ts
