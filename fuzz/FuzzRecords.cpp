// Two ways of playing records into copies of the game, with the copies' own moves in between.
//
// One copy: bytes from the partner, in any phase of play, cut into reads anywhere, and between the
// reads the moves of this copy's player (a deal, a stake, a call, a stand, a draw, a chat). The copy
// may show nonsense, but it never corrupts memory, never hangs, always lets every record through
// and always closes.
//
// A pair: a server and a client wired to each other record by record, started as the program
// starts them, and played by the moves alone. Whatever they are, whenever both have handled
// everything sent to them the two copies hold the same money, bank and hands, and no money
// appeared or vanished.
//
// A hostile pair (flags bit 7): the same, with the fuzzer in the middle of the wire. For each record
// one byte of the stream says what reaches the other copy: the record as sent, the record twice, a
// field rewritten, or a record of the fuzzer's own before it. The copies may then disagree, but each
// keeps to the rules on its own: no money appears or vanishes from its point of view, a partner's
// record never takes its own money (only its own moves and the antes do), a deal has at most one
// showdown, and no question opens inside another.
//
// Input: [mode and phase] [roles and match] [deck seed] [4 bytes of answers] [cut count]
//        [cut lengths...] [move count] [moves...] [stream]
// A move byte: bit 7 the side (pair only: 0 server, 1 client); bit 6 set: any press, bits 0-2 the
// handler and bits 3-5 its argument; bit 6 clear: bits 0-5 pick one of the presses the table offers.
#include "FuzzInput.h"
#include "game/rules/Stakes.h"
#include "tests/support/Phases.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace {

// fuzz_hostile_pair: every input is a hostile pair.
#ifdef ZELMOR_FUZZ_HOSTILE_PAIR
constexpr bool HostilePairOnly = true;
#else
constexpr bool HostilePairOnly = false;
#endif

void Check(bool condition) {
    if (!condition) std::abort();
}

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "fuzz_records";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

struct Plan {
    bool pair = false;
    Phase phase = Phase::SetUp;
    bool feedServer = true, feedClient = true;
    bool modalLoops = false;
    bool hostile = false; // a pair with the fuzzer in the middle of the wire
    Match match;
    std::uint8_t deckSeed = 0;
    std::uint8_t startMoneyIndex = 0;
    std::uint32_t answers = 0;
    std::vector<std::size_t> cuts;
    std::vector<std::uint8_t> moves;
    QByteArray stream;
};

Plan ReadPlan(FuzzInput& input) {
    Plan plan;
    const std::uint8_t mode = input.byte();
    plan.pair = (mode & 0x80) != 0 || HostilePairOnly;
    plan.phase = static_cast<Phase>((mode & 0x7F) % static_cast<std::uint8_t>(Phase::Count));
    const std::uint8_t flags = input.byte();
    plan.feedServer = (flags & 3) != 2;
    plan.feedClient = (flags & 3) != 1;
    plan.startMoneyIndex = flags & 3;
    plan.match.jokersOn = (flags & 4) ? 0 : 1;
    plan.match.sortOn = (flags & 8) ? 0 : 1;
    static constexpr std::uint8_t Limits[] = {2, 4, 99, 0};
    plan.match.raiseLimit = Limits[(flags >> 4) & 3];
    plan.modalLoops = (flags & 64) != 0;
    plan.hostile = (flags & 128) != 0 || HostilePairOnly;
    std::iota(plan.match.deck.begin(), plan.match.deck.end(), std::uint8_t{1});
    plan.deckSeed = input.byte();
    if (plan.deckSeed != 0) {
        std::mt19937 generator(plan.deckSeed);
        std::shuffle(plan.match.deck.begin(), plan.match.deck.end(), generator);
    }
    plan.answers = static_cast<std::uint32_t>(input.int32());
    const int cutCount = input.byte() % 16;
    for (int i = 0; i < cutCount; ++i)
        plan.cuts.push_back(input.byte() + 1u);
    const int moveCount = input.byte() % 128;
    for (int i = 0; i < moveCount; ++i)
        plan.moves.push_back(input.byte());
    plan.stream =
        QByteArray(reinterpret_cast<const char*>(input.rest()), static_cast<qsizetype>(input.restSize()));
    return plan;
}

// A copy as the fuzzer drives it: what the game hands its table is checked, and every question is
// answered from the fuzzer's bits, lowest first, cycling.
void Prepare(Copy& copy, const Plan& plan) {
    copy.table.onFault = [](const char*) { std::abort(); };
    copy.table.modalLoops = plan.modalLoops;
    copy.table.settingsOk = false; // no settings dialog but in a pair, where the server's player picks
    copy.game.setRemarkNumber([] { return 42; });
}

void AnswerFromBits(Copy& copy, std::uint32_t bits) {
    copy.table.answer = [bits, index = 0](const QString&) mutable {
        return ((bits >> (index++ % 32)) & 1u) != 0;
    };
}

// One press of this side's player.
void Press(Copy& copy, std::uint8_t move) {
    Game& game = copy.game;
    FakeTable& table = copy.table;
    if (move & 0x40) {
        // Any handler with any argument, offered or not: the game must refuse what is not its turn.
        static constexpr int Tags[] = {TagRaise, TagStand, TagPass, TagCall, 0, 4, 21, 23};
        static const QString Chats[] = {QString(), QStringLiteral("Привет"), QString(60, QChar(u'Ё')),
                                        QStringLiteral("<b>жирно</b>")};
        const int argument = (move >> 3) & 7;
        switch (move & 7) {
        case 0:
            game.Button2Click();
            break;
        case 1:
            game.Button5Click(Tags[argument]);
            break;
        case 2:
            game.RadioGroup1Click(argument - 1);
            break;
        case 3:
            game.Card2Click(argument - 1);
            break;
        case 4:
            game.Button4Click();
            break;
        case 5:
            game.SendChat(Chats[argument % 4]);
            break;
        case 6:
            game.DoAction(static_cast<std::uint8_t>(argument + 1));
            break;
        default:
            table.closeWindow();
            break;
        }
        return;
    }
    // One of the presses the table offers now, as a player would make them.
    std::vector<std::function<void()>> offered;
    const Buttons& shown = table.buttons;
    if (shown.deal && table.dealEnabled) offered.emplace_back([&] { game.Button2Click(); });
    if (table.stakeShown) {
        for (int index = 0; index < 5; ++index)
            offered.emplace_back([&game, index] { game.RadioGroup1Click(index); });
    } else if (shown.raise) {
        offered.emplace_back([&] { game.Button5Click(TagRaise); });
    }
    if (shown.stand) offered.emplace_back([&] { game.Button5Click(table.standTag); });
    if (shown.pass) offered.emplace_back([&] { game.Button5Click(TagPass); });
    if (shown.change) {
        offered.emplace_back([&] { game.Button4Click(); });
        for (int slot = 0; slot <= HandLast; ++slot)
            offered.emplace_back([&game, slot] { game.Card2Click(slot); });
    }
    if (offered.empty()) return;
    offered[(move & 0x3F) % offered.size()]();
}

// Counts the records a copy has been handed and has dispatched.
struct Traffic {
    std::size_t arrived = 0;
    std::size_t handled = 0;
};

void Watch(Copy& copy, Traffic& traffic) {
    QObject::connect(&copy.game.link(), &Link::record, [&traffic] { ++traffic.handled; });
}

// Runs events until every record handed to the copies has been dispatched; one left waiting is a
// hang.
void Drain(std::initializer_list<const Traffic*> traffics) {
    int passes = 0;
    const auto pending = [&] {
        return std::any_of(traffics.begin(), traffics.end(),
                           [](const Traffic* t) { return t->handled < t->arrived; });
    };
    while (pending()) {
        Check(++passes < 100000);
        QCoreApplication::processEvents();
    }
}

void RunOne(const Plan& plan, bool server) {
    Copy copy;
    Prepare(copy, plan);
    EnterPhase(copy, server, plan.phase, plan.match); // every question of the way there: Yes
    AnswerFromBits(copy, plan.answers);

    Traffic traffic;
    Watch(copy, traffic);
    std::size_t move = 0;
    qsizetype offset = 0;
    std::size_t cut = 0;
    while (offset < plan.stream.size()) {
        const qsizetype length =
            cut < plan.cuts.size() ? static_cast<qsizetype>(plan.cuts[cut++]) : plan.stream.size() - offset;
        const QByteArray piece = plan.stream.mid(offset, length);
        offset += piece.size();
        copy.game.link().feed(piece);
        traffic.arrived = static_cast<std::size_t>(offset) / PacketSize;
        Drain({&traffic});
        if (move < plan.moves.size()) Press(copy, plan.moves[move++]);
    }
    for (; move < plan.moves.size(); ++move)
        Press(copy, plan.moves[move]);

    // Whatever happened, the window can still be closed, and closing finishes.
    copy.table.closeWindow();
    Check(copy.game.closed());
}

bool SameCodes(const Hand& a, const Hand& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](const CardSlot& x, const CardSlot& y) {
        return x.Code == y.Code && x.Suit == y.Suit && x.Rank == y.Rank;
    });
}

void CheckAgree(const GameState& server, const GameState& client) {
    Check(server.ServerMoney == client.ServerMoney && server.ClientMoney == client.ClientMoney);
    Check(server.Bank == client.Bank);
    Check(SameCodes(server.ServerHand, client.ServerHand) && SameCodes(server.ClientHand, client.ClientHand));
    const std::int64_t total = std::int64_t{server.ServerMoney} + server.ClientMoney + server.Bank;
    Check(total == 2 * std::int64_t{server.StartMoney});
}

// The fuzzer between the two copies of a hostile pair: what each record becomes on its way.
class Middle {
public:
    explicit Middle(const QByteArray& stream)
        : input_(reinterpret_cast<const std::uint8_t*>(stream.constData()),
                 static_cast<std::size_t>(stream.size())) {}

    // The records that reach the receiver instead of the one sent.
    std::vector<Packet> pass(const Packet& sent) {
        if (input_.restSize() == 0) return {sent};
        Packet record = sent;
        switch (input_.byte() % 8) {
        case 4:
            return {record, record};
        case 5:
            rewrite(record);
            return {record};
        case 6: {
            Packet injected{};
            auto* bytes = reinterpret_cast<std::uint8_t*>(&injected);
            // Mostly a copy of the record sent with one field rewritten, sometimes raw bytes.
            if (input_.byte() & 1) {
                for (std::size_t i = 0; i < PacketSize && input_.restSize() > 0; ++i)
                    bytes[i] = input_.byte();
            } else {
                injected = sent;
                rewrite(injected);
            }
            return {injected, record};
        }
        default:
            return {record};
        }
    }

private:
    void rewrite(Packet& record) {
        switch (input_.byte() % 7) {
        case 0:
            record.Kind = static_cast<std::uint8_t>(input_.byte() % 12);
            break;
        case 1:
            record.Detail = input_.byte();
            break;
        case 2:
            record.Value = input_.int32();
            break;
        case 3:
            record.Value = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(record.Value) +
                static_cast<std::uint32_t>(static_cast<std::int8_t>(input_.byte()) * 5));
            break;
        case 4:
            record.Cards[input_.byte() % 5] = input_.byte();
            break;
        case 5:
            record.Detail = static_cast<std::uint8_t>(input_.byte() % 12);
            break;
        default:
            record.TextLength = input_.byte();
            break;
        }
    }

    FuzzInput input_;
};

// One copy of a hostile pair, held to the rules on its own.
class Referee {
public:
    explicit Referee(Copy& copy) : copy_(copy) {
        QObject::connect(&copy.game, &Game::happened, [this](const MatchEvent& event) { seen(event); });
        copy.table.onQuestion = [this](const QString&) { Check(++openQuestions_ == 1); };
        const auto answer = std::move(copy.table.answer);
        copy.table.answer = [this, answer](const QString& text) {
            --openQuestions_;
            return answer ? answer(text) : true;
        };
    }

    // Before the copy handles what it was sent: from here until its own next move, only the
    // antes of new deals and the bank may take its own money.
    void beforeRecords() {
        ownBefore_ = copy_.gs().ownMoney();
        antes_ = 0;
        matchStarted_ = false;
    }
    void afterRecords() {
        if (copy_.game.closed()) return;
        check();
        // The server dealt the client's cards: the client's hand holds none it was not dealt.
        if (copy_.gs().IsServer)
            for (const CardSlot& slot : copy_.gs().ClientHand)
                Check(std::find(dealtToClient_.begin(), dealtToClient_.end(), slot.Code) !=
                      dealtToClient_.end());
        const auto change = static_cast<std::int32_t>(static_cast<std::uint32_t>(copy_.gs().ownMoney()) -
                                                      static_cast<std::uint32_t>(ownBefore_));
        Check(matchStarted_ || change >= -Ante * antes_);
    }
    // After this side's own move: the totals still hold.
    void check() {
        // A copy that closed (a goodbye may come even before the settings) holds nothing more.
        if (copy_.game.closed()) return;
        // Money moves with 32-bit wrap-around, whatever starting money the settings named.
        const GameState& gs = copy_.game.state();
        const auto wrapped = [](std::int64_t value) { return static_cast<std::uint32_t>(value); };
        Check(wrapped(std::int64_t{gs.ServerMoney} + gs.ClientMoney + gs.Bank) ==
              wrapped(2 * std::int64_t{gs.StartMoney}));
        Check(gs.Bank >= 0);
        Check(gs.LastBet >= 0 && gs.LastBet <= acRaiseLast * RaiseStep && gs.LastBet % RaiseStep == 0);
    }

private:
    void seen(const MatchEvent& event) {
        switch (event.kind) {
        case MatchEvent::Kind::DealOpened: {
            showdowns_ = 0;
            const GameState& gs = copy_.gs();
            for (std::size_t i = 0; i < 5; ++i) {
                dealtToClient_[i] = gs.ClientHand[i].Code;
                dealtToClient_[i + 5] = gs.ClientReserve[i];
            }
            break;
        }
        case MatchEvent::Kind::Ante:
            ++antes_;
            break;
        case MatchEvent::Kind::MatchStarted:
            matchStarted_ = true;
            break;
        case MatchEvent::Kind::Showdown:
            Check(++showdowns_ == 1);
            break;
        default:
            break;
        }
    }

    Copy& copy_;
    std::array<CardCode, 10> dealtToClient_{}; // the client's hand and reserve as dealt
    int openQuestions_ = 0;
    int showdowns_ = 0;
    std::int32_t ownBefore_ = 0;
    int antes_ = 0;
    bool matchStarted_ = false;
};

void RunPair(const Plan& plan) {
    Copy server, client;
    Traffic toServer, toClient;
    for (Copy* copy : {&server, &client}) {
        Prepare(*copy, plan);
        AnswerFromBits(*copy, plan.answers);
    }
    Watch(server, toServer);
    Watch(client, toClient);
    Middle middle(plan.stream);
    const auto wire = [&plan, &middle](Copy& from, Copy& to, Traffic& traffic) {
        from.game.link().setOutlet([&plan, &middle, &to, &traffic](const Packet& sent) {
            const std::vector<Packet> arriving = plan.hostile ? middle.pass(sent) : std::vector<Packet>{sent};
            for (const Packet& record : arriving) {
                ++traffic.arrived;
                to.game.link().feed(QByteArray(reinterpret_cast<const char*>(&record), PacketSize));
            }
        });
    };
    wire(server, client, toClient);
    wire(client, server, toServer);
    std::optional<Referee> serverReferee, clientReferee;
    if (plan.hostile) {
        serverReferee.emplace(server);
        clientReferee.emplace(client);
    }
    const auto referees = [&] {
        std::vector<Referee*> all;
        for (auto* referee : {&serverReferee, &clientReferee})
            if (*referee) all.push_back(&**referee);
        return all;
    };
    // Both copies have handled everything sent to them: honest copies agree; with the fuzzer in
    // the middle each keeps to the rules on its own.
    const auto drained = [&] {
        if (!plan.hostile) {
            CheckAgree(server.game.state(), client.game.state());
            return;
        }
        for (Referee* referee : referees())
            referee->afterRecords();
    };

    // A new deck for every deal, the same for any run of this input.
    server.game.setShuffle(
        [deck = plan.match.deck, generator = std::mt19937(plan.deckSeed)](std::uint8_t* out) mutable {
            std::shuffle(deck.begin(), deck.end(), generator);
            std::copy(deck.begin(), deck.end(), out);
        });

    // The start as the program makes it: the server's player picks the match settings; the client's
    // connect dialog lets the settings in and is closed with OK.
    server.game.state().IsServer = 1;
    server.table.connectScript = [] { return true; };
    server.table.settingsOk = true;
    static constexpr std::uint8_t Limits[] = {2, 4, 99, 0};
    const auto limit =
        std::find(std::begin(Limits), std::end(Limits), plan.match.raiseLimit) - std::begin(Limits);
    server.table.settingsAnswer = {static_cast<int>(limit), plan.startMoneyIndex, plan.match.jokersOn ? 0 : 1,
                                   plan.match.sortOn ? 0 : 1};
    client.game.state().IsServer = 0;
    client.table.connectScript = [&] {
        Drain({&toClient});
        client.game.ConnectOkClick();
        return true;
    };
    server.game.FormActivate();
    client.game.FormActivate();
    for (Referee* referee : referees())
        referee->beforeRecords();
    Drain({&toServer, &toClient});
    drained();

    for (const std::uint8_t move : plan.moves) {
        Copy& mover = move & 0x80 ? client : server;
        Press(mover, move);
        for (Referee* referee : referees()) {
            referee->check();
            referee->beforeRecords();
        }
        Drain({&toServer, &toClient});
        drained();
    }
    server.table.closeWindow();
    client.table.closeWindow();
    Drain({&toServer, &toClient});
    Check(server.game.closed() && client.game.closed());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureApplication();
    FuzzInput input(data, size);
    const Plan plan = ReadPlan(input);
    if (plan.pair) {
        RunPair(plan);
        return 0;
    }
    if (plan.feedServer) RunOne(plan, true);
    if (plan.feedClient) RunOne(plan, false);
    return 0;
}
