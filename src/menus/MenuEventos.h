#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Preferences;
}  // namespace engine

// What every menu screen does the same way, so that scripts and reviewers can follow the menus
// from the event log alone.

// Shows or hides a panel of a menu screen and logs `panel` {name, open}. Nothing for null.
void MostrarPanel(engine::GameObject* panel, bool mostrar);

// Stores a preference and logs `option` {key, value}.
void GuardarOpcion(engine::Preferences& prefs, std::string_view key, int value);
void GuardarOpcion(engine::Preferences& prefs, std::string_view key, float value);
