/*
 * Forwards the scene's calls to `_eventos` and, where they are set, to the particle pool and the
 * scenery fade, and times each rebuild with a coroutine. A start places everything at once and
 * then runs ActivarTodoCorutina, while a restart or next level first fades out and leaves the
 * placing to ResetearCorutina. Both routes log the counts of the built level and end by letting
 * the physics step.
 */
#include "level/ObjectPoolingSo.h"

#include <nlohmann/json.hpp>

#include "actors/ShadersMaterials.h"
#include "core/TimeCorutines.h"
#include "level/IConteoNivel.h"
#include "level/LevelManagerSO.h"
#include "level/PoolParticulasSo.h"
#include "level/RutinasNivel.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// Nothing moves while a level is (re)built: objects are placed with the world stopped and it
// steps again only once the fade-in is under way.
void Fisica(const engine::Engine* engine, engine::SimulationMode2D modo) {
    // Does nothing without an engine or a physics world.
    if (auto* world = engine ? engine::PhysicsWorld::Of(*engine) : nullptr) world->SetMode(modo);
}

}  // namespace

void ObjectPoolingSo::Load(engine::AssetReader& r) {
    r.Optional("_eventos", _eventos);
    r.Optional("_particulas", _particulas);
    r.Optional("_shadersMaterial", _shadersMaterial);
}

void ObjectPoolingSo::IStart() {
    _eventos.IStart();
    if (_particulas) _particulas->IStart();
    if (_shadersMaterial) _shadersMaterial->IStart();
    // Comes after the pools' start, because the counts result from their placing.
    NivelConstruido();
    RutinasNivel::Iniciar(ActivarTodoCorutina(), "ObjectPoolingSo");
}

void ObjectPoolingSo::IReset() {
    Fisica(GetEngine(), engine::SimulationMode2D::Script);
    AnimarShaders(0.0f, 0.7f);
    RutinasNivel::Iniciar(ResetearCorutina(), "ObjectPoolingSo");
}

void ObjectPoolingSo::Next() {
    AnimarShaders(0.0f, 0.7f);
    RutinasNivel::Iniciar(ResetearCorutina(), "ObjectPoolingSo");
    // A grass pool in the list sinks for 0.5 s, so it is down before the coroutine rebuilds at 0.7
    // s.
    _eventos.Animate();
}

void ObjectPoolingSo::Clear() {
    _eventos.Clear();
    if (_particulas) _particulas->Clear();
}

void ObjectPoolingSo::SpawnParticulas(engine::Vector2 posicion) {
    if (_particulas) _particulas->Particula(posicion);
}

engine::Routine ObjectPoolingSo::ActivarTodoCorutina() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s);
    AnimarShaders(1.0f, 1.5f);
    co_await TimeCorutines::Esperar(TimeEnum::T600ms);
    Fisica(GetEngine(), engine::SimulationMode2D::EveryFixedStep);
}

engine::Routine ObjectPoolingSo::ResetearCorutina() {
    // Matches the 0.7 s fade-out that both callers start, so the pools are switched off only once
    // it has run.
    co_await TimeCorutines::Esperar(TimeEnum::T700ms);
    // Goes before the placing: a level that needs fewer instances than the last one leaves the
    // surplus switched off.
    _eventos.DisableObjects();
    _eventos.IReset();
    NivelConstruido();
    co_await TimeCorutines::Esperar(TimeEnum::T200ms);
    AnimarShaders(1.0f, 1.0f);
    co_await TimeCorutines::Esperar(TimeEnum::T1s);
    Fisica(GetEngine(), engine::SimulationMode2D::EveryFixedStep);
}

void ObjectPoolingSo::AnimarShaders(float valor, float tiempo) {
    if (_shadersMaterial) _shadersMaterial->AnimateFloat(valor, tiempo);
}

void ObjectPoolingSo::NivelConstruido() {
    nlohmann::json campos = {{"nivel", LevelManagerSO::nivel}};
    // Pools that keep no count are skipped; if two shared a key, the later one would overwrite the
    // earlier.
    for (engine::DataAsset* pool : _eventos._objects)
        if (auto* conteo = dynamic_cast<IConteoNivel*>(pool)) campos[conteo->Clave()] = conteo->Colocados();
    engine::LogEvent("level_built", campos);
}
