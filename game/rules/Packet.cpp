/*
 * Copies text and card codes between callers' types and a packet's fixed arrays, capping the text
 * length both when storing and when reading.
 */
#include "game/rules/Packet.h"

#include <algorithm>
#include <cstring>

void Packet::setTextBytes(std::string_view bytes) {
    const std::size_t length = std::min(bytes.size(), PacketTextMax);
    std::memcpy(Text, bytes.data(), length);
    TextLength = static_cast<std::uint8_t>(length);
}

// The view points into this packet, so it must not outlive it.
std::string_view Packet::textBytes() const {
    const std::size_t length = std::min<std::size_t>(TextLength, PacketTextMax);
    return {reinterpret_cast<const char*>(Text), length};
}

void Packet::setCards(const Hand& hand) {
    for (std::size_t i = 0; i < hand.size(); ++i)
        Cards[i] = hand[i].Code;
}

void Packet::setCards(const HandCodes& codes) {
    std::copy(codes.begin(), codes.end(), Cards);
}
