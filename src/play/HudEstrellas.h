#pragma once

#include <array>

#include "core/IListenerButtonNext.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "platform/core/Behaviour.h"

namespace engine {
class RectTransform;
}

// The stars of the result panel: hidden with every level start, next level and restart; at
// the result the earned ones pop in one after another (0.2 s apart).
class HudEstrellas : public engine::Behaviour, public IListenerButtonNext, public IListenerNext, public IListenerReset {
public:
    static constexpr float kIntervalo = 0.2f;
    static constexpr float kTiempoPop = 0.7f;

    std::array<engine::RectTransform*, 3> _start{};        // the filled stars
    std::array<engine::RectTransform*, 3> _startVacias{};  // the empty stars, always at scale 1

    void ButtonNext() override;
    void Next() override { Ocultar(); }
    void IReset() override { Ocultar(); }

protected:
    void Start() override { Ocultar(); }

private:
    void Ocultar();
};
