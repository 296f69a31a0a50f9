#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The parts of one level button, wired by its template; filled by the level screen's asset.
class BotonNiveles : public engine::Behaviour {
public:
    engine::Image* spriteBoton = nullptr;     // the face: open or locked
    engine::Image* spriteEstrellas = nullptr;  // the level's star count, one picture for 0..3 stars
    engine::Button* boton = nullptr;
    engine::GameObject* block = nullptr;          // the lock overlay
    engine::GameObject* fondoEstrellas = nullptr;  // behind the stars
    engine::Text* textoNivel = nullptr;            // the level's number within its map
    engine::Text* textoColeccionables = nullptr;   // collectibles eaten of those in the level
};
