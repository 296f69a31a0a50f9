/*
 * Looks each wait up in a constant table, using the enum's value as the index.
 */
#include "core/TimeCorutines.h"

#include <array>

namespace {

// The order must match TimeEnum: T1s has value 7, and slot 7 holds 1.0f.
constexpr std::array<engine::WaitForSeconds, 12> _esperar = {{
    {0.05f}, {0.1f}, {0.2f}, {0.5f}, {0.6f}, {0.7f}, {0.8f}, {1.0f}, {1.5f}, {2.0f}, {10.0f}, {12.0f},
}};

}  // namespace

const engine::WaitForSeconds& TimeCorutines::Esperar(TimeEnum t) { return _esperar[static_cast<int>(t)]; }
