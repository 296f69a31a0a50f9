#pragma once

namespace engine {
class GameObject;
}

class ConfiguracionSo;
class UIMenuOpciones;

namespace content {

struct SpritesDePantalla;

class MenuPiezas;

// The options panel ("MenuOpciones"), hidden, over a veil that covers `canvas`: the music and
// sound-effects sliders with their icons, the three frame-rate choices with their check marks,
// and the close button. Its behaviour goes on an object of its own that stays active, so the
// stored values are in place before the panel first opens. Call while building a scene.
UIMenuOpciones* BuildOpcionesPanel(MenuPiezas& piezas, engine::GameObject& canvas, ConfiguracionSo* configuracion);

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesOpcionesPanel();

}  // namespace content
