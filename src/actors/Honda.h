#pragma once

#include <array>

#include "actors/ArrastreHonda.h"
#include "actors/PrediccionTrayectoria.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Sequence.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine
class Personaje;
class PoolPersonajeSO;
class RastroTiro;

// The slingshot. The player presses on its collider, drags the pouch away from the centre and
// lets go: a pull longer than sqrt(2) launches the character on the seat opposite to the pull,
// a shorter one is cancelled and the pouch springs back. While the laser power is on, a line
// shows the predicted flight during the pull.
//
// One per gameplay scene, cloned by its pool and published in `honda` from creation until
// destruction. `isPickable` (a drag may start) and `usingHonda` (a drag is in progress) are
// read by the camera, the powers and the scenery.
class Honda : public engine::Behaviour {
public:
    static inline Honda* honda = nullptr;
    static inline bool isPickable = false;
    static inline bool usingHonda = false;
    static void ResetStatics() {
        honda = nullptr;
        isPickable = false;
        usingHonda = false;
    }

    static constexpr float kProfundidadPuntero = 10.0f;  // the pointer is read on the world plane
    static constexpr float kRetorno = 0.25f;             // seconds the pouch takes to spring back
    static constexpr float kRotacionCuero = -90.0f;      // the pouch's rest rotation, degrees

    // Authored wiring (set before the object is created); all required.
    engine::Transform* _rotacionHonda = nullptr;    // the frame: wobbles after a launch, leans in a strong pull
    engine::Transform* _transform = nullptr;        // the pouch; the seat point is its child
    engine::Transform* _centerPos = nullptr;        // origin of the pull and first point of the line
    engine::Transform* _posicionRespawn = nullptr;  // the seat point where the current character sits
    engine::Transform* _transformPadre = nullptr;   // the root the level places
    engine::LineRenderer* _lineRenderer = nullptr;  // the trajectory line, 20 points
    PoolPersonajeSO* _personajes = nullptr;         // the roster, for the current character
    float rotacionMin = -295.0f;                    // blocked pull angles, degrees: rotacionMin <= angle <= rotacionMax
    float rotacionMax = 240.0f;
    // Optional: the ground line (world y) under which the line's dots are not drawn, and the
    // last shot's dots, laid at every launch and cleared at every reset.
    float _lineaSuelo = -1.0e9f;
    RastroTiro* _rastroTiro = nullptr;
    // Sorting orders the character in the pouch is raised by while pulled, so that it shows over
    // the characters waiting on the ground and the tutorial's hand.
    static constexpr int kSobreLaMano = 20;

    // Maximum force by the saved slingshot level 1..4.
    static constexpr std::array<float, 4> kLevelHondaforce{28.0f, 30.0f, 32.0f, 35.0f};

    // After the level moved the slingshot: pouch at rest, wobble rewound, line hidden, force reset.
    void ActualizarPosicionAnchor();
    // The maximum force back to the table value of the saved slingshot level (undoes the power's +20).
    void ResetearForceHonda();
    // A press on the slingshot's own collider: starts a drag when the slingshot is pickable, the
    // game is in play and the pointer is not over the interface.
    void MouseButtonDown();
    // The 20 predicted points of the current character's flight; the same buffer every call.
    // Only while a character is on the seat.
    const std::array<engine::Vector3, PrediccionTrayectoria::kPuntos>& Prediction();
    // Springs the pouch back over 0.25 s, then sets `isPickable` to `activarIsPickable`.
    void ResetearPosiciones(bool activarIsPickable);

    float ForceMax() const { return _forceMax; }
    void ForceMax(float value) { _forceMax = value; }
    bool ActivateLaser() const { return _activateLaser; }
    void ActivateLaser(bool value) { _activateLaser = value; }
    const std::array<float, 4>& LevelHondaForce() const { return _levelHondaforce; }
    void LevelHondaForce(const std::array<float, 4>& value) { _levelHondaforce = value; }
    // The saved slingshot level of the current game, 1..4 (out-of-range saves read as the nearest).
    static int NivelHonda();

    const ArrastreHonda& Arrastre() const { return _arrastre; }
    const engine::Sequence& Animacion() const { return _animation; }

    void OnPointerDown() override { MouseButtonDown(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MouseButton();
    void MouseButtonUp();
    void Lanzar();
    void Cancelar();
    void MostrarLaser(bool mostrar);
    void AnimacionHonda();
    void Levantar();
    void Bajar();

    bool _activateLaser = false;
    bool _retornando = false;  // the pouch is springing back after a release
    float _forceMax = kLevelHondaforce[0];
    engine::Vector3 _cueroInicial{};
    engine::Vector3 _rotatationInitHonda{};
    engine::Sequence _animation;
    std::array<float, 4> _levelHondaforce = kLevelHondaforce;
    ArrastreHonda _arrastre;
    PrediccionTrayectoria _results;
    std::array<engine::Vector3, PrediccionTrayectoria::kPuntos> _laserVisible{};  // the line as drawn
    Personaje* _levantado = nullptr;  // the pulled character, raised over the others
};
