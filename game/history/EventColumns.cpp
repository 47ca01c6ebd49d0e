/*
 * Turns a game event into the values of one history row and back. Kinds travel as names from a
 * single table that serves both directions, cards as a text of numbers, and the other fields as
 * plain numbers or text. names(), values() and event() agree only by position, so a column that is
 * added or moved has to change in all three, and in count when the number changes.
 */
#include "game/history/EventColumns.h"

#include <QStringList>
#include <array>

namespace {

using Kind = MatchEvent::Kind;

struct KindName {
    Kind kind;
    const char* name;
};
// A new kind needs an entry here, or its rows are written but never read back. The names are what
// stored rows hold, so changing one makes the older rows unknown to kindFromName.
constexpr std::array<KindName, 20> KindNames{{
    {Kind::Settings, "Settings"},
    {Kind::MatchStarted, "MatchStarted"},
    {Kind::DealOpened, "DealOpened"},
    {Kind::Ante, "Ante"},
    {Kind::Raise, "Raise"},
    {Kind::Stand, "Stand"},
    {Kind::BothStood, "BothStood"},
    {Kind::Call, "Call"},
    {Kind::Pass, "Pass"},
    {Kind::Drew, "Drew"},
    {Kind::Showdown, "Showdown"},
    {Kind::BankTaken, "BankTaken"},
    {Kind::BankKept, "BankKept"},
    {Kind::DealEnded, "DealEnded"},
    {Kind::Ruined, "Ruined"},
    {Kind::RestartOffered, "RestartOffered"},
    {Kind::Chat, "Chat"},
    {Kind::PartnerLeft, "PartnerLeft"},
    {Kind::ConnectionLost, "ConnectionLost"},
    {Kind::RecordRefused, "RecordRefused"},
}};

} // namespace

namespace EventColumns {

QString kindName(Kind kind) {
    for (const KindName& entry : KindNames)
        if (entry.kind == kind) return QString::fromLatin1(entry.name);
    // A kind without an entry is stored as its number, which kindFromName does not accept.
    return QString::number(static_cast<int>(kind));
}

std::optional<Kind> kindFromName(const QString& name) {
    for (const KindName& entry : KindNames)
        if (name == QLatin1String(entry.name)) return entry.kind;
    return std::nullopt;
}

QString cardsText(const HandCodes& cards) {
    QStringList codes;
    for (const CardCode code : cards)
        codes << QString::number(code);
    return codes.join(QLatin1Char(' '));
}

// Starts from five zeros, so missing codes stay 0. "12 60 x" gives 12 0 0 0 0: 60 lies above 54,
// and x does not parse and reads as 0. Codes after the fifth are dropped, and doubled spaces do
// not shift the places.
HandCodes cardsFrom(const QString& text) {
    HandCodes cards{};
    const QStringList codes = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < codes.size() && i < 5; ++i) {
        const int code = codes[i].toInt();
        cards[static_cast<std::size_t>(i)] = code >= 0 && code <= 54 ? static_cast<CardCode>(code) : 0;
    }
    return cards;
}

const QString& names() {
    static const QString list = QStringLiteral(
        "kind, who, deal, own_money, partner_money, bank, amount, paid, after_draw, count, exchanged, "
        "own_cards, "
        "partner_cards, own_value, partner_value, decider, own_rank, partner_rank, reason, text");
    return list;
}

// The order is that of names(). A null text is replaced by an empty one, since a null QString
// would be bound as SQL NULL.
std::vector<QVariant> values(const MatchEvent& event) {
    return {kindName(event.kind),
            static_cast<int>(event.who),
            event.deal,
            event.ownMoney,
            event.partnerMoney,
            event.bank,
            event.amount,
            event.paid,
            event.afterDraw ? 1 : 0,
            event.count,
            static_cast<int>(event.exchanged),
            cardsText(event.ownCards),
            cardsText(event.partnerCards),
            static_cast<int>(event.ownValue),
            static_cast<int>(event.partnerValue),
            static_cast<int>(event.decider),
            event.ownRank,
            event.partnerRank,
            static_cast<int>(event.reason),
            event.text.isNull() ? QStringLiteral("") : event.text};
}

std::optional<MatchEvent> event(const std::vector<QVariant>& values) {
    // A row that is too short is refused before anything is indexed; extra values at the end are
    // ignored.
    if (values.size() < static_cast<std::size_t>(count)) return std::nullopt;
    const std::optional<Kind> kind = kindFromName(values[0].toString());
    if (!kind) return std::nullopt;
    MatchEvent e;
    e.kind = *kind;
    const int who = values[1].toInt();
    // A number other than 1 or 2 reads as nobody, so a 7 in the column becomes Who::None.
    e.who = who == 1 ? Who::Own : who == 2 ? Who::Partner : Who::None;
    e.deal = values[2].toInt();
    e.ownMoney = values[3].toInt();
    e.partnerMoney = values[4].toInt();
    e.bank = values[5].toInt();
    e.amount = values[6].toInt();
    e.paid = values[7].toInt();
    e.afterDraw = values[8].toInt() != 0;
    e.count = values[9].toInt();
    e.exchanged = static_cast<std::uint8_t>(values[10].toInt());
    e.ownCards = cardsFrom(values[11].toString());
    e.partnerCards = cardsFrom(values[12].toString());
    e.ownValue = values[13].toInt();
    e.partnerValue = values[14].toInt();
    const int decider = values[15].toInt();
    // A number outside the range up to Tie is not cast; the decider then keeps the value a new
    // MatchEvent has.
    if (decider >= 0 && decider <= static_cast<int>(ShowdownVerdict::Decider::Tie))
        e.decider = static_cast<ShowdownVerdict::Decider>(decider);
    e.ownRank = values[16].toInt();
    e.partnerRank = values[17].toInt();
    e.reason = static_cast<std::uint8_t>(values[18].toInt());
    e.text = values[19].toString();
    return e;
}

} // namespace EventColumns
