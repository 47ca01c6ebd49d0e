// Takes a fuzzer's bytes apart field by field; past the end every read gives 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class FuzzInput {
public:
    // Keeps the caller's pointer, not a copy, so the bytes must outlive this reader.
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return offset_ < size_ ? data_[offset_++] : 0; }
    // Lowest byte first, whatever the host's byte order: 1, 2, 0, 0 gives 513. A lone last byte 5
    // gives 5.
    std::int32_t int32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return static_cast<std::int32_t>(value);
    }
    // Writes all count bytes, with zeros once the input runs out.
    void bytes(void* out, std::size_t count) {
        auto* target = static_cast<std::uint8_t*>(out);
        for (std::size_t i = 0; i < count; ++i)
            target[i] = byte();
    }
    // Everything not read yet.
    const std::uint8_t* rest() const { return data_ + (offset_ < size_ ? offset_ : size_); }
    std::size_t restSize() const { return offset_ < size_ ? size_ - offset_ : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};
