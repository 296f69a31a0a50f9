/*
 * Runs the level camera: an opening zoom, the player's panning and zooming, following a target,
 * and short effects. Resetear starts the intro tweens, and the end of the zoom calls
 * CamaraEmpezar, which opens input through `_activadorInicial`. From then on Update reframes when
 * the aspect ratio changes, reads input, recomputes `_altura` for the current zoom, and either
 * follows `pelota` or just corrects the height. Following needs both `pelota` and `activador`, and
 * a pan or zoom by the player clears the latter. Start creates the tweens that Shake and
 * EfectoTiempo replay.
 */
#include "actors/Camara.h"

#include <nlohmann/json.hpp>

#include "actors/EncuadreCamara.h"
#include "actors/Honda.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TweenIds.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UIInputHandler.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDistanciaSuelo = 10.0f;  // the world plane seen from the rig's depth
constexpr float kPuntoDerechaX = 10.0f;   // the fixed point ability 3 sends the camera to

}  // namespace

void Camara::Awake() {
    camara = this;
    const float r = Aspecto();
    _aspecto = r;
    _minSizeField = EncuadreCamara::MinSizeField(r);
    _maxSizeField = EncuadreCamara::MaxSizeField(r);
    // Set before Altura is called, because the height depends on how much the camera sees at this
    // field of view.
    mainCamera->SetFieldOfView(_minSizeField);
    _transform->SetLocalPosition({0.0f, Altura(), kProfundidad});
    // An object of its own, so that its transform can stand in for `pelota` and be followed like
    // any other target.
    engine::GameObject* punto = GetEngine().CreateObject("PosicionDerecha");
    punto->transform().SetPosition({kPuntoDerechaX, 0.0f, 0.0f});
    _posicionDerecha = &punto->transform();
}

void Camara::Start() {
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    // Made once, paused and without auto-kill, so that Shake can restart the same tween as often
    // as needed.
    _tweenShake = tweens.ShakeRotation(
        *_transform, {.strength = {3.0f, 0.0f, 3.0f}, .vibrato = 50.0f, .randomness = 90.0f, .fadeOut = true},
        {.duration = 0.7f,
         .ease = engine::Ease::Linear,
         .id = TweenIds::kSacudidaCamara,
         .autoKill = false,
         .paused = true});
    // Two yoyo loops take the time scale to 0.5 in 0.2 s and back again in another 0.2 s.
    _tweenTime = tweens.TimeScale(0.5f, {.duration = 0.2f,
                                         .ease = engine::Ease::Linear,
                                         .loops = 2,
                                         .loopType = engine::LoopType::Yoyo,
                                         .id = TweenIds::kTiempoCamara,
                                         .autoKill = false,
                                         .paused = true});
    Resetear();
}

void Camara::OnDestroy() {
    // If another camera has taken over the pointer since, it is left alone.
    if (camara == this) camara = nullptr;
}

void Camara::Clear() {
    _enIntro = false;
    activador = false;
    _activadorInicial = false;
}

// Falls back to 16:9 while the screen has no height, when no real ratio can be computed.
float Camara::Aspecto() const { return mainCamera->ScreenHeight() > 0 ? mainCamera->Aspect() : 16.0f / 9.0f; }

float Camara::FieldOfView() const { return mainCamera->FieldOfView(); }

float Camara::Altura() const {
    const Vector3 esquina =
        mainCamera->ScreenToWorldPoint({0.0f, static_cast<float>(mainCamera->ScreenHeight()), kDistanciaSuelo});
    const float suelo = _transformY->Position().y;
    const float borde = _fraccionBajoSuelo > 0.0f
                            ? EncuadreCamara::BordeInferior(suelo, _lineaSuelo, _fraccionBajoSuelo,
                                                            mainCamera->VisibleHeightAt(kDistanciaSuelo))
                            : suelo;
    // Adds the distance from the view's lower edge up to the camera. With the edge wanted at 0,
    // the camera at 3 and the corner seen at -2, the result is 5. The camera's present height
    // cancels out, so it need not be right beforehand.
    return borde + mainCamera->transform().Position().y - esquina.y;
}

void Camara::Resetear() {
    pelota = nullptr;
    currentVelocityX = 0.0f;
    activador = false;
    _activadorInicial = false;
    // Removes any tilt left by a shake that was cut short.
    _transform->SetLocalEulerAngles({});
    _enIntro = true;

    const NivelesSo* nivel = _levelManagerSO->NivelActual();
    const float x0 = nivel->posicionCamara.x;
    const float campo = EncuadreCamara::CampoDeVision(nivel->sizeCamera, Aspecto());
    const float y0 = Altura();
    _posicionCamara = {x0, y0, kProfundidad};
    // Both limits sit on the start position until CamaraEmpezar opens the range.
    _minX = _maxX = x0;
    // Only x is tweened: every frame sets the height for the zoom of that frame, so the bottom
    // edge stays on the ground while the intro widens the view (a tween to the height of the
    // starting zoom would lift it off and drop it back when the intro ends).
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    // Both intro tweens carry this camera as their target, which is how Reencuadrar finds and
    // kills them.
    tweens.LocalMoveX(*_transform, x0, {.duration = kIntro, .ease = engine::Ease::Linear, .target = this});
    tweens.FieldOfView(
        *mainCamera, campo,
        {.duration = kIntro, .ease = engine::Ease::Linear, .target = this, .onComplete = [this] { CamaraEmpezar(); }});
}

void Camara::CamaraEmpezar() {
    _enIntro = false;
    activador = true;
    _activadorInicial = true;
    // These limits use the intro's own travel; the first call to Posicion replaces them with those
    // for kRecorrido.
    const auto limites =
        EncuadreCamara::LimitesPara(_posicionCamara.x, EncuadreCamara::kRecorridoIntro, _maxSizeField, FieldOfView());
    _minX = limites.minX;
    _maxX = limites.maxX;
    engine::LogEvent("camera_ready",
                     {{"x", _transform->LocalPosition().x}, {"fov", FieldOfView()}, {"minX", _minX}, {"maxX", _maxX}});
}

Vector3 Camara::Posicion() {
    // Recomputed on each call because the permitted range depends on the current field of view.
    const auto limites =
        EncuadreCamara::LimitesPara(_posicionCamara.x, EncuadreCamara::kRecorrido, _maxSizeField, FieldOfView());
    _minX = limites.minX;
    _maxX = limites.maxX;
    const float x = engine::mathf::Clamp(_transform->LocalPosition().x, _minX, _maxX);
    _positionClamp = {x, _altura, kProfundidad};
    _transform->SetLocalPosition(_positionClamp);
    return _positionClamp;
}

void Camara::Zooom(float increment) {
    mainCamera->SetFieldOfView(EncuadreCamara::Zoom(FieldOfView(), increment, _minSizeField, _maxSizeField));
    // A narrower range after zooming may leave the camera outside, so it is clamped at once. The
    // height here is still the old one; Update corrects it right after the input step.
    Posicion();
}

Vector3 Camara::SmoothCamera() {
    const float dt = GetEngine().GetTime().deltaTime;
    // The caller must have checked `pelota`. The scaled frame time makes the follow slow down
    // along with EfectoTiempo.
    const float x =
        EncuadreCamara::Seguir(_transform->LocalPosition().x, pelota->Position().x, currentVelocityX, dt, _maxX);
    _positionSmooth = {x, _altura, kProfundidad};
    _transform->SetLocalPosition(_positionSmooth);
    return _positionSmooth;
}

void Camara::Reencuadrar(float r) {
    // Kept because the conversion of the field of view below needs the old ratio as well as the
    // new one.
    const float antes = _aspecto;
    _aspecto = r;
    _minSizeField = EncuadreCamara::MinSizeField(r);
    _maxSizeField = EncuadreCamara::MaxSizeField(r);
    // The intro and the launch pulse tween towards fields of view of the old shape.
    if (engine::TweenService* tweens = engine::TweenService::Of(gameObject())) tweens->KillByTarget(*this);
    // A resize during the intro jumps straight to its final zoom and x, since its tweens have just
    // been killed.
    if (_enIntro) {
        const NivelesSo* nivel = _levelManagerSO->NivelActual();
        mainCamera->SetFieldOfView(EncuadreCamara::CampoDeVision(nivel->sizeCamera, r));
        _transform->SetLocalPosition({_posicionCamara.x, _transform->LocalPosition().y, kProfundidad});
    } else {
        const float campo = EncuadreCamara::MismoHorizontal(FieldOfView(), antes, r);
        mainCamera->SetFieldOfView(engine::mathf::Clamp(campo, _minSizeField, _maxSizeField));
    }
    // Measured after the field of view has changed, and before Posicion, which places the camera
    // at `_altura`.
    _altura = Altura();
    _posicionCamara.y = _altura;
    Posicion();
    // The killed tween will not call this on completion, so without it the player's input would
    // stay locked.
    if (_enIntro) CamaraEmpezar();
    engine::LogEvent("camera_reframed", {{"aspect", r}, {"fov", FieldOfView()}});
}

void Camara::Update() {
    // Before the pause: a window resized under the pause panel is framed again as well.
    if (const float r = Aspecto(); r != _aspecto) Reencuadrar(r);
    // While the slingshot is in use the camera holds still, with neither input nor following.
    if (EstadoJuegos::ModoEnPausa() || Honda::usingHonda) return;
    // A pointer over the UI does not pan or zoom, and nothing does until the intro has ended.
    if (!CheckActionButton() && _activadorInicial) EntradaJugador();
    _altura = Altura();
    if (pelota != nullptr && activador) {
        SmoothCamera();
    } else {
        const Vector3 p = _transform->LocalPosition();
        _transform->SetLocalPosition({p.x, _altura, kProfundidad});
    }
}

void Camara::EntradaJugador() {
    const engine::Input& input = GetEngine().GetInput();
    if (input.PointerPressed()) {
        activador = false;
        _touchStartX = Vector3(input.PointerViewport(), 0.0f);
    }
    if (input.PointerHeld()) {
        activador = false;
        // The start point stays where the finger went down, so holding the finger away from it
        // keeps the camera gliding: the offset is a speed, in world units per frame.
        const Vector3 ahora(input.PointerViewport(), 0.0f);
        // With the finger put down at viewport x 0.7 and held at 0.5, the camera moves 0.2 to the
        // right each frame until release or until Posicion stops it at the limit.
        _transform->SetLocalPosition(_transform->LocalPosition() + (_touchStartX - ahora));
        Posicion();
    }
    if (const float muescas = input.Wheel(); muescas != 0.0f) {
        activador = false;
        Zooom(EncuadreCamara::IncrementoRueda(muescas));
    }
    if (input.TouchCount() == 2) {
        activador = false;
        const engine::Touch& t0 = input.GetTouch(0);
        const engine::Touch& t1 = input.GetTouch(1);
        // Subtracting each finger's movement gives its previous position, so the pinch is measured
        // from one frame to the next.
        Zooom(EncuadreCamara::IncrementoPinch(t0.position, t1.position, t0.position - t0.deltaPosition,
                                              t1.position - t1.deltaPosition));
    }
}

void Camara::Shake() { _tweenShake.Restart(); }

void Camara::EfectoTiempo() {
    _tweenTime.Restart();
    AudioManagerSO::TweenAudioEfecto();
}

void Camara::DetenerEfectoTiempo() { _tweenTime.Pause(); }

void Camara::AumentoLanzar() {
    const float campo = FieldOfView();
    // Without a target value there is no room for a pulse, and the zoom stays as it is.
    const std::optional<float> objetivo = EncuadreCamara::ObjetivoPulso(campo, _minSizeField, _maxSizeField);
    if (!objetivo) return;
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    tweens.FieldOfView(*mainCamera, *objetivo, {.duration = 0.5f, .target = this});
    // Returns to the zoom read before the pulse. The delay of 1 s outlasts the first tween's 0.5
    // s, so the two do not pull at the field of view together.
    tweens.FieldOfView(*mainCamera, campo, {.duration = 0.3f, .delay = 1.0f, .target = this});
}

// Replaces the followed target, but the camera moves there only while `activador` is set.
void Camara::PosicionDerecha() { pelota = _posicionDerecha; }

// Without an event system no UI can be hit, so input goes through.
bool Camara::CheckActionButton() const { return _eventSystem != nullptr && _eventSystem->IsPointerOverUI(); }
