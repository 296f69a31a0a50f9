#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class ControladorEventos;

namespace content {

struct SpritesDePantalla;

// The battle-pass meter on the result panel `panel` (the gameplay scene's "MenuGanaste/Panel"),
// in its group "PaseDeBatalla":
// a band across the panel's foot with the level's shield at its left and the experience bar
// with its read-out, wired to the chosen game's pass and listed on `eventos` so that a won level
// adds its experience. Nothing without the game's pass.
void BuildPaseDeBatallaHud(engine::Scene& scene, engine::GameObject& panel, ControladorEventos* eventos);

// The pictures this file's builder draws, checked against the sprites folder at start.
SpritesDePantalla SpritesPaseDeBatallaHud();

}  // namespace content
