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
    play.serverDraw = {1, 6, 11, 16, 40};
    play.clientDraw = {2, 12, 17, 22, 44};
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
    const std::array<CardCode, 5> spoiled{x, 20, x, 50, x};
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
    Enter(*partner, Phase::AfterShowdown, cards);
    if (HasFatalFailure()) return;
    Copy& copy = partner->copy;
    const GameState& gs = copy.gs();

    // The table shows the codes as they came; the showdown turned the partner's row up.
    const auto top = copy.table.topCodes();
    const auto bottom = copy.table.bottomCodes();
    const std::array<CardCode, 5> partnerShown = copyIsServer ? cards.clientDraw : cards.serverDraw;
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
    record.setCards(std::array<CardCode, 5>{3, 8, 13, 18, 23});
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
