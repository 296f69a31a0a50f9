#pragma once

#include <vector>

namespace engine {
class AssetDatabase;
class Engine;
class GameObject;
class Scene;
}  // namespace engine

class ControladorEventos;

namespace content {

struct SpritesDePantalla;

// The powers shop's asset types ("MenuUIPoderesJuegosSO", "MenuUIPoderesSO").
void RegisterPowersAssets(engine::AssetDatabase& assets);

// "PanelTiendaPoderes": the shop panel of one variant, laid out for a phone in landscape: three
// cards that choose a power (each with the owned count), four packs of the chosen power with
// their quantity and price, and the exit. The variant's shop asset clones it.
void RegisterPowersTemplates(engine::Engine& engine);

// What the powers panel shares with the rest of the level's interface.
struct PowersPanelHud {
    engine::GameObject* canvas = nullptr;      // the gameplay canvas; required
    engine::GameObject* hudBotones = nullptr;  // the play screen's buttons, hidden while the shop is open
    ControladorEventos* eventos = nullptr;     // the scene's event driver; the panel listens to it
    // The counters along the top (level, enemies, score), hidden while the shop is open as the
    // pause hides them: under the veil on a 4:3 screen they would crowd the shop's close control.
    std::vector<engine::GameObject*> hudArriba;
};

// The level's powers panel: a tray at the bottom left with the three power buttons and their
// counts, sliding in when a character sits on the slingshot, and the shop button that opens
// the in-level shop (a veil over the level with the variant's shop panel). Returns the panel's
// group, which the pause hides with the rest of the HUD; null (reported) when the variant has
// no shop asset, in which case the level plays without powers.
engine::GameObject* BuildPowersPanel(engine::Scene& scene, const PowersPanelHud& hud);

// The share of the screen's height, from its bottom edge, that the shown tray covers (the same
// on every landscape screen, since the interface scales with the screen's height).
float PowersTrayHeightShare();

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesPowersPanel();

}  // namespace content
