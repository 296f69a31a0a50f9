/*
 * Converts keys to names and back through one table indexed by the enum's value.
 */
#include "platform/input/Key.h"

#include <array>

namespace engine {
namespace {

// Must keep the order of Key; a missing entry would compile as an empty name.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Escape", "F11", "Space", "Return", "Backspace", "Left", "Right", "Up", "Down"};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view KeyName(Key key) { return kNames[static_cast<size_t>(key)]; }

}  // namespace engine
