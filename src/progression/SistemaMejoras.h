#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Image;
}  // namespace engine

// The upgrades screen's companion: the glow behind the character and the one behind the
// slingshot breathe, scaling to 1.1 and back every second for as long as the screen lives.
class SistemaMejoras : public engine::Behaviour {
public:
    static constexpr float kEscala = 1.1f;
    static constexpr float kDuracion = 1.0f;  // seconds each way

    // The instance of the menu shown last; null outside the menu.
    static inline SistemaMejoras* sistemaMejoras = nullptr;
    static void ResetStatics() { sistemaMejoras = nullptr; }

    // Authored; either may be left out.
    engine::Image* imagePersonajeMejora = nullptr;
    engine::Image* hondaUI = nullptr;

protected:
    void Awake() override { sistemaMejoras = this; }
    void Start() override;
    void OnDestroy() override;
};
