#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Image;
}

class PoolPersonajeSO;

// The two characters of the choice of game: game 1's breathes and blinks at two random moments
// of its loop; game 2's jumps and spins with its eyes shut every 1.5 seconds. Both eye
// pictures come from character 0 of the one roster.
class UIMenuPrincipalAnimaciones : public engine::Behaviour {
public:
    // Authored.
    engine::Image* _personajeImageJuego1 = nullptr;
    engine::Image* _personajeImageOjosJuego1 = nullptr;
    engine::Image* _personajeImageJuego2 = nullptr;
    engine::Image* _personajeImageOjosJuego2 = nullptr;
    PoolPersonajeSO* _personajes = nullptr;

    // Eye picture `index` of character 0 into `image`.
    void CambiarSpritePersonajeOjos(engine::Image& image, int index);

protected:
    void Start() override;
};
