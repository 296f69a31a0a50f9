#include "actors/Honda.h"

#include <algorithm>
#include <span>

#include "actors/Camara.h"
#include "actors/Personaje.h"
#include "actors/PoolPersonajeSO.h"
#include "actors/RastroTiro.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "core/TweenIds.h"
#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"
#include "play/HudPoderes.h"

using engine::Vector2;
using engine::Vector3;

void Honda::Awake() {
    honda = this;
    // The rest position every return goes to, so it must be taken before the pouch is first moved.
    _cueroInicial = _transform->LocalPosition();
    _activateLaser = false;
    // The line needs exactly as many points as Prediction returns.
    _lineRenderer->SetPositionCount(PrediccionTrayectoria::kPuntos);
    _arrastre = ArrastreHonda(rotacionMin, rotacionMax);
    ResetearForceHonda();
    _rotatationInitHonda = _rotacionHonda->LocalEulerAngles();
    AnimacionHonda();
}

void Honda::OnDestroy() {
    // Clears the shared pointer only if it is still this one, so a newer slingshot that has
    // registered itself is not lost.
    if (honda == this) honda = nullptr;
}

// Keeps the stored level within 1..4, so a 0 counts as 1 and a 7 as 4, and the index level - 1
// below stays within 0..3.
int Honda::NivelHonda() { return std::clamp(DatosSO::Datos2Juegos().Data2().NivelHonda(), 1, 4); }

void Honda::ResetearForceHonda() { _forceMax = _levelHondaforce[static_cast<size_t>(NivelHonda() - 1)]; }

void Honda::ActualizarPosicionAnchor() {
    _transform->SetLocalPosition({_cueroInicial.x, _cueroInicial.y, 0.0f});
    _transform->SetLocalEulerAngles({0.0f, 0.0f, kRotacionCuero});
    _retornando = false;
    _animation.Pause();
    _animation.Rewind();
    _lineRenderer->SetEnabled(false);
    ResetearForceHonda();
    if (_rastroTiro) _rastroTiro->Borrar();
}

void Honda::AnimacionHonda() {
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    _animation =
        tweens.CreateSequence({.id = TweenIds::kBamboleoHonda, .target = this, .autoKill = false, .paused = true});
    for (float angulo : {-10.0f, 10.0f, -5.0f, 5.0f, 0.0f})
        _animation.Append(tweens.LocalRotate(*_rotacionHonda, {0.0f, 0.0f, angulo}, {.duration = 0.15f}));
}

void Honda::MouseButtonDown() {
    if (!isPickable || !EstadoJuegos::ModoEnJuego() || Camara::camara->CheckActionButton()) return;
    if (!GetEngine().GetInput().PointerPressed()) return;
    usingHonda = true;
    Levantar();
    if (_activateLaser) _lineRenderer->SetEnabled(true);
    if (HudPoderes::hudPoderes) HudPoderes::hudPoderes->HudPoderesAnimacionAbajo();
}

void Honda::Update() {
    // However the pull ended (a release, a reset that cleared the flag), the character goes back
    // among the others.
    if (_levantado && !usingHonda) Bajar();
    if (!isPickable || !usingHonda || !EstadoJuegos::ModoEnJuego() || Camara::camara->CheckActionButton()) return;
    MouseButton();
    MouseButtonUp();
}

void Honda::MouseButton() {
    Camara::camara->activador = false;
    const Vector2 pixel = GetEngine().GetInput().PointerPosition();
    const Vector3 m = Camara::camara->mainCamera->ScreenToWorldPoint({pixel.x, pixel.y, kProfundidadPuntero});
    const ArrastreHonda::Paso paso =
        _arrastre.Arrastrar(_centerPos->Position(), m.XY(), _transform->Position(), _forceMax);
    _transform->SetPosition(paso.cuero);
    if (paso.bloqueado) {
        _transform->SetLocalEulerAngles({});
        _rotacionHonda->SetLocalEulerAngles({});
    } else {
        _rotacionHonda->SetLocalEulerAngles({0.0f, 0.0f, paso.inclinacion});
        if (paso.girarCuero) _transform->SetEulerAngles({0.0f, 0.0f, paso.rotacionCuero});
    }
    if (_activateLaser) MostrarLaser(_arrastre.MostrarLaser());
}

void Honda::MostrarLaser(bool mostrar) {
    // The line is the flight of the character on the seat; with none there is nothing to show.
    mostrar = mostrar && _personajes->PersonajeSentado() != nullptr;
    _lineRenderer->SetEnabled(mostrar);
    if (!mostrar) return;
    _laserVisible = Prediction();
    const int visibles = PrediccionTrayectoria::SobreElSuelo(_laserVisible, _lineaSuelo);
    _lineRenderer->SetPositions(std::span<const Vector3>(_laserVisible.data(), static_cast<size_t>(visibles)));
}

void Honda::Levantar() {
    Personaje* sentado = _personajes->PersonajeSentado();
    if (!sentado || sentado == _levantado) return;
    if (_levantado) Bajar();
    _levantado = sentado;
    for (engine::SpriteRenderer* r : {sentado->_spriteRendererCuerpo, sentado->_spriteRendererOjos})
        if (r) r->SetSortingOrder(r->SortingOrder() + kSobreLaMano);
}

void Honda::Bajar() {
    for (engine::SpriteRenderer* r : {_levantado->_spriteRendererCuerpo, _levantado->_spriteRendererOjos})
        if (r) r->SetSortingOrder(r->SortingOrder() - kSobreLaMano);
    _levantado = nullptr;
}

void Honda::MouseButtonUp() {
    if (!GetEngine().GetInput().PointerReleased()) return;
    usingHonda = false;
    if (_arrastre.Lanza()) {
        Lanzar();
    } else {
        Cancelar();
    }
    if (_activateLaser) _lineRenderer->SetEnabled(false);
}

void Honda::Lanzar() {
    isPickable = false;
    // A pull can outlive what it was aimed at: a restart, a rebuild or leaving the level while
    // the pouch was held. With no character on the seat the pouch only springs back empty; the
    // next arrival makes the slingshot pickable again.
    Personaje* sentado = EstadoJuegos::ModoEnJuego() ? _personajes->PersonajeSentado() : nullptr;
    if (!sentado || !sentado->LanzarPersonaje(_arrastre.DireccionLanzamiento(), _arrastre.Force())) {
        ResetearPosiciones(false);
        Camara::camara->activador = false;
        engine::LogEvent("launch_refused");
        return;
    }
    ResetearPosiciones(false);
    Camara::camara->activador = true;
    _animation.Restart();
    if (_rastroTiro) _rastroTiro->Empezar(*sentado->_transform);
}

void Honda::Cancelar() {
    if (PoolPersonajeSO::count >= 0 && HudPoderes::hudPoderes) HudPoderes::hudPoderes->HudPoderesAnimacionArriba();
    ResetearPosiciones(true);
    engine::TweenService::Of(gameObject())
        ->LocalRotate(*_rotacionHonda, _rotatationInitHonda, {.duration = kRetorno, .target = this});
    Camara::camara->activador = false;
    engine::LogEvent("pull_cancelled");
}

void Honda::ResetearPosiciones(bool activarIsPickable) {
    // The completion sets the flag through the tween's own capture; a bool fits beside `this`.
    _retornando = true;
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    tweens.LocalMove(*_transform, {_cueroInicial.x, _cueroInicial.y, 0.0f},
                     {.duration = kRetorno, .target = this, .onComplete = [this, activarIsPickable] {
                          // Pickable again only with someone to launch: the character may have
                          // gone with a restart during the return.
                          isPickable = activarIsPickable && _personajes->PersonajeSentado() != nullptr;
                          _retornando = false;
                      }});
    tweens.LocalRotate(*_transform, {0.0f, 0.0f, kRotacionCuero}, {.duration = kRetorno, .target = this});
}

const std::array<Vector3, PrediccionTrayectoria::kPuntos>& Honda::Prediction() {
    // With no character on the seat there is no flight to predict: the last line stands.
    const Personaje* personaje = _personajes->PersonajeSentado();
    if (!personaje) return _results.Puntos();
    PrediccionTrayectoria::Lanzamiento l;
    l.centro = _centerPos->Position();
    l.cuero = _transform->Position();
    l.direccion = _arrastre.DireccionLanzamiento();
    l.force = _arrastre.Force();
    l.masa = personaje->_rb->Mass();
    l.gravityScale = personaje->_rb->GravityScale();
    l.gravedad = engine::PhysicsWorld::Of(gameObject())->Gravity();
    return _results.Calcular(l);
}

// The pouch's elastic zone also "enters" whenever the physics first finds it resting inside the
// slingshot (the level's start, a rebuild); only the snap back of a pull makes the sound.
void Honda::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_retornando && other.gameObject().CompareTag(TagManager::TAG_SONIDO_ELASTICO)) AudioManagerSO::AudioEfectos(0);
}
