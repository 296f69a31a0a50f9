#pragma once

namespace engine {
class Scene;
}

namespace content {

// A scene that shows what the engine draws, until the real scenes exist: sprites at two depths,
// a title, and a button that fires a burst of sparks.
void BuildPlaceholderScene(engine::Scene& scene);

}  // namespace content
