#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class ContenedorDatos;
class MejorasUI;
class PoolPersonajeSO;

namespace content {

struct SpritesDePantalla;

class MenuPiezas;

// Builds the upgrades screen, hidden, under `canvas`: a veil, the cream panel "PanelMejoras"
// with its two tabs and close button, the character page and the slingshot page (docs/menus.md
// names every piece). Its behaviours sit on `dueno`, an object active from the start, so the
// screen is ready when first opened. Returns the screen's behaviour; its Abrir() opens it.
MejorasUI* BuildMejorasPanel(MenuPiezas& p, engine::GameObject& canvas, engine::GameObject& dueno,
                             engine::GameObject* menuPrincipal, const PoolPersonajeSO* roster,
                             const ContenedorDatos* numeros);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesMejorasPanel();

}  // namespace content
