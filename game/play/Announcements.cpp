/*
 * Builds the announcements from one Russian table and recognises received ones by building the
 * known texts again and comparing whole strings. Nothing is parsed, so a text counts as known only
 * when it matches character for character. The enum value is the index into the table, so both
 * must keep the same order. Translation touches only what is shown; the text sent and the text
 * compared stay Russian.
 */
#include "game/play/Announcements.h"

#include "game/rules/CardSlot.h"
#include "game/rules/Packet.h"
#include "game/rules/Stakes.h"

#include <QCoreApplication>
#include <array>
#include <vector>

namespace {

// In the order of Announcement; the raise and the draw take their number for %1.
constexpr std::array<const char*, 7> Texts = {
    QT_TRANSLATE_NOOP("Announcement", "Поднимаю на %1 баксов !"),
    QT_TRANSLATE_NOOP("Announcement", "Стою..."),
    QT_TRANSLATE_NOOP("Announcement", "Оба стоим."),
    QT_TRANSLATE_NOOP("Announcement", "Пас - забери деньги"),
    QT_TRANSLATE_NOOP("Announcement", "Равняю, смотрим карточки."),
    QT_TRANSLATE_NOOP("Announcement", "Равняю, меняем картинки."),
    QT_TRANSLATE_NOOP("Announcement", "Я выкинул %1 Карт(ы)"),
};

bool TakesNumber(Announcement announcement) {
    return announcement == Announcement::Raise || announcement == Announcement::Drew;
}

// The numbers a known announcement carries: the five raises, the draws of none to all five cards.
std::vector<int> NumbersOf(Announcement announcement) {
    std::vector<int> numbers;
    if (announcement == Announcement::Raise) {
        // The amount announced is the raise's code times RaiseStep.
        for (int code = acRaise; code <= acRaiseLast; ++code)
            numbers.push_back(code * RaiseStep);
    } else {
        // HandLast is the last slot, 4, so the loop yields 0 to 5.
        for (int count = 0; count <= HandLast + 1; ++count)
            numbers.push_back(count);
    }
    return numbers;
}

// QString::arg logs a warning on a text without %1, so only the two numbered texts go through it.
QString Filled(const QString& text, Announcement announcement, int number) {
    return TakesNumber(announcement) ? text.arg(number) : text;
}

} // namespace

QString AnnouncementText(Announcement announcement, int number) {
    return Filled(QString::fromUtf8(Texts[static_cast<std::size_t>(announcement)]), announcement, number);
}

// A raise of 10 is found on the pass that builds the Russian text with 10, then built again from
// the translation with the same number; a raise of 30 matches nothing and comes back as received.
QString ShownAnnouncement(const QString& received) {
    for (std::size_t k = 0; k < Texts.size(); ++k) {
        const auto announcement = static_cast<Announcement>(k);
        const auto shown = [&](int number) {
            return Filled(QCoreApplication::translate("Announcement", Texts[k]), announcement, number);
        };
        if (!TakesNumber(announcement)) {
            if (received == AnnouncementText(announcement)) return shown(0);
            continue;
        }
        for (const int number : NumbersOf(announcement))
            if (received == AnnouncementText(announcement, number)) return shown(number);
    }
    return received;
}

// A draw of no cards gives 0, so callers must test for -1 and not for zero.
int DrawCountFromAnnouncement(const QString& text) {
    for (const int count : NumbersOf(Announcement::Drew))
        if (text == AnnouncementText(Announcement::Drew, count)) return count;
    return -1;
}
