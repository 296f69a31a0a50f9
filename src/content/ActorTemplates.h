#pragma once

namespace engine {
class AssetDatabase;
class Engine;
}  // namespace engine

namespace content {

struct SpritesDePantalla;

// The blocked pull angles of the level's slingshot. The angle is that of the pull (pointer minus
// the slingshot's centre) in degrees, counter-clockwise from +x and folded into 0..360, and a pull
// is blocked when kHondaRotacionMin <= angle <= kHondaRotacionMax: the pouch then stays within
// 0.3 of the centre, too short a pull to launch. The class defaults (-295..240) block every angle from 0
// through 240, which in levels whose targets lie to the right would block the natural pull
// (back and down, about 200..240) and leave only pulls down and to the right. These levels
// block the pulls that lift the pouch over the fork instead: up and right (which would fire
// into the ground behind the slingshot) and steeply up and left (into the ground in front).
// Pulls from 150 round through 180 (a flat shot), 225 (back and down) and 270 to 360 are free.
inline constexpr float kHondaRotacionMin = 0.0f;
inline constexpr float kHondaRotacionMax = 150.0f;

// The object templates of the player's side: "Honda" (the slingshot, cloned once by its pool),
// "Personaje" (one character of the roster; its look comes from the roster by type),
// "BombaHabilidad2" (the egg ability 2 drops) and "ProyectilHabilidad3" (one of the pieces
// ability 3 splits into). They read the roster ("<variant>/PoolPersonajeSO") and the level
// orchestrator ("<variant>/ObjectPoolingSoJuego", for splashes) of the game being played when
// they are cloned.
void RegisterActorTemplates(engine::Engine& engine);

// The asset types of the slingshot's pool and the roster.
void RegisterActorAssets(engine::AssetDatabase& assets);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesActorTemplates();

}  // namespace content
