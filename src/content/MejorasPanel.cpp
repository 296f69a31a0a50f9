/*
 * Builds the upgrades panel of the menu: one page for the character, one for the slingshot, and
 * the two tabs beside them. Shared builders make each page's picture and its level and price
 * column, and return the pieces through a PaginaMejoras. The page functions then copy those
 * pointers into MejorasUI, which takes the button presses, and hand the page's glow to
 * SistemaMejoras. Both components must therefore exist before the pages are built.
 */
#include "content/MejorasPanel.h"

#include "content/SpritesInterfaz.h"

#include <string>

#include "content/MenuPiezas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "progression/MejorasUI.h"
#include "progression/SistemaMejoras.h"

namespace content {
namespace {

// The panel fills the screen under the balances bar; the tabs stand in a column at its left,
// the page's picture in the middle of the rest, the level and the price at the right.
// Narrower than a 4:3 screen (1440) by the close button's reach past the panel's corner and a margin.
constexpr engine::Vector2 kPanelMejoras{1340.0f, 840.0f};
// On a 1080-high canvas the 840-high panel, centred 80 under the middle, runs from 340 above it to
// 500 below. That leaves 200 free at the top for the balances bar and 40 at the bottom.
constexpr float kPanelMejorasY = -80.0f;
constexpr float kPestanaXMejoras = -590.0f;
// The tabs' centres are 220 apart (110 and -110), so 170-high tabs leave a gap of 50.
constexpr float kPestanaMejoras = 170.0f;
constexpr float kPestanaPersonajesYMejoras = 110.0f;
constexpr float kPestanaHondaYMejoras = -110.0f;
constexpr float kFiguraXMejoras = -170.0f;
constexpr float kFiguraYMejoras = -45.0f;
constexpr float kBrilloMejoras = 500.0f;
constexpr float kFiguraPersonajeMejoras = 360.0f;
constexpr engine::Vector2 kFiguraHondaMejoras{210.0f, 420.0f};
constexpr float kEscalaInicialMejoras = 0.92f;  // the pictures pulse from here to their full size
constexpr float kFlechaXMejoras = 250.0f;       // the paging arrows, either side of the character
// The arrows' centres are 250 from the figure's and each reaches 65 inwards, to 185. The character
// at full size reaches 180, so enlarging either by more than 5 a side makes them overlap.
constexpr float kFlechaMejoras = 130.0f;
constexpr float kDatosXMejoras = 420.0f;
constexpr float kNivelYMejoras = 60.0f;
constexpr float kEscudoMejoras = 140.0f;
constexpr engine::Vector2 kBarraNivelMejoras{300.0f, 60.0f};
constexpr float kCompraYMejoras = -165.0f;
constexpr engine::Vector2 kBotonCompraMejoras{360.0f, 140.0f};

// Carries one page's pieces from the shared builders to the page function. It owns nothing: the
// scene objects hold the components, and these are plain pointers that stay null until a builder
// sets them.
struct PaginaMejoras {
    engine::Image* brillo = nullptr;
    engine::Image* figura = nullptr;
    engine::Image* escudo = nullptr;
    engine::Image* relleno = nullptr;
    engine::Slider* barra = nullptr;
    engine::Text* nivel = nullptr;
    engine::Text* precio = nullptr;
    engine::Button* comprar = nullptr;
};

// The level read-out: "Nivel", then the shield with the number on it beside the 1..4 gauge; under
// them the buy button, a coin and the price.
void DatosNivelMejoras(MenuPiezas& p, engine::Transform& pagina, const char* sufijo, PaginaMejoras& out) {
    // The suffix keeps the object names of the two pages apart, as in "SliderNivelPersonaje" and
    // "SliderNivelHonda". It has to be a std::string, since two C strings cannot be joined with +.
    const std::string s = sufijo;
    p.Texto(pagina, "TituloNivel" + s, MenuCentro({kDatosXMejoras, kNivelYMejoras + 100.0f}, {420, 70}), "Nivel", 56);
    // The shield straddles the gauge's left end: its centre is 420 - 150 - 10 = 260, so it spans
    // 190 to 330, while the gauge spans 320 to 620.
    const float escudoX = kDatosXMejoras - kBarraNivelMejoras.x / 2.0f - 10.0f;
    out.barra = p.Barra(pagina, "SliderNivel" + s, MenuCentro({kDatosXMejoras + 50.0f, kNivelYMejoras}, kBarraNivelMejoras),
                        MejorasUI::kNivelMinimo, MejorasUI::kNivelMaximo, MejorasUI::kNivelMinimo, false);
    // The path must match the children that MenuPiezas::Barra creates. If it finds nothing,
    // relleno stays null and so does the fill pointer given to MejorasUI. Once renamed, the fill
    // no longer answers to this path.
    if (auto* fill = out.barra->transform().Find("Relleno/Fill")) {
        fill->gameObject().SetName("ImageFill" + s);
        out.relleno = fill->gameObject().GetComponent<engine::Image>();
    }
    // Created after the gauge so that it draws over the 10 units they share.
    out.escudo =
        p.Imagen(pagina, "ImageEscudoNivel" + s, MenuCentro({escudoX, kNivelYMejoras}, {kEscudoMejoras, kEscudoMejoras}), "ui/shield_on");
    out.nivel = p.Texto(out.escudo->transform(), "TextoNivel" + s, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}},
                        "1", 42, engine::Color::White());  // "MAX" fits inside the shield

    engine::Image* boton = p.Imagen(pagina, "BotonMejora" + s, MenuCentro({kDatosXMejoras, kCompraYMejoras}, kBotonCompraMejoras),
                                    "ui/button_wide_green", true);
    // The picture has to fill the whole 360 by 140 box; slicing stretches its middle and keeps the
    // corners in shape.
    boton->SetPreserveAspect(false);
    boton->SetType(engine::ImageType::Sliced);
    // No listener is added here, because each page buys something different; the page function
    // adds its own.
    out.comprar = boton->gameObject().AddComponent<engine::Button>();
    p.Imagen(boton->transform(), "Icono", MenuRect({0, 0.5f}, {0.5f, 0.5f}, {70, 6}, {96, 96}), "ui/icon_coin");
    // The text box is 360 - 120 = 240 wide and moved 40 to the right, so it runs from 100 to 340
    // across the button, beside the coin centred at 70.
    out.precio = p.Texto(boton->transform(), "TextoPrecio" + s, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 6}, {-120, 0}},
                         "100", 64, engine::Color::White());
}

// The picture of a page on its glow, starting a little small so that its pulse grows it.
engine::Image* FiguraMejoras(MenuPiezas& p, engine::Transform& pagina, const std::string& brillo,
                             const std::string& nombre, engine::Vector2 size, const char* sprite,
                             PaginaMejoras& out) {
    // The glow comes first so that it lies behind the figure. Both share one centre, but only the
    // figure is scaled down.
    out.brillo = p.Imagen(pagina, brillo, MenuCentro({kFiguraXMejoras, kFiguraYMejoras}, {kBrilloMejoras, kBrilloMejoras}), "ui/upgrade_glow");
    out.figura = p.Imagen(pagina, nombre, MenuCentro({kFiguraXMejoras, kFiguraYMejoras}, size), sprite);
    // At 0.92 the 360-unit character starts about 331 wide. Children of the figure, such as the
    // eyes, shrink and grow with it.
    out.figura->transform().SetLocalScale({kEscalaInicialMejoras, kEscalaInicialMejoras, 1.0f});
    return out.figura;
}

// The character page. The figure and its eyes are created without a sprite, and MejorasUI receives
// both images. This is the page with paging arrows.
void PaginaPersonajeMejoras(MenuPiezas& p, engine::Transform& panel, MejorasUI& ui, SistemaMejoras& sistema) {
    engine::GameObject* pagina = p.Elemento(panel, "PanelPersonaje", MenuEstirado());
    engine::Transform& t = pagina->transform();
    PaginaMejoras pg;
    FiguraMejoras(p, t, "ImagePersonajeMejora", "ImagePersonaje", {kFiguraPersonajeMejoras, kFiguraPersonajeMejoras}, nullptr, pg);
    ui._imagePersonajeOjos = p.Imagen(pg.figura->transform(), "ImagePersonajeOjos", MenuEstirado(), nullptr);
    // The listeners copy this pointer, so the MejorasUI component must outlive the buttons.
    MejorasUI* u = &ui;
    ui._botonAtras = p.Boton(t, "BotonAtras", MenuCentro({kFiguraXMejoras - kFlechaXMejoras, kFiguraYMejoras}, {kFlechaMejoras, kFlechaMejoras}),
                             "ui/button_page_prev", *pagina, [u] { u->BotonAtras(); });
    ui._botonAdelante = p.Boton(t, "BotonAdelante", MenuCentro({kFiguraXMejoras + kFlechaXMejoras, kFiguraYMejoras}, {kFlechaMejoras, kFlechaMejoras}),
                                "ui/button_page_next", *pagina, [u] { u->BotonAdelante(); });
    DatosNivelMejoras(p, t, "Personaje", pg);
    // Needs DatosNivelMejoras to have run, as that call sets pg.comprar.
    pg.comprar->AddListener(*pagina, [u] { u->BotonMejoraPersonaje(); });
    ui._panelPersonaje = pagina;
    ui._imagePersonaje = pg.figura;
    ui._imageEscudoNivelPersonaje = pg.escudo;
    ui._imageFillPersonaje = pg.relleno;
    ui._sliderNivelPersonaje = pg.barra;
    ui._textoNivelPersonaje = pg.nivel;
    ui._textoPrecioPersonaje = pg.precio;
    ui._botonMejoraPersonaje = pg.comprar;
    // Despite its name, this field receives the glow behind the character, not the character's
    // picture; hondaUI is the same on the other page.
    sistema.imagePersonajeMejora = pg.brillo;
}

// The slingshot page: the same layout with one fixed picture, hence no arrows and no eyes. Neither
// page is hidden here; MejorasUI receives both panels.
void PaginaHondaMejoras(MenuPiezas& p, engine::Transform& panel, MejorasUI& ui, SistemaMejoras& sistema) {
    engine::GameObject* pagina = p.Elemento(panel, "PanelHonda", MenuEstirado());
    engine::Transform& t = pagina->transform();
    PaginaMejoras pg;
    FiguraMejoras(p, t, "HondaUI", "ImageHonda", kFiguraHondaMejoras, "ui/slingshot_menu", pg);
    DatosNivelMejoras(p, t, "Honda", pg);
    MejorasUI* u = &ui;
    pg.comprar->AddListener(*pagina, [u] { u->BotonMejoraHonda(); });
    ui._panelHonda = pagina;
    ui._imageHonda = pg.figura;
    ui._imageEscudoNivelHonda = pg.escudo;
    ui._imageFillHonda = pg.relleno;
    ui._sliderNivelHonda = pg.barra;
    ui._textoNivelHonda = pg.nivel;
    ui._textoPrecioHonda = pg.precio;
    ui._botonMejoraHonda = pg.comprar;
    sistema.hondaUI = pg.brillo;
}

// A tab: a round button with its icon; the shown panel's reads as pressed in, not as unavailable.
engine::Button* PestanaMejoras(MenuPiezas& p, engine::Transform& panel, const char* nombre, const char* icono,
                               const char* sprite, float y, engine::Image*& imagen) {
    const engine::ButtonDef pulsada{.disabledTint = {1.0f, 1.0f, 1.0f, 1.0f}};
    engine::Button* b =
        p.Boton(panel, nombre, MenuCentro({kPestanaXMejoras, y}, {kPestanaMejoras, kPestanaMejoras}), "ui/button_round", pulsada);
    // The icon is 0.62 of the tab, about 105 units. Writing through the reference fills the
    // caller's MejorasUI field directly.
    imagen = p.Imagen(b->transform(), icono, MenuCentro({0, 4}, {kPestanaMejoras * 0.62f, kPestanaMejoras * 0.62f}), sprite);
    return b;
}

}  // namespace

// Both behaviours go on dueno rather than on the menu object, so hiding the menu does not
// deactivate them. The roster, the numbers and the main menu are only passed on, without a null
// check.
MejorasUI* BuildMejorasPanel(MenuPiezas& p, engine::GameObject& canvas, engine::GameObject& dueno,
                             engine::GameObject* menuPrincipal, const PoolPersonajeSO* roster,
                             const ContenedorDatos* numeros) {
    engine::GameObject* menu = p.Elemento(canvas.transform(), "MenuMejoras", MenuEstirado());
    // The veil is made before the panel so that it lies behind it.
    p.Velo(menu->transform());
    engine::Image* panel =
        p.Panel(menu->transform(), "PanelMejoras", MenuCentro({0, kPanelMejorasY}, kPanelMejoras), "Mejoras");
    engine::Transform& t = panel->transform();

    auto* ui = dueno.AddComponent<MejorasUI>();
    auto* sistema = dueno.AddComponent<SistemaMejoras>();
    ui->_menuMejoras = menu;
    ui->_menuPrincipal = menuPrincipal;
    ui->_personaje = roster;
    ui->_contenedorDatos = numeros;
    PaginaPersonajeMejoras(p, t, *ui, *sistema);
    PaginaHondaMejoras(p, t, *ui, *sistema);
    ui->_botonSeleccionPersonajes = PestanaMejoras(p, t, "BotonSeleccionPersonajes", "IconoBotonPersonajes",
                                                   "ui/tab_characters", kPestanaPersonajesYMejoras, ui->_iconoBotonPersonajes);
    ui->_botonSeleccionHonda = PestanaMejoras(p, t, "BotonSeleccionHonda", "IconoBotonHonda", "ui/tab_slingshot",
                                              kPestanaHondaYMejoras, ui->_iconoBotonHonda);
    // Both tabs call the same method without saying which was pressed. The pointer is captured by
    // value because the local variable is gone by the time of a press.
    ui->_botonSeleccionPersonajes->AddListener(dueno, [ui] { ui->BotonSeleccion(); });
    ui->_botonSeleccionHonda->AddListener(dueno, [ui] { ui->BotonSeleccion(); });
    // Centred 40 inside the top right corner and 140 wide, the button reaches 30 past the panel:
    // 670 + 30 = 700, within the 720 of half a 4:3 screen.
    p.Boton(t, "BotonSalirMejoras", MenuRect({1, 1}, {0.5f, 0.5f}, {-40, -40}, {140, 140}), "ui/button_close", dueno,
            [ui] { ui->Cerrar(); });
    // Hidden once everything is wired; the menu stays closed until it is activated.
    menu->SetActive(false);
    return ui;
}

// Lists the sprite names written out in the builders above. A picture added to or dropped from
// them needs the same change here, or the start-up check no longer matches what is drawn.
SpritesDePantalla SpritesMejorasPanel() {
    static constexpr auto kSprites = SpritesDe(
        "the upgrades panel",
        "ui/button_close", "ui/button_page_next", "ui/button_page_prev", "ui/button_round", "ui/button_wide_green",
        "ui/icon_coin", "ui/shield_on", "ui/slingshot_menu", "ui/tab_characters", "ui/tab_slingshot",
        "ui/upgrade_glow");
    return kSprites;
}

}  // namespace content
