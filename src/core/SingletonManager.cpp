/*
 * Runs the start-up in two steps that share the static _cargado flag: Awake only reads it and
 * Start sets it, so an instance created later skips both.
 */
#include "core/SingletonManager.h"

#include "core/ConfiguracionSo.h"
#include "core/IAudioManagerSo.h"
#include "core/TipoDeJuego.h"
#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// The cast yields null both for an unset asset and for one without the interface, so callers skip
// either case.
IAudioManagerSo* Audio(engine::DataAsset* asset) { return dynamic_cast<IAudioManagerSo*>(asset); }

}  // namespace

void SingletonManager::Awake() {
    if (_cargado) return;
    TipoDeJuego::TipoDeJuegoSet(TipoDeJuegoEnum::Juego1);
    if (IAudioManagerSo* audio = Audio(_audioManagerSO)) audio->PublicarAudioManager();
    engine::Engine& engine = GetEngine();
    if (_configuracionSo) {
        _configuracionSo->IniciarAwake();
        _configuracionSo->AplicarFrameRateGuardado(engine);
    }
    if (_datosSO) _datosSO->CargarDatos();
    if (_ads) engine.Instantiate(*_ads);
    // The transition object makes itself persistent and publishes itself when it is created.
    if (_prefapTransicionScena) engine.Instantiate(*_prefapTransicionScena);
}

void SingletonManager::Start() {
    if (_cargado) return;
    // Set before the audio starts, so an exception there does not let a later instance repeat the
    // start-up.
    _cargado = true;
    if (IAudioManagerSo* audio = Audio(_audioManagerSO)) audio->IniciarAudioManagerSo();
}
