#pragma once

#include "platform/core/Routine.h"

namespace engine {
class Behaviour;
}

// Data assets have no frames of their own: the level's timed routines run on the persistent
// scene-transition behaviour, whose routines the level flow stops before a restart, the win
// panel and leaving (which cancels any rebuild in progress). Where there is none (a scene
// started on its own, a test), they run on `anfitrion`, set by whoever builds one.
class RutinasNivel {
public:
    static inline engine::Behaviour* anfitrion = nullptr;

    // The scene-transition behaviour when there is one, else `anfitrion`; null when neither.
    static engine::Behaviour* Anfitrion();

    // Starts `routine` on the host; reported and dropped when there is none.
    static void Iniciar(engine::Routine routine, const char* quien);
    static void ResetStatics() { anfitrion = nullptr; }
};
