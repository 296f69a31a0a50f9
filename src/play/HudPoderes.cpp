#include "play/HudPoderes.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "actors/Camara.h"
#include "actors/Honda.h"
#include "actors/Personaje.h"
#include "actors/PoolPersonajeSO.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TweenIds.h"
#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/MenuUIPoderesJuegosSO.h"
#include "progression/UIPoderes.h"

namespace {

// The saved count of power `index`, or null when the record has no such power.
std::int32_t* CantidadGuardada(int index) {
    // The pointer leads into the live record, so BotonAccionPoder spends a unit by writing through
    // it.
    auto& cantidades = DatosSO::Datos2Juegos().Data2().CantidadPoderes();
    if (!cantidades || index < 0 || index >= static_cast<int>(cantidades->size())) return nullptr;
    return &(*cantidades)[static_cast<std::size_t>(index)];
}

// Gives null outside the list, so callers can loop over all kPoderes even when fewer widgets are
// wired.
template <class T>
T* At(const std::vector<T*>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

HudPoderes::~HudPoderes() {
    // Another instance may already have registered itself in Awake; only the registered one may
    // clear the pointer.
    if (hudPoderes == this) hudPoderes = nullptr;
}

void HudPoderes::Awake() { hudPoderes = this; }

bool HudPoderes::PoderActivo(int index) {
    return hudPoderes && index >= 0 && index < kPoderes &&
           hudPoderes->poderesActivados[static_cast<std::size_t>(index)];
}

void HudPoderes::LlegadaPersonaje() {
    if (!hudPoderes) return;
    hudPoderes->poderesActivados[kPoderGrande] = false;
    hudPoderes->poderesActivados[kPoderGravedad] = false;
}

void HudPoderes::IStart() {
    // Init comes first, because ActualizarBotonesPoderes then looks up the shop panel to wire its
    // exit button.
    _menuUIPoderesJuegosSO->Init(&_tienda->transform());
    poderesActivados = {};
    ActualizarBotonesPoderes();
    ResetearPoderesActivados();
    ActivarDesactivarBotonesPoderes(false);
    HudAnimaciones();
}

void HudPoderes::Next() {
    ResetearPoderesActivados();
    // Jumps straight to the hidden position, where ButtonNext slides there.
    _tweenHudPoderes.Rewind();
}

void HudPoderes::IReset() {
    ResetearPoderesActivados();
    ActivarDesactivarBotonesPoderes(false);
    _tweenHudPoderes.Rewind();
}

void HudPoderes::ButtonNext() {
    ActivarDesactivarBotonesPoderes(false);
    _tweenHudPoderes.PlayBackwards();
}

void HudPoderes::HudPoderesAnimacionArriba() {
    ActivarDesactivarBotonesPoderes(true);
    _tweenHudPoderes.PlayForward();
}

void HudPoderes::HudPoderesAnimacionAbajo() {
    ActivarDesactivarBotonesPoderes(false);
    _tweenHudPoderes.PlayBackwards();
}

void HudPoderes::ActivarDesactivarBotonesPoderes(bool activar) {
    for (int i = 0; i < kPoderes; ++i) {
        const bool activo = poderesActivados[static_cast<std::size_t>(i)];
        // Being clickable and being grey are separate: a locked but unused power keeps its white
        // icon, while an active one is grey and stays disabled even when `activar` is true.
        if (engine::Button* boton = At(_botonesPoder, i)) boton->SetInteractable(activar && !activo);
        if (engine::Image* icono = At(_iconosPoderes, i)) icono->SetColor(activo ? _colorGris : _colorWhite);
    }
}

void HudPoderes::ResetearPoderesActivados() { poderesActivados = {}; }

void HudPoderes::BotonAccionPoder(int index) {
    std::int32_t* cantidad = CantidadGuardada(index);
    if (!cantidad || *cantidad <= 0 || index >= kPoderes || poderesActivados[static_cast<std::size_t>(index)]) return;
    // Powers 1 and 2 act on the character on the seat; with none there (all launched), a unit
    // would be spent on nothing.
    if (index != kPoderLaser && !(_personajes && _personajes->Personaje())) return;
    --*cantidad;
    PulsoCantidad(index);
    MostrarCantidad(index);
    DatosSO::GuardarDatos2();
    ActivarPoderes(index);
    AudioManagerSO::AudioEfectosPoderes(index);
    if (engine::EventsWanted()) engine::LogEvent("power", {{"index", index}, {"count", *cantidad}});
}

void HudPoderes::ActivarPoderes(int index) {
    // The laser belongs to the slingshot; the other two act on the character on the seat, if any.
    if (index < 0 || index >= kPoderes) return;
    Personaje* actual = _personajes ? _personajes->Personaje() : nullptr;
    if (index != kPoderLaser && !actual) return;
    switch (index) {
        case kPoderGravedad: {
            Personaje& c = *actual;
            c._rb->SetGravityScale(kGravedadBaja);
            c.gameObject().SetLayer(kLayerGravedadBaja);
            if (c._particulaPoder4) c._particulaPoder4->SetActive(true);
            break;
        }
        case kPoderGrande: {
            Personaje& c = *actual;
            // No pull while the character swells.
            Honda::isPickable = false;
            engine::Transform& t = c.transform();
            t.SetLocalScale({kEscalaGrande, kEscalaGrande, 1.0f});
            // The punch (1.2, 1.2, 1) is a factor of the scale it starts from, as its z of 1 says:
            // the grown character pops to 1.2 times its size and settles back. Added to the scale
            // instead, the same numbers would swing it from twice its size down to a quarter.
            const engine::Vector3 s = t.LocalScale();
            const engine::Vector3 punch{s.x * (kEscalaGrande - 1.0f), s.y * (kEscalaGrande - 1.0f), 0.0f};
            engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
            tweens.PunchScale(t, {.punch = punch, .vibrato = 10.0f, .elasticity = 10.0f},
                              {.duration = kDuracionPunch, .onComplete = [r = _personajes] {
                                  Honda::isPickable = r->PersonajeSentado() != nullptr;
                              }});
            c._rb->SetMass(c._rb->Mass() + kMasaExtra);
            Honda::honda->ForceMax(Honda::honda->ForceMax() + kFuerzaExtra);
            break;
        }
        default:
            Honda::honda->ActivateLaser(true);
            break;
    }
    poderesActivados[static_cast<std::size_t>(index)] = true;
    ActivarDesactivarBotonesPoderes(true);
}

void HudPoderes::BotonTiendaPoderes() {
    // Without a panel (its template was reported broken at the start) there is no shop to open.
    UIPoderes* tienda = _menuUIPoderesJuegosSO ? _menuUIPoderesJuegosSO->uIPoderes : nullptr;
    if (!tienda) return;
    // Only from play: a press that reaches the button as the result panel or the pause panel
    // opens would stop time under that panel, and the next level would start frozen.
    if (!EstadoJuegos::ModoEnJuego()) return;
    if (Camara::camara) Camara::camara->DetenerEfectoTiempo();
    GetEngine().GetTime().SetTimeScale(0.0f);
    tienda->ActualizarTiendaBoton();
    ActivarDesactivarUITienda(false);
    AudioManagerSO::AudiosUI(0);
    engine::LogEvent("shop", {{"open", true}});
}

void HudPoderes::BotonSalir() {
    GetEngine().GetTime().SetTimeScale(1.0f);
    ActualizarTextosHudPoderes();
    ActivarDesactivarUITienda(true);
    AudioManagerSO::AudiosUI(1);
    engine::LogEvent("shop", {{"open", false}});
}

engine::Button* HudPoderes::BotonCerrarTiendaAbierta() const {
    if (!_tienda || !_tienda->ActiveInHierarchy()) return nullptr;
    const UIPoderes* tienda = _menuUIPoderesJuegosSO ? _menuUIPoderesJuegosSO->uIPoderes : nullptr;
    return tienda ? tienda->botonSalir : nullptr;
}

void HudPoderes::ActualizarTextosHudPoderes() {
    for (int i = 0; i < kPoderes; ++i) MostrarCantidad(i);
}

void HudPoderes::ActualizarBotonesPoderes() {
    for (int i = 0; i < kPoderes; ++i) {
        if (engine::Button* boton = At(_botonesPoder, i)) {
            boton->SetInteractable(true);
            // `i` is captured by value, so each button keeps its own power index after the loop.
            boton->AddListener(*this, [this, i] { BotonAccionPoder(i); });
        }
        if (engine::Image* icono = At(_iconosPoderes, i)) icono->SetColor(_colorWhite);
        MostrarCantidad(i);
    }
    _botonTiendaPoderes->AddListener(*this, [this] { BotonTiendaPoderes(); });
    if (UIPoderes* tienda = _menuUIPoderesJuegosSO->uIPoderes; tienda && tienda->botonSalir)
        tienda->botonSalir->AddListener(*this, [this] { BotonSalir(); });
}

// Built once and replayed: forwards shows the panel at y = 0, backwards returns it to where it
// was authored, out of view.
void HudPoderes::HudAnimaciones() {
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    _tweenHudPoderes = tweens.AnchorPosY(
        *_hudPoderes, 0.0f,
        {.duration = kDuracionSlide, .id = TweenIds::kSlideHudPoderes, .autoKill = false, .paused = true});
}

void HudPoderes::ActivarDesactivarUITienda(bool activador) {
    EstadoJuegos::EstadoJuego(activador ? Estado::EnJuego : Estado::EnPausa);
    if (_tienda) _tienda->SetActive(!activador);
    if (_hudCoins) _hudCoins->SetActive(!activador);
    if (_hud) _hud->SetActive(activador);
    if (_hudBotones) _hudBotones->SetActive(activador);
    for (engine::GameObject* grupo : _hudArriba)
        if (grupo) grupo->SetActive(activador);
}

void HudPoderes::PulsoCantidad(int index) {
    engine::Text* texto = At(_textoCantidadPoderes, index);
    if (!texto) return;
    engine::Transform& t = texto->transform();
    engine::TweenService& tweens = *engine::TweenService::Of(gameObject());
    tweens.KillByTarget(t);
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    tweens.Scale(t, kEscalaPulso, {.duration = kDuracionPulso, .loops = 2, .loopType = engine::LoopType::Yoyo});
}

void HudPoderes::MostrarCantidad(int index) {
    engine::Text* texto = At(_textoCantidadPoderes, index);
    const std::int32_t* cantidad = CantidadGuardada(index);
    // A power missing from the record shows as 0.
    if (texto) texto->SetText(std::to_string(cantidad ? *cantidad : 0));
}
