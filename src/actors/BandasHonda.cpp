#include "actors/BandasHonda.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

using engine::Vector3;

float BandasHonda::Caida(float largo) { return std::max(0.0f, kLargoFlojo - largo) * kCaida; }

void BandasHonda::Tender(engine::LineRenderer& banda, Vector3 punta, Vector3 cuero) {
    const float caida = Caida(Vector3::Distance(punta, cuero));
    banda.SetPosition(0, punta);
    banda.SetPosition(1, Vector3::Lerp(punta, cuero, 0.5f) - Vector3(0.0f, caida, 0.0f));
    banda.SetPosition(2, cuero);
}

void BandasHonda::LateUpdate() {
    const Vector3 cuero = _cuero->Position();
    Tender(*_bandaAtras, _puntaAtras->Position(), cuero);
    Tender(*_bandaDelante, _puntaDelante->Position(), cuero);
}
