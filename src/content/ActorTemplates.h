#pragma once

namespace engine {
class AssetDatabase;
class Engine;
}  // namespace engine

namespace content {

// The blocked pull angles of the slingshot, degrees in 0..360 (0 points right, 90 up). Pulls
// up and to the right would fire into the ground behind the slingshot; every pull to the left
// or downwards is free, so a pull left and down launches right and up, towards the targets.
inline constexpr float kHondaRotacionMin = 0.0f;
inline constexpr float kHondaRotacionMax = 150.0f;

// The object templates of the player's side: "Honda" (the slingshot, cloned once by its pool)
// and "Personaje" (one character of the roster; its look comes from the roster by type). Both
// read the roster of the game being played ("<variant>/PoolPersonajeSO") when they are cloned.
void RegisterActorTemplates(engine::Engine& engine);

// The asset types of the slingshot's pool and the roster.
void RegisterActorAssets(engine::AssetDatabase& assets);

}  // namespace content
