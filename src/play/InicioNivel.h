#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Random.h"

namespace engine {
class Engine;
}

// What the start of a level scene depends on besides the level and the saves: the position of
// the game's random stream (the waiting characters' hops, the pitch of sounds), the phase of the
// fixed step (which frames run a physics step) and the shakes' seeds (a shaking camera moves
// where a pull lands in the world). A restart builds the gameplay scene again on a fresh physics
// world; with these three put back as they were at the first build, it plays exactly as that
// start did, shot for shot.
//
// A shown replay starts the scene as a level started from the command line with the replay's
// seed does, which is how every replay was recorded.
class InicioNivel {
public:
    // The phase of the fixed step when a level started from the command line is built: two
    // frames of 1/60 s after the start (the first scene, then the level's), 0.02 s per step.
    static double FaseComoInicio();

    // Called by the gameplay scene's builder before it builds anything: keeps the start state
    // at a first build, puts back what the pending request asks for at a rebuild.
    static void AlConstruir(engine::Engine& engine);
    // The next build of the gameplay scene restarts the level from the state kept at its first
    // build.
    static void PedirReinicio();
    // The next build starts as a level started from the command line with `seed` does.
    static void PedirComoInicio(std::uint64_t seed);
    // The build under way (or the last one) is a restart, not a first start (nor a showing,
    // which starts as a first start does).
    static bool EsReconstruccion() { return reconstruccion_; }

    // Tests: nothing kept, nothing asked.
    static void ResetStatics();

private:
    static void Guardar(engine::Engine& engine);

    enum class Pedido { Ninguno, Reinicio, ComoInicio };
    static inline Pedido pedido_ = Pedido::Ninguno;
    static inline std::uint64_t semilla_ = 0;
    static inline std::optional<engine::Random> azar_;
    static inline double fase_ = 0.0;
    static inline std::uint64_t semillasTween_ = 0;
    static inline bool reconstruccion_ = false;
};
