/*
 * Redraws both bands every frame: the straight distance from tip to pouch sets the sag, which is
 * then spread over evenly spaced points.
 */
#include "actors/BandasHonda.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

using engine::Vector3;

// A length of 0.2 leaves 0.4 of slack and sags 0.4 × 0.35 = 0.14; from 0.6 up the sag is 0.
float BandasHonda::Caida(float largo) { return std::max(0.0f, kLargoFlojo - largo) * kCaida; }

void BandasHonda::Tender(engine::LineRenderer& banda, Vector3 punta, Vector3 cuero) {
    const float caida = Caida(Vector3::Distance(punta, cuero));
    for (int i = 0; i < kPuntos; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kPuntos - 1);
        // 4t(1 - t) is 0 at both ends and 1 at the middle.
        banda.SetPosition(i, Vector3::Lerp(punta, cuero, t) - Vector3(0.0f, caida * 4.0f * t * (1.0f - t), 0.0f));
    }
}

void BandasHonda::LateUpdate() {
    const Vector3 cuero = _cuero->Position();
    Tender(*_bandaAtras, _puntaAtras->Position(), cuero);
    Tender(*_bandaDelante, _puntaDelante->Position(), cuero);
}
