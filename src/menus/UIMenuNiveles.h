#pragma once

#include "core/EventosArrayInterfaces.h"
#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class MenuUIMapasNivelesSO;

// The level screen of the menu scene: builds the level buttons when its object is created,
// wires the page and back buttons before its first frame. A map's levels are filled when the
// map is chosen (MenuUIMapasSO). Wired before it is created.
class UIMenuNiveles : public engine::Behaviour {
public:
    // Authored.
    engine::Button* _botonAtrasNiveles = nullptr;     // previous page of levels
    engine::Button* _botonAdelanteNiveles = nullptr;  // next page of levels
    engine::Button* _botonAtras = nullptr;            // back to the maps
    engine::GameObject* _menuNivelesMapas = nullptr;  // the map screen
    engine::GameObject* _menuNiveles = nullptr;       // the level screen
    MenuUIMapasNivelesSO* _menuUIMapasNivelesSO = nullptr;
    EventosArrayInterfaces<engine::Behaviour> _eventos;  // told Back when the player goes back to the maps

    void BotonesRegistrar();
    void ActualizarBotonesAtrasYAdelante();
    // Previous and next page of levels.
    void BotonAtrasMapas();
    void BotonAdelanteMapas();
    // Back to the map screen.
    void BotonAtras();

protected:
    void Awake() override;
    void Start() override;

private:
    bool HayPaginas() const;
};
