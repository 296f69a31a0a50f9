#pragma once

#include <cstdint>
#include <limits>

// A saved count (a balance of the shared record, a power count) plus a gain (0 or more), held at
// the largest value the saved int keeps rather than wrapping round to a negative one.
inline std::int32_t SumaSaldo(std::int32_t saldo, std::int32_t ganancia) {
    constexpr std::int32_t kMaximo = std::numeric_limits<std::int32_t>::max();
    return ganancia > 0 && saldo > kMaximo - ganancia ? kMaximo : saldo + ganancia;
}
