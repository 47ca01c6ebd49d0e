// The announcements that travel in the action and draw records: Russian, exactly as both copies
// write them, since the partner's copy shows them as they came. The wire never carries a translated
// text; a copy whose interface speaks another language shows a known announcement in it.
#pragma once

#include <QString>
#include <cstdint>

enum class Announcement : std::uint8_t {
    Raise,     // "Поднимаю на 10 баксов !", with the raise
    Stand,     // "Стою..."
    BothStand, // "Оба стоим."
    Pass,      // "Пас - забери деньги"
    CallShow,  // "Равняю, смотрим карточки."
    CallDraw,  // "Равняю, меняем картинки."
    Drew,      // "Я выкинул 3 Карт(ы)", with the count
};

// The text as it goes out.
QString AnnouncementText(Announcement announcement, int number = 0);

// A received text in the interface's language when it is exactly one of the announcements (a raise of
// 5 to 25, a draw of 0 to 5 cards); any other text as received.
QString ShownAnnouncement(const QString& received);

// The number in a draw announcement received exactly as written ("Я выкинул 3 Карт(ы)": 3); -1 for
// any other text.
int DrawCountFromAnnouncement(const QString& text);
