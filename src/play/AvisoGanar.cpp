/*
 * Animates a banner and a button by computing scale and alpha afresh from _t, the time since
 * Mostrar, so no error builds up over frames. The banner ends by itself, while the pulse lasts
 * until Ocultar.
 */
#include "play/AvisoGanar.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManagerSO.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/CanvasGroup.h"

void AvisoGanar::Mostrar() {
    _activo = true;
    _t = 0.0f;
    if (_cartel) _cartel->SetActive(true);
    // Sets the opening pose at once, so the scale and alpha of an earlier run do not show.
    Cartel(0.0f);
    AudioManagerSO::AudioAvisoGanar();
}

void AvisoGanar::Ocultar() {
    _activo = false;
    if (_cartel) _cartel->SetActive(false);
    if (_boton) _boton->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void AvisoGanar::Update() {
    if (!_activo) return;
    _t += GetEngine().GetTime().deltaTime;
    Cartel(_t);
    if (!_boton) return;
    // From rest, up and back every period: the first swell comes as the button slides in.
    const float fase = 0.5f - 0.5f * std::cos(_t / kPeriodo * 2.0f * engine::mathf::kPi);
    // At 0.45 s, half a period, fase is 1 and the scale 1.12; at 0.9 s it is back to 1.
    const float escala = 1.0f + kPulso * fase;
    _boton->SetLocalScale({escala, escala, 1.0f});
}

// Grows in with a small overshoot, holds, fades out.
void AvisoGanar::Cartel(float t) {
    if (!_cartel || !_cartel->ActiveSelf()) return;
    if (t >= kCartel) {
        _cartel->SetActive(false);
        return;
    }
    const float entrada = std::min(1.0f, t / kEntrada);
    const float escala = 0.6f + 0.4f * entrada + 0.12f * std::sin(entrada * engine::mathf::kPi);
    _cartel->transform().SetLocalScale({escala, escala, 1.0f});
    // Clamped to opaque until 1.2 s; at 1.4 s it is 0.2 / 0.4 = 0.5.
    if (_cartelAlpha) _cartelAlpha->SetAlpha(std::clamp((kCartel - t) / kSalida, 0.0f, 1.0f));
}
