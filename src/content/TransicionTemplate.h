#pragma once

namespace engine {
class Engine;
}

namespace content {

// The template "TransicionEscenas" the start-up clones once per run: the transition behaviour
// with its overlay canvas and curtain, drawn over every other interface.
void RegisterTransicionTemplate(engine::Engine& engine);

}  // namespace content
