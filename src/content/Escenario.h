#pragma once

namespace engine {
class Scene;
}
class Ambiente;
class ControladorEventos;

namespace content {

struct SpritesDePantalla;

// The gameplay scene's scenery: the backdrop, the row of ground grass and the three ambient
// effects under one `Ambiente` behaviour, which the scene's event driver tells about level
// changes, and the clock that scrolls the laser line's "Laser" material while the player pulls.
// Call once while building the scene, after the event driver exists; without a level catalogue
// for the chosen game it builds nothing.
void BuildEscenario(engine::Scene& scene, ControladorEventos& eventos);

// The menu scene's scenery: the same backdrop, grass row and weather, showing map 0 until a map
// is chosen, with a still camera framing it and the main menu's clock (AmbientMenuPrincipal)
// swaying its grass. Returns its `Ambiente`, which the map and level screens tell about the
// chosen map; null (nothing built) without a level catalogue for the chosen game.
Ambiente* BuildEscenarioMenu(engine::Scene& scene);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesEscenario();

}  // namespace content
