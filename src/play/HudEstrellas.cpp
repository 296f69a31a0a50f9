/*
 * Pops in the stars earned by the score, one after another, over the empty ones. Ocultar() returns
 * the row to its hidden state.
 */
#include "play/HudEstrellas.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"
#include "play/Estrellas.h"
#include "play/ScoreSO.h"

// `_startVacias` needs at least as many entries as `_start`, since one index walks both.
void HudEstrellas::Ocultar() {
    for (size_t k = 0; k < _start.size(); ++k) {
        _start[k]->gameObject().SetActive(false);
        _start[k]->transform().SetLocalScale({0, 0, 0});
        _startVacias[k]->transform().SetLocalScale({1, 1, 1});
    }
}

void HudEstrellas::ButtonNext() {
    const int n = Estrellas::DeScore(ScoreSO::Score());
    auto& tweens = *engine::TweenService::Of(gameObject());
    float d = 0.0f;
    for (int k = 0; k < n; ++k) {
        engine::RectTransform& star = *_start[static_cast<size_t>(k)];
        star.gameObject().SetActive(true);
        // The delay grows per star, so three stars start at one, two and three times kIntervalo.
        d += kIntervalo;
        tweens.Scale(star.transform(), 1.0f, {.duration = kTiempoPop, .delay = d}).From(engine::Vector3{0, 0, 0});
    }
}
