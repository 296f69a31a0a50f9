#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class ContenedorDatos;
class PaseDeBatalla;
class PaseDeBatallaSo;

namespace content {

struct SpritesDePantalla;

class MenuPiezas;

// The reward boxes of the battle-pass screen, one template per track ("CasillaPaseGratis",
// "CasillaPasePago"): the box is the claim button, with the reward's picture, its amount on the
// box's band, the tick of a claimed reward and the lock of a level still ahead.
void RegisterPaseDeBatallaTemplates(engine::Engine& engine);

// The battle-pass screen "PaseDeBatalla" of the menu scene, hidden until its main-menu button
// opens it: a panel with the five levels of a page (shields and numbers on the page slider,
// flanked by the page arrows) over the two rows of boxes, and the close button. The behaviour
// goes on `dueno`; the caller wires the main menu's pieces (its button, badge and experience bar).
PaseDeBatalla* BuildPaseDeBatallaPanel(MenuPiezas& p, engine::GameObject& canvas, engine::GameObject& dueno,
                                       engine::GameObject* menuPrincipal, PaseDeBatallaSo* pase,
                                       const ContenedorDatos* numeros);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesPaseDeBatallaPanel();

}  // namespace content
