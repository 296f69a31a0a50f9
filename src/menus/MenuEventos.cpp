/*
 * Carries out a menu change and then records it in the event log within the same call.
 */
#include "menus/MenuEventos.h"

#include <nlohmann/json.hpp>

#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Preferences.h"

void MostrarPanel(engine::GameObject* panel, bool mostrar) {
    if (!panel) return;
    panel->SetActive(mostrar);
    // Logged on every call with a panel, even when it already was in the requested state.
    engine::LogEvent("panel", {{"name", panel->Name()}, {"open", mostrar}});
}

void GuardarOpcion(engine::Preferences& prefs, std::string_view key, int value) {
    prefs.SetInt(key, value);
    engine::LogEvent("option", {{"key", key}, {"value", value}});
}

void GuardarOpcion(engine::Preferences& prefs, std::string_view key, float value) {
    prefs.SetFloat(key, value);
    engine::LogEvent("option", {{"key", key}, {"value", value}});
}
