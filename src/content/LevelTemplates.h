#pragma once

namespace engine {
class Engine;
}

namespace content {

struct SpritesDePantalla;

// The material whose "Fade" every drawable of the level's objects reads: the orchestrator's
// scenery fade drives it.
inline constexpr const char* kMaterialNivel = "Nivel";

// The object templates the level pools clone: "Bloque", "Enemigo", "Globo", "Tanque",
// "Coleccionable", "Hierba", "FormaTerreno", "Agua" (a pond) and "Salpicadura" (a splash burst).
void RegisterLevelTemplates(engine::Engine& engine);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesLevelTemplates();

}  // namespace content
