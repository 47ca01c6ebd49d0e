// A partner that sends what it should not: card codes no deck holds, and records of every kind in
// every phase of play. A copy may show nonsense but never crashes, never hangs, ignores what a
// server must ignore and can always be closed.
#include "Peers.h"

#include "tests/support/Phases.h"

#include "game/play/WireText.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The phases a record can come in.
const std::array<Phase, 7> Phases{Phase::SetUp,      Phase::Dealt,       Phase::RaisePending, Phase::Drawing,
                                  Phase::ServerDrew, Phase::SecondRound, Phase::AfterShowdown};

// The cards a partner deals or draws; each list can be spoiled by a test. The server copy deals
// the same from its deck.
PartnerPlay Cards() {
    PartnerPlay play;
    play.serverHand = {1, 6, 11, 16, 21};
    play.clientReserve = {30, 31, 32, 33, 34};
    play.clientHand = {2, 7, 12, 17, 22};
    play.serverDraw = {1, 6, 11, 16, 44};   // slot 4 from the server's reserve 40..44
    play.clientDraw = {12, 17, 22, 30, 31}; // slots 0 and 1 from the client's reserve, sorted
    play.serverPicks = {4};
    play.clientPicks = {0, 1};
    return play;
}

// The raw partner plays the other side by the rules, over the connection.
class OverTheWire : public PhasePartner {
public:
    explicit OverTheWire(RawPartner& partner) : partner_(partner) {}
    bool deliver(const Packet& record) override { return partner_.deliver(record); }
    bool receiveDeal() override {
        ++deals_;
        return SpinUntil([this] {
            const auto records = partner_.records();
            return std::count_if(records.begin(), records.end(),
                                 [](const Packet& r) { return r.Kind == pkClientHand; }) >= deals_;
        });
    }

private:
    RawPartner& partner_;
    long deals_ = 0;
};

// Takes the copy into the phase with the raw partner playing the other side by the rules.
void Enter(RawPartner& partner, Phase phase, const PartnerPlay& cards = Cards()) {
    ASSERT_TRUE(partner.setUp());
    const auto deck =
        DeckStartingWith({1, 6, 11, 16, 21, 40, 41, 42, 43, 44, 2, 7, 12, 17, 22, 30, 31, 32, 33, 34});
    partner.copy.game.setShuffle([deck](std::uint8_t* out) { std::copy(deck.begin(), deck.end(), out); });
    OverTheWire wire(partner);
    ASSERT_TRUE(PlayInto(partner.copy, phase, cards, wire));
}

// ---- Card codes no deck holds ----

enum class Carrier { ServerHand, ClientReserve, ClientHand, DrawToClient, DrawToServer };

struct CodeCase {
    Carrier carrier;
    CardCode code;
};

const char* Name(Carrier carrier) {
    static const char* const Names[] = {"ServerHand", "ClientReserve", "ClientHand", "DrawToClient",
                                        "DrawToServer"};
    return Names[static_cast<int>(carrier)];
}

void PrintTo(const CodeCase& c, std::ostream* out) {
    *out << "code " << int(c.code) << " in " << Name(c.carrier);
}

class StrangeCardCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(StrangeCardCodes, ShownPlayedAndSettled) {
    const CodeCase c = GetParam();
    const CardCode x = c.code;
    const HandCodes spoiled{x, 20, x, 50, x};
    PartnerPlay cards = Cards();
    switch (c.carrier) {
    case Carrier::ServerHand:
        cards.serverHand = spoiled;
        break;
    case Carrier::ClientReserve:
        cards.clientReserve = spoiled;
        break;
    case Carrier::ClientHand:
        cards.clientHand = spoiled;
        break;
    case Carrier::DrawToClient:
        cards.serverDraw = spoiled;
        break;
    case Carrier::DrawToServer:
        cards.clientDraw = spoiled;
        break;
    }
    const bool copyIsServer = c.carrier == Carrier::DrawToServer;
    auto partner = MakePartner(copyIsServer);
    if (copyIsServer) {
        // The server dealt the client's cards: a draw of others is never scored, and the match ends
        // as when a player leaves, the bank left as it was.
        Enter(*partner, Phase::ServerDrew, cards);
        if (HasFatalFailure()) return;
        Copy& copy = partner->copy;
        const std::int32_t bank = copy.gs().Bank, serverMoney = copy.gs().ServerMoney;
        partner->deliver(WithCards(Record(pkDraw, 2), spoiled));
        EXPECT_TRUE(SpinUntil([&] { return copy.table.closed; }));
        EXPECT_EQ(copy.table.informations,
                  QStringList{QStringLiteral("Копия партнера прислала карты, которых ей не сдавали. Эта "
                                             "сдача не в счет, игра окончена.")});
        EXPECT_EQ(copy.gs().Bank, bank);
        EXPECT_EQ(copy.gs().ServerMoney, serverMoney);
        EXPECT_EQ(copy.table.partnerCombination, QString()) << "nothing was scored";
        EXPECT_TRUE(SpinUntil([&] { return partner->records().back().Kind == pkLeave; }));
        EXPECT_EQ(partner->records().back().Detail, lrQuit);
        EXPECT_EQ(copy.table.faults.join('\n').toStdString(), "");
        return;
    }
    Enter(*partner, Phase::AfterShowdown, cards);
    if (HasFatalFailure()) return;
    Copy& copy = partner->copy;
    const GameState& gs = copy.gs();

    // The table shows the codes as they came; the showdown turned the partner's row up.
    const auto top = copy.table.topCodes();
    const auto bottom = copy.table.bottomCodes();
    const HandCodes partnerShown = copyIsServer ? cards.clientDraw : cards.serverDraw;
    EXPECT_EQ(std::multiset<CardCode>(top.begin(), top.end()),
              std::multiset<CardCode>(partnerShown.begin(), partnerShown.end()));
    for (int card = 6; card <= 10; ++card)
        EXPECT_EQ(copy.table.sides[card - 1], 1) << card;
    if (c.carrier == Carrier::ClientHand || c.carrier == Carrier::ClientReserve) {
        EXPECT_EQ(std::count(bottom.begin(), bottom.end(), x), c.carrier == Carrier::ClientHand ? 2 : 1);
    }

    // The deal was settled: the bank paid out, no money made or lost but an odd unit of a tie.
    EXPECT_EQ(gs.Bank, 0);
    const int total = gs.ServerMoney + gs.ClientMoney;
    EXPECT_TRUE(total == 1000 || total == 999) << total;
    EXPECT_EQ(copy.table.status, copyIsServer ? QStringLiteral("\"Замесить\" - следующая сдача.")
                                              : QStringLiteral("Ждем пока сервак замесит."));

    // Play goes on: the server deals again; the client takes the next deal.
    const std::size_t sent = partner->records().size();
    if (copyIsServer) {
        copy.game.Button2Click();
        EXPECT_TRUE(partner->waitForRecords(sent + 3));
    } else {
        ASSERT_TRUE(partner->deliver(WithCards(Record(pkServerHand), {x, x, x, x, x})));
        ASSERT_TRUE(partner->deliver(WithCards(Record(pkClientReserve), {x, x, x, x, x})));
        ASSERT_TRUE(partner->deliver(WithCards(Record(pkClientHand, 0, 12345), {x, x, x, x, x})));
        EXPECT_EQ(copy.table.buttons.stand, true);
        copy.game.Button5Click(2);
        EXPECT_TRUE(partner->waitForRecords(sent + 1));
    }
    ExpectClosable(copy);
    EXPECT_TRUE(SpinUntil([&] { return partner->records().back().Kind == pkLeave; }));
}

std::vector<CodeCase> CodeCases() {
    std::vector<CodeCase> cases;
    for (const Carrier carrier : {Carrier::ServerHand, Carrier::ClientReserve, Carrier::ClientHand,
                                  Carrier::DrawToClient, Carrier::DrawToServer})
        for (const CardCode code : {CardCode{0}, CardCode{55}, CardCode{255}})
            cases.push_back({carrier, code});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryCarrier, StrangeCardCodes, ::testing::ValuesIn(CodeCases()),
                         [](const ::testing::TestParamInfo<CodeCase>& info) {
                             return std::string(Name(info.param.carrier)) + "_" +
                                    std::to_string(info.param.code);
                         });

// ---- Every kind in every phase ----

struct KindCase {
    bool copyIsServer;
    Phase phase;
    std::uint8_t kind;
};

// A record of the kind with plausible content in every field.
Packet AnyRecord(std::uint8_t kind) {
    Packet record = Record(static_cast<PacketKind>(kind), 3, 25);
    record.Rounds = 4;
    record.Jokers = 1;
    record.SortCards = 1;
    record.setCards(HandCodes{3, 8, 13, 18, 23});
    SetPacketText(record, QStringLiteral("не к месту"));
    return record;
}

bool ServerIgnores(std::uint8_t kind) {
    return kind == pkSettings || kind == pkServerHand || kind == pkClientHand || kind == pkClientReserve ||
           kind > 9;
}

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << "kind " << int(c.kind) << " to the " << (c.copyIsServer ? "server" : "client") << " in "
         << Name(c.phase);
}

class OutOfPlace : public ::testing::TestWithParam<KindCase> {};

TEST_P(OutOfPlace, NeverCrashesNeverHangs) {
    const KindCase c = GetParam();
    auto partner = MakePartner(c.copyIsServer);
    Enter(*partner, c.phase);
    if (HasFatalFailure()) return;
    Copy& copy = partner->copy;
    const Snapshot before = Snapshot::of(copy);

    const bool handled = partner->deliver(AnyRecord(c.kind));
    const bool ignored = c.kind > 9 || (c.copyIsServer && ServerIgnores(c.kind));
    if (ignored) {
        ASSERT_TRUE(handled);
        Snapshot after = Snapshot::of(copy);
        EXPECT_EQ(after.state, before.state);
        EXPECT_EQ(after.table, before.table);
    } else {
        // Only a goodbye may stop the copy; anything else leaves it taking records.
        EXPECT_TRUE(handled || (c.kind == pkLeave && copy.table.closed));
        if (!copy.table.closed) {
            EXPECT_TRUE(partner->deliver(Chat(QStringLiteral("и дальше"))));
        }
    }
    ExpectClosable(copy);
}

std::vector<KindCase> KindCases() {
    std::vector<KindCase> cases;
    for (const bool server : {true, false})
        for (const Phase phase : Phases)
            for (const int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 200, 255})
                cases.push_back({server, phase, static_cast<std::uint8_t>(kind)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(KindByPhase, OutOfPlace, ::testing::ValuesIn(KindCases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.copyIsServer ? "Server_" : "Client_") +
                                    Name(info.param.phase) + "_Kind" + std::to_string(info.param.kind);
                         });

} // namespace

// ---- A partner that breaks the rules, inside a match played honestly otherwise ----

namespace {

// A server and a client wired record by record through the test, which can hand either copy a
// record as if its partner had sent it. Started as the program starts them: 500 each, raise limit
// 2, jokers and sorting on.
class WiredPair {
public:
    Copy server, client;
    std::vector<Packet> toServer, toClient; // what each copy was handed, in order

    WiredPair() {
        for (Copy* copy : {&server, &client})
            copy->game.setRemarkNumber([] { return 0; });
        wire(server, client, toClient);
        wire(client, server, toServer);
        const auto deck =
            DeckStartingWith({1, 6, 11, 16, 21, 40, 41, 42, 43, 44, 2, 7, 12, 17, 22, 30, 31, 32, 33, 34});
        server.game.setShuffle([deck](std::uint8_t* out) { std::copy(deck.begin(), deck.end(), out); });
        server.gs().IsServer = 1;
        server.table.connectScript = [] { return true; };
        client.table.connectScript = [this] {
            run();
            client.game.ConnectOkClick();
            return true;
        };
        server.game.FormActivate();
        client.game.FormActivate();
        run();
    }
    void run() { RunPending({&server, &client}); }
    Copy& side(bool serverSide) { return serverSide ? server : client; }
    // Hands the copy a record from "its partner" and lets everything it sets off finish.
    void inject(Copy& copy, const Packet& record) {
        copy.game.link().feed(RecordBytes(record));
        run();
    }
    void setMoney(std::int32_t serverMoney, std::int32_t clientMoney) {
        for (Copy* copy : {&server, &client}) {
            copy->gs().ServerMoney = serverMoney;
            copy->gs().ClientMoney = clientMoney;
        }
    }

private:
    static void wire(Copy& from, Copy& to, std::vector<Packet>& log) {
        from.game.link().setOutlet([&to, &log](const Packet& record) {
            log.push_back(record);
            to.game.link().feed(RecordBytes(record));
        });
    }
};

// The honest script of two deals; each phase is reached after its step.
struct Step {
    Phase reached;
    std::function<void(WiredPair&)> play;
};

void Press(Copy& copy, int tag) {
    copy.game.Button5Click(tag);
}

const std::vector<Step>& Script() {
    static const std::vector<Step> steps = {
        {Phase::Dealt, [](WiredPair& p) { p.server.game.Button2Click(); }},
        {Phase::RaisePending,
         [](WiredPair& p) {
             Press(p.server, TagRaise);
             p.server.game.RadioGroup1Click(1);
         }},
        {Phase::Drawing, [](WiredPair& p) { Press(p.client, TagCall); }},
        {Phase::ServerDrew,
         [](WiredPair& p) {
             p.server.game.Card2Click(0);
             p.server.game.Button4Click();
         }},
        {Phase::SecondRound,
         [](WiredPair& p) {
             p.client.game.Card2Click(1);
             p.client.game.Card2Click(2);
             p.client.game.Button4Click();
         }},
        {Phase::Count, [](WiredPair& p) { Press(p.server, TagStand); }},
        {Phase::AfterShowdown, [](WiredPair& p) { Press(p.client, TagStand); }},
        {Phase::SecondDeal, [](WiredPair& p) { p.server.game.Button2Click(); }},
        {Phase::Count, [](WiredPair& p) { Press(p.client, TagRaise), p.client.game.RadioGroup1Click(4); }},
        {Phase::Count, [](WiredPair& p) { Press(p.server, TagPass); }},
    };
    return steps;
}

// Plays the script into the phase (or from it to the end); returns the index of the next step.
std::size_t PlayInto(WiredPair& pair, Phase phase) {
    std::size_t next = 0;
    while (next < Script().size()) {
        Script()[next].play(pair);
        pair.run();
        if (Script()[next++].reached == phase) break;
    }
    return next;
}
void PlayOn(WiredPair& pair, std::size_t next) {
    for (; next < Script().size(); ++next) {
        Script()[next].play(pair);
        pair.run();
    }
}

// What a refused record must leave as it was: money, bank, hands, the round and the buttons.
struct Standing {
    std::vector<long long> state;
    Buttons buttons;
    std::uint8_t turn;
    int standTag;
    bool dealEnabled, stakeShown;
    QString message;
    qsizetype questions, informations;
    bool closed;
    bool operator==(const Standing&) const = default;
    static Standing of(Copy& copy) {
        const GameState& gs = copy.gs();
        Standing s{{gs.ServerMoney, gs.ClientMoney, gs.Bank, gs.LastBet, gs.ServerActs, gs.ClientActs,
                    gs.DrawsDone, gs.MyDraws, gs.ChangeMode, copy.game.life().leaveReason(), gs.ServerStarts,
                    gs.RaiseLimit, gs.StartMoney, gs.JokersOn, gs.SortOn, gs.ServerValue, gs.ClientValue},
                   copy.table.buttons,
                   copy.table.turn,
                   copy.table.standTag,
                   copy.table.dealEnabled,
                   copy.table.stakeShown,
                   copy.table.message,
                   copy.table.questions.size(),
                   copy.table.informations.size(),
                   copy.table.closed};
        for (const Hand* hand : {&gs.ServerHand, &gs.ClientHand})
            for (const CardSlot& slot : *hand)
                s.state.push_back(slot.Code);
        for (const auto* reserve : {&gs.ServerReserve, &gs.ClientReserve})
            s.state.insert(s.state.end(), reserve->begin(), reserve->end());
        return s;
    }
};

// The money both copies hold once the script has been played to its end.
std::vector<long long> Outcome(WiredPair& pair) {
    std::vector<long long> outcome;
    for (Copy* copy : {&pair.server, &pair.client})
        outcome.insert(outcome.end(), {copy->gs().ServerMoney, copy->gs().ClientMoney, copy->gs().Bank});
    return outcome;
}

struct Hostile {
    std::string name;
    Packet record;
};

Packet Action(std::uint8_t code, std::int32_t amount) {
    Packet record = Record(pkAction, code, amount);
    SetPacketText(record, QStringLiteral("ход"));
    return record;
}

// What the honest partner may send to the copy at this point of the script.
bool PartnerMaySend(Phase phase, bool toServer, const Packet& r) {
    const bool raise =
        r.Kind == pkAction && r.Detail >= acRaise && r.Detail <= acRaiseLast && r.Value == r.Detail * 5;
    const bool opening = raise || (r.Kind == pkAction && (r.Detail == acStand || r.Detail == acPass));
    switch (phase) {
    case Phase::Dealt:
    case Phase::SecondRound: // the server opens both rounds of the first deal
        return !toServer && opening;
    case Phase::RaisePending:
        return toServer && r.Kind == pkAction &&
               (raise || (r.Detail == acCallDraw && r.Value == 10) || r.Detail == acPass);
    case Phase::Drawing:
        return !toServer && r.Kind == pkDraw && r.Detail == 1;
    case Phase::ServerDrew:
        return toServer && r.Kind == pkDraw && r.Detail == 2;
    case Phase::AfterShowdown:
        return !toServer && (r.Kind == pkServerHand || r.Kind == pkClientReserve || r.Kind == pkClientHand);
    default:
        return false;
    }
}

// Records of every kind the game plays with, out of turn, out of phase, with amounts out of range,
// and the last record the copy was handed, repeated.
std::vector<Hostile> HostileRecords(WiredPair& pair, bool toServer) {
    std::vector<Hostile> records;
    const std::int32_t pending = pair.side(toServer).gs().LastBet;
    for (const int code : {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 22, 255})
        for (const std::int32_t amount : {code >= 1 && code <= 5 ? code * 5 : pending, -495, 5000, 0}) {
            records.push_back({"action " + std::to_string(code) + " of " + std::to_string(amount),
                               Action(static_cast<std::uint8_t>(code), amount)});
        }
    // A draw of no cards: the partner's hand as dealt, announced as such.
    const Hand& partnerHand = pair.side(toServer).gs().partnerHand();
    HandCodes kept{};
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i] = partnerHand[i].Code;
    for (const int detail : {0, 1, 2, 3}) {
        Packet draw = WithCards(Record(pkDraw, static_cast<std::uint8_t>(detail)), kept);
        SetPacketText(draw, QStringLiteral("Я выкинул 0 Карт(ы)"));
        records.push_back({"draw " + std::to_string(detail), draw});
    }
    for (const PacketKind kind :
         {pkReady, pkSettings, pkServerHand, pkClientReserve, pkClientHand, pkRestart}) {
        Packet record = WithCards(Record(kind, 1, 100), {3, 8, 13, 18, 23});
        record.Rounds = 99;
        record.Jokers = 0;
        records.push_back({"kind " + std::to_string(kind), record});
    }
    const std::vector<Packet>& handed = toServer ? pair.toServer : pair.toClient;
    if (!handed.empty()) records.push_back({"the last record again", handed.back()});
    return records;
}

struct HostileCase {
    bool toServer;
    Phase phase;
};

class RuleBreakingPartner : public ::testing::TestWithParam<HostileCase> {};

// After each record this copy's money, bank, hands and buttons are as before, the status line says
// the partner broke the rules (a stray pkReady writes nothing), and the honest rest of the match
// plays on to exactly the outcome it has without the record.
TEST_P(RuleBreakingPartner, ChangesNothingAndPlayGoesOn) {
    const auto [toServer, phase] = GetParam();
    WiredPair reference;
    const std::size_t next = PlayInto(reference, phase);
    const std::vector<Hostile> records = HostileRecords(reference, toServer);
    PlayOn(reference, next);
    const std::vector<long long> honestOutcome = Outcome(reference);

    int refused = 0;
    for (const Hostile& hostile : records) {
        if (PartnerMaySend(phase, toServer, hostile.record)) continue;
        if (toServer && ServerIgnores(hostile.record.Kind)) continue; // held to that elsewhere
        SCOPED_TRACE(hostile.name);
        WiredPair pair;
        const std::size_t rest = PlayInto(pair, phase);
        Copy& copy = pair.side(toServer);
        const Standing before = Standing::of(copy);
        const QString status = copy.table.status;
        int refusals = 0;
        QObject::connect(&copy.game, &Game::happened, [&refusals](const MatchEvent& event) {
            refusals += event.kind == MatchEvent::Kind::RecordRefused && event.who == Who::Partner;
        });
        pair.inject(copy, hostile.record);
        pair.inject(copy, hostile.record); // said once per deal
        EXPECT_EQ(Standing::of(copy), before);
        if (hostile.record.Kind == pkReady) {
            EXPECT_EQ(copy.table.status, status) << "a stray pkReady writes nothing";
            EXPECT_EQ(refusals, 0);
        } else {
            EXPECT_EQ(copy.table.status, Game::partnerBrokeRulesText());
            EXPECT_EQ(refusals, 1) << "in the journal too";
        }
        PlayOn(pair, rest);
        EXPECT_EQ(Outcome(pair), honestOutcome) << "both copies play on as without the record";
        ++refused;
    }
    EXPECT_GT(refused, 40);
}

std::vector<HostileCase> HostileCases() {
    std::vector<HostileCase> cases;
    for (const bool toServer : {true, false})
        for (const Phase phase : {Phase::Dealt, Phase::RaisePending, Phase::Drawing, Phase::ServerDrew,
                                  Phase::SecondRound, Phase::AfterShowdown})
            cases.push_back({toServer, phase});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, RuleBreakingPartner, ::testing::ValuesIn(HostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.toServer ? "ToServer_" : "ToClient_") +
                                    Name(info.param.phase);
                         });

// ---- A burst of offers of a new match ----

struct BurstCase {
    bool toServer;
    bool partnerRuined; // the partner lost everything and made one honest offer first
};

class OfferBurst : public ::testing::TestWithParam<BurstCase> {};

// Offers come in while a question is open, as in the window's modal box: at most one question is
// ever open, an offer that does not fit the moment changes nothing, and play goes on.
TEST_P(OfferBurst, AtMostOneQuestionAndNothingOutOfPlace) {
    const auto [toServer, partnerRuined] = GetParam();
    WiredPair pair;
    Copy& copy = pair.side(toServer);
    copy.table.modalLoops = true;
    int open = 0, deepest = 0;
    copy.table.onQuestion = [&](const QString&) { deepest = std::max(deepest, ++open); };
    copy.table.answer = [&](const QString&) {
        --open;
        return true;
    };
    const auto burst = [&] {
        QByteArray bytes;
        for (int i = 0; i < 1000; ++i)
            bytes += RecordBytes(Record(pkRestart));
        copy.game.link().feed(bytes);
    };
    if (!partnerRuined) {
        // In mid-deal.
        PlayInto(pair, Phase::Dealt);
        const Standing before = Standing::of(copy);
        burst();
        pair.run();
        EXPECT_EQ(Standing::of(copy), before);
        EXPECT_EQ(copy.table.questions.size(), 0);
        EXPECT_EQ(copy.table.status, Game::partnerBrokeRulesText());
        PlayOn(pair, 1);
        EXPECT_EQ(pair.server.gs().ServerMoney, pair.client.gs().ServerMoney);
        EXPECT_EQ(pair.server.gs().Bank, 0);
        return;
    }
    // The partner is left with nothing after the first deal, offers, and the burst follows its offer.
    pair.setMoney(toServer ? 500 : 5, toServer ? 5 : 500);
    pair.server.game.Button2Click();
    pair.run();
    if (toServer) {
        Press(pair.server, TagStand);
        pair.run();
        Press(pair.client, TagPass);
    } else {
        Press(pair.server, TagPass);
    }
    burst();
    pair.run();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(copy.table.questions,
              QStringList{QStringLiteral("Сверху проиграл все денги и предлагает начать заново. Начнем ?")});
    // The new match starts on both copies alike and its first deal plays.
    for (Copy* side : {&pair.server, &pair.client}) {
        EXPECT_EQ(side->gs().ServerMoney, 500);
        EXPECT_EQ(side->gs().ClientMoney, 500);
        EXPECT_EQ(side->gs().Bank, 0);
    }
    EXPECT_TRUE(pair.server.table.dealEnabled);
    pair.server.game.Button2Click();
    pair.run();
    Press(pair.server, TagPass);
    pair.run();
    EXPECT_EQ(pair.client.gs().ClientMoney, 505);
    EXPECT_EQ(pair.server.gs().ClientMoney, 505);
}

INSTANTIATE_TEST_SUITE_P(BothSides, OfferBurst,
                         ::testing::Values(BurstCase{true, false}, BurstCase{false, false},
                                           BurstCase{true, true}, BurstCase{false, true}),
                         [](const ::testing::TestParamInfo<BurstCase>& info) {
                             return std::string(info.param.toServer ? "ToServer" : "ToClient") +
                                    (info.param.partnerRuined ? "_AfterARuin" : "_InMidDeal");
                         });

} // namespace
