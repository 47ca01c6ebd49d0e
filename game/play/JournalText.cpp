// The journal's words for every event: each line is built from the event's typed fields, never from
// a text the partner sent, except a chat message, which is shown as the partner's own words.
#include "game/play/MatchEvent.h"

#include "game/rules/Packet.h"
#include "game/rules/Stakes.h"

#include <QCoreApplication>
#include <QStringList>
#include <iterator>

namespace {

// The journal's own texts, context "Journal".
class Journal {
    Q_DECLARE_TR_FUNCTIONS(Journal)
};

// A rank 2..14 (15 a joker) in the three forms the lines need.
enum class RankForm { One, OfOne, OfMany }; // "туз", "туза", "тузов"

// The row is rank - 2 and the column is the form: rank 14 with OfMany reads Forms[12][2], "тузов",
// and is looked up in the context "RankOfMany".
QString RankWords(int rank, RankForm form) {
    // Each form has its own translation context: one English word may stand for two Russian forms.
    static constexpr const char* Contexts[] = {"RankOne", "RankOfOne", "RankOfMany"};
    // QT_TRANSLATE_NOOP only marks a text for extraction; the lookup waits for the translate call
    // below, so a language loaded later still applies. The columns must keep the order of both
    // RankForm and Contexts.
    static constexpr const char* Forms[][3] = {
        {QT_TRANSLATE_NOOP("RankOne", "двойка"), QT_TRANSLATE_NOOP("RankOfOne", "двойки"),
         QT_TRANSLATE_NOOP("RankOfMany", "двоек")},
        {QT_TRANSLATE_NOOP("RankOne", "тройка"), QT_TRANSLATE_NOOP("RankOfOne", "тройки"),
         QT_TRANSLATE_NOOP("RankOfMany", "троек")},
        {QT_TRANSLATE_NOOP("RankOne", "четвёрка"), QT_TRANSLATE_NOOP("RankOfOne", "четвёрки"),
         QT_TRANSLATE_NOOP("RankOfMany", "четвёрок")},
        {QT_TRANSLATE_NOOP("RankOne", "пятёрка"), QT_TRANSLATE_NOOP("RankOfOne", "пятёрки"),
         QT_TRANSLATE_NOOP("RankOfMany", "пятёрок")},
        {QT_TRANSLATE_NOOP("RankOne", "шестёрка"), QT_TRANSLATE_NOOP("RankOfOne", "шестёрки"),
         QT_TRANSLATE_NOOP("RankOfMany", "шестёрок")},
        {QT_TRANSLATE_NOOP("RankOne", "семёрка"), QT_TRANSLATE_NOOP("RankOfOne", "семёрки"),
         QT_TRANSLATE_NOOP("RankOfMany", "семёрок")},
        {QT_TRANSLATE_NOOP("RankOne", "восьмёрка"), QT_TRANSLATE_NOOP("RankOfOne", "восьмёрки"),
         QT_TRANSLATE_NOOP("RankOfMany", "восьмёрок")},
        {QT_TRANSLATE_NOOP("RankOne", "девятка"), QT_TRANSLATE_NOOP("RankOfOne", "девятки"),
         QT_TRANSLATE_NOOP("RankOfMany", "девяток")},
        {QT_TRANSLATE_NOOP("RankOne", "десятка"), QT_TRANSLATE_NOOP("RankOfOne", "десятки"),
         QT_TRANSLATE_NOOP("RankOfMany", "десяток")},
        {QT_TRANSLATE_NOOP("RankOne", "валет"), QT_TRANSLATE_NOOP("RankOfOne", "валета"),
         QT_TRANSLATE_NOOP("RankOfMany", "валетов")},
        {QT_TRANSLATE_NOOP("RankOne", "дама"), QT_TRANSLATE_NOOP("RankOfOne", "дамы"),
         QT_TRANSLATE_NOOP("RankOfMany", "дам")},
        {QT_TRANSLATE_NOOP("RankOne", "король"), QT_TRANSLATE_NOOP("RankOfOne", "короля"),
         QT_TRANSLATE_NOOP("RankOfMany", "королей")},
        {QT_TRANSLATE_NOOP("RankOne", "туз"), QT_TRANSLATE_NOOP("RankOfOne", "туза"),
         QT_TRANSLATE_NOOP("RankOfMany", "тузов")},
        {QT_TRANSLATE_NOOP("RankOne", "джокер"), QT_TRANSLATE_NOOP("RankOfOne", "джокера"),
         QT_TRANSLATE_NOOP("RankOfMany", "джокеров")},
    };
    // The fourteen rows cover 2 to 15; any other rank would index outside the table, so it yields
    // a visible mark instead.
    if (rank < 2 || rank > 15) return QStringLiteral("?");
    const auto column = static_cast<std::size_t>(form);
    return QCoreApplication::translate(Contexts[column], Forms[rank - 2][column]);
}

// The combination with its key rank: "пара тузов", "стрит до десятки".
QString CombinationWords(HandValue value) {
    // Nothing and a flush leave the key rank out of their words. Grammar decides the form: the
    // straights say "до" and need OfOne, the groups of equal cards OfMany.
    const int key = KeyRankOf(value);
    switch (CategoryOf(value)) {
    case HandCategory::Nothing:
        return Journal::tr("ничего");
    case HandCategory::Pair:
        return Journal::tr("пара %1").arg(RankWords(key, RankForm::OfMany));
    case HandCategory::TwoPairs:
        return Journal::tr("две пары, старшая из %1").arg(RankWords(key, RankForm::OfMany));
    case HandCategory::Three:
        return Journal::tr("тройка %1").arg(RankWords(key, RankForm::OfMany));
    case HandCategory::Straight:
        return Journal::tr("стрит до %1").arg(RankWords(key, RankForm::OfOne));
    case HandCategory::Flush:
        return Journal::tr("флаш");
    case HandCategory::FullHouse:
        return Journal::tr("полный хауз с тройкой %1").arg(RankWords(key, RankForm::OfMany));
    case HandCategory::Four:
        return Journal::tr("карэ %1").arg(RankWords(key, RankForm::OfMany));
    case HandCategory::StraightFlush:
        return Journal::tr("флаш стрит до %1").arg(RankWords(key, RankForm::OfOne));
    case HandCategory::Five:
        return Journal::tr("покер %1").arg(RankWords(key, RankForm::OfMany));
    case HandCategory::None:
        break;
    }
    return Journal::tr("непонятная рука");
}

// The category's name as the table shows it above a row.
QString CategoryName(HandValue value) {
    // The name is also the translation key in the context "Combination": one changed in the rules
    // without its translation is shown untranslated.
    std::string name;
    if (!CombinationName(value, name)) return Journal::tr("непонятная рука");
    return QCoreApplication::translate("Combination", name.c_str());
}

// The words follow the order of the array. A code of 0 gives an empty word, which still takes its
// place between the commas.
QString CardList(const HandCodes& cards) {
    QStringList words;
    for (const CardCode code : cards)
        words << CardWords(code);
    return words.join(QStringLiteral(", "));
}

QString Money(std::int32_t amount) {
    return QString::number(amount);
}

// Why the winner won: the winner's rank first, the loser's second.
QString Reason(const MatchEvent& event) {
    using Decider = ShowdownVerdict::Decider;
    // False on a tie too, where who is None: the partner's hand then stands in as the winner,
    // which matters only for the last line, where a single hand speaks for both.
    const bool ownWins = event.who == Who::Own;
    const HandValue winner = ownWins ? event.ownValue : event.partnerValue;
    const HandValue loser = ownWins ? event.partnerValue : event.ownValue;
    const int winnerRank = ownWins ? event.ownRank : event.partnerRank;
    const int loserRank = ownWins ? event.partnerRank : event.ownRank;
    switch (event.decider) {
    // One sentence serves both, as the combination's words carry the category and the key rank: a
    // pair of aces against a pair of kings reads "пара тузов старше, чем пара королей".
    case Decider::Category:
    case Decider::KeyRank:
        return Journal::tr("%1 старше, чем %2").arg(CombinationWords(winner), CombinationWords(loser));
    // The combination's words name only the higher pair, equal here, so the lower pairs come from
    // the ranks the verdict supplied.
    case Decider::LowerPair:
        return Journal::tr("старшие пары равны, младшая пара %1 старше, чем пара %2")
            .arg(RankWords(winnerRank, RankForm::OfMany), RankWords(loserRank, RankForm::OfMany));
    // The combination is named once, for both hands, and the deciding ranks follow. They are the
    // subjects of the comparison, hence the form One: a king against a queen reads "король старше,
    // чем дама".
    case Decider::Card:
        return Journal::tr("%1 у обоих, решила карта: %2 старше, чем %3")
            .arg(CombinationWords(winner), RankWords(winnerRank, RankForm::One),
                 RankWords(loserRank, RankForm::One));
    case Decider::StraightTop:
        return Journal::tr("%1 у обоих, с джокерами сверху: до %2 старше, чем до %3")
            .arg(CombinationWords(winner), RankWords(winnerRank, RankForm::OfOne),
                 RankWords(loserRank, RankForm::OfOne));
    case Decider::Tie:
        break;
    }
    return Journal::tr("%1 у обоих, руки равны").arg(CombinationWords(winner));
}

// In the words of the server's settings dialog, which the client's player never sees.
QString Settings(const MatchSettings& settings) {
    // Looks a text up at run time. The extraction tool does not see a literal passed through this
    // lambda, so a label used here must also be marked under "zelmor" somewhere, or it stays in
    // Russian.
    const auto zelmor = [](const char* text) { return QCoreApplication::translate("zelmor", text); };
    static constexpr const char* LimitNames[] = {QT_TRANSLATE_NOOP("zelmor", "3 круга"),
                                                 QT_TRANSLATE_NOOP("zelmor", "5 кругов"),
                                                 QT_TRANSLATE_NOOP("zelmor", "Беспредел")};
    // The loop below pairs names and limits by index. This checks just the lengths: reordering
    // RaiseLimits without LimitNames would compile and print the wrong name.
    static_assert(std::size(LimitNames) == RaiseLimits.size());
    QString limit = QString::number(settings.raiseLimit);
    for (std::size_t i = 0; i < RaiseLimits.size(); ++i)
        if (RaiseLimits[i] == settings.raiseLimit) limit = zelmor(LimitNames[i]);
    // A single arg call fills all eight markers in one pass, so a percent sign inside an inserted
    // text is not taken for a marker. Labels and values alternate, in the order %1 to %8.
    return Journal::tr("Условия матча: %1: %2, %3 %4 $, %5: %6, %7: %8.")
        .arg(zelmor("Кол-во ставок"), limit, zelmor("Выдавать по"), Money(settings.startMoney),
             zelmor("Игра"), settings.jokersOn ? zelmor("С жокерами") : zelmor("Без оных"),
             zelmor("Сортировка"), settings.sortOn ? zelmor("Да") : zelmor("Нет"));
}

QString LeaveReasonWords(std::uint8_t reason) {
    switch (reason) {
    case lrRuined:
        return Journal::tr("Партнер проиграл все деньги и ушел.");
    case lrDeclined:
        return Journal::tr("Партнер отказался от нового матча и ушел.");
    default:
        return Journal::tr("Партнер ушел из игры.");
    }
}

} // namespace

// Gives words such as "Туз пик". The rank index is RankOf less 2 and the suit index SuitOf less 1,
// so rank 14 and suit 1 read ranks[12] and suits[0].
QString CardWords(CardCode code) {
    static constexpr const char* ranks[] = {
        QT_TRANSLATE_NOOP("Card", "Двойка"),    QT_TRANSLATE_NOOP("Card", "Тройка"),
        QT_TRANSLATE_NOOP("Card", "Четвёрка"),  QT_TRANSLATE_NOOP("Card", "Пятёрка"),
        QT_TRANSLATE_NOOP("Card", "Шестёрка"),  QT_TRANSLATE_NOOP("Card", "Семёрка"),
        QT_TRANSLATE_NOOP("Card", "Восьмёрка"), QT_TRANSLATE_NOOP("Card", "Девятка"),
        QT_TRANSLATE_NOOP("Card", "Десятка"),   QT_TRANSLATE_NOOP("Card", "Валет"),
        QT_TRANSLATE_NOOP("Card", "Дама"),      QT_TRANSLATE_NOOP("Card", "Король"),
        QT_TRANSLATE_NOOP("Card", "Туз")};
    static constexpr const char* suits[] = {
        QT_TRANSLATE_NOOP("Card", "пик"), QT_TRANSLATE_NOOP("Card", "треф"),
        QT_TRANSLATE_NOOP("Card", "бубен"), QT_TRANSLATE_NOOP("Card", "червей")};
    // The tables hold thirteen ranks and four suits, with no entry for an empty place or a joker,
    // so both of those codes leave before the lookup.
    if (code == 0) return {};
    if (code >= FirstJoker) return QCoreApplication::translate("zelmor", "Джокер");
    return QCoreApplication::translate("Card", ranks[static_cast<std::size_t>(RankOf(code) - 2)]) +
           QLatin1Char(' ') +
           QCoreApplication::translate("Card", suits[static_cast<std::size_t>(SuitOf(code) - 1)]);
}

// Each kind reads its own few fields, so whoever fills the event must set those. Own and partner
// versions are whole sentences, as the verb changes with the person, and both need the same
// markers because the arguments are filled in after the choice.
QString JournalLine(const MatchEvent& event) {
    using Kind = MatchEvent::Kind;
    const bool own = event.who == Who::Own;
    switch (event.kind) {
    case Kind::Settings:
        return Settings(event.settings);
    case Kind::MatchStarted:
        return Journal::tr("Новый матч: у каждого по %1.").arg(Money(event.amount));
    case Kind::DealOpened:
        return (own ? Journal::tr("Сдача %1, начинаете вы. Ваши карты: %2 (%3).")
                    : Journal::tr("Сдача %1, начинает партнер. Ваши карты: %2 (%3)."))
            .arg(QString::number(event.deal), CardList(event.ownCards), CategoryName(event.ownValue));
    case Kind::Ante:
        return Journal::tr("Анте по %1, в банке %2.").arg(Money(event.amount), Money(event.bank));
    case Kind::Raise:
        return (own ? Journal::tr("Вы подняли на %1 (внесли %2), в банке %3.")
                    : Journal::tr("Партнер поднял на %1 (внес %2), в банке %3."))
            .arg(Money(event.amount), Money(event.paid), Money(event.bank));
    case Kind::Stand:
        return own ? Journal::tr("Вы стоите.") : Journal::tr("Партнер стоит.");
    // The stage decides what two stands lead to: after the draw the showdown, before it the end of
    // the deal. A call below is worded by the same flag, with the exchange of cards as its earlier
    // outcome.
    case Kind::BothStood:
        if (event.afterDraw)
            return own ? Journal::tr("Вы тоже стоите: вскрываемся.")
                       : Journal::tr("Партнер тоже стоит: вскрываемся.");
        return own ? Journal::tr("Вы тоже стоите: оба стоим до обмена, сдача кончена.")
                   : Journal::tr("Партнер тоже стоит: оба стоим до обмена, сдача кончена.");
    case Kind::Call:
        if (event.afterDraw)
            return (own ? Journal::tr("Вы уравняли %1, в банке %2: вскрываемся.")
                        : Journal::tr("Партнер уравнял %1, в банке %2: вскрываемся."))
                .arg(Money(event.amount), Money(event.bank));
        return (own ? Journal::tr("Вы уравняли %1, в банке %2: меняем карты.")
                    : Journal::tr("Партнер уравнял %1, в банке %2: меняем карты."))
            .arg(Money(event.amount), Money(event.bank));
    case Kind::Pass:
        return own ? Journal::tr("Вы спасовали.") : Journal::tr("Партнер спасовал.");
    case Kind::Drew: {
        if (!own) {
            // A negative count means the number is unknown, so it has to be caught before it is
            // printed. Zero is a real count and reads "Партнер поменял карт: 0."
            if (event.count < 0) return Journal::tr("Партнер поменял карты, не сказав сколько.");
            return Journal::tr("Партнер поменял карт: %1.").arg(event.count);
        }
        // Without this case a draw of no cards would print an empty list of places.
        if (event.count == 0)
            return Journal::tr("Вы не меняли карт. Ваши карты: %1 (%2).")
                .arg(CardList(event.ownCards), CategoryName(event.ownValue));
        QStringList places;
        // Bit n of exchanged stands for slot n, counted from 0, while the player counts places
        // from 1: the mask 20 has bits 2 and 4 set and gives "3, 5".
        for (int slot = 0; slot <= HandLast; ++slot)
            if (event.exchanged & (1u << slot)) places << QString::number(slot + 1);
        return Journal::tr("Вы поменяли карт: %1 (места %2). Ваши карты: %3 (%4).")
            .arg(QString::number(event.count), places.join(QStringLiteral(", ")), CardList(event.ownCards),
                 CategoryName(event.ownValue));
    }
    case Kind::Showdown: {
        // Both hands are filled in first and joined to the verdict afterwards, outside the second
        // arg call, so that call sees only the verdict's own marker.
        const QString hands = Journal::tr("Вскрытие. Ваши: %1 (%2). Партнера: %3 (%4).")
                                  .arg(CardList(event.ownCards), CategoryName(event.ownValue),
                                       CardList(event.partnerCards), CategoryName(event.partnerValue));
        // A tie is tested before own, which would be false here and name the partner as the
        // winner.
        if (event.who == Who::None)
            return hands + QLatin1Char(' ') + Journal::tr("Ничья: %1.").arg(Reason(event));
        return hands + QLatin1Char(' ') +
               (own ? Journal::tr("Выиграли вы: %1.") : Journal::tr("Выиграл партнер: %1."))
                   .arg(Reason(event));
    }
    // The amount is already the share to print: Showdown sends the whole bank for a win and half
    // of it, rounded down, for a tie, so a tied bank of 15 reads 7 for each side.
    case Kind::BankTaken:
        if (event.who == Who::None)
            return Journal::tr("Банк пополам: каждому по %1.").arg(Money(event.amount));
        return (own ? Journal::tr("Вы забрали банк: %1.") : Journal::tr("Партнер забрал банк: %1."))
            .arg(Money(event.amount));
    case Kind::BankKept:
        return Journal::tr("Банк %1 остается на следующую сдачу.").arg(Money(event.bank));
    case Kind::DealEnded:
        return Journal::tr("Итог сдачи %1: у вас %2, у партнера %3, в банке %4.")
            .arg(QString::number(event.deal), Money(event.ownMoney), Money(event.partnerMoney),
                 Money(event.bank));
    case Kind::Ruined:
        return own ? Journal::tr("Вы проиграли все деньги.") : Journal::tr("Партнер проиграл все деньги.");
    case Kind::RestartOffered:
        return own ? Journal::tr("Вы предложили начать заново.")
                   : Journal::tr("Партнер предлагает начать заново.");
    // The text goes in by a single arg call, with none after it, so a "%1" typed by a player stays
    // as typed.
    case Kind::Chat:
        return (own ? Journal::tr("Вы пишете: %1") : Journal::tr("Партнер пишет: %1")).arg(event.text);
    case Kind::PartnerLeft:
        return LeaveReasonWords(event.reason);
    case Kind::ConnectionLost:
        return Journal::tr("Связь с партнером потеряна.");
    case Kind::RecordRefused:
        return Journal::tr("Партнер прислал ход не по правилам: %1").arg(event.text);
    }
    // Every case above returns, so this is reached only by a kind that has no case; the caller
    // then gets an empty line.
    return {};
}
