#pragma once

namespace engine {
class Scene;
}

namespace content {

struct SpritesDePantalla;

// Scene 0: the start-up object, then the choice of game over the meadow: a panel per game with
// its character and its play button, the quit control at the top left and the options at the top
// right; on a fresh install the privacy consent stands in place of all that until accepted.
void BuildSeleccionJuegoScene(engine::Scene& scene);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesSeleccionJuegoScene();

}  // namespace content
