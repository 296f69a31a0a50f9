#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One reward box of the battle-pass screen, on the box templates: the reward's picture and
// amount, the claim button, the tick of a claimed reward and the lock of a level still ahead.
class PaseDeBatallaCasilla : public engine::Behaviour {
public:
    // Authored by the template.
    engine::Image* imageCheck = nullptr;
    engine::Image* casillasImage = nullptr;
    engine::Text* textosCantidad = nullptr;
    engine::GameObject* block = nullptr;
    engine::Button* botonesReclamar = nullptr;
};
