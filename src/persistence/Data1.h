#pragma once

#include <cstdint>

// The shared record of both game variants: the two currencies.
struct Data1 {
    std::int32_t _coins = 0;
    std::int32_t _diamantes = 0;

    std::int32_t& Coins() { return _coins; }
    std::int32_t Coins() const { return _coins; }
    std::int32_t& Diamantes() { return _diamantes; }
    std::int32_t Diamantes() const { return _diamantes; }

    bool operator==(const Data1&) const = default;
};
