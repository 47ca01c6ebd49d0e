/*
 * Connects the link to the game and carries records both ways. A received record is copied into
 * buffer and sent by its kind to one handler; an outgoing one is composed in that same buffer
 * before SendPacket, so anything needed from a received record must be read before an answer is
 * written. What happens at this seat is reported through tell, which stamps the event with the
 * deal and the money. Once the game is closing, incoming records and news of a new connection are
 * dropped.
 */
#include "game/play/Game.h"

#include "Poker/Poker.h"
#include "game/play/WireText.h"
#include "game/rules/HandComparison.h"

#include <QCoreApplication>
#include <QTime>
#include <random>

Game::Game(Table& view, MatchSetup& matchSetup, QObject* parent)
    : QObject(parent), table(view), setup(matchSetup) {
    // The default shuffle and remark number; the two setters below replace them, so a test can fix
    // the cards and the remarks.
    shuffle_ = [](std::uint8_t* deck) { CardSort(deck, DeckSize - 1); };
    remarkNumber_ = [] {
        // Seeded afresh from the time of day at every remark.
        const QTime now = QTime::currentTime();
        std::mt19937 generator(static_cast<std::uint32_t>(now.msecsSinceStartOfDay()));
        return std::uniform_int_distribution<int>(0, 99)(generator);
    };
    connect(&net, &Link::record, this, &Game::ClientSocket1Read);
    connect(&net, &Link::failed, this, &Game::onSocketError);
    connect(&net, &Link::partnerClosed, this, &Game::onPartnerClosed);
    connect(&net, &Link::connected, this, [this] {
        // A signal can still arrive while the game is shutting down, and the connect dialog must
        // not be updated then.
        if (life_.closing()) return;
        setup.connectStatus(QCoreApplication::translate("zelmor", "Соединились. Ждем инициализации..."));
        setup.connectOutcome({ConnectOutcome::Kind::Connected, ConnectOutcome::Refusal::None,
                              net.partnerAddress(), net.partnerPort()});
    });
    connect(&net, &Link::partnerAccepted, this, [this] {
        if (life_.closing()) return;
        setup.connectStatus(QCoreApplication::translate("zelmor", "Клиент зацепился. Дави OK."));
        // The server can confirm the dialog only from here on, once a client is connected.
        setup.setConnectOkEnabled(true);
        setup.connectOutcome({ConnectOutcome::Kind::PartnerArrived, ConnectOutcome::Refusal::None,
                              net.partnerAddress(), net.partnerPort()});
    });
}

Game::~Game() = default;

void Game::setShuffle(std::function<void(std::uint8_t*)> shuffle) {
    shuffle_ = std::move(shuffle);
}
void Game::setRemarkNumber(std::function<int()> number) {
    remarkNumber_ = std::move(number);
}

// The deal number and money are read at this moment and overwrite whatever the caller put there,
// so a change to the state must be made before its event is told. Listeners connected directly run
// before this returns.
void Game::tell(MatchEvent event) {
    event.deal = news_.dealNumber;
    event.ownMoney = gs.ownMoney();
    event.partnerMoney = gs.partnerMoney();
    event.bank = gs.Bank;
    emit happened(event);
}

void Game::tell(MatchEvent::Kind kind, Who who, std::int32_t amount) {
    MatchEvent event;
    event.kind = kind;
    event.who = who;
    event.amount = amount;
    tell(std::move(event));
}

// Only builds the event; the caller passes it to tell, which adds the money and the deal number.
// The flags are stored as numbers, and any nonzero value means on.
MatchEvent Game::settingsEvent() const {
    MatchEvent event;
    event.kind = MatchEvent::Kind::Settings;
    event.settings = {gs.JokersOn != 0, gs.SortOn != 0, gs.RaiseLimit, gs.StartMoney};
    return event;
}

// Works from the code as sent, where a call or a double stand already says what follows it. For
// the partner the announcement is taken from buffer, so this must run while the partner's record
// is still there.
void Game::tellAction(Who who, std::uint8_t sent, std::int32_t amount, std::int32_t paid) {
    using Kind = MatchEvent::Kind;
    MatchEvent event;
    event.who = who;
    event.amount = amount;
    event.paid = paid;
    // Only these two codes lead to a showdown, which places them in the second round: acCallShow
    // is told as a Call with afterDraw true, acCallDraw as a Call with it false.
    event.afterDraw = sent == acCallShow || sent == acBothStandShow;
    if (who == Who::Partner) event.text = PacketText(buffer);
    // The raises are a range of codes, one for each stake, so they are tested apart from the
    // single codes below.
    if (sent >= acRaise && sent <= acRaiseLast) {
        event.kind = Kind::Raise;
    } else {
        switch (sent) {
        case acStand:
            event.kind = Kind::Stand;
            break;
        case acBothStandEnd:
        case acBothStandShow:
            event.kind = Kind::BothStood;
            break;
        case acCallDraw:
        case acCallShow:
            event.kind = Kind::Call;
            break;
        case acPass:
            event.kind = Kind::Pass;
            break;
        default:
            return; // a code that does nothing tells nothing
        }
    }
    tell(std::move(event));
}

// The caller sets the kind, the fields and the text first. Apart from the reserved bytes, the
// record goes out just as buffer holds it, including fields left from an earlier record.
void Game::SendPacket() {
    // Reserved bytes always go out as 0, whatever a received record left there.
    std::fill(std::begin(buffer.Reserved1), std::end(buffer.Reserved1), 0);
    std::fill(std::begin(buffer.Reserved2), std::end(buffer.Reserved2), 0);
    net.send(buffer);
}

void Game::setPacketText(const QString& text) {
    SetPacketText(buffer, text);
}

// The copy into buffer comes first because the handlers take no argument and read the record from
// there.
void Game::ClientSocket1Read(const Packet& record) {
    if (life_.closing()) return;
    buffer = record;
    // Settings, hands and the client's reserve cards flow from server to client only, so on the
    // server they end here and cannot replace its own deal.
    if (gs.IsServer) {
        // The server ignores the kinds only the server sends.
        switch (buffer.Kind) {
        case pkReady:
        case pkAction:
        case pkDraw:
        case pkLeave:
        case pkChat:
        case pkRestart:
            break;
        default:
            return;
        }
    }
    switch (buffer.Kind) {
    case pkReady:
        onPkReady();
        break;
    case pkSettings:
        onPkSettings();
        break;
    case pkServerHand:
        onPkServerHand();
        break;
    case pkClientHand:
        onPkClientHand();
        break;
    case pkAction:
        onPkAction();
        break;
    case pkDraw:
        onPkDraw();
        break;
    case pkClientReserve:
        onPkClientReserve();
        break;
    case pkLeave:
        onPkLeave();
        break;
    case pkChat:
        onPkChat();
        break;
    case pkRestart:
        onPkRestart();
        break;
    // A kind unknown to this copy is dropped without a reply.
    default:
        break;
    }
}

// The slots are completed from the card codes before the table sees the hand. Showing the bottom
// row also forgets the draw choice, so a caller that still needs the choice must read it first.
void Game::showHand(Hand& hand, CardSide side, Row row) {
    CompleteSlots(hand);
    // A card dealt or drawn anew is no longer chosen; the front end clears its mark with the card
    // but leaves a raised card where it is.
    if (row == Row::Bottom) drawChoice_ = {};
    table.RowCard(hand, side, row);
}

// The rules name the combinations in Russian, without Qt; the names are translated here.
[[maybe_unused]] constexpr const char* CombinationTexts[] = {
    QT_TRANSLATE_NOOP("Combination", "Ничего нет"),  QT_TRANSLATE_NOOP("Combination", "Двойка"),
    QT_TRANSLATE_NOOP("Combination", "Пара двоек"),  QT_TRANSLATE_NOOP("Combination", "Троечка"),
    QT_TRANSLATE_NOOP("Combination", "Стрит"),       QT_TRANSLATE_NOOP("Combination", "Флаш"),
    QT_TRANSLATE_NOOP("Combination", "Полный Хауз"), QT_TRANSLATE_NOOP("Combination", "Карэ"),
    QT_TRANSLATE_NOOP("Combination", "Флаш стрит"),  QT_TRANSLATE_NOOP("Combination", "Покер"),
};

// The Russian name is the lookup key for the translation, so it must equal its entry in the list
// above exactly. A value without a name leaves the label as it was.
void Game::showCombination(TableText where, HandValue value) {
    std::string name;
    if (CombinationName(value, name))
        table.setText(where, QCoreApplication::translate("Combination", name.c_str()));
}

// Text beyond PacketTextMax characters is cut off. The event reads its text back from buffer, so
// it reports what was sent rather than what was typed.
void Game::SendChat(const QString& text) {
    setPacketText(text.left(static_cast<qsizetype>(PacketTextMax)));
    buffer.Kind = pkChat;
    SendPacket();
    showStatus(QCoreApplication::translate("zelmor", "Сообщение отправлено."));
    MatchEvent event;
    event.kind = MatchEvent::Kind::Chat;
    event.who = Who::Own;
    event.text = PacketText(buffer);
    tell(std::move(event));
}

void Game::onPkChat() {
    // The message line holds 48 characters: the prefix and the first 40 of the text.
    static constexpr qsizetype ChatLineMax = 48;
    // The cut is made after the prefix is joined: the Russian prefix takes 8 of the 48 characters,
    // and a translated one of 10 would leave 38 for the text. The event below still carries the
    // whole text of the record.
    setMessage((QCoreApplication::translate("zelmor", "Мессага:") + PacketText(buffer)).left(ChatLineMax));
    MatchEvent event;
    event.kind = MatchEvent::Kind::Chat;
    event.who = Who::Partner;
    event.text = PacketText(buffer);
    tell(std::move(event));
}
