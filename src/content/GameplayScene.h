#pragma once

namespace engine {
class Scene;
}

namespace content {

// The scene a level is played in: the camera, the routine host of the level's data assets and
// the event driver that builds the level of `LevelManagerSO.nivel` through the variant's
// orchestrator.
void BuildGameplayScene(engine::Scene& scene);

}  // namespace content
