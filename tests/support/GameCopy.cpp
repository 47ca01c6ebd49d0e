#include "GameCopy.h"

bool Barrier(Copy& from, Copy& to) {
    if (from.game.closed() || to.game.closed() || !from.game.link().isOpen()) return false;
    const std::uint32_t number = NextSentinelNumber();
    from.game.link().send(SentinelRecord(number));
    return to.watch.waitForSentinel(number);
}

void Settle(Copy& a, Copy& b) {
    for (;;) {
        const int before = a.watch.records + b.watch.records;
        if (!Barrier(a, b) || !Barrier(b, a)) break;
        if (a.watch.records + b.watch.records == before) return;
    }
    RunPending({&a, &b});
}

void RunPending(std::initializer_list<Copy*> copies) {
    const auto delivered = [&copies] {
        int sum = 0;
        for (const Copy* copy : copies)
            sum += copy->watch.deliveries();
        return sum;
    };
    // The link queues one delivery at a time, each behind the events already posted: a marker that
    // comes back with no delivery in between finds the links' queues empty.
    int before = 0;
    do {
        before = delivered();
        RunPosted();
    } while (delivered() != before);
}

std::array<std::uint8_t, 54> DeckStartingWith(const std::vector<std::uint8_t>& first) {
    std::array<std::uint8_t, 54> deck{};
    std::array<bool, 55> used{};
    std::size_t position = 0;
    for (const std::uint8_t code : first) {
        deck[position++] = code;
        used[code] = true;
    }
    for (std::uint8_t code = 1; code <= 54; ++code)
        if (!used[code]) deck[position++] = code;
    return deck;
}

bool TwoCopies::setUp(std::array<int, 4> settings, bool settingsOk) {
    server.game.setPort(0);
    server.table.settingsAnswer = settings;
    server.table.settingsOk = settingsOk;
    server.table.connectScript = [this] {
        server.game.ConnectServerClick();
        const quint16 port = server.game.link().serverPort();
        client.game.setPort(clientPort ? clientPort(port) : port);
        client.game.ConnectClientClick(QStringLiteral("127.0.0.1"));
        if (!SpinUntil([this] { return server.table.okEnabled; })) return false;
        server.game.ConnectOkClick();
        return server.table.accepted;
    };
    client.table.connectScript = [this] {
        if (!SpinUntil([this] { return client.table.okEnabled; })) return false;
        client.game.ConnectOkClick();
        return client.table.accepted;
    };
    server.game.FormActivate();
    client.game.FormActivate();
    return SpinUntil([this] { return server.table.dealEnabled; });
}

bool TwoCopies::deal(const std::array<std::uint8_t, 54>& deck) {
    server.game.setShuffle([deck](std::uint8_t* out) { std::copy(deck.begin(), deck.end(), out); });
    client.table.ownCombination = QStringLiteral("?");
    server.game.Button2Click();
    return SpinUntil([this] { return client.table.ownCombination != QStringLiteral("?"); });
}

std::array<CardCode, 5> Codes(const Hand& hand) {
    return {hand[0].Code, hand[1].Code, hand[2].Code, hand[3].Code, hand[4].Code};
}
