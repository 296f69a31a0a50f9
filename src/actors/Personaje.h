#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {
class CircleCollider2D;
class GameObject;
class ParticleSystem;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace engine
class ObjectPoolingSo;
class PoolPersonajeSO;
class ScoreSO;

// One launchable character. The roster gives it its type and looks, puts it on the ground and
// brings it to the slingshot; the slingshot launches it. In flight it trails particles, drives
// the camera and, for every type but the first, triggers its type's ability once on a tap.
// It is never destroyed: it is retired (hidden) after a fixed time and waits for the next reset.
//
// What it does to blocks, enemies, balloons and tanks is theirs to decide: they read its tag
// ("Personaje", or "Habilidad5" during the explosion) and the contact.
class Personaje : public engine::Behaviour {
public:
    static constexpr float kGravityScale = 1.5f;
    static constexpr float kRadio = 0.51f;           // main collider radius, world units
    static constexpr int kLayer = 10;                // physics layer of characters in play
    static constexpr float kSizeImpacto = 50.0f;     // squared contact speed above which a hit puffs
    static constexpr float kSizeAguaRapida = 25.0f;  // squared speed: a fast water entry disarms
    static constexpr float kSizeAguaSalpica = 9.0f;  // squared speed: water entry splashes
    static constexpr std::array<float, 4> kNivelPersonajeMasa{1.0f, 1.25f, 1.5f, 1.75f};

    // Authored wiring (set on the template before the object is created).
    engine::TrailRenderer* _trailRenderer = nullptr;
    engine::SpriteRenderer* _spriteRendererCuerpo = nullptr;
    engine::SpriteRenderer* _spriteRendererOjos = nullptr;
    engine::Rigidbody2D* _rb = nullptr;
    engine::Transform* _transform = nullptr;
    engine::CircleCollider2D* _col = nullptr;
    engine::CircleCollider2D* _colGlobo = nullptr;  // balloon contact; takes the main radius on start
    engine::PointEffector2D* _pointEffector = nullptr;
    engine::ParticleSystem* _particulasRastreo = nullptr;
    engine::GameObject* _efectoTransparente = nullptr;  // the ability flash
    engine::SpriteRenderer* _efectoTransparenteSpriteRenderer = nullptr;
    engine::GameObject* _particulaExplosionHabilidad5 = nullptr;
    engine::GameObject* _particulaPoder4 = nullptr;  // shown while the low-gravity power acts on it
    ObjectPoolingSo* _objectPoolingSo = nullptr;     // the level's shared splashes (water entry)
    PoolPersonajeSO* _personajes = nullptr;
    ScoreSO* _scoreSO = nullptr;  // each launch lowers the level's score budget

    int tipoDePersonaje = 0;  // TipoPersonaje value 0..6, set by the roster

    // Launch from the slingshot: `direction` a unit vector, `force` the slingshot's force; the
    // body leaves at force / mass^2. Only a character sitting on the seat can be launched: false,
    // and nothing changes, for any other (the roster's count must not move without a launch).
    bool LanzarPersonaje(engine::Vector2 direction, float force);
    // On the slingshot's seat: from its arrival there until its launch or the next reset.
    bool EnHonda() const { return _enHonda; }
    // Back to the state of a character waiting for its level: hidden, kinematic, default physics,
    // mass from the saved level of its type (so set `tipoDePersonaje` first).
    void ResetearValoresPelota();
    // Retires the character: hidden, kinematic, colliders and effector off.
    void DesactivarPelota();

    // The queue animations (ground hop, slingshot blink, the trip to the seat).
    void AnimacionPersonajeInicial();
    void AnimacionPersonajeHonda();
    void AnimacionPersonaje();
    // Pauses the ground and blink animations where they are.
    void DetenerTweens();
    // Eye sprite `index` (0 rest, 1 flight, 2 blink/launch, 3 hit) of this type.
    void CambioDeSprite(int index);

    void Habilidad1();
    void Habilidad2();
    void Habilidad3();
    void Habilidad4();
    void Habilidad5();
    void Habilidad6();
    void EfectoHabilidad();

    bool ActivableHabilidad() const { return _activableHabilidad; }
    // The saved upgrade level of type `tipo` in the current game, 1..4.
    static int NivelDe(int tipo);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine DespuesDeLanzar();
    engine::Routine DespuesDeLanzarHabilidad();
    void Habilidad();
    void CerrarHabilidad(int sonido);
    void Burst();
    void Dormir();
    void Retirar(const char* reason);
    void Limites();
    void LlegadaHonda();
    void Preparar();
    void Agua();

    bool _activableHabilidad = false;
    bool _enHonda = false;
    bool _prepararPendiente = false;  // seated out of play: the slingshot is readied on resuming
    // Own colliders inside water: both the body and the balloon collider report entering it,
    // and the character enters the water once, when the first of them does.
    int _enAgua = 0;
    engine::Sequence _animacion;
    engine::Sequence _animacion2;
    engine::Tween _scale;
    std::array<engine::Vector2, 3> _vector2Habilidad3{engine::Vector2(1.0f, 0.0f), engine::Vector2(0.5f, -1.3f),
                                                      engine::Vector2(0.5f, 1.3f)};
};
