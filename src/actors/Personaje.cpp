/*
 * Carries one slingshot character through its life: hopping in the queue, moving to the seat,
 * flying, using its ability and retiring. AnimacionPersonaje brings it to the seat, where
 * LlegadaHonda makes the slingshot pickable. LanzarPersonaje frees the body and starts a routine
 * that turns on the colliders, arms the ability and at last retires the character. A tap runs
 * Habilidad, which stops that routine and leaves the ending to the ability. _activableHabilidad is
 * the gate they share, open only between arming and use, contact or retirement.
 * ResetearValoresPelota restores the body, colliders, tag and look for reuse.
 */
#include "actors/Personaje.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "actors/Camara.h"
#include "actors/Honda.h"
#include "actors/PoolPersonajeSO.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "core/TimeCorutines.h"
#include "level/ObjectPoolingSo.h"
#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/TweenService.h"
#include "play/HudPoderes.h"
#include "play/ScoreSO.h"
#include "play/TutorialJuego.h"
#include "play/UIManagerJuego.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Eye sprite indices handed to SpritePersonajeOjos for the character's type; their order must
// match the order of the sprites there.
constexpr int kOjoReposo = 0;
constexpr int kOjoVuelo = 1;
constexpr int kOjoParpadeo = 2;
constexpr int kOjoGolpe = 3;

}  // namespace

// The result stays within 1..4 because ResetearValoresPelota uses it minus one as a table index. A
// missing list or an unknown type reads as level 1, and a saved 7 reads as 4.
int Personaje::NivelDe(int tipo) {
    const auto& niveles = DatosSO::Datos2Juegos().Data2().NivelesPersonajes();
    if (!niveles || tipo < 0 || tipo >= static_cast<int>(niveles->size())) return 1;
    return std::clamp((*niveles)[static_cast<size_t>(tipo)], 1, 4);
}

void Personaje::Start() {
    _activableHabilidad = false;
    // The second collider takes its size from the main one, so the two cover the same radius.
    _colGlobo->SetRadius(_col->Radius());
    _efectoTransparente->SetActive(false);
    _particulaExplosionHabilidad5->SetActive(false);
}

// --- launch -------------------------------------------------------------------------------

void Personaje::LanzarPersonaje(Vector2 direction, float force) {
    // The blink loop from the seat would otherwise keep changing the eyes during the flight.
    _animacion2.Kill();
    // Lowered before the check further down: with count at 0, this launch makes it -1 and Perdiste
    // runs.
    --PoolPersonajeSO::count;
    _scoreSO->RestarSpawnScore();
    // LlegadaHonda made the character a child of the seat; it has to leave before it flies, or the
    // returning pouch would drag it along.
    _transform->SetParent(nullptr);
    _rb->SetKinematic(false);
    // The impulse itself is divided by the mass, so a heavier character gets a weaker push: force
    // 28 gives 28 at mass 1 but 14 at mass 2.
    _rb->AddForce(direction * (force / _rb->Mass()), engine::ForceMode2D::Impulse);
    _trailRenderer->SetEnabled(true);
    StartRoutine(DespuesDeLanzar());
    // The last character is gone: the level flow offers the restart (the level can still be won).
    if (PoolPersonajeSO::count < 0) UIManagerJuego::uI->Perdiste();
    CambioDeSprite(kOjoParpadeo);
    // Low gravity floats the character straight; the spin would read as a tumble.
    if (!HudPoderes::PoderActivo(HudPoderes::kPoderGravedad))
        _rb->AddTorque(-1000.0f / force, engine::ForceMode2D::Force);
    Camara::camara->AumentoLanzar();
    if (UIManagerJuego::uI->tutorialJuego) UIManagerJuego::uI->tutorialJuego->SacarTutorial();
    if (engine::EventsWanted())
        engine::LogEvent("launch", {{"type", tipoDePersonaje},
                                    {"force", force},
                                    {"dir", {direction.x, direction.y}},
                                    {"count", PoolPersonajeSO::count}});
    _personajes->SiguientePersonaje();
}

// Timeline of an untouched flight: colliders, puff and trail particles at 50 ms, the ability armed
// at 150 ms, the flight eyes at 350 ms, and retirement 12 s after that. Habilidad, Limites and
// ResetearValoresPelota cut it short by stopping the routines.
engine::Routine Personaje::DespuesDeLanzar() {
    const Vector3 escala = _transform->LocalScale();
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    // A squash and stretch: from scale 1 it goes to 1.3 by 0.7 in half a second and back in
    // another. The handle is kept so that Habilidad can pause it.
    _scale = tweens.Scale(*_transform, Vector3(escala.x + 0.3f, escala.y - 0.3f, 0.0f),
                          {.duration = 0.5f, .loops = 2, .loopType = engine::LoopType::Yoyo, .target = this});
    Camara::camara->currentVelocityX = 0.0f;
    Camara::camara->pelota = _transform;
    co_await TimeCorutines::Esperar(TimeEnum::T50ms);

    _col->SetEnabled(true);
    _colGlobo->SetEnabled(true);
    Burst();
    _particulasRastreo->gameObject().SetActive(true);
    _particulasRastreo->Play();
    AudioManagerSO::AudioEfectos(1);
    co_await TimeCorutines::Esperar(TimeEnum::T100ms);

    // Type 0 has no ability, so the tap stays closed for it.
    if (tipoDePersonaje != 0) _activableHabilidad = true;
    co_await TimeCorutines::Esperar(TimeEnum::T200ms);

    CambioDeSprite(kOjoVuelo);
    co_await TimeCorutines::Esperar(TimeEnum::T12s);
    Retirar("timer");
}

// Takes over from the flight timer that Habilidad stopped; without it a character that used its
// ability would stay in the level.
engine::Routine Personaje::DespuesDeLanzarHabilidad() {
    co_await TimeCorutines::Esperar(TimeEnum::T10s);
    Retirar("ability");
}

// --- the tap and the abilities --------------------------------------------------------------

void Personaje::Update() {
    if (!_activableHabilidad || tipoDePersonaje == 0 || !EstadoJuegos::ModoEnJuego()) return;
    if (Camara::camara->CheckActionButton() || !GetEngine().GetInput().PointerPressed()) return;
    Habilidad();
}

// One use per flight: the gate closes first. Stopping the routines drops the 12 s timer, so each
// ability must arrange its own end, through CerrarHabilidad, its own timer or a direct Retirar.
void Personaje::Habilidad() {
    _activableHabilidad = false;
    Camara::camara->activador = true;
    StopAllRoutines();
    _scale.Pause();
    // The launch squash is paused above and may have stopped halfway, so the scale is set outright
    // to the size the power calls for.
    _transform->SetLocalScale(Vector3::One() * (HudPoderes::PoderActivo(HudPoderes::kPoderGrande) ? 1.3f : 1.0f));
    _particulaPoder4->SetActive(false);
    if (engine::EventsWanted()) engine::LogEvent("ability", {{"type", tipoDePersonaje}});
    switch (tipoDePersonaje) {
        case 1:
            Habilidad1();
            break;
        case 2:
            Habilidad2();
            break;
        case 3:
            Habilidad3();
            break;
        case 4:
            Habilidad4();
            break;
        case 5:
            Habilidad5();
            break;
        case 6:
            Habilidad6();
            break;
        default:
            break;
    }
}

void Personaje::Habilidad1() {
    // The mass goes up before the impulse and so dampens it: at mass 1 raised to 2, a speed of 10
    // gets an impulse of 13, which adds 6.5.
    _rb->SetMass(_rb->Mass() + 1.0f);
    _rb->AddForce(_rb->Velocity() * 1.3f, engine::ForceMode2D::Impulse);
    CerrarHabilidad(0);
}

// Leaves a companion one unit left of and below the character, then throws the character itself up
// and to the right.
void Personaje::Habilidad2() {
    const Vector3 p = _transform->Position();
    _personajes->SpawnHabilidad2(Vector2(p.x - 1.0f, p.y - 1.0f));
    Dormir();
    _rb->AddForce({20.0f, 15.0f}, engine::ForceMode2D::Impulse);
    CerrarHabilidad(1);
}

void Personaje::Habilidad3() {
    Dormir();
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    tweens.KillByTarget(*_transform);
    // Must come before EfectoHabilidad, whose flash tweens also have this object as their target
    // and would be killed with the rest.
    tweens.KillByTarget(*this);
    _col->SetEnabled(false);
    _colGlobo->SetEnabled(false);
    const Vector3 p = _transform->Position();
    // One projectile for each offset, placed around the spot where the character was. The
    // character then retires at once instead of waiting for a timer.
    for (const Vector2& offset : _vector2Habilidad3) _personajes->SpawnHabilidad3(p.XY() + offset);
    AudioManagerSO::AudioEfectosHabilidades(2);
    Camara::camara->PosicionDerecha();
    EfectoHabilidad();
    Retirar("ability");
}

void Personaje::Habilidad4() {
    // The sleep comes before the new velocity; in the reverse order it would put the body back to
    // rest.
    Dormir();
    _rb->SetMass(_rb->Mass() + 1.5f);
    // A dive to the right at a speed of 62.5, about 37 degrees below the horizontal, whatever the
    // speed was before the tap.
    _rb->SetVelocity({50.0f, -37.5f});
    _transform->SetEulerAngles({0.0f, 0.0f, -45.0f});
    CambioDeSprite(kOjoVuelo);
    CerrarHabilidad(0);
}

// Turns the character into a blast: the body stops and becomes kinematic, the sprites vanish, and
// the collider becomes a growing trigger for the effector. ResetearValoresPelota later undoes the
// trigger, radius, effector and tag changes.
void Personaje::Habilidad5() {
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    tweens.KillByTarget(*_transform);
    tweens.KillByTarget(*this);
    // Drops the size Habilidad has just set; the growth below starts from 1 and has its own target
    // for the size power.
    _transform->SetLocalScale(Vector3::One());
    Dormir();
    _rb->SetKinematic(true);
    _trailRenderer->SetEnabled(false);
    _spriteRendererOjos->SetEnabled(false);
    _col->SetRadius(0.0f);
    _col->SetUsedByEffector(true);
    _col->SetTrigger(true);
    _colGlobo->SetEnabled(false);
    // Hiding the body also tells Retirar to skip its closing puff and sound, since the blast has
    // already shown its own.
    _spriteRendererCuerpo->SetEnabled(false);
    gameObject().SetTag(TagManager::TAG_HABILIDAD5);
    // The blast is a trigger that grows to 2 over half a second: whatever it reaches in that
    // time feels the effector's push and the "Habilidad5" tag.
    tweens.Float([c = _col] { return c->Radius(); }, [c = _col](float r) { c->SetRadius(r); }, 2.0f,
                 {.duration = 0.5f, .ease = engine::Ease::Linear, .target = this, .onComplete = [c = _col] {
                      c->SetEnabled(false);
                  }});
    // The collider goes off after half a second, but the effector stays enabled until Retirar.
    _pointEffector->SetEnabled(true);
    const bool grande = HudPoderes::PoderActivo(HudPoderes::kPoderGrande);
    const float escala = grande ? 2.5f : 1.7f;
    tweens.Scale(*_transform, Vector3(escala, escala, 1.0f),
                 {.duration = 1.3f, .ease = engine::Ease::Linear, .target = this});
    _transform->SetEulerAngles({});
    const float explosion = grande ? 1.2f : 1.0f;
    _particulaExplosionHabilidad5->transform().SetLocalScale(Vector3(explosion, explosion, 1.0f));
    _particulaExplosionHabilidad5->SetActive(true);
    Burst();
    AudioManagerSO::AudioEfectosHabilidades(3);
    Camara::camara->Shake();
    Camara::camara->EfectoTiempo();
    StartRoutine(DespuesDeLanzarHabilidad());
}

void Personaje::Habilidad6() {
    Dormir();
    _rb->SetVelocity({0.0f, -45.0f});
    _rb->SetMass(_rb->Mass() + 5.0f);
    const float escala = HudPoderes::PoderActivo(HudPoderes::kPoderGrande) ? 1.5f : 1.3f;
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    // Grows from the size set in Habilidad: from 1.0 to 1.3, or from 1.3 to 1.5 with the size
    // power.
    tweens.Scale(*_transform, Vector3(escala, escala, 1.0f), {.duration = 0.5f, .target = this});
    _transform->SetEulerAngles({0.0f, 0.0f, 90.0f});
    CambioDeSprite(kOjoVuelo);
    CerrarHabilidad(0);
}

// The common end of abilities 1, 2, 4 and 6: a puff, the flash, the ability's sound, and the
// 10 s timer that retires the character.
void Personaje::CerrarHabilidad(int sonido) {
    Burst();
    EfectoHabilidad();
    AudioManagerSO::AudioEfectosHabilidades(sonido);
    StartRoutine(DespuesDeLanzarHabilidad());
}

void Personaje::EfectoHabilidad() {
    _particulasRastreo->Stop();
    engine::Transform& flash = _efectoTransparente->transform();
    flash.SetLocalScale({});
    _efectoTransparente->SetActive(true);
    // The flash stays where the ability fired; it must not ride along with the character.
    flash.SetParent(nullptr);
    flash.SetPosition(_transform->Position());
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    // The flash grows from nothing to 1.5 in 1 s while it fades over 1.5 s, so it is still fading
    // for half a second at full size. It is deactivated only when the fade completes.
    tweens.Scale(flash, 1.5f, {.duration = 1.0f, .target = this});
    _efectoTransparenteSpriteRenderer->SetColor(engine::Color::White());
    tweens.Fade(*_efectoTransparenteSpriteRenderer, 0.0f,
                {.duration = 1.5f, .target = this, .onComplete = [o = _efectoTransparente] { o->SetActive(false); }});
    AudioManagerSO::AudiosUI(0);
}

// --- contacts -------------------------------------------------------------------------------

void Personaje::OnCollisionEnter2D(const engine::Collision2D& collision) {
    CambioDeSprite(kOjoGolpe);
    _trailRenderer->SetEnabled(false);
    _particulasRastreo->Stop();
    // The exploding type may still go off after landing on a structure.
    if (tipoDePersonaje != 5) _activableHabilidad = false;
    // Compared squared, so no root is needed; only a hit harder than the threshold raises a puff.
    if (collision.relativeVelocity.SqrMagnitude() > kSizeImpacto) Burst();
    _particulaPoder4->SetActive(false);
}

void Personaje::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(TagManager::TAG_LIMITES)) Limites();
    // _enAgua counts the water triggers overlapped at the moment, so a pool made of several
    // splashes once. Entering two takes it from 0 to 2 and only the first step runs Agua; after
    // leaving both, the next entry counts again.
    if (other.gameObject().CompareTag(TagManager::TAG_WATER) && _enAgua++ == 0) Agua();
}

void Personaje::OnTriggerExit2D(engine::Collider2D& other) {
    // The check keeps the count from going negative when an exit arrives after a reset has zeroed
    // it.
    if (other.gameObject().CompareTag(TagManager::TAG_WATER) && _enAgua > 0) --_enAgua;
}

// Leaving the level retires the character without the puff and sound of Retirar. The routines stop
// first so that a pending timer can't retire it a second time.
void Personaje::Limites() {
    StopAllRoutines();
    _particulasRastreo->Stop();
    _rb->SetKinematic(true);
    _rb->Sleep();
    _col->SetEnabled(false);
    _activableHabilidad = false;
    gameObject().SetActive(false);
    engine::LogEvent("character_retired", {{"type", tipoDePersonaje}, {"reason", "bounds"}});
}

// Two separate thresholds on the squared speed: one ends the trail and the ability, the other
// raises a splash. A slow entry below both changes nothing.
void Personaje::Agua() {
    const float size = _rb->Velocity().SqrMagnitude();
    if (size > kSizeAguaRapida) {
        CambioDeSprite(kOjoGolpe);
        _trailRenderer->SetEnabled(false);
        _activableHabilidad = false;
        _particulasRastreo->Stop();
        if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(4);
    }
    if (size > kSizeAguaSalpica) _objectPoolingSo->SpawnParticulas(_transform->LocalPosition().XY());
}

// --- retirement and reset -------------------------------------------------------------------

void Personaje::DesactivarPelota() { Retirar("ability"); }

// The shared end for timers and abilities; reason only goes to the log. The puff can follow the
// deactivation because the pool spawns it and only the position is read from here.
void Personaje::Retirar(const char* reason) {
    _rb->SetKinematic(true);
    _rb->Sleep();
    _transform->SetEulerAngles({});
    _trailRenderer->SetEnabled(false);
    _col->SetEnabled(false);
    _colGlobo->SetEnabled(false);
    _activableHabilidad = false;
    _pointEffector->SetEnabled(false);
    gameObject().SetActive(false);
    if (EstadoJuegos::ModoEnJuego() && _spriteRendererCuerpo->Enabled()) {
        Burst();
        AudioManagerSO::AudioEfectos(3);
    }
    engine::LogEvent("character_retired", {{"type", tipoDePersonaje}, {"reason", reason}});
}

void Personaje::ResetearValoresPelota() {
    // Stopped first, or an old timer could retire the character after it has been made ready
    // again.
    StopAllRoutines();
    _particulasRastreo->gameObject().SetActive(false);
    _particulasRastreo->Clear();
    _particulaPoder4->SetActive(false);
    _particulaExplosionHabilidad5->SetActive(false);
    gameObject().SetActive(false);
    _transform->SetParent(nullptr);
    _transform->SetLocalPosition({});
    _rb->SetKinematic(true);
    _rb->Sleep();
    // Abilities 1, 4 and 6 add mass, so it is taken afresh from the table: saved level 3 reads
    // entry 2.
    _rb->SetMass(kNivelPersonajeMasa[static_cast<size_t>(NivelDe(tipoDePersonaje) - 1)]);
    _rb->SetGravityScale(kGravityScale);
    _col->SetEnabled(false);
    _col->SetTrigger(false);
    _col->SetRadius(kRadio);
    _col->SetUsedByEffector(false);
    gameObject().SetTag(TagManager::TAG_PERSONAJE);
    gameObject().SetLayer(kLayer);
    _colGlobo->SetEnabled(false);
    _transform->SetEulerAngles({});
    _activableHabilidad = false;
    // A character deactivated in water may not get its exit contacts, and a leftover count would
    // silence the next splash.
    _enAgua = 0;
    _trailRenderer->SetEnabled(false);
    _trailRenderer->Clear();
    _transform->SetLocalScale(Vector3::One());
    _spriteRendererCuerpo->SetEnabled(true);
    _spriteRendererOjos->SetEnabled(true);
    _spriteRendererCuerpo->SetColor(engine::Color::White());
}

// --- helpers --------------------------------------------------------------------------------

void Personaje::Dormir() { _rb->Sleep(); }

// Callers run it once the character has left the seat, when it has no parent and its local
// position is also its world position.
void Personaje::Burst() { _personajes->SpawnParticula(_transform->LocalPosition().XY(), tipoDePersonaje); }

void Personaje::CambioDeSprite(int index) {
    _spriteRendererOjos->SetSprite(_personajes->SpritePersonajeOjos(tipoDePersonaje, index));
}

// --- the queue animations -------------------------------------------------------------------

void Personaje::AnimacionPersonajeInicial() {
    engine::Random& azar = GetEngine().GetRandom();
    const float d = azar.Range(0.3f, 1.5f);
    const float h = azar.Range(0.3f, 1.0f);
    const float y = _transform->LocalPosition().y;
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    _animacion = tweens.CreateSequence({.delay = d, .loops = engine::kEndlessLoopsMax, .target = this});
    _animacion.Insert(0.0f, tweens.LocalMoveY(*_transform, y + h,
                                              {.duration = 0.5f, .loops = 2, .loopType = engine::LoopType::Yoyo}));
    _animacion.InsertCallback(0.0f, [this] { CambioDeSprite(kOjoParpadeo); });
    _animacion.Insert(0.0f, tweens.LocalRotate(*_transform, {0.0f, 0.0f, -360.0f}, {.duration = 0.5f},
                                               engine::RotateMode::Beyond360));
    _animacion.InsertCallback(d, [this] { CambioDeSprite(kOjoReposo); });
}

void Personaje::AnimacionPersonajeHonda() {
    const float d = GetEngine().GetRandom().Range(1.0f, 2.0f);
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    _animacion2 = tweens.CreateSequence({.delay = d, .loops = engine::kEndlessLoopsMax, .target = this});
    _animacion2.InsertCallback(0.0f, [this] { CambioDeSprite(kOjoParpadeo); });
    _animacion2.InsertCallback(d, [this] { CambioDeSprite(kOjoReposo); });
}

void Personaje::AnimacionPersonaje() {
    // The queue hop drives the same position and rotation as the tweens below, so it must end
    // before they start.
    _animacion.Kill(true);
    AnimacionPersonajeHonda();
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    tweens.Move(*_transform, Honda::honda->_posicionRespawn->Position(),
                {.duration = 0.7f, .target = this, .onComplete = [this] { LlegadaHonda(); }});
    // The turn lasts 0.25 s longer than the move, so the character is still turning when
    // LlegadaHonda runs.
    tweens.LocalRotate(*_transform, {0.0f, 0.0f, -360.0f}, {.duration = 0.95f, .target = this},
                       engine::RotateMode::Beyond360);
}

void Personaje::LlegadaHonda() {
    // As a child of the seat the character follows the pouch while it is pulled. This happens even
    // outside play, but then the slingshot isn't made pickable.
    _transform->SetParent(Honda::honda->_posicionRespawn);
    if (!EstadoJuegos::ModoEnJuego()) return;
    Honda::isPickable = true;
    // Back to the saved level's force, so that a power's extra doesn't carry over to this
    // character.
    Honda::honda->ResetearForceHonda();
    HudPoderes::LlegadaPersonaje();
    if (PoolPersonajeSO::count >= 0 && HudPoderes::hudPoderes) HudPoderes::hudPoderes->HudPoderesAnimacionArriba();
    CambioDeSprite(kOjoReposo);
    AudioManagerSO::AudioEfectosPersonajes(tipoDePersonaje);
    if (engine::EventsWanted()) engine::LogEvent("slingshot_ready", {{"count", PoolPersonajeSO::count}});
}

// Pauses only the two idle loops; a move towards the slingshot already under way isn't held by
// these handles and goes on.
void Personaje::DetenerTweens() {
    _animacion.Pause();
    _animacion2.Pause();
}
