/*
 * Builds the battle-pass screen: two rows for reward boxes, one free and one paid, under a line of
 * level shields joined by a slider. Two templates share one box builder and differ only in the
 * card picture. The panel builder links the rows, templates, shields and buttons to a
 * PaseDeBatalla behaviour on the caller's object. The templates are looked up by name at that
 * moment, so they have to be registered earlier.
 */
#include "content/PaseDeBatallaPanel.h"

#include <cstddef>
#include <string>

#include "content/MenuPiezas.h"
#include "content/SpritesInterfaz.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRow.h"
#include "platform/ui/Slider.h"
#include "progression/PaseDeBatalla.h"
#include "progression/PaseDeBatallaCasilla.h"

namespace content {
namespace {

// The panel fills the screen under the balances bar. A column of row labels at its left, then
// five columns of boxes; the page's shields stand over the columns, between the page arrows.
constexpr engine::Vector2 kPanelPase{1340.0f, 840.0f};  // inside a 4:3 screen with its close button
constexpr float kPanelPaseY = -80.0f;
constexpr engine::Vector2 kCasillaPase{180.0f, 240.0f};
constexpr float kEspacioPase = 20.0f;
// Five boxes and four gaps, 980 in all. The 180 and 20 repeat the box width and the spacing above,
// so these values have to change together.
constexpr float kAnchoFilasPase = 5 * 180.0f + 4 * 20.0f;
constexpr float kFilasXPase = 50.0f;
// The rows are centred at 50, so they start at 50 - 490 = -440. Another 90 to the left gives -530,
// the middle of a label 180 wide that ends exactly where the boxes begin.
constexpr float kEtiquetasXPase = kFilasXPase - kAnchoFilasPase / 2.0f - 90.0f;
constexpr float kEscudosYPase = 235.0f;
constexpr float kGratisYPase = 40.0f;
// Boxes are 240 high, so the free row covers 160 to -80 and the paid row -95 to -335. That leaves
// 15 between the rows and 20 under the shields, whose lower edge is at 180.
constexpr float kPagoYPase = -215.0f;
constexpr float kEscudoPase = 110.0f;
constexpr float kFlechaPase = 100.0f;
// The rows end at 540, and this arrow starts at 555. The left arrow needs no constant of its own,
// since it stands in the label column.
constexpr float kFlechaDerechaXPase = 605.0f;

// A box: the track's card is the claim button. Its colours are set by the screen, so the
// button's own dimming is off.
engine::GameObject* CasillaPase(engine::Scene& scene, engine::Transform* padre, const char* fondo) {
    // The whole box is the button: the behaviour, the reward and the marks are placed on the
    // button's own object or under it.
    MenuPiezas p(scene);
    const engine::ButtonDef propia{.disabledTint = {1.0f, 1.0f, 1.0f, 1.0f}};
    engine::Button* boton = p.Boton(*padre, "CasillaPase", MenuCentro({0, 0}, kCasillaPase), fondo, propia);
    engine::Image* caja = boton->gameObject().GetComponent<engine::Image>();
    // The card has to fill the full 180 by 240 box, whatever the picture's own proportions.
    caja->SetPreserveAspect(false);
    engine::GameObject& o = boton->gameObject();
    auto* casilla = o.AddComponent<PaseDeBatallaCasilla>();
    casilla->botonesReclamar = boton;
    casilla->casillasImage = p.Imagen(o.transform(), "Recompensa", MenuCentro({0, 30}, {130, 130}), nullptr);
    // On the card's dark band.
    casilla->textosCantidad =
        p.Texto(o.transform(), "Cantidad", MenuCentro({0, -85}, {170, 60}), "x1", 46, engine::Color::White());
    // The lock shares the reward's middle, so it lies over the reward picture. It is left active
    // while the tick is switched off below, so a new box shows as locked and unclaimed.
    casilla->block = &p.Imagen(o.transform(), "Block", MenuCentro({0, 30}, {96, 96}), "ui/icon_lock")->gameObject();
    casilla->imageCheck = p.Imagen(o.transform(), "Check", MenuCentro({62, 88}, {86, 86}), "ui/icon_check");
    casilla->imageCheck->gameObject().SetActive(false);
    return &o;
}

// Makes an empty row wide enough for five boxes and returns its transform, which the caller stores
// as the parent for that track's boxes. The layout component handles the spacing.
engine::Transform* FilaPase(MenuPiezas& p, engine::Transform& panel, const char* nombre, float y) {
    engine::GameObject* fila =
        p.Elemento(panel, nombre, MenuCentro({kFilasXPase, y}, {kAnchoFilasPase, kCasillaPase.y}));
    fila->AddComponent<engine::LayoutRow>(engine::LayoutRowDef{.spacing = kEspacioPase});
    return &fila->transform();
}

// The page's five levels: the slider runs under the shields from the first column to the last.
void NivelesPase(MenuPiezas& p, engine::Transform& panel, PaseDeBatalla& ui) {
    // Distance between the middles of neighbouring columns: 180 + 20 = 200.
    const float paso = kCasillaPase.x + kEspacioPase;
    // Four steps of 200 make the bar 800 wide, from -350 to 450, which are the middles of the
    // first and last shields. Its range of 0 to 4 gives one unit per column, and the final false
    // makes it a display, not a control.
    ui._sliderNivelPaseDeBatalla =
        p.Barra(panel, "SliderNivelPaseDeBatalla", MenuCentro({kFilasXPase, kEscudosYPase}, {paso * 4.0f, 40.0f}), 0, 4,
                0, false);
    for (int s = 0; s < PaseDeBatallaCasillasInstancias::kCasillas; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // Subtracting 2 centres five columns: s = 0 gives 50 - 400 = -350 and s = 4 gives 450.
        // This and the slider's 4 assume that kCasillas is five.
        const float x = kFilasXPase + (static_cast<float>(s) - 2.0f) * paso;
        ui._escudosNiveles[i] = p.Imagen(panel, "EscudoNivel" + std::to_string(s + 1),
                                         MenuCentro({x, kEscudosYPase}, {kEscudoPase, kEscudoPase}), "ui/shield_off");
        // The text is stretched over its shield and raised by 6. As a child of the shield, it
        // moves with it.
        ui._textoNivelesPaseBatalla[i] =
            p.Texto(ui._escudosNiveles[i]->transform(), "TextoNivel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}},
                    "1", 46, engine::Color::White());
    }
}

}  // namespace

// The lambdas only add the card picture to the call, giving the builder the two-argument form that
// templates have.
void RegisterPaseDeBatallaTemplates(engine::Engine& engine) {
    engine.GetTemplates().Register("CasillaPaseGratis", [](engine::Scene& scene, engine::Transform* padre) {
        return CasillaPase(scene, padre, "ui/pass_box");
    });
    engine.GetTemplates().Register("CasillaPasePago", [](engine::Scene& scene, engine::Transform* padre) {
        return CasillaPase(scene, padre, "ui/pass_box_gold");
    });
}

PaseDeBatalla* BuildPaseDeBatallaPanel(MenuPiezas& p, engine::GameObject& canvas, engine::GameObject& dueno,
                                       engine::GameObject* menuPrincipal, PaseDeBatallaSo* pase,
                                       const ContenedorDatos* numeros) {
    engine::GameObject* menu = p.Elemento(canvas.transform(), "PaseDeBatalla", MenuEstirado());
    p.Velo(menu->transform());
    engine::Image* panel =
        p.Panel(menu->transform(), "PanelPaseDeBatalla", MenuCentro({0, kPanelPaseY}, kPanelPase), "Pase de batalla");
    engine::Transform& t = panel->transform();

    auto* ui = dueno.AddComponent<PaseDeBatalla>();
    ui->_paseDeBatalla = menu;
    ui->_menuPrincipal = menuPrincipal;
    ui->_paseDeBatallaSo = pase;
    ui->_contenedorDatos = numeros;
    // A reference into the behaviour, so the templates and row parents set below are stored there.
    PaseDeBatallaCasillasInstancias& grid = ui->_paseDeBatallaCasillasInstancias;
    const engine::TemplateRegistry& plantillas = p.GetScene().GetEngine().GetTemplates();
    grid._prefapCasillasGratis = plantillas.Find("CasillaPaseGratis");
    grid._prefapCasillasPago = plantillas.Find("CasillaPasePago");
    // Each row uses the same height constant as its label below, so the two stay level when the
    // constant changes.
    grid._parentCasillasGratis = FilaPase(p, t, "CasillasGratis", kGratisYPase);
    grid._parentCasillasPago = FilaPase(p, t, "CasillasPago", kPagoYPase);
    p.Texto(t, "TituloGratis", MenuCentro({kEtiquetasXPase, kGratisYPase}, {180, 70}), "Gratis", 50);
    p.Texto(t, "TituloPago", MenuCentro({kEtiquetasXPase, kPagoYPase}, {180, 70}), "Oro", 50);
    NivelesPase(p, t, *ui);
    ui->_botonAtras = p.Boton(t, "BotonAtras", MenuCentro({kEtiquetasXPase, kEscudosYPase}, {kFlechaPase, kFlechaPase}),
                              "ui/button_page_prev");
    ui->_botonAdelante =
        p.Boton(t, "BotonAdelante", MenuCentro({kFlechaDerechaXPase, kEscudosYPase}, {kFlechaPase, kFlechaPase}),
                "ui/button_page_next");
    // The action holds a plain pointer to the behaviour, which lives on the same `dueno` that is
    // passed along with it.
    p.Boton(t, "BotonSalirPaseDeBatalla", MenuRect({1, 1}, {0.5f, 0.5f}, {-40, -40}, {140, 140}), "ui/button_close",
            dueno, [ui] { ui->Botonsalir(); });
    // Only the screen's root is hidden; the behaviour is on `dueno`, outside it, and is not
    // switched off by this.
    menu->SetActive(false);
    return ui;
}

// Only the unlit shield is listed, since that is the one these builders draw. Keep the list in
// step with the names used above.
SpritesDePantalla SpritesPaseDeBatallaPanel() {
    static constexpr auto kSprites = SpritesDe(
        "the battle-pass screen",
        "ui/button_close", "ui/button_page_next", "ui/button_page_prev", "ui/icon_check", "ui/icon_lock",
        "ui/pass_box", "ui/pass_box_gold", "ui/shield_off");
    return kSprites;
}

}  // namespace content
