/*
 * Picks the translated message for a fault and puts the file concerned into it.
 */
#include "game/history/HistoryFault.h"

#include <QCoreApplication>

QString historyFaultText(HistoryFault fault, const QString& detail) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // fault added without a message.
    switch (fault) {
    case HistoryFault::None:
        break;
    case HistoryFault::Locked:
        // The adjacent literals join into one text, which is the key for the translation. The file
        // name is filled in only afterwards, so that the key stays constant and a translation can
        // place %1 where its grammar needs it.
        return QCoreApplication::translate("History", "История пока не записана: файл «%1» занят другой "
                                                      "программой. Сделки запишутся, когда он освободится.")
            .arg(detail);
    case HistoryFault::ReadOnly:
        return QCoreApplication::translate("History", "История не записывается: нет права записи в «%1». "
                                                      "Игра идет дальше без истории.")
            .arg(detail);
    case HistoryFault::Full:
        return QCoreApplication::translate("History",
                                           "История пока не записана: на диске нет места для «%1». "
                                           "Сделки запишутся, когда место появится.")
            .arg(detail);
    case HistoryFault::Damaged:
        return QCoreApplication::translate("History", "Файл истории был поврежден: он сохранен как «%1», "
                                                      "история начата в новом файле.")
            .arg(detail);
    case HistoryFault::Newer:
        return QCoreApplication::translate("History", "Файл истории «%1» записан более новой версией "
                                                      "программы: он открыт только для чтения, новые сделки "
                                                      "в него не пишутся.")
            .arg(detail);
    }
    // Reached for None: no fault gives an empty text.
    return {};
}
