#pragma once

namespace engine {
class GameObject;
}

class UIMenuTiendaShop;

namespace content {

struct SpritesDePantalla;

class MenuPiezas;

// The currency shop ("TiendaMonedas"), hidden, over a veil that covers `canvas`: its two tab
// buttons, the diamonds tab (the rewarded advertisement, and how diamonds are earned), the coins
// tab (the six exchange packs) and the back button. Its behaviour goes on an object of its own.
// The caller sets the panels it closes and the two controls outside it that open it, before
// the first frame. Call while building the menu scene.
UIMenuTiendaShop* BuildTiendaPanel(MenuPiezas& piezas, engine::GameObject& canvas, engine::GameObject& menuPrincipal);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesTiendaPanel();

}  // namespace content
