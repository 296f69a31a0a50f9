#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

struct SpritesDePantalla;

// The coin and diamond icons that fly into the currency display (the variant's HudCoinsSO
// clones them when the level scene starts).
void RegisterGameplayHudTemplates(engine::Engine& engine);

// The gameplay scene's interface, laid out for a phone in landscape: the HUD (pause, level label,
// enemies left, score, coins and diamonds), the continue and top restart buttons, the pause panel
// and the result panel, with the level flow and the HUD behaviours wired to them and listed on
// the scene's event driver. Call it after the event driver ("ControladorEventos") exists.
void BuildGameplayHud(engine::Scene& scene);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesGameplayHud();

}  // namespace content
