#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

// The slingshot's two rubber bands, from the fork tips to the pouch. Pulled, they run straight
// and taut; as the pouch comes back towards the fork they sag, and at rest they hang slack.
// Laid every frame after the pull and the pouch's return have moved the pouch, so they never
// trail a frame behind it. Each band is a line of `kPuntos` points in world space, laid on a
// parabola so a slack band reads as a loose rope rather than a kink.
class BandasHonda : public engine::Behaviour {
public:
    static constexpr int kPuntos = 7;
    static constexpr float kLargoFlojo = 0.6f;  // a band shorter than this sags, world units
    static constexpr float kCaida = 0.35f;      // sag per unit of slack, at the band's middle

    // Authored wiring, all required.
    engine::Transform* _puntaAtras = nullptr;  // the fork tips, riding on the slingshot's frame
    engine::Transform* _puntaDelante = nullptr;
    engine::Transform* _cuero = nullptr;  // the pouch
    engine::LineRenderer* _bandaAtras = nullptr;
    engine::LineRenderer* _bandaDelante = nullptr;

    // How far below the straight line a band of this length hangs at its middle.
    static float Caida(float largo);
    // The points of one band, from the tip to the pouch, sagging by `Caida` at the middle.
    static void Tender(engine::LineRenderer& banda, engine::Vector3 punta, engine::Vector3 cuero);

protected:
    void LateUpdate() override;
};
