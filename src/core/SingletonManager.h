#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class DataAsset;
class Template;
}  // namespace engine

class ConfiguracionSo;
class DatosSO;

// The once-per-run start-up, placed in the first scene (and tolerated in others). It runs
// before every other behaviour of its scene: on creation it selects Juego1, publishes the audio
// manager, applies the configuration and the stored frame rate, loads the shared record and clones the two objects that
// live for the whole run (advertising, scene transition); before the first frame it starts the
// audio. When its scene is loaded again later in the run it does nothing at all.
class SingletonManager : public engine::Behaviour {
public:
    static constexpr int kExecutionOrder = -100;

    // Authored by the scene builder. The audio manager must implement IAudioManagerSo; an
    // absent reference is skipped, so a scene can be built before every piece exists.
    DatosSO* _datosSO = nullptr;
    engine::DataAsset* _audioManagerSO = nullptr;
    ConfiguracionSo* _configuracionSo = nullptr;
    const engine::Template* _ads = nullptr;
    const engine::Template* _prefapTransicionScena = nullptr;

    // Whether the start-up of this run has finished (set before the first frame).
    static bool Cargado() { return _cargado; }
    // Tests: back to a fresh process.
    static void ResetStatics() { _cargado = false; }

protected:
    void Awake() override;
    void Start() override;

private:
    static inline bool _cargado = false;
};
