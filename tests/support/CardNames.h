// Cards written by name, for tests, fuzzers and benchmarks: rank "2".."10", "J", "Q", "K", "A", then
// suit S, C, D or H ("KH", "10S"). "X1" and "X2" are the jokers 53 and 54; in a hand, "jk" is the
// next joker (the first 53, the second 54).
#pragma once

#include "game/rules/CardSlot.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

inline CardCode CardNamed(std::string_view name) {
    if (name == "X1") return FirstJoker;
    if (name == "X2") return FirstJoker + 1;
    if (name.size() < 2) throw std::invalid_argument("bad card " + std::string(name));
    const std::string rankText(name.substr(0, name.size() - 1));
    int rank = 0;
    if (rankText == "J")
        rank = 11;
    else if (rankText == "Q")
        rank = 12;
    else if (rankText == "K")
        rank = 13;
    else if (rankText == "A")
        rank = 14;
    else if (rankText.find_first_not_of("0123456789") == std::string::npos)
        rank = std::stoi(rankText);
    const auto suit = std::string_view("SCDH").find(name.back());
    if (rank < 2 || rank > 14 || suit == std::string_view::npos)
        throw std::invalid_argument("bad card " + std::string(name));
    return static_cast<CardCode>((rank - 2) * 4 + static_cast<int>(suit) + 1);
}

// Five cards written as "8S 8H jk 3D KC".
inline HandCodes CardsNamed(const std::string& text) {
    HandCodes codes{};
    std::istringstream words(text);
    std::string word;
    std::size_t count = 0;
    CardCode nextJoker = FirstJoker;
    while (words >> word) {
        if (count >= codes.size()) throw std::invalid_argument("more than five cards: " + text);
        codes[count++] = word == "jk" ? nextJoker++ : CardNamed(word);
    }
    if (count != codes.size()) throw std::invalid_argument("not five cards: " + text);
    return codes;
}

// The short form the game tests use.
inline CardCode Card(const char* name) {
    return CardNamed(name);
}
