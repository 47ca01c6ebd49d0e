// Every variable of one running copy's game. Both copies keep mirrored values: each applies its
// own actions directly and the partner's from the records it receives. Appearance and layout
// belong to the front end and are not kept here.
#pragma once

#include "game/rules/CardSlot.h"

#include <array>
#include <cstdint>

struct GameState {
    std::uint8_t IsServer = 0;

    // Match settings chosen by the server at start.
    std::int32_t StartMoney = 0;
    std::uint8_t RaiseLimit = 0;
    std::uint8_t JokersOn = 0;
    std::uint8_t SortOn = 0;

    std::int32_t ServerMoney = 0;
    std::int32_t ClientMoney = 0;
    std::int32_t Bank = 0;
    std::int32_t LastBet = 0; // the raise the other player still has to match

    std::array<CardCode, DeckSize> Deck{};
    std::uint8_t DeckPos = 0;
    Hand ServerHand{};
    Hand ClientHand{};
    HandValue ServerValue = 0;
    HandValue ClientValue = 0;
    HandCodes ServerReserve{};
    HandCodes ClientReserve{};

    std::uint8_t ServerStarts = 0; // the server acts first in the current deal
    std::uint8_t ServerActs = 0;   // actions in the current betting round
    std::uint8_t ClientActs = 0;
    std::uint8_t DrawsDone = 0; // draws completed in the deal by both players: 0, 1 or 2
    std::uint8_t MyDraws = 0;   // 1 once this side has drawn
    std::uint8_t LastAction = 0;
    std::uint8_t ChangeMode = 0; // own cards may be selected for exchange

    std::int32_t& ownMoney() { return IsServer ? ServerMoney : ClientMoney; }
    std::int32_t& partnerMoney() { return IsServer ? ClientMoney : ServerMoney; }
    Hand& ownHand() { return IsServer ? ServerHand : ClientHand; }
    Hand& partnerHand() { return IsServer ? ClientHand : ServerHand; }
    HandCodes& ownReserve() { return IsServer ? ServerReserve : ClientReserve; }
    std::uint8_t& ownActs() { return IsServer ? ServerActs : ClientActs; }
    std::uint8_t& partnerActs() { return IsServer ? ClientActs : ServerActs; }
    HandValue& ownValue() { return IsServer ? ServerValue : ClientValue; }
    HandValue& partnerValue() { return IsServer ? ClientValue : ServerValue; }
    // This side acts first in the current deal.
    bool ownStart() const { return IsServer ? ServerStarts == 1 : ServerStarts == 0; }
};
