#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads.
enum class Key { Escape, F11, Space, Return, Backspace, Left, Right, Up, Down, Count };

// "Escape" -> Key::Escape; empty for names the game does not know.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace engine
