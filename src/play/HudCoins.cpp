/*
 * Draws the coin and diamond balances and opens the win reward. Start() clones the reward icons
 * and prepares two paused pop tweens, which are replayed through the static `hudCoins`.
 * ButtonNext() records in HudCoinsSO the coins owed, slides the bar in and then hands over to
 * HudCoinsSO, which adds the coins to Data1 and calls back here to redraw and pop.
 */
#include "play/HudCoins.h"
#include "core/TweenIds.h"

#include <string>

#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/DemostracionNivel.h"
#include "play/Estrellas.h"
#include "play/HudCoinsSO.h"
#include "play/ScoreSO.h"

// Cleared only while it still points here, so destroying an old instance leaves a newer one's
// Awake() registration in place.
void HudCoins::OnDestroy() {
    if (hudCoins == this) hudCoins = nullptr;
}

void HudCoins::Start() {
    if (_activarHudCoinsSO) _hudCoinsSo->InitCoins(*_hudCoinsPadre);
    ActualizarTextos();
    auto& tweens = *engine::TweenService::Of(gameObject());
    auto pop = [&tweens](engine::Image& icono, int id) {
        return tweens.Scale(icono.transform(), 1.1f,
                            {.duration = 0.1f,
                             .loops = 2,
                             .loopType = engine::LoopType::Yoyo,
                             .id = id,
                             .autoKill = false,
                             .paused = true,
                             .unscaledTime = true});
    };
    _tweenCoins = pop(*_imagenCoin, TweenIds::kPopCoins);
    _tweenDiamantes = pop(*_imagenDiamantes, TweenIds::kPopDiamantes);
}

void HudCoins::ActualizarTextos() {
    const Data1& d = DatosSO::Datos1Juegos().Data1();
    _coinsText->SetText(std::to_string(d.Coins()));
    _diamanteText->SetText(std::to_string(d.Diamantes()));
}

void HudCoins::ButtonNext() {
    // A shown win is the recording's, not the player's: no reward.
    if (DemostracionNivel::EnCurso()) return;
    if (!_activarHudCoinsSO || !_hudCoinsSo->ActivateCoins()) return;
    _hudCoinsSo->ResetearCoinsRect();
    // Owed before the bar moves, so a restart during the slide still grants the whole reward. A
    // score of 45000 is two stars, hence 3 coins.
    _hudCoinsSo->EmpezarPremio(Estrellas::Coins(ScoreSO::Score()));
    const engine::Vector2 p = _hudCoins->AnchoredPosition();
    _hudCoins->SetAnchoredPosition({p.x, _hudCoins->Size().y});
    _hudCoinsPadre->gameObject().SetActive(true);
    auto& tweens = *engine::TweenService::Of(gameObject());
    engine::Transform* destino = &_imagenCoin->transform();
    HudCoinsSO* so = _hudCoinsSo;
    // The coins leave only once the bar is at y 0, because their flight aims at the icon's
    // position as read at that moment.
    tweens.AnchorPosY(*_hudCoins, 0.0f,
                      {.duration = kTiempoBarra, .onComplete = [so, destino] { so->CoinsRectEstrellas(*destino); }});
}

void HudCoins::Next() { _hudCoinsPadre->gameObject().SetActive(false); }

void HudCoins::IReset() {
    // The restart's kill-all has ended any reward still flying: it is granted whole.
    if (_hudCoinsSo) _hudCoinsSo->AterrizarPendientes();
    _hudCoinsPadre->gameObject().SetActive(false);
}
