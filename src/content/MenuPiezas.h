#pragma once

#include <string>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class RenderSystem;
class Scene;
class Slider;
class Sprite;
class Transform;
}  // namespace engine

namespace content {

struct SpritesDePantalla;

// Rectangles on the 1920 x 1080 reference canvas, by anchor (one point of the parent) and pivot.
engine::RectTransformDef MenuRect(engine::Vector2 ancla, engine::Vector2 pivote, engine::Vector2 pos,
                                  engine::Vector2 size);
engine::RectTransformDef MenuCentro(engine::Vector2 pos, engine::Vector2 size);
// The parent's whole rectangle, with `margen` canvas units kept free on every side.
engine::RectTransformDef MenuEstirado(float margen = 0.0f);

// Builds the elements of the menu screens in the look of the play screen's HUD: cream panels
// under a red ribbon, round buttons with a glyph, white numbers on dark pills, the outline
// colour for text on cream. Objects are named by the caller (scripts click them by name).
// Used while a scene is built.
class MenuPiezas {
public:
    static inline const engine::Color kTinta{0.17f, 0.11f, 0.09f};  // the outline colour
    static inline const engine::Color kVelo{0.05f, 0.04f, 0.08f, 0.55f};

    explicit MenuPiezas(engine::Scene& scene);

    engine::Scene& GetScene() const { return scene_; }
    const engine::Sprite* Sprite(const char* nombre) const;

    engine::GameObject* Elemento(engine::Transform& padre, const std::string& nombre,
                                 const engine::RectTransformDef& rect);
    // A picture fitted inside its rectangle (stretched over it without `aspecto`); `raycast`
    // makes it take presses.
    engine::Image* Imagen(engine::Transform& padre, const std::string& nombre, const engine::RectTransformDef& rect,
                          const char* sprite, bool raycast = false, bool aspecto = true);
    engine::Text* Texto(engine::Transform& padre, const std::string& nombre, const engine::RectTransformDef& rect,
                        std::string texto, float size, engine::Color color = kTinta,
                        engine::TextAlign align = engine::TextAlign::Center);
    // A picture that is a button.
    engine::Button* Boton(engine::Transform& padre, const std::string& nombre, const engine::RectTransformDef& rect,
                          const char* sprite, const engine::ButtonDef& def = {});
    template <class Fn>
    engine::Button* Boton(engine::Transform& padre, const std::string& nombre, const engine::RectTransformDef& rect,
                          const char* sprite, const engine::Object& dueno, Fn&& alPulsar) {
        engine::Button* b = Boton(padre, nombre, rect, sprite);
        b->AddListener(dueno, std::forward<Fn>(alPulsar));
        return b;
    }
    // A wide button: the sprite stretched to the rectangle with a label across it.
    engine::Button* BotonTexto(engine::Transform& padre, const std::string& nombre,
                               const engine::RectTransformDef& rect, const char* sprite, std::string texto, float size);
    // A plain colour over the whole parent that takes every press.
    engine::Image* Velo(engine::Transform& padre, const std::string& nombre = "Velo");
    // A cream panel with the ribbon and its title at the top. Returns the panel.
    engine::Image* Panel(engine::Transform& padre, const std::string& nombre, const engine::RectTransformDef& rect,
                         std::string titulo, const char* sprite = "ui/panel");
    // A slider with the gauge's frame, its green fill and a round handle; the fill and the handle
    // follow the value. Interactable sliders take drags.
    engine::Slider* Barra(engine::Transform& padre, const std::string& nombre, const engine::RectTransformDef& rect,
                          float minimo, float maximo, float valor, bool conAsa);

private:
    engine::Scene& scene_;
    engine::RenderSystem* render_;
};

// The pictures this file's builders draw, checked against the sprites folder at start.
SpritesDePantalla SpritesMenuPiezas();

}  // namespace content
