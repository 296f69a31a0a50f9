/*
 * Places a level's characters, feeds them to the slingshot one at a time and lends them pooled
 * puffs, bombs and projectiles. A start fills the object list and a reset hides the characters
 * already in it; both then start the same placing routine. That routine sets the static `count` to
 * the last listed character, and the serving routine later reads it to pick who goes next. Both
 * routines run on the scene-transition host, not on the characters, so stopping the characters'
 * own routines leaves them running.
 */
#include "actors/PoolPersonajeSO.h"

#include "actors/ExplosionHabilidad2.h"
#include "actors/Personaje.h"
#include "core/TimeCorutines.h"
#include "core/TransicionEscenas.h"
#include "level/PoolGameObjectsGenericSO.h"
#include "level/PoolParticulasSo.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "play/HudPoderes.h"

using engine::Vector2;

namespace {

// Same number as `Personaje::kLayer`, so a projectile normally shares the layer of characters in
// play.
constexpr int kCapaProyectil = 10;

}  // namespace

void PoolPersonajeSO::Load(engine::AssetReader& r) {
    PoolObjectsEnqueueSO<::Personaje>::Load(r);
    r.Field("_personajes", _personajes);
    r.Optional("_poolParticulasSo", _poolParticulasSo);
    r.Optional("_poolHabilidad2So", _poolHabilidad2So);
    r.Optional("_poolHabilidad3So", _poolHabilidad3So);
}

void PoolPersonajeSO::Validate(std::vector<std::string>& problems) const {
    PoolObjectsEnqueueSO<::Personaje>::Validate(problems);
    for (size_t i = 0; i < _personajes.size(); ++i) {
        const ::Personajes& p = _personajes[i];
        if (!p.spritesCuerpo) problems.push_back("_personajes[" + std::to_string(i) + "].spritesCuerpo: none");
        // `CambioDeSprite` takes indexes 0 to 3, so a record with three eye sprites is reported
        // here as "3 eye sprites, play needs 4".
        if (static_cast<int>(p.spritesOjos.size()) < ::Personajes::kOjos)
            problems.push_back("_personajes[" + std::to_string(i) +
                               "].spritesOjos: " + std::to_string(p.spritesOjos.size()) + " eye sprites, play needs 4");
    }
}

void PoolPersonajeSO::IStart() {
    Init();
    Personajes();
    if (_poolParticulasSo) _poolParticulasSo->IStart();
    if (_poolHabilidad2So) _poolHabilidad2So->IStart();
    if (_poolHabilidad3So) _poolHabilidad3So->IStart();
}

void PoolPersonajeSO::IReset() {
    // Hides the previous attempt's characters at once instead of leaving them visible through the
    // placing delay. They still carry their old types here, which is why the routine resets them
    // again.
    for (::Personaje* p : _objectos)
        if (p) p->ResetearValoresPelota();
    Personajes();
    if (_poolHabilidad2So) _poolHabilidad2So->DisableObjects();
    if (_poolHabilidad3So) _poolHabilidad3So->DisableObjects();
}

void PoolPersonajeSO::Clear() {
    ClearObjectos();
    if (_poolParticulasSo) _poolParticulasSo->Clear();
    if (_poolHabilidad2So) _poolHabilidad2So->Clear();
    if (_poolHabilidad3So) _poolHabilidad3So->Clear();
}

void PoolPersonajeSO::Personajes() { TransicionEscenas::transicionEscenas->StartRoutine(PersonajeCorutina()); }

engine::Routine PoolPersonajeSO::PersonajeCorutina() {
    const NivelesSo* nivel = NivelActual();
    if (!nivel) co_return;
    // Four listed positions give 3, and an empty list gives -1, which means nobody is left to
    // serve.
    count = static_cast<int>(nivel->posicionesPersonajes.size()) - 1;
    co_await TimeCorutines::Esperar(TimeEnum::T700ms);

    // Fetched again because the current level may have changed or gone during the wait.
    nivel = NivelActual();
    if (!nivel) co_return;
    const int n = static_cast<int>(nivel->posicionesPersonajes.size());
    for (int i = 0; i < n; ++i) {
        const PosicionesPersonajes& registro = nivel->posicionesPersonajes[static_cast<size_t>(i)];
        // The level data keeps to the roster's size; a slot whose clone failed was reported then.
        if (i >= static_cast<int>(_objectos.size()) || !_objectos[static_cast<size_t>(i)]) continue;
        ::Personaje& p = *_objectos[static_cast<size_t>(i)];
        p.tipoDePersonaje = static_cast<int>(registro.tipoPersonaje);
        // Must follow the type assignment, since the reset takes the mass from the saved level of
        // that type. It also hides the character, so activation comes last, once position and
        // sprites are set.
        p.ResetearValoresPelota();
        p._transform->SetPosition({registro.posicionPersonaje.x, registro.posicionPersonaje.y, 0.0f});
        p._spriteRendererCuerpo->SetSprite(_personajes[static_cast<size_t>(p.tipoDePersonaje)].spritesCuerpo);
        p.CambioDeSprite(0);
        p.gameObject().SetActive(true);
        // With three characters, 0 and 1 hop on the ground while 2 travels to the seat, matching a
        // `count` of 2.
        if (i < n - 1) {
            p.AnimacionPersonajeInicial();
        } else {
            p.AnimacionPersonaje();
        }
    }
}

void PoolPersonajeSO::SiguientePersonaje() {
    // Zero still passes: characters are served from the end of the list, so index 0 is the last
    // one.
    if (count >= 0) TransicionEscenas::transicionEscenas->StartRoutine(CorutinaSiguientePersonaje());
}

engine::Routine PoolPersonajeSO::CorutinaSiguientePersonaje() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);
    _objectos[static_cast<size_t>(count)]->AnimacionPersonaje();
}

void PoolPersonajeSO::DetenerTweensPelotas() {
    for (::Personaje* p : _objectos) {
        if (!p) continue;
        // Only visible characters have their animations paused, but routines are stopped on hidden
        // ones too.
        if (p->gameObject().ActiveSelf()) p->DetenerTweens();
        p->StopAllRoutines();
    }
}

const engine::Sprite* PoolPersonajeSO::SpritePersonajeOjos(int personaje, int tipoDeSprite) const {
    return _personajes[static_cast<size_t>(personaje)].spritesOjos[static_cast<size_t>(tipoDeSprite)];
}

const engine::Sprite* PoolPersonajeSO::SpritePersonajeUI(int personaje) const {
    return _personajes[static_cast<size_t>(personaje)].spritePersonajeUI;
}

const engine::Sprite* PoolPersonajeSO::SpritePersonajeOjosUI(int personaje, int tipoDeSprite) const {
    // The menu eyes are optional in `Load` and not covered by `Validate`, so the caller must ask
    // only for a type and index that were authored.
    return _personajes[static_cast<size_t>(personaje)].spritesOjosUI[static_cast<size_t>(tipoDeSprite)];
}

void PoolPersonajeSO::SpawnParticula(Vector2 posicion, int indexSprite) {
    _poolParticulasSo->Particula(posicion, indexSprite);
}

void PoolPersonajeSO::SpawnHabilidad2(Vector2 posicion) {
    engine::GameObject* bomba = _poolHabilidad2So ? _poolHabilidad2So->GetGameObject() : nullptr;
    // A roster authored without its bombs loses the ability, not the game.
    if (!bomba) {
        engine::ReportError("roster", Name(), "no bomb to drop (_poolHabilidad2So)");
        return;
    }
    bomba->transform().SetPosition({posicion.x, posicion.y, 0.0f});
    bomba->SetActive(true);
    bomba->GetComponent<ExplosionHabilidad2>()->Lanzar();
    // Reached only after a bomb was really dropped; the early return leaves the pool's index
    // alone.
    _poolHabilidad2So->EnqueueIndex();
}

void PoolPersonajeSO::SpawnHabilidad3(Vector2 posicion) {
    engine::GameObject* proyectil = _poolHabilidad3So ? _poolHabilidad3So->GetGameObject() : nullptr;
    if (!proyectil) {
        engine::ReportError("roster", Name(), "no projectile to fire (_poolHabilidad3So)");
        return;
    }
    proyectil->transform().SetPosition({posicion.x, posicion.y, 0.0f});
    // Projectiles are reused, so rotation, scale and layer are written on each shot; otherwise a
    // shot fired under a power would pass its size or layer on to a later one.
    proyectil->transform().SetEulerAngles({});
    const float escala = HudPoderes::PoderActivo(HudPoderes::kPoderGrande) ? 1.7f : 1.0f;
    proyectil->transform().SetLocalScale({escala, escala, 0.0f});
    proyectil->SetLayer(HudPoderes::PoderActivo(HudPoderes::kPoderGravedad) ? HudPoderes::kLayerGravedadBaja
                                                                            : kCapaProyectil);
    proyectil->SetActive(true);
    // An impulse, so the speed gained along world +x is 25 divided by the body's mass.
    proyectil->GetComponent<engine::Rigidbody2D>()->AddForce({25.0f, 0.0f}, engine::ForceMode2D::Impulse);
    _poolHabilidad3So->EnqueueIndex();
}
