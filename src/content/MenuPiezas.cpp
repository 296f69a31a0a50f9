/*
 * Builds menu elements by layering: Elemento creates the object with its rectangle, Imagen and
 * Texto put a graphic on it, and the buttons, panels and gauges are composed from those. The
 * component returned sits on the outermost object of the piece, so callers can hang more children
 * on it or move it. Child names such as "Texto" matter, since other code finds them by name.
 */
#include "content/MenuPiezas.h"

#include "content/SpritesInterfaz.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace content {

engine::RectTransformDef MenuRect(engine::Vector2 ancla, engine::Vector2 pivote, engine::Vector2 pos,
                                  engine::Vector2 size) {
    // Both anchors are the same point, so `size` is the real size and not a difference from the
    // parent's.
    return {ancla, ancla, pivote, pos, size};
}

engine::RectTransformDef MenuCentro(engine::Vector2 pos, engine::Vector2 size) {
    return MenuRect({0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

engine::RectTransformDef MenuEstirado(float margen) {
    // With the anchors on opposite corners the size is relative to the parent: a margin of 10
    // gives -20, which the centred pivot splits into 10 on each side.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2.0f * margen, -2.0f * margen}};
}

MenuPiezas::MenuPiezas(engine::Scene& scene)
    : scene_(scene), render_(scene.GetEngine().GetService<engine::RenderSystem>()) {}

const engine::Sprite* MenuPiezas::Sprite(const char* nombre) const {
    // A null name gives an image without a sprite, for pictures that are set later.
    return nombre ? SpritesInterfaz::Get(render_, nombre) : nullptr;
}

engine::GameObject* MenuPiezas::Elemento(engine::Transform& padre, const std::string& nombre,
                                         const engine::RectTransformDef& rect) {
    engine::GameObject* o = scene_.CreateObject(nombre, &padre);
    o->AddComponent<engine::RectTransform>(rect);
    return o;
}

engine::Image* MenuPiezas::Imagen(engine::Transform& padre, const std::string& nombre,
                                  const engine::RectTransformDef& rect, const char* sprite, bool raycast,
                                  bool aspecto) {
    engine::ImageDef def;
    def.sprite = Sprite(sprite);
    def.raycastTarget = raycast;
    def.preserveAspect = aspecto;
    return Elemento(padre, nombre, rect)->AddComponent<engine::Image>(def);
}

engine::Text* MenuPiezas::Texto(engine::Transform& padre, const std::string& nombre,
                                const engine::RectTransformDef& rect, std::string texto, float size,
                                engine::Color color, engine::TextAlign align) {
    engine::TextDef def;
    def.text = std::move(texto);
    def.fontSize = size;
    def.color = color;
    def.align = align;
    return Elemento(padre, nombre, rect)->AddComponent<engine::Text>(def);
}

engine::Button* MenuPiezas::Boton(engine::Transform& padre, const std::string& nombre,
                                  const engine::RectTransformDef& rect, const char* sprite,
                                  const engine::ButtonDef& def) {
    // Image and button share one object, and the image must take raycasts for the presses to
    // arrive.
    return Imagen(padre, nombre, rect, sprite, true)->gameObject().AddComponent<engine::Button>(def);
}

engine::Button* MenuPiezas::BotonTexto(engine::Transform& padre, const std::string& nombre,
                                       const engine::RectTransformDef& rect, const char* sprite, std::string texto,
                                       float size) {
    engine::Image* fondo = Imagen(padre, nombre, rect, sprite, true);
    fondo->SetPreserveAspect(false);
    fondo->SetType(engine::ImageType::Sliced);  // round ends at any width
    // The label sits a little above the middle: the button's lip takes the bottom.
    Texto(fondo->transform(), "Texto", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {-24, 0}}, std::move(texto), size,
          engine::Color::White());
    return fondo->gameObject().AddComponent<engine::Button>();
}

engine::Image* MenuPiezas::Velo(engine::Transform& padre, const std::string& nombre) {
    // Does not go through Imagen, which would turn raycasts off by default; the veil relies on
    // ImageDef's own default to stop presses.
    engine::ImageDef def;
    def.color = kVelo;
    return Elemento(padre, nombre, MenuEstirado())->AddComponent<engine::Image>(def);
}

engine::Image* MenuPiezas::Panel(engine::Transform& padre, const std::string& nombre,
                                 const engine::RectTransformDef& rect, std::string titulo, const char* sprite) {
    engine::Image* panel = Imagen(padre, nombre, rect, sprite, true);  // takes the presses that miss a button
    panel->SetPreserveAspect(false);
    // The ribbon takes 82% of the panel's width up to 760: a panel 800 wide gets 656, one 1000
    // wide gets 760. Needs a rectangle whose anchors coincide, because a stretched one does not
    // hold its width in sizeDelta.
    const float ancho = std::min(rect.sizeDelta.x * 0.82f, 760.0f);
    // Centred 10 units below the panel's top edge, so it straddles that edge: at 760 wide it is
    // 152 tall and rises 66 above the panel.
    engine::Image* cinta = Imagen(panel->transform(), "Cinta",
                                  MenuRect({0.5f, 1}, {0.5f, 0.5f}, {0, -10}, {ancho, ancho * 0.2f}), "ui/ribbon");
    cinta->SetPreserveAspect(false);
    Texto(cinta->transform(), "Titulo", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, ancho * 0.016f}, {0, 0}}, std::move(titulo),
          ancho * 0.08f, engine::Color::White());
    return panel;
}

engine::Slider* MenuPiezas::Barra(engine::Transform& padre, const std::string& nombre,
                                  const engine::RectTransformDef& rect, float minimo, float maximo, float valor,
                                  bool conAsa) {
    // Without a handle the frame takes no raycasts, as the gauge only shows a value.
    engine::Image* marco = Imagen(padre, nombre, rect, "ui/gauge_frame", conAsa);
    marco->SetPreserveAspect(false);
    engine::GameObject& o = marco->gameObject();
    const float alto = rect.sizeDelta.y;
    // The frame's rim, 18% of the height: a bar 56 high keeps about 10 units free on each side of
    // the fill. The height too is read from sizeDelta, so the vertical anchors must coincide.
    const float borde = alto * 0.18f;
    engine::GameObject* area = Elemento(o.transform(), "Relleno", MenuEstirado(borde));
    // Starts with no width at the left edge of the area; the slider sizes it from the value.
    engine::Image* relleno =
        Imagen(area->transform(), "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, "ui/gauge_fill");
    relleno->SetPreserveAspect(false);
    engine::SliderDef def;
    def.minValue = minimo;
    def.maxValue = maximo;
    def.value = valor;
    def.interactable = conAsa;
    def.fillRect = relleno->gameObject().GetComponent<engine::RectTransform>();
    if (conAsa) {
        // The rail has the same inset as the fill's area, so the handle runs over the same span as
        // the end of the fill. It is created after the fill and the handle is 1.3 times the bar's
        // height, so it stands out over the frame.
        engine::GameObject* carril = Elemento(o.transform(), "Carril", MenuEstirado(borde));
        engine::Image* asa =
            Imagen(carril->transform(), "Handle",
                   {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {alto * 1.3f, alto * 1.3f}}, "ui/slider_handle");
        def.handleRect = asa->gameObject().GetComponent<engine::RectTransform>();
    }
    // Added last, because its definition points to the fill and handle built above.
    return o.AddComponent<engine::Slider>(def);
}

SpritesDePantalla SpritesMenuPiezas() {
    // Lists the names fixed in these builders, including Panel's default sprite; pictures that
    // callers pass in belong in their own lists.
    static constexpr auto kSprites = SpritesDe(
        "the menu panels, ribbons and gauges",
        "ui/panel", "ui/ribbon", "ui/gauge_frame", "ui/gauge_fill", "ui/slider_handle");
    return kSprites;
}

}  // namespace content
