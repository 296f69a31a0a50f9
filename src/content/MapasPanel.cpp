#include "content/MapasPanel.h"

#include "content/MenuPiezas.h"
#include "content/SpritesInterfaz.h"
#include "content/Variante.h"

#include <string>

#include "actors/Ambiente.h"
#include "core/TipoDeJuego.h"
#include "menus/BotonMapas.h"
#include "menus/BotonNiveles.h"
#include "menus/MenuUIMapasNivelesSO.h"
#include "menus/MenuUIMapasSO.h"
#include "menus/MenuUINivelesSO.h"
#include "menus/UIMenuMapas.h"
#include "menus/UIMenuNiveles.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGrid.h"
#include "platform/ui/ShrinkToFit.h"
#include "platform/ui/LayoutRow.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

constexpr const char* kPlantillaBotonMapa = "BotonMapa";
constexpr const char* kPlantillaFilaMapas = "ParentBotonesMapas";
constexpr const char* kPlantillaBotonNivel = "BotonNivel";
constexpr const char* kPlantillaRejillaNiveles = "ParentBotonesNiveles";
constexpr const char* kAssetMapasNiveles = "MenuUIMapasNivelesSo";

// A map card at 0.85 of its picture (520 × 620): three side by side with the page arrows beside
// them fit the 1920 units of a 16:9 screen, under the title and over the bottom edge.
constexpr float kCartaAncho = 442.0f;
constexpr float kCartaAlto = 527.0f;
constexpr float kEspacioCartasMapas = 48.0f;
constexpr float kPaginaMapasY = -40.0f;  // the page of cards or levels, a little under the middle
// The page arrows at the screen's sides, 130 in from each edge (on 16:9, 830 either side of the
// middle, clear of three cards, half of which is 711 wide).
constexpr float kFlechaMapasBorde = 130.0f;
// The page (cards or levels) keeps this much free at either side for the arrows: on a narrower
// screen than 16:9 it shrinks to fit between them (the level grid, 1500 wide, to 0.68 on 4:3).
constexpr float kMargenPaginaMapas = 210.0f;
constexpr float kFlechaMapas = 140.0f;
constexpr float kBotonAtrasMapas = 150.0f;
constexpr float kMargenMapas = 24.0f;
// The title: its band below the balances bar (which takes the top 130 of the screen) and above the
// page (the cards' tops are 303 under the top edge, the level grid's 280).
constexpr engine::Vector2 kTituloMapas{520.0f, 117.0f};
constexpr float kTituloMapasY = -200.0f;

// The map's enemy at 150 canvas units a world unit: the widest (1.64) is 246 across on the card.
constexpr float kEnemigoCarta = 230.0f;
constexpr float kEnemigoCartaY = 70.0f;
constexpr float kRamoCarta = 96.0f;
constexpr float kGrassCartaY = -58.0f;

// A level cell: the face with its number, the stars under it and the collectibles under them;
// seven to a row, two rows.
constexpr float kCeldaNivelAncho = 196.0f;
constexpr float kCeldaNivelAlto = 290.0f;
constexpr float kCaraNivel = 172.0f;
constexpr int kColumnasNiveles = 7;

const engine::Color kTintaMapas{0.17f, 0.11f, 0.09f};
// Behind the read-outs of a card and a level: dark enough for white digits on any sky.
const engine::Color kPastillaMapas{0.12f, 0.09f, 0.16f, 0.55f};
// Over a locked card: its own picture, darkened, so the veil keeps the rounded corners.
const engine::Color kVeloBloqueo{0.1f, 0.08f, 0.14f, 0.5f};

engine::RectTransformDef FijoMapas(engine::Vector2 ancla, engine::Vector2 pos, engine::Vector2 size,
                                   engine::Vector2 pivote = {0.5f, 0.5f}) {
    return {ancla, ancla, pivote, pos, size};
}
engine::RectTransformDef CentroMapas(engine::Vector2 pos, engine::Vector2 size) {
    return FijoMapas({0.5f, 0.5f}, pos, size);
}
engine::RectTransformDef EstiradoMapas(engine::Vector2 margen = {0, 0}) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margen.x, -2 * margen.y}};
}

// Builds the elements of the two screens: the menu's pieces, with white text by default (the
// screens stand on the sky, not on a cream panel) and the screens' own read-outs.
class PiezasMapas : public MenuPiezas {
public:
    using MenuPiezas::MenuPiezas;

    engine::Text* Texto(engine::Transform& padre, const std::string& nombre, const engine::RectTransformDef& rect,
                        std::string texto, float size, engine::Color color = engine::Color::White(),
                        engine::TextAlign align = engine::TextAlign::Center) {
        return MenuPiezas::Texto(padre, nombre, rect, std::move(texto), size, color, align);
    }
    // A read-out pill: a dark rounded band.
    engine::Image* Pastilla(engine::Transform& padre, const std::string& nombre, const engine::RectTransformDef& rect) {
        engine::Image* fondo = Imagen(padre, nombre, rect, "ui/counter", false, false);
        fondo->SetColor(kPastillaMapas);
        return fondo;
    }
    // A bar that shows a value and cannot be dragged: the gauge's frame with its fill.
    engine::Slider* Barra(engine::Transform& padre, const std::string& nombre, const engine::RectTransformDef& rect) {
        engine::Image* marco = Imagen(padre, nombre, rect, "ui/gauge_frame", false, false);
        const float inset = rect.sizeDelta.y / 6.0f;
        engine::Image* relleno =
            Imagen(marco->transform(), "Fill", {{0, 0}, {1, 1}, {0, 0.5f}, {inset, 0}, {-2 * inset, -2 * inset}},
                   "ui/gauge_fill", false, false);
        engine::SliderDef def;
        def.interactable = false;
        def.fillRect = relleno->gameObject().GetComponent<engine::RectTransform>();
        return marco->gameObject().AddComponent<engine::Slider>(def);
    }
    // The title band of a screen, under the balances that stay at the top of the menu.
    void Titulo(engine::Transform& panel, const std::string& nombre, const char* texto) {
        engine::Image* cinta = Imagen(
            panel, nombre, FijoMapas({0.5f, 1}, {0, kTituloMapasY}, {kTituloMapas.x, kTituloMapas.y}), "ui/ribbon");
        Texto(cinta->transform(), "Texto", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {0, 0}}, texto, 52);
    }
    engine::GameObject* Pantalla(engine::Transform& canvas, const char* nombre) {
        engine::GameObject* panel = Elemento(canvas, nombre, EstiradoMapas());
        panel->SetActive(false);
        return panel;
    }
};

// The card picture of the selected game's maps: meadows for the first game, the desert for the
// second.
const char* CartaDelJuego() {
    return TipoDeJuego::TipoDeJuegoIndex() == 1 ? "ui/map_card_desert" : "ui/map_card_meadow";
}

// --- the map card (template) ----------------------------------------------------------------

// Stars and collectibles, each a row of icon, bar and count on a pill. The stars row is the
// parent of its count, so it shows only while the map is open.
void LecturasMapa(PiezasMapas& p, engine::Transform& carta, BotonMapas& b) {
    engine::GameObject* grupo = p.Elemento(carta, "EstrellasYColeccionable", CentroMapas({0, -172}, {400, 150}));
    b.estrellasYColeccionable = grupo;
    auto fila = [&](const char* nombre, float y, const char* icono, engine::Slider*& barra, engine::Text*& texto) {
        engine::Image* pill = p.Pastilla(grupo->transform(), nombre, CentroMapas({0, y}, {396, 68}));
        p.Imagen(pill->transform(), "Icono", FijoMapas({0, 0.5f}, {36, 0}, {62, 62}), icono);
        barra = p.Barra(pill->transform(), "Barra", FijoMapas({0, 0.5f}, {72, 0}, {160, 30}, {0, 0.5f}));
        texto = p.Texto(pill->transform(), "Texto", FijoMapas({1, 0.5f}, {-12, 0}, {150, 60}, {1, 0.5f}), "0/0", 42,
                        engine::Color::White(), engine::TextAlign::Right);
    };
    fila("Estrellas", 38, "ui/star_filled", b.sliderEstrellas, b.textStarts);
    fila("Coleccionables", -38, "ui/icon_sweet", b.sliderColeccionables, b.textoColeccionables);
}

// The lock: the card darkened, a padlock over the enemy and the bar of the game's stars towards
// the map's requirement.
void BloqueoMapa(PiezasMapas& p, engine::Transform& carta, BotonMapas& b) {
    engine::Image* velo = p.Imagen(carta, "Block", EstiradoMapas(), CartaDelJuego(), false, false);
    velo->SetColor(kVeloBloqueo);
    b.block = &velo->gameObject();
    engine::Transform& bloque = velo->transform();
    p.Imagen(bloque, "Candado", CentroMapas({0, kEnemigoCartaY}, {150, 150}), "ui/icon_lock");
    engine::Image* pill = p.Pastilla(bloque, "Requisito", CentroMapas({0, -172}, {396, 84}));
    p.Imagen(pill->transform(), "Icono", FijoMapas({0, 0.5f}, {36, 0}, {62, 62}), "ui/star_filled");
    b.sliderBlock = p.Barra(pill->transform(), "Barra", FijoMapas({0, 0.5f}, {72, 0}, {160, 30}, {0, 0.5f}));
    b.textStartsBlock = p.Texto(pill->transform(), "Texto", FijoMapas({1, 0.5f}, {-12, 0}, {150, 60}, {1, 0.5f}),
                                "0/0", 42, engine::Color::White(), engine::TextAlign::Right);
}

engine::GameObject* BotonMapaPlantilla(engine::Scene& scene, engine::Transform* parent) {
    PiezasMapas p(scene);
    engine::GameObject* raiz = scene.CreateObject(kPlantillaBotonMapa, parent);
    raiz->AddComponent<engine::RectTransform>(CentroMapas({0, 0}, {kCartaAncho, kCartaAlto}));
    engine::ImageDef fondo;
    if (auto* render = scene.GetEngine().GetService<engine::RenderSystem>())
        fondo.sprite = SpritesInterfaz::Get(render, CartaDelJuego());
    raiz->AddComponent<engine::Image>(fondo);
    auto* b = raiz->AddComponent<BotonMapas>();
    // Dimmed with the lock on, the card would read as pressed; the veil says locked instead.
    b->boton = raiz->AddComponent<engine::Button>(engine::ButtonDef{.disabledTint = engine::Color::White()});
    engine::Transform& carta = raiz->transform();
    b->grassUI = p.Imagen(carta, "Grass", CentroMapas({0, kGrassCartaY}, {400, 70}), nullptr, false, false);
    b->imageUIEnemigo =
        p.Imagen(carta, "Enemigo", CentroMapas({0, kEnemigoCartaY}, {kEnemigoCarta, kEnemigoCarta}), nullptr);
    engine::Transform& enemigo = b->imageUIEnemigo->transform();
    b->imageUIEnemigoOjos = p.Imagen(enemigo, "Ojos", EstiradoMapas(), nullptr);
    b->imageUIEnemigoRamo = p.Imagen(enemigo, "Ramo", CentroMapas({0, 0}, {kRamoCarta, kRamoCarta}), nullptr);
    LecturasMapa(p, carta, *b);
    BloqueoMapa(p, carta, *b);
    return raiz;
}

engine::GameObject* FilaMapasPlantilla(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* fila = scene.CreateObject(kPlantillaFilaMapas, parent);
    fila->AddComponent<engine::RectTransform>(
        CentroMapas({0, kPaginaMapasY}, {3 * kCartaAncho + 2 * kEspacioCartasMapas, kCartaAlto}));
    fila->AddComponent<engine::LayoutRow>(engine::LayoutRowDef{.spacing = kEspacioCartasMapas});
    fila->AddComponent<engine::ShrinkToFit>(engine::ShrinkToFitDef{.margin = kMargenPaginaMapas});
    return fila;
}

// --- the level button (template) ------------------------------------------------------------

engine::GameObject* BotonNivelPlantilla(engine::Scene& scene, engine::Transform* parent) {
    PiezasMapas p(scene);
    engine::GameObject* raiz = scene.CreateObject(kPlantillaBotonNivel, parent);
    raiz->AddComponent<engine::RectTransform>(CentroMapas({0, 0}, {kCeldaNivelAncho, kCeldaNivelAlto}));
    auto* b = raiz->AddComponent<BotonNiveles>();
    engine::Transform& celda = raiz->transform();
    const float caraY = kCeldaNivelAlto / 2 - kCaraNivel / 2;
    b->spriteBoton =
        p.Imagen(celda, "Cara", CentroMapas({0, caraY}, {kCaraNivel, kCaraNivel}), "ui/level_button", true);
    // A locked level's face says so itself; the dimmed look of a button that takes no press
    // would show the scenery through it.
    b->boton = b->spriteBoton->gameObject().AddComponent<engine::Button>(
        engine::ButtonDef{.disabledTint = engine::Color::White()});
    engine::Transform& cara = b->spriteBoton->transform();
    b->textoNivel = p.Texto(cara, "Numero", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 14}, {0, 0}}, "", 84, kTintaMapas);
    b->block = &p.Imagen(cara, "Block", CentroMapas({0, 8}, {104, 104}), "ui/icon_lock")->gameObject();
    const float estrellasY = caraY - kCaraNivel / 2 - 36;
    b->fondoEstrellas = &p.Pastilla(celda, "FondoEstrellas", CentroMapas({0, estrellasY}, {164, 60}))->gameObject();
    b->spriteEstrellas = p.Imagen(celda, "Estrellas", CentroMapas({0, estrellasY + 2}, {150, 65}), "ui/level_stars_0");
    engine::Image* pill = p.Pastilla(celda, "Coleccionables", CentroMapas({0, -kCeldaNivelAlto / 2 + 22}, {150, 44}));
    p.Imagen(pill->transform(), "Icono", FijoMapas({0, 0.5f}, {26, 0}, {46, 46}), "ui/icon_sweet");
    b->textoColeccionables = p.Texto(pill->transform(), "Texto", FijoMapas({1, 0.5f}, {-10, 0}, {92, 46}, {1, 0.5f}),
                                     "0/0", 34, engine::Color::White(), engine::TextAlign::Right);
    return raiz;
}

engine::GameObject* RejillaNivelesPlantilla(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* rejilla = scene.CreateObject(kPlantillaRejillaNiveles, parent);
    rejilla->AddComponent<engine::RectTransform>(CentroMapas({0, kPaginaMapasY}, {1500, 2 * kCeldaNivelAlto + 24}));
    rejilla->AddComponent<engine::LayoutGrid>(engine::LayoutGridDef{
        .cellSize = {kCeldaNivelAncho, kCeldaNivelAlto}, .spacing = {16, 20}, .columns = kColumnasNiveles});
    rejilla->AddComponent<engine::ShrinkToFit>(engine::ShrinkToFitDef{.margin = kMargenPaginaMapas});
    return rejilla;
}

// --- the screens ----------------------------------------------------------------------------

struct BotonesPantallaMapas {
    engine::Button* atrasPagina = nullptr;
    engine::Button* adelantePagina = nullptr;
    engine::Button* atras = nullptr;
};

// The page arrows at the sides and the back button at the top left. Built after the title, so
// the page's container, which the screen's asset places second, sits under them.
BotonesPantallaMapas BotonesDePantallaMapas(PiezasMapas& p, engine::Transform& panel, const char* atrasPagina,
                                            const char* adelantePagina) {
    BotonesPantallaMapas b;
    b.atrasPagina = p.Boton(panel, atrasPagina,
                            FijoMapas({0, 0.5f}, {kFlechaMapasBorde, kPaginaMapasY}, {kFlechaMapas, kFlechaMapas}),
                            "ui/button_page_prev");
    b.adelantePagina = p.Boton(panel, adelantePagina,
                               FijoMapas({1, 0.5f}, {-kFlechaMapasBorde, kPaginaMapasY}, {kFlechaMapas, kFlechaMapas}),
                               "ui/button_page_next");
    b.atras = p.Boton(panel, "BotonAtras",
                      FijoMapas({0, 1}, {kMargenMapas, -kMargenMapas}, {kBotonAtrasMapas, kBotonAtrasMapas}, {0, 1}),
                      "ui/button_back");
    return b;
}

UIMenuMapas* PantallaMapas(PiezasMapas& p, engine::Scene& scene, const MapasPanelHud& hud, MenuUIMapasNivelesSO& so,
                           engine::GameObject* mapas, engine::GameObject* niveles) {
    p.Titulo(mapas->transform(), "TituloMapas", "Mapas");
    const BotonesPantallaMapas b =
        BotonesDePantallaMapas(p, mapas->transform(), "BotonAtrasMapas", "BotonAdelanteMapas");
    engine::GameObject* o = scene.CreateObject("UIMenuMapas", &hud.canvas->transform());
    o->SetActive(false);
    auto* ui = o->AddComponent<UIMenuMapas>();
    ui->_botonAtrasMapas = b.atrasPagina;
    ui->_botonAdelanteMapas = b.adelantePagina;
    ui->_botonAtras = b.atras;
    ui->_menuPrincipal = hud.menuPrincipal;
    ui->_tiendaShop = hud.tiendaShop;
    ui->_menuNivelesMapas = mapas;
    ui->_menuNiveles = niveles;
    ui->_menuUIMapasNivelesSO = &so;
    if (hud.escenario) ui->_eventos.Add(hud.escenario);
    return ui;
}

UIMenuNiveles* PantallaNiveles(PiezasMapas& p, engine::Scene& scene, const MapasPanelHud& hud,
                               MenuUIMapasNivelesSO& so, engine::GameObject* mapas, engine::GameObject* niveles) {
    p.Titulo(niveles->transform(), "TituloNiveles", "Niveles");
    const BotonesPantallaMapas b =
        BotonesDePantallaMapas(p, niveles->transform(), "BotonAtrasNiveles", "BotonAdelanteNiveles");
    engine::GameObject* o = scene.CreateObject("UIMenuNiveles", &hud.canvas->transform());
    o->SetActive(false);
    auto* ui = o->AddComponent<UIMenuNiveles>();
    ui->_botonAtrasNiveles = b.atrasPagina;
    ui->_botonAdelanteNiveles = b.adelantePagina;
    ui->_botonAtras = b.atras;
    ui->_menuNivelesMapas = mapas;
    ui->_menuNiveles = niveles;
    ui->_menuUIMapasNivelesSO = &so;
    if (hud.escenario) ui->_eventos.Add(hud.escenario);
    return ui;
}

}  // namespace

void RegisterMapasAssets(engine::AssetDatabase& assets) {
    assets.RegisterType<MenuUIMapasSO>("MenuUIMapasSO");
    assets.RegisterType<MenuUINivelesSO>("MenuUINivelesSO");
    assets.RegisterType<MenuUIMapasNivelesSO>("MenuUIMapasNivelesSO");
}

void RegisterMapasTemplates(engine::Engine& engine) {
    engine.GetTemplates().Register(kPlantillaBotonMapa, BotonMapaPlantilla);
    engine.GetTemplates().Register(kPlantillaFilaMapas, FilaMapasPlantilla);
    engine.GetTemplates().Register(kPlantillaBotonNivel, BotonNivelPlantilla);
    engine.GetTemplates().Register(kPlantillaRejillaNiveles, RejillaNivelesPlantilla);
}

MapasPanelMenu BuildMapasPanel(engine::Scene& scene, const MapasPanelHud& hud) {
    auto* so = scene.GetEngine().GetAssets().Get<MenuUIMapasNivelesSO>(kAssetMapasNiveles);
    MenuUIMapasSO* mapasSo = so ? so->Mapas() : nullptr;
    if (!so || !mapasSo || !so->Niveles() || !hud.canvas) {
        engine::ReportError("map screen", kAssetMapasNiveles,
                            so ? "no map or level screen for the selected game" : "no such asset");
        return {};
    }
    // The scenery follows the map chosen on this game's screen.
    if (auto* ambiente = dynamic_cast<Ambiente*>(hud.escenario)) ambiente->_menuUIMapasSO = mapasSo;
    PiezasMapas p(scene);
    engine::GameObject* mapas = p.Pantalla(hud.canvas->transform(), "MenuNivelesMapas");
    engine::GameObject* niveles = p.Pantalla(hud.canvas->transform(), "MenuNiveles");
    UIMenuMapas* uiMapas = PantallaMapas(p, scene, hud, *so, mapas, niveles);
    UIMenuNiveles* uiNiveles = PantallaNiveles(p, scene, hud, *so, mapas, niveles);
    // The levels' slots first: choosing a map fills them.
    uiNiveles->gameObject().SetActive(true);
    uiMapas->gameObject().SetActive(true);
    return {uiMapas, so};
}

SpritesDePantalla SpritesMapasPanel() {
    static constexpr auto kSprites = SpritesDe(
        "the map and level screens",
        "ui/button_back", "ui/button_page_next", "ui/button_page_prev", "ui/counter", "ui/gauge_fill",
        "ui/gauge_frame", "ui/icon_lock", "ui/icon_sweet", "ui/level_button", "ui/level_stars_0",
        "ui/map_card_desert", "ui/map_card_meadow", "ui/ribbon", "ui/star_filled");
    return kSprites;
}

}  // namespace content
