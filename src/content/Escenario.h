#pragma once

namespace engine {
class Scene;
}
class ControladorEventos;

namespace content {

// The gameplay scene's scenery: the backdrop, the row of ground grass and the three ambient
// effects under one `Ambiente` behaviour, which the scene's event driver tells about level
// changes, and the clock that scrolls the laser line's "Laser" material while the player pulls.
// Call once while building the scene, after the event driver exists; without a level catalogue
// for the chosen game it builds nothing.
void BuildEscenario(engine::Scene& scene, ControladorEventos& eventos);

}  // namespace content
