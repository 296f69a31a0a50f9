#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// One mission box of the missions screen, on the box template: the mission's picture and title,
// and three groups of which one shows, by the mission's state (in progress, to claim, claimed).
class MisionesCasilla : public engine::Behaviour {
public:
    // Authored by the template.
    engine::Image* misionRequerida = nullptr;
    engine::Image* recompensa = nullptr;
    engine::Image* recompensaAReclamar = nullptr;
    engine::Text* textoTituloRequisito = nullptr;
    engine::Text* textoCantidadMision = nullptr;
    engine::Text* textoCantidadRecompensa = nullptr;
    engine::Text* textoCantidadAReclamar = nullptr;
    engine::GameObject* misionAReclamar = nullptr;
    engine::GameObject* misionEnProgreso = nullptr;
    engine::GameObject* reclamado = nullptr;
    engine::GameObject* fondoMisiones = nullptr;
    engine::Button* boton = nullptr;
    engine::Slider* sliderEnProgreso = nullptr;
};
