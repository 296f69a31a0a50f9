#pragma once

namespace engine {
class Engine;
}

namespace content {

// The object templates the level pools clone: "Bloque", "Enemigo", "Globo", "Tanque",
// "Coleccionable", "Hierba", "FormaTerreno" and "Salpicadura" (a splash burst).
void RegisterLevelTemplates(engine::Engine& engine);

}  // namespace content
