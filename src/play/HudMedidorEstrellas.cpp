/*
 * Polls the score each frame and passes a changed value to Mostrar, which redraws the bar and
 * stars; Update then shrinks the newest star back to normal size.
 */
#include "play/HudMedidorEstrellas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "play/Estrellas.h"
#include "play/ScoreSO.h"

float HudMedidorEstrellas::Fraccion(int score) {
    // The casts avoid integer division: 25000 of 50000 fills 0.5, not 0.
    return std::clamp(static_cast<float>(score) / static_cast<float>(Estrellas::kTresEstrellas), 0.0f, 1.0f);
}

int HudMedidorEstrellas::Encendidas(int score) { return score > 0 ? Estrellas::DeScore(score) : 0; }

void HudMedidorEstrellas::Start() { Mostrar(ScoreSO::Score()); }

void HudMedidorEstrellas::Update() {
    if (const int score = ScoreSO::Score(); score != _score) Mostrar(score);
    if (_pop <= 0.0f) return;
    // Unscaled: the pop ends on time under the slow motion of an explosion too.
    _pop = std::max(0.0f, _pop - GetEngine().GetTime().unscaledDeltaTime);
    // Falls linearly from kPopEscala to 1: with 0.15 s of 0.3 s left, 1 + 0.5 * 0.5 = 1.25.
    const float escala = 1.0f + (kPopEscala - 1.0f) * (_pop / kPop);
    if (_encendidas > 0)
        if (engine::GameObject* estrella = _estrellasLlenas[static_cast<size_t>(_encendidas - 1)])
            estrella->transform().SetLocalScale({escala, escala, 1.0f});
}

void HudMedidorEstrellas::Mostrar(int score) {
    _score = score;
    if (_relleno) _relleno->SetSizeDelta({_anchoLleno * Fraccion(score), _relleno->SizeDelta().y});
    const int encendidas = Encendidas(score);
    // A reset drops back to none at once; a rise pops the newest star.
    _pop = encendidas > _encendidas ? kPop : 0.0f;
    // Stored only after the comparison above, which needs the previous count.
    _encendidas = encendidas;
    for (size_t k = 0; k < _estrellasLlenas.size(); ++k) {
        engine::GameObject* estrella = _estrellasLlenas[k];
        if (!estrella) continue;
        estrella->SetActive(static_cast<int>(k) < encendidas);
        // Also restores a star whose pop was cut short by another score change.
        estrella->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}
