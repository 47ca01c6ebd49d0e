// A game event as the columns of its row in the history, and back: every field of MatchEvent is
// kept, so a stored deal reads back as the very events the game told.
#pragma once

#include "game/play/MatchEvent.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace EventColumns {

// The kinds' names as the database holds them ("Raise", "Pass", ...).
QString kindName(MatchEvent::Kind kind);
std::optional<MatchEvent::Kind> kindFromName(const QString& name);
// Five card codes as "12 0 54 3 7", and back (missing or bad codes read as 0).
QString cardsText(const HandCodes& cards);
HandCodes cardsFrom(const QString& text);

// The columns of the event table after deal_id and seq, in order, and how many.
const QString& names();
inline constexpr int count = 20;
std::vector<QVariant> values(const MatchEvent& event);
// From a row's columns in the order of names(); nothing for a kind this program does not know.
std::optional<MatchEvent> event(const std::vector<QVariant>& values);

} // namespace EventColumns
