#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class Misiones;
class MisionesSo;

namespace content {

struct SpritesDePantalla;

class MenuPiezas;

// The mission card template ("CasillaMision"): the mission kind's picture and the title, over
// one of three groups: the progress (bar with "P/T" and the reward), the claim (a golden card
// with the claim button showing the reward) or the claimed mark.
void RegisterMisionesTemplates(engine::Engine& engine);

// The missions screen "Misiones" of the menu scene, hidden until its main-menu button opens it:
// a panel with a column of four cards between the page arrows, and the close button. The
// behaviour goes on `dueno`; the caller wires the main menu's button and badge.
Misiones* BuildMisionesPanel(MenuPiezas& p, engine::GameObject& canvas, engine::GameObject& dueno,
                             engine::GameObject* menuPrincipal, MisionesSo* misiones);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesMisionesPanel();

}  // namespace content
