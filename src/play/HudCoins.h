#pragma once

#include "core/IListenerButtonNext.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "platform/core/Behaviour.h"
#include "platform/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class HudCoinsSO;

// The coin and diamond balances of the shared record, with a pop on each counter. Every screen
// that changes a balance asks it to redraw and pop; in a level it also plays the win reward.
// The pops run on unscaled time, so they also play while a shop has stopped time.
class HudCoins : public engine::Behaviour, public IListenerButtonNext, public IListenerNext, public IListenerReset {
public:
    static constexpr float kTiempoBarra = 0.3f;

    // The instance of the scene shown last.
    static inline HudCoins* hudCoins = nullptr;

    // Authored.
    engine::Text* _coinsText = nullptr;
    engine::Text* _diamanteText = nullptr;
    engine::Image* _imagenCoin = nullptr;
    engine::Image* _imagenDiamantes = nullptr;
    engine::RectTransform* _hudCoinsPadre = nullptr;  // the reward coins; shown while a reward plays
    engine::RectTransform* _hudCoins = nullptr;       // the currency bar
    bool _activarHudCoinsSO = true;
    HudCoinsSO* _hudCoinsSo = nullptr;

    // Both balances from Data1.
    void ActualizarTextos();
    void AnimacionCoins() { _tweenCoins.Restart(); }
    void AnimacionDiamantes() { _tweenDiamantes.Restart(); }

    // The win reward: the bar slides in, then the coins fly.
    void ButtonNext() override;
    void Next() override;
    void IReset() override;

    static void ResetStatics() { hudCoins = nullptr; }

protected:
    void Awake() override { hudCoins = this; }
    void OnDestroy() override;
    void Start() override;

private:
    engine::Tween _tweenCoins;
    engine::Tween _tweenDiamantes;
};
