#pragma once

#include <string>
#include <vector>

namespace engine {
class RenderSystem;
class Scene;
}  // namespace engine

namespace content {

struct SpritesDePantalla;

// Scene 0: the start-up object, then the choice of game over the meadow: a panel per game with
// its character and its play button, the quit control at the top left and the options at the top
// right; on a fresh install the privacy consent stands in place of all that until accepted.
void BuildSeleccionJuegoScene(engine::Scene& scene);

// Hands scene 0's own pictures (its backdrop first, the privacy consent's too) to the window's
// background rasteriser, so that they are made while the data loads and the first scene's first
// frame only turns them into textures. Before the data loads; nothing happens headless.
void PrepararSeleccionJuego(engine::RenderSystem& render);
// Those pictures, in that order.
std::vector<std::string> ImagenesSeleccionJuego();

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesSeleccionJuegoScene();

}  // namespace content
