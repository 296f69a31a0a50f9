#pragma once

#include "core/IListenerClear.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {
class Camera;
class Transform;
class UIInputHandler;
}  // namespace engine
class LevelManagerSO;

// Moves and zooms the gameplay camera: frames each level with a short intro, lets the player
// pan and pinch within limits that depend on the zoom, follows a launched character to the
// right, and plays the launch pulse, the shake (tween id 1) and the slow-motion dip (id 2).
// It also answers whether the pointer is over the interface, for the slingshot and the
// characters. One per gameplay scene, published in `camara` from creation until destruction.
//
// The rig `_transform` carries `mainCamera`, which looks at the plane z = 0 from z = -10; the
// zoom is the camera's vertical field of view in degrees.
class Camara : public engine::Behaviour, public IListenerNext, public IListenerReset, public IListenerClear {
public:
    static inline Camara* camara = nullptr;
    static void ResetStatics() { camara = nullptr; }

    static constexpr float kProfundidad = -10.0f;  // the rig's depth
    static constexpr float kIntro = 1.5f;          // seconds of the intro move and zoom

    // Authored wiring (set before the object is created).
    engine::Transform* _transform = nullptr;   // the rig that is moved
    engine::Transform* _transformY = nullptr;  // ground reference: the view's bottom edge stays at its height
    engine::Camera* mainCamera = nullptr;
    // Optional: the bottom edge goes lower when needed to keep `_fraccionBajoSuelo` of the view's
    // height under the ground line `_lineaSuelo`. A share of 0 keeps it at `_transformY`.
    float _lineaSuelo = 0.0f;
    float _fraccionBajoSuelo = 0.0f;
    engine::UIInputHandler* _eventSystem = nullptr;  // may be absent: then nothing counts as over the UI
    LevelManagerSO* _levelManagerSO = nullptr;       // the level catalogue of the current game

    // Written by the slingshot and the characters as well.
    engine::Transform* pelota = nullptr;  // the follow target, or none
    float currentVelocityX = 0.0f;        // smoothing state of the follow
    bool activador = false;               // following is on

    // Listener calls: next level and restart run the intro again; leaving turns input off.
    void Next() override { Resetear(); }
    void IReset() override { Resetear(); }
    void Clear() override;

    // Camera height that keeps the bottom of the view at the ground reference for this zoom, or
    // lower where the view is tall (see `_fraccionBajoSuelo`).
    float Altura() const;
    void Resetear();
    void CamaraEmpezar();
    engine::Vector3 Posicion();
    void Zooom(float increment);
    // The screen's shape changed (a resized window, a turned phone): new zoom limits for the new
    // width / height `r`, the same horizontal view, the bottom edge back on the ground. An intro
    // under way ends at the level's framing for the new shape at once.
    void Reencuadrar(float r);
    engine::Vector3 SmoothCamera();
    void Shake();
    void EfectoTiempo();
    // Stops the slow motion where it is. Called before the time scale is set to 0 (pause, the
    // in-level shop): the slow motion writes the time scale on every frame it runs and would
    // start time again under the pause panel.
    void DetenerEfectoTiempo();
    void AumentoLanzar();
    void PosicionDerecha();
    // The pointer is over an interface element this frame.
    bool CheckActionButton() const;

    float MinSizeField() const { return _minSizeField; }
    float MaxSizeField() const { return _maxSizeField; }
    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    bool InputActivo() const { return _activadorInicial; }
    engine::Transform* PuntoDerecha() const { return _posicionDerecha; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float FieldOfView() const;
    void EntradaJugador();
    float Aspecto() const;

    float _altura = 0.0f;
    float _aspecto = 16.0f / 9.0f;  // width / height the limits were computed for
    bool _enIntro = false;          // the intro move is under way
    float _minX = 0.0f;
    float _maxX = 0.0f;
    float _minSizeField = 100.0f;
    float _maxSizeField = 118.0f;
    engine::Vector3 _touchStartX{};
    engine::Vector3 _posicionCamara{};
    engine::Transform* _posicionDerecha = nullptr;
    bool _activadorInicial = false;
    engine::Vector3 _positionClamp{};
    engine::Vector3 _positionSmooth{};
    engine::Tween _tweenShake;
    engine::Tween _tweenTime;
};
