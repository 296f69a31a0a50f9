#pragma once

namespace engine {
class Scene;
}

namespace content {

// Scene 0: the start-up object and one button per game variant.
void BuildSeleccionJuegoScene(engine::Scene& scene);

// The gameplay scene until the level is built there: its event driver and the backdrop.
void BuildJuegoProvisionalScene(engine::Scene& scene);

}  // namespace content
