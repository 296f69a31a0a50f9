#pragma once

#include <array>
#include <vector>

#include "level/EdgeCollider2DPoints.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector2.h"

namespace engine {
class BoxCollider2D;
class SplineProfile;
class SplineShape;
}  // namespace engine

// One pond of a level: a sensor tagged "Water" over the pond's rectangle, which the things that
// fall in react to (a splash, a defeated guard), and the visible water, drawn over whatever sinks
// in it. The water shows only where the rectangle is above the level's ground, so a rectangle
// that reaches down into the earth fills the dip it sits in up to its surface. Placed by the
// water pool; both parts sit in the object's frame, which is the world's (the object stays at
// the origin).
class Agua : public engine::Behaviour {
public:
    // The drawn water rises and falls this many metres about its place, once every kPeriodo
    // seconds of game time: the surface looks alive, and the sliver it uncovers or covers at the
    // shores is too thin to see.
    static constexpr float kOleaje = 0.06f;
    static constexpr float kPeriodo = 2.5f;

    engine::BoxCollider2D* _caja = nullptr;  // authored: the trigger, tagged "Water" with its object
    engine::SplineShape* _forma = nullptr;   // authored: the visible water, on a child that bobs

    // Places the pond over `rect` (x0, y0, x1, y1; y1 is the surface) in the look of `perfil`,
    // with the ground's solid outlines `suelo` cutting the drawn part. Rebuilds the shape at once;
    // keeps the storage it grew, so placing the pond again allocates nothing new.
    void Colocar(const std::array<float, 4>& rect, const engine::SplineProfile* perfil,
                 const std::vector<EdgeCollider2DPoints>& suelo);

    // The outline of the water that shows: the part of `rect` above the ground, as a polygon that
    // starts with the surface from right to left and then runs along the bottom from left to right.
    // Empty when the ground covers the whole rectangle. `cortes` is scratch storage.
    static void Contorno(const std::array<float, 4>& rect, const std::vector<EdgeCollider2DPoints>& suelo,
                         std::vector<engine::Vector2>& out, std::vector<float>& cortes);

protected:
    void Update() override;

private:
    float _fase = 0.0f;  // seconds into the current rise and fall
    std::vector<engine::Vector2> _contorno;
    std::vector<float> _cortes;
};
