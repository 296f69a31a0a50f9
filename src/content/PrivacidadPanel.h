#pragma once

namespace engine {
class GameObject;
}

class UIMenuPrivacidad;

namespace content {

struct SpritesDePantalla;

class MenuPiezas;

// The privacy consent ("PanelPrivacidad") over `canvas`: a short text, the two links and the
// accept button. Its behaviour shows it in place of `menuPrincipal` until the player accepts.
// Call while building a scene, after `menuPrincipal` exists.
UIMenuPrivacidad* BuildPrivacidadPanel(MenuPiezas& piezas, engine::GameObject& canvas,
                                       engine::GameObject& menuPrincipal);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesPrivacidadPanel();

}  // namespace content
