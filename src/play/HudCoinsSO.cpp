/*
 * Flies reward icons to the currency display and adds their value to Data1 as they land. The icons
 * are cloned once, then shown, moved and reset for each reward. Coins are also tracked as a debt:
 * EmpezarPremio() sets it, each landing takes one off, and AterrizarPendientes() pays what is left
 * when the flights are cut short. HudCoins starts the reward and is called back through its static
 * pointer, which may be null.
 */
#include "play/HudCoinsSO.h"

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "persistence/DatosSO.h"
#include "persistence/SumaSaldo.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"
#include "play/Estrellas.h"
#include "play/HudCoins.h"
#include "play/ScoreSO.h"

// Entry i of `out` is the icon made for position i, the pairing Resetear() relies on. Clearing
// `out` only forgets the old pointers; it destroys no icon.
void HudCoinsSO::Crear(const engine::Template& prefab, const std::vector<engine::Vector2>& posiciones,
                       engine::RectTransform& parent, bool detras, std::vector<engine::RectTransform*>& out) {
    out.clear();
    for (engine::Vector2 p : posiciones) {
        engine::GameObject* icono = parent.gameObject().GetEngine().Instantiate(prefab, &parent.transform());
        auto* rect = icono->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(p);
        if (detras)
            icono->transform().SetAsFirstSibling();
        else
            icono->transform().SetAsLastSibling();
        icono->SetActive(false);
        out.push_back(rect);
    }
}

void HudCoinsSO::InitCoins(engine::RectTransform& parent) {
    if (_activateCoins && _prefapCoin) Crear(*_prefapCoin, _posicionesCoins, parent, true, _coinsRect);
}

void HudCoinsSO::InitDiamantes(engine::RectTransform& parent) {
    if (_activateDiamantes && _prefapDiamante)
        Crear(*_prefapDiamante, _posicionesDiamantes, parent, false, _diamantesRect);
}

// The score is read again here, so it must still be the one ButtonNext() used for the debt. With 6
// coins the delays run from 0.1 to 0.6 s, and the last coin lands 1.1 s after this call.
void HudCoinsSO::CoinsRectEstrellas(engine::Transform& target) {
    if (!_activateCoins) return;
    const int n = Estrellas::Coins(ScoreSO::Score());
    auto& tweens = *engine::TweenService::Of(target.gameObject());
    float d = 0.0f;
    for (int k = 0; k < n; ++k) {
        d += kIntervalo;
        engine::RectTransform* coin = GetCoinsRect(k);
        if (!coin) {
            AnimacionCoinRectFija(k, n);
            continue;
        }
        coin->gameObject().SetActive(true);
        tweens.Move(coin->transform(), target.Position(),
                    {.duration = kVuelo, .delay = d, .ease = engine::Ease::Linear, .onComplete = [this, k, n] {
                         AnimacionCoinRectFija(k, n);
                     }});
    }
}

// The debt drops by one as the balance takes one, so a coin is never paid twice. If a 6-coin
// reward is cut after two landings, 4 are still owed and AterrizarPendientes() adds exactly those.
void HudCoinsSO::AnimacionCoinRectFija(int index, int max) {
    if (engine::RectTransform* coin = GetCoinsRect(index)) coin->gameObject().SetActive(false);
    if (_coinsPorAterrizar > 0) --_coinsPorAterrizar;
    int& coins = DatosSO::Datos1Juegos().Data1().Coins();
    coins = SumaSaldo(coins, 1);
    if (engine::EventsWanted()) engine::LogEvent("coins", {{"value", coins}});
    // One save for the whole reward, after the last coin has landed.
    if (index + 1 == max) DatosSO::GuardarDatos1();
    if (HudCoins* hud = HudCoins::hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionCoins();
    }
    AudioManagerSO::AudiosUI(kSonidoCoin);
}

void HudCoinsSO::AterrizarPendientes() {
    if (_coinsPorAterrizar <= 0) return;
    int& coins = DatosSO::Datos1Juegos().Data1().Coins();
    coins = SumaSaldo(coins, _coinsPorAterrizar);
    // Zeroed so that a second call, such as a Clear() after a restart, adds nothing.
    _coinsPorAterrizar = 0;
    if (engine::EventsWanted()) engine::LogEvent("coins", {{"value", coins}});
    DatosSO::GuardarDatos1();
    if (HudCoins::hudCoins) HudCoins::hudCoins->ActualizarTextos();
}

// Adds the diamond itself, so a caller that has already raised the balance, as
// HudColeccionables::Diamante() does, must not call it too. There is no debt for diamonds: one
// whose flight is cut before this call is not made up by AterrizarPendientes().
void HudCoinsSO::AnimacionDiamanteRectFija(int index, int max) {
    if (engine::RectTransform* diamante = GetDiamanteRect(index)) diamante->gameObject().SetActive(false);
    int& diamantes = DatosSO::Datos1Juegos().Data1().Diamantes();
    diamantes = SumaSaldo(diamantes, 1);
    if (engine::EventsWanted()) engine::LogEvent("diamonds", {{"value", diamantes}});
    if (index + 1 == max) DatosSO::GuardarDatos1();
    if (HudCoins* hud = HudCoins::hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionDiamantes();
    }
}

// A flight leaves its icon at the target, so each goes back to its authored position before the
// next one. The loop stops at the shorter list.
void HudCoinsSO::Resetear(const std::vector<engine::Vector2>& posiciones, std::vector<engine::RectTransform*>& rects) {
    for (size_t i = 0; i < rects.size() && i < posiciones.size(); ++i) {
        rects[i]->gameObject().SetActive(false);
        rects[i]->SetAnchoredPosition(posiciones[i]);
    }
}

void HudCoinsSO::ResetearCoinsRect() { Resetear(_posicionesCoins, _coinsRect); }

void HudCoinsSO::ResetearDiamantesRect() { Resetear(_posicionesDiamantes, _diamantesRect); }

void HudCoinsSO::Clear() {
    AterrizarPendientes();  // leaving ends the flights: what was won is kept
    // Emptied so that GetCoinsRect() and GetDiamanteRect() return null afterwards instead of
    // pointers to icons of the scene left behind.
    _coinsRect.clear();
    _diamantesRect.clear();
}

void HudCoinsSO::Load(engine::AssetReader& r) {
    // The two icon templates are wired by the scene builder, which knows the templates.
    r.Optional("_activateCoins", _activateCoins);
    r.Optional("_posicionesCoins", _posicionesCoins);
    r.Optional("_activateDiamantes", _activateDiamantes);
    r.Optional("_posicionesDiamantes", _posicionesDiamantes);
}

void HudCoinsSO::Validate(std::vector<std::string>& problems) const {
    // Six is Estrellas::Coins() for three stars. A group that is switched off is not checked, as
    // no icons are made for it.
    if (_activateCoins && _posicionesCoins.size() < 6)
        problems.push_back("_posicionesCoins: " + std::to_string(_posicionesCoins.size()) +
                           " positions; the largest reward flies 6 coins");
    if (_activateDiamantes && _posicionesDiamantes.empty())
        problems.push_back("_posicionesDiamantes: needs 1 position");
}
