/*
 * Chooses between consent panel and main panel from one stored number, records the player's
 * acceptance and opens the two legal pages. Both link buttons go through Abrir, which refuses,
 * reports or warns according to what went wrong.
 */
#include "menus/UIMenuPrivacidad.h"

#include <spdlog/spdlog.h>

#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdsSo.h"
#include "audio/AudioManagerSO.h"
#include "menus/AjustesPrivacidad.h"
#include "menus/MenuEventos.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/system/System.h"

// Any object will do, since it only serves to reach the engine's preferences. A missing key reads
// as 0, and no value but 1 counts as accepted.
bool UIMenuPrivacidad::Aceptada(const engine::GameObject& any) {
    return any.GetEngine().GetPrefs().GetInt(privacidad, 0) == 1;
}

void UIMenuPrivacidad::VentanaPrivacidad() {
    const bool aceptada = Aceptada(gameObject());
    // Both set, whatever the scene was built with.
    MostrarPanel(_panelPrivacidad, !aceptada);
    MostrarPanel(_menuPrinciapl, aceptada);
}

void UIMenuPrivacidad::BotonAceptarPrivacidad() {
    // Stored before the advertising service is started below, so the service never starts ahead of
    // the consent.
    GuardarOpcion(GetEngine().GetPrefs(), privacidad, 1);
    MostrarPanel(_panelPrivacidad, false);
    MostrarPanel(_menuPrinciapl, true);
    const bool anuncios = AdsSo::adsSo != nullptr;
    if (anuncios) AdsSo::adsSo->Initialize();
    engine::LogEvent("consent", {{"accepted", true}, {"ads", anuncios}});
    AudioManagerSO::AudiosUI(0);
}

void UIMenuPrivacidad::BotonTerminosDeServicios() {
    // Without the settings a null goes in, which Abrir reports; the field name is there for its
    // error message.
    Abrir(_ajustes ? &_ajustes->_terminosDeServicio : nullptr, "_terminosDeServicio");
}

void UIMenuPrivacidad::BotonPrivacidad() {
    Abrir(_ajustes ? &_ajustes->_politicaPrivacidad : nullptr, "_politicaPrivacidad");
}

void UIMenuPrivacidad::Abrir(const std::string* url, const char* campo) const {
    AudioManagerSO::AudiosUI(0);
    // The null check has to come first: the later branches read `*url` and `_ajustes`, and a
    // non-null `url` from the two buttons means `_ajustes` is set.
    if (!url) {
        engine::ReportError("privacy", gameObject().Name(), "no page addresses (AjustesPrivacidad)");
    } else if (!AjustesPrivacidad::DireccionSegura(*url)) {
        engine::ReportError("privacy", _ajustes->Name(), std::string(campo) + ": not an https address, not opened");
    } else if (engine::Status opened = engine::OpenUrl(*url); !opened) {
        // The desktop could not show the page: nothing of the game is wrong, the player may try again.
        spdlog::warn("privacy: {}", opened.error());
    }
}
