#pragma once
// std::bit_cast where the standard library has it, else the same through memcpy (which the
// optimiser turns into a plain move). Older standard libraries lack it.

#include <bit>
#include <cstring>
#include <type_traits>

namespace engine {

template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
#endif
}

}  // namespace engine
