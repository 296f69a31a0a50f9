#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// The last shot's path: faint dots along the flight of the last launched character, left in the
// level until the next launch, so the player can aim the next shot against the last one. A
// restart or the next level clears them (through the slingshot's reset).
//
// The dots are a fixed pool made with the slingshot, each its own object placed in the world;
// a shot longer than the pool ends its path where the pool runs out. Nothing is made or freed in
// play, and nothing here touches physics or the game's random draws.
class RastroTiro : public engine::Behaviour {
public:
    static constexpr float kPaso = 0.6f;      // world units of flight between two dots
    static constexpr float kDuracion = 6.0f;  // seconds of flight recorded at most (scaled time)

    // Authored: the pool, hidden. Their objects should be roots, or children of an unmoving
    // root: the dots are placed by world position.
    std::vector<engine::SpriteRenderer*> _puntos;

    // A launch: the old path goes and the new one is laid as `personaje` flies. The transform
    // must outlive the recording (a pooled character does).
    void Empezar(const engine::Transform& personaje);
    // Every dot hidden, nothing recorded.
    void Borrar();
    // Dots shown now.
    int Visibles() const { return _usados; }

protected:
    void Update() override;

private:
    void Poner(engine::Vector3 donde);

    const engine::Transform* _siguiendo = nullptr;
    engine::Vector3 _ultimo{};
    float _tiempo = 0.0f;
    int _usados = 0;
};
