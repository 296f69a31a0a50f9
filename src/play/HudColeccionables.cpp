/*
 * Tracks the collectibles picked up in an attempt and settles them when the level is won.
 * CargarColeccionables() starts the attempt from the stored flags, Coleccionables() marks pickups
 * in the working copy, and HudColeccionable() merges them into the record in memory at the result.
 * Completing the set there grants a diamond, slides the panel in and flies the icon to the
 * counter. Guardar() is the separate step that hands the flags to be saved.
 */
#include "play/HudColeccionables.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "persistence/DatosSO.h"
#include "persistence/SumaSaldo.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/DemostracionNivel.h"
#include "play/HudCoins.h"
#include "play/HudCoinsSO.h"

void HudColeccionables::Start() {
    // Sized before loading, because CargarColeccionables() only copies into entries that already
    // exist.
    _coleccionables.assign(NivelesSo::kMaxColeccionables, false);
    if (_activarHudCoinsSO) _hudCoinsSo->InitDiamantes(*_hudColeccionables);
    CargarColeccionables();
}

// Points into the live record, so writing through it changes the stored flags in memory. Null when
// the level has no entry or no collectible list; a negative level becomes a huge index and fails
// the bounds check.
std::vector<bool>* HudColeccionables::Guardados() {
    auto& lista = DatosSO::Datos3Juegos().Data3().ListaColeccionables();
    const auto nivel = static_cast<size_t>(LevelManagerSO::nivel);
    if (!lista || nivel >= lista->size() || !(*lista)[nivel] || !(*lista)[nivel]->coleccionables) return nullptr;
    return &*(*lista)[nivel]->coleccionables;
}

void HudColeccionables::CargarColeccionables() {
    if (const std::vector<bool>* guardados = Guardados()) {
        const size_t m = std::min(guardados->size(), _coleccionables.size());
        // Overwrites the attempt's flags: a pickup reaches the stored ones only at a win, so a
        // restart before that forgets it.
        std::copy_n(guardados->begin(), m, _coleccionables.begin());
    }
    engine::Vector2 p = _hudColeccionables->AnchoredPosition();
    _hudColeccionables->SetAnchoredPosition({kPanelOculto, p.y});
}

void HudColeccionables::Coleccionables(int index) {
    // The pool numbers collectibles by their layout record; a level holds at most 5.
    if (index < 0 || index >= static_cast<int>(_coleccionables.size())) return;
    _coleccionables[static_cast<size_t>(index)] = true;
}

void HudColeccionables::HudColeccionable() {
    // The sweets a showing picks up are not the player's.
    if (DemostracionNivel::EnCurso()) {
        _guardarColeccionables = false;
        return;
    }
    std::vector<bool>* guardados = Guardados();
    const int m = guardados ? static_cast<int>(std::min(guardados->size(), _coleccionables.size())) : 0;
    const int c = guardados ? static_cast<int>(std::count(guardados->begin(), guardados->end(), true)) : 0;
    // Counted before this win is merged, which is what limits the diamond to the first completion.
    // Without stored flags both counts are 0, so this branch is taken too.
    if (c >= m) {  // already complete, or the level has none
        _guardarColeccionables = false;
        return;
    }
    _guardarColeccionables = true;
    int n = 0;
    for (int k = 0; k < m; ++k) {
        // The working flags include those loaded from earlier wins, so `n` is the total so far.
        // With 1,0,1 stored and index 1 picked up now, c is 2, n reaches 3 of 3 and the diamond is
        // granted.
        if (!_coleccionables[static_cast<size_t>(k)]) continue;
        ++n;
        (*guardados)[static_cast<size_t>(k)] = true;
    }
    if (n < m) return;
    Diamante(n, m);
}

void HudColeccionables::Diamante(int n, int m) {
    _textoCantidadColeccionables->SetText(std::to_string(n) + "/" + std::to_string(m));
    // In memory only: the coin reward's save of the shared record writes it.
    int& diamantes = DatosSO::Datos1Juegos().Data1().Diamantes();
    // Granted before the panel moves, so cutting the animation short cannot lose it; the flight
    // only brings the redraw and the pop.
    diamantes = SumaSaldo(diamantes, 1);
    if (engine::EventsWanted()) engine::LogEvent("diamonds", {{"value", diamantes}});
    if (engine::RectTransform* icono = Icono()) icono->gameObject().SetActive(true);
    auto& tweens = *engine::TweenService::Of(gameObject());
    tweens.AnchorPosX(*_hudColeccionables, kPanelVisible,
                      {.duration = kTiempoPanel, .onComplete = [this] { VolarDiamante(); }});
}

engine::RectTransform* HudColeccionables::Icono() const {
    return _activarHudCoinsSO && _hudCoinsSo ? _hudCoinsSo->GetDiamanteRect(0) : nullptr;
}

void HudColeccionables::VolarDiamante() {
    HudCoinsSO* so = _activarHudCoinsSO ? _hudCoinsSo : nullptr;
    // Captures `so` rather than `this`, and serves both the end of the flight and the case with no
    // icon.
    auto aterriza = [so] {
        if (so) so->ResetearDiamantesRect();
        if (!HudCoins::hudCoins) return;  // a scene without the currency display
        HudCoins::hudCoins->ActualizarTextos();
        HudCoins::hudCoins->AnimacionDiamantes();
    };
    engine::RectTransform* icono = Icono();
    if (!icono) {  // no icon to fly: the counter takes the diamond at once
        aterriza();
        return;
    }
    auto& tweens = *engine::TweenService::Of(gameObject());
    tweens.Move(icono->transform(), _imagenDiamantes->transform().Position(),
                {.duration = kVueloDiamante, .onComplete = aterriza});
}

// Next() reloads the flags for the level then current, so a call after it would hand over those
// instead.
void HudColeccionables::Guardar() { DatosSO::GuardarDatos3(_coleccionables); }
