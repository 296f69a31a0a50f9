#pragma once

#include <array>

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// A small three-star meter beside the score: a bar that fills as the score rises to the
// three-star mark, with a star at its start, at the two-star mark (40000) and at its end
// (50000). A star lights, with a short pop, once the score earns it (the first with the first
// points), so the player sees during play what a win would bring.
//
// It reads the level's score each frame and redraws only when it changed; it makes nothing
// and runs no tween, so nothing of it reaches the level's tween groups or its log.
class HudMedidorEstrellas : public engine::Behaviour {
public:
    static constexpr float kPop = 0.3f;        // seconds of a lit star's pop
    static constexpr float kPopEscala = 1.5f;  // its size at the start of the pop

    // Authored.
    engine::RectTransform* _relleno = nullptr;  // the fill: pivot at its left, full at `_anchoLleno`
    float _anchoLleno = 0.0f;                   // canvas units
    std::array<engine::GameObject*, 3> _estrellasLlenas{};  // over the empty ones, shown when earned

    // Share of the bar a score fills, 0..1 (full at the three-star mark).
    static float Fraccion(int score);
    // Stars lit for a score: 0 before any points, then what a win with it would give.
    static int Encendidas(int score);

protected:
    void Start() override;
    void Update() override;

private:
    void Mostrar(int score);

    int _score = -1;  // the score drawn; -1 before the first draw
    int _encendidas = 0;
    float _pop = 0.0f;  // seconds left of the last lit star's pop
};
