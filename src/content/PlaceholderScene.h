#pragma once

namespace engine {
class Scene;
}

namespace content {

// A scene that draws a backdrop and a square under the pointer, until the real scenes exist.
void BuildPlaceholderScene(engine::Scene& scene);

}  // namespace content
