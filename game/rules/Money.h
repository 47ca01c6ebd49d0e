// Money moves with 32-bit wrap-around, like the integers on the wire: whatever the amounts, both
// copies' mirrors move the same way and no arithmetic overflows.
#pragma once

#include <cstdint>

inline void AddMoney(std::int32_t& to, std::int64_t amount) {
    to = static_cast<std::int32_t>(static_cast<std::uint32_t>(to) + static_cast<std::uint32_t>(amount));
}
inline void SubtractMoney(std::int32_t& from, std::int64_t amount) {
    from = static_cast<std::int32_t>(static_cast<std::uint32_t>(from) - static_cast<std::uint32_t>(amount));
}
