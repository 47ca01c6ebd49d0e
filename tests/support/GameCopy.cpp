/*
 * Builds fixed decks and drives two copies in one process through connecting and dealing. Both
 * copies share one event loop, so each wait spins that loop, which lets the other side make
 * progress too.
 */
#include "GameCopy.h"

void RunPending(std::initializer_list<Copy*> copies) {
    std::vector<LinkWatch*> watches;
    for (Copy* copy : copies)
        watches.push_back(&copy->watch);
    RunPendingOn(watches);
}

// The codes must be distinct and within 1 to 54, because they index used and a repeat would
// lengthen the deck. For example, {54, 1} gives 54, 1, 2, 3 and so on up to 53.
std::array<CardCode, DeckSize> DeckStartingWith(const std::vector<std::uint8_t>& first) {
    std::array<CardCode, DeckSize> deck{};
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
    // The server's script also starts the client's connection, since the port is known only once
    // the server listens; the client's own script just waits for OK and confirms.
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

bool TwoCopies::deal(const std::array<CardCode, DeckSize>& deck) {
    server.game.setShuffle([deck](std::uint8_t* out) { std::copy(deck.begin(), deck.end(), out); });
    // A placeholder set before dealing, so the wait notices the client's new text even when it
    // equals the one from the last deal.
    client.table.ownCombination = QStringLiteral("?");
    server.game.Button2Click();
    return SpinUntil([this] { return client.table.ownCombination != QStringLiteral("?"); });
}

HandCodes Codes(const Hand& hand) {
    return CodesOf(hand);
}
