#pragma once
// A bounded little-endian cursor over bytes that someone else owns. Every read checks what
// is left first and fails (nullopt) without moving when there is too little; nothing here
// allocates, so a reader built on it can only ask for as much as the input holds.

#include "platform/core/BitCast.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

namespace engine {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Size() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

    // The next count bytes, or nullopt (and no move) if fewer are left.
    std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
        if (count > Remaining()) return std::nullopt;
        auto taken = bytes_.subspan(offset_, count);
        offset_ += count;
        return taken;
    }

    // An integer of sizeof(T) bytes, least significant byte first.
    template <typename T>
    requires std::is_integral_v<T> std::optional<T> Read() {
        auto taken = Take(sizeof(T));
        if (!taken) return std::nullopt;
        std::make_unsigned_t<T> value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value |= static_cast<std::make_unsigned_t<T>>((*taken)[i]) << (8 * i);
        }
        return static_cast<T>(value);
    }

    // An IEEE 754 value stored little-endian.
    template <typename T>
    requires std::is_floating_point_v<T> std::optional<T> Read() {
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        static_assert(sizeof(T) == sizeof(Bits));
        auto bits = Read<Bits>();
        if (!bits) return std::nullopt;
        return BitCast<T>(*bits);
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace engine
