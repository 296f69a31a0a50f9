#pragma once

namespace engine {
class AssetDatabase;
class Behaviour;
class Engine;
class GameObject;
class Scene;
}  // namespace engine

class MenuUIMapasNivelesSO;
class UIMenuMapas;

namespace content {

struct SpritesDePantalla;

// The asset types of the map and level screens ("MenuUIMapasSO", "MenuUINivelesSO",
// "MenuUIMapasNivelesSO").
void RegisterMapasAssets(engine::AssetDatabase& assets);

// The templates the screens' assets clone: "BotonMapa" (a map card: the map's enemy on its grass,
// the stars and collectibles read-outs, the lock with its progress bar), "ParentBotonesMapas"
// (the row of a page of maps), "BotonNivel" (a level button: its number, stars and collectibles,
// the lock) and "ParentBotonesNiveles" (the grid of a page of levels).
void RegisterMapasTemplates(engine::Engine& engine);

// What the menu scene shares with the map and level screens.
struct MapasPanelHud {
    engine::GameObject* canvas = nullptr;         // the menu canvas; both screens go under it, hidden
    engine::GameObject* menuPrincipal = nullptr;  // the main-menu panel
    engine::GameObject* tiendaShop = nullptr;     // the currency shop's controls of the main menu; may be null
    engine::Behaviour* escenario = nullptr;       // the menu scenery (an Ambiente), told of each map chosen
                                                  // and of each return to the maps; may be null
};

// What the menu takes back.
struct MapasPanelMenu {
    UIMenuMapas* uiMenuMapas = nullptr;            // its ActualizarIniciar() opens the map screen; null: no map screen
    MenuUIMapasNivelesSO* mapasNiveles = nullptr;  // the star total and the map and level counts
};

// The map screen "MenuNivelesMapas" and the level screen "MenuNiveles" of the selected game,
// with the behaviours that drive them ("UIMenuMapas", "UIMenuNiveles"). The stars are counted
// while this runs, so the total is ready for the main menu's first frame. Without the screens'
// assets it reports the fault and builds nothing.
MapasPanelMenu BuildMapasPanel(engine::Scene& scene, const MapasPanelHud& hud);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesMapasPanel();

}  // namespace content
