#pragma once

#include "platform/core/Routine.h"

namespace engine {
class Behaviour;
}

// Data assets have no frames of their own: the level's timed routines run on the persistent
// behaviour that hosts the routines of the scene transitions. Whoever creates that behaviour
// publishes it here; the level flow stops its routines before a restart, the win panel and
// leaving, which cancels any rebuild in progress.
class RutinasNivel {
public:
    static inline engine::Behaviour* anfitrion = nullptr;

    // Starts `routine` on the host; reported and dropped when there is none.
    static void Iniciar(engine::Routine routine, const char* quien);
    static void ResetStatics() { anfitrion = nullptr; }
};
