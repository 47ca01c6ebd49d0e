/*
 * Plays one match between two complete copies of the game in a single thread and reports how it
 * went. PlayMatch builds both copies, Prepare fits them with the plan's answers and recorders, and
 * RunUntilClosed turns the event loop until both windows have closed or the time is up. On the
 * way, the server's shuffle notes the money and the opener before a deal, and the settling handler
 * turns that note into a deal record. Each copy's state is also kept after a deal, and
 * FirstProblem compares the two lists at the end.
 */
#include "bot/BotMatch.h"

#include "bot/BotCopy.h"
#include "game/strategy/Random.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <numeric>

namespace {

// What one copy holds after a deal; both copies must hold the same.
struct Settled {
    std::int32_t serverMoney, clientMoney, bank;
    HandCodes serverHand, clientHand;
    bool operator==(const Settled&) const = default;
};

// Reduces each card to its code, so the defaulted comparison covers money, bank and cards by slot:
// the same five cards in another order count as different.
Settled SettledOf(const GameState& gs) {
    Settled settled{gs.ServerMoney, gs.ClientMoney, gs.Bank, {}, {}};
    for (std::size_t i = 0; i < HandSize; ++i) {
        settled.serverHand[i] = gs.ServerHand[i].Code;
        settled.clientHand[i] = gs.ClientHand[i].Code;
    }
    return settled;
}

QString Describe(const Settled& s) {
    return QStringLiteral("money %1/%2 bank %3").arg(s.serverMoney).arg(s.clientMoney).arg(s.bank);
}

} // namespace

std::array<CardCode, DeckSize> DuelDeck(std::uint64_t seed, bool serverStarts, int index) {
    // Doubling the index leaves the lowest step free for the opener, so the two streams of one
    // seed don't meet: index 3 adds 7 when the server starts and 6 when the client does.
    strategy::Random random(seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(index) * 2 +
                            (serverStarts ? 1 : 0));
    std::array<CardCode, DeckSize> deck{};
    std::iota(deck.begin(), deck.end(), std::uint8_t{1});
    // Walks down from the last slot and swaps it with any slot up to and including itself, so a
    // card may stay put. Slot 0 needs no turn, having nothing left to swap with.
    for (std::uint32_t i = DeckSize - 1; i > 0; --i)
        std::swap(deck[i], deck[random.below(i + 1)]);
    return deck;
}

namespace {

// A factory in the plan takes precedence over the level, and it is given the same seat seed that
// the level would have had.
std::unique_ptr<strategy::Player> MakePlayer(const MatchPlan& plan, bool server) {
    const auto& make = server ? plan.makeServer : plan.makeClient;
    const std::uint64_t seed = server ? plan.serverSeed : plan.clientSeed;
    return make ? make(seed) : strategy::makePlayer(server ? plan.serverLevel : plan.clientLevel, seed);
}

// Sets the two copies up as the plan says: the server hosts on a port of the system's choice, both
// play without pauses or remarks, and every decision is kept in the result.
void Prepare(BotCopy& server, BotCopy& client, const MatchPlan& plan, MatchResult& result) {
    server.table.answers.serve = true;
    server.table.answers.settings = plan.settings;
    server.game.setPort(0);
    server.seat.setDealLimit(plan.deals);
    // The recorders write straight into the caller's result, so it must outlive both copies;
    // PlayMatch declares it before them.
    server.seat.decided = [&result](const BotSeat::Decision& decision) {
        result.serverDecisions.push_back(decision);
    };
    client.seat.decided = [&result](const BotSeat::Decision& decision) {
        result.clientDecisions.push_back(decision);
    };
    for (BotCopy* copy : {&server, &client}) {
        copy->game.setRemarkNumber([] { return 0; });
        copy->table.told = [](const QString&) {};
        if (plan.aroundDecision) {
            // The pointer is copied because it changes with each turn of the loop, while the plan
            // is only referred to and must last as long as the match.
            copy->seat.beforeDecision = [copy, &plan] { plan.aroundDecision(*copy, true); };
            copy->seat.afterDecision = [copy, &plan] { plan.aroundDecision(*copy, false); };
        }
    }
}

// Starts both copies and runs the event loop until both have closed or the time is up.
void RunUntilClosed(BotCopy& server, BotCopy& client, int timeoutMs) {
    QEventLoop loop;
    // Either table may close first, so each one runs the same check and only the second to close
    // ends the loop.
    const auto checkDone = [&] {
        if (server.table.isClosed() && client.table.isClosed()) loop.quit();
    };
    server.table.closed = checkDone;
    client.table.closed = checkDone;
    QTimer::singleShot(0, &loop, [&] {
        // The system picks the port number only when the server starts to listen, so the client
        // learns it in a later timer. That timer is queued before FormActivate, which lets it fire
        // even if the call runs an event loop of its own.
        QTimer::singleShot(0, &loop, [&] {
            client.game.setPort(server.game.link().serverPort());
            client.table.chooseMode();
        });
        server.game.FormActivate();
        QTimer::singleShot(0, &loop, [&] { client.game.FormActivate(); });
    });
    // The loop is the timer's context object, so a timeout still pending when the match ends goes
    // away with the loop.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// The first way in which the match went wrong: a stall, or copies that settled differently.
QString FirstProblem(const MatchResult& result, const std::vector<Settled>& serverSettled,
                     const std::vector<Settled>& clientSettled) {
    // Tested first, because a stall can also leave the two lists uneven and would then be reported
    // as a mere difference in count.
    if (!result.finished) return QStringLiteral("the match stalled after %1 deals").arg(result.deals.size());
    if (serverSettled.size() != clientSettled.size())
        return QStringLiteral("the server settled %1 deals, the client %2")
            .arg(serverSettled.size())
            .arg(clientSettled.size());
    for (std::size_t i = 0; i < serverSettled.size(); ++i)
        if (!(serverSettled[i] == clientSettled[i]))
            return QStringLiteral("deal %1: the server holds %2, the client %3")
                .arg(i + 1)
                .arg(Describe(serverSettled[i]), Describe(clientSettled[i]));
    return {};
}

} // namespace

MatchResult PlayMatch(const MatchPlan& plan) {
    MatchResult result;
    BotCopy server(MakePlayer(plan, true), 0);
    BotCopy client(MakePlayer(plan, false), 0);
    Prepare(server, client, plan, result);

    // Each deal's deck comes from the stream of the player who opens it.
    std::array<int, 2> nextIndex{0, 0};
    struct Before {
        std::int32_t serverMoney = 0, clientMoney = 0;
        bool serverStarts = false;
        int index = 0;
    } before;
    // Runs while the server deals, when the state still describes the time before the deal. If
    // ServerStarts is 1 here, the client opens the new deal and its deck number comes from
    // nextIndex[0].
    server.game.setShuffle([&](std::uint8_t* deck) {
        const GameState& gs = server.gs();
        before.serverStarts = gs.ServerStarts != 1; // the deal hands the first move on
        before.index = nextIndex[before.serverStarts ? 1 : 0]++;
        before.serverMoney = gs.ServerMoney;
        before.clientMoney = gs.ClientMoney;
        const auto cards = DuelDeck(plan.deckSeed, before.serverStarts, before.index);
        std::copy(cards.begin(), cards.end(), deck);
    });

    std::vector<Settled> serverSettled, clientSettled;
    QObject::connect(&server.seat, &BotSeat::dealSettled, &server.seat, [&] {
        const GameState& gs = server.gs();
        serverSettled.push_back(SettledOf(gs));
        // The results are differences from the note taken at the shuffle: 1000 before and 1040 now
        // gives 40.
        result.deals.push_back({before.serverStarts, before.index, gs.ServerMoney - before.serverMoney,
                                gs.ClientMoney - before.clientMoney});
        if (gs.ServerMoney <= 0 || gs.ClientMoney <= 0) ++result.restarts;
    });
    QObject::connect(&client.seat, &BotSeat::dealSettled, &client.seat,
                     [&] { clientSettled.push_back(SettledOf(client.gs())); });

    RunUntilClosed(server, client, plan.timeoutMs);
    // Asked of the tables again, since the loop also ends on the timeout. FirstProblem reads the
    // answer, so it has to be set before that call.
    result.finished = server.table.isClosed() && client.table.isClosed();
    result.problem = FirstProblem(result, serverSettled, clientSettled);
    return result;
}
