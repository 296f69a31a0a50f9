#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
}

class AjustesPrivacidad;

// The privacy consent. Until the player accepts the terms, the consent panel replaces the
// main panel of its scene each time the scene is created; accepting stores "Privacidad" = 1
// once and for all, shows the main panel and starts the advertising service (when the game has
// one). The panel's two links open the terms of service and the privacy policy in the system
// browser.
class UIMenuPrivacidad : public engine::Behaviour {
public:
    static constexpr const char* privacidad = "Privacidad";  // the preference key

    // Authored.
    engine::GameObject* _panelPrivacidad = nullptr;  // the consent panel
    engine::GameObject* _menuPrinciapl = nullptr;    // the panel shown after consent
    const AjustesPrivacidad* _ajustes = nullptr;     // the two addresses

    // Shows exactly one of the two panels, by the stored consent.
    void VentanaPrivacidad();
    // The panel's buttons.
    void BotonAceptarPrivacidad();
    void BotonTerminosDeServicios();
    void BotonPrivacidad();

    // Whether the player has accepted the terms.
    static bool Aceptada(const engine::GameObject& any);

protected:
    void Awake() override { VentanaPrivacidad(); }

private:
    void Abrir(const std::string* url, const char* campo) const;
};
