#pragma once

#include "core/EventosArrayInterfaces.h"
#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class MenuUIMapasNivelesSO;

// The map screen of the menu scene: counts the stars and builds the map buttons when its object
// is created (so the main menu's star total is there before any first frame), wires the page
// and back buttons before its first frame, and opens and closes the screen.
//
// Its object stays active while the menu scene lives; the panels it shows and hides are others.
// Wired before it is created.
class UIMenuMapas : public engine::Behaviour {
public:
    // Authored.
    engine::Button* _botonAtrasMapas = nullptr;     // previous page of maps
    engine::Button* _botonAdelanteMapas = nullptr;  // next page of maps
    engine::Button* _botonAtras = nullptr;          // back to the main menu
    engine::GameObject* _menuPrincipal = nullptr;
    engine::GameObject* _tiendaShop = nullptr;  // the currency shop's controls; may be absent
    engine::GameObject* _menuNivelesMapas = nullptr;  // the map screen
    engine::GameObject* _menuNiveles = nullptr;       // the level screen
    MenuUIMapasNivelesSO* _menuUIMapasNivelesSO = nullptr;
    EventosArrayInterfaces<engine::Behaviour> _eventos;  // told Execute after a map is chosen

    // The main menu's map button: page 0 of the map screen in place of the main menu.
    void ActualizarIniciar();

    void BotonesRegistrar();
    // The page buttons as on page 0, or hidden when every map fits on one page.
    void ActualizarBotonesAtrasYAdelante();
    void BotonAtrasMapas();
    void BotonAdelanteMapas();
    // Back to the main menu.
    void BotonAtras();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool HayPaginas() const;
};
