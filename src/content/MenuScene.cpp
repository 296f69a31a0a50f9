#include "content/MenuScene.h"

#include "content/SpritesInterfaz.h"

#include <cstddef>
#include <string>
#include <vector>

#include "actors/Ambiente.h"
#include "actors/PoolPersonajeSO.h"
#include "content/Escenario.h"
#include "content/MapasPanel.h"
#include "content/MejorasPanel.h"
#include "content/MenuPiezas.h"
#include "content/MisionesPanel.h"
#include "content/OpcionesPanel.h"
#include "content/PaseDeBatallaPanel.h"
#include "content/TiendaPanel.h"
#include "content/Variante.h"
#include "core/ConfiguracionSo.h"
#include "core/ControladorEventos.h"
#include "core/EventosJuegosSO.h"
#include "core/TweenIDSo.h"
#include "menus/ContenedorDatos.h"
#include "menus/TeclaAtras.h"
#include "menus/UIMenu.h"
#include "menus/UIMenuJuegos.h"
#include "menus/UIMenuMapas.h"
#include "menus/UIMenuOpciones.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIInputHandler.h"
#include "play/HudCoins.h"
#include "progression/MejorasUI.h"
#include "progression/MenuUIPoderesSO.h"
#include "progression/Misiones.h"
#include "progression/MisionesSo.h"
#include "progression/PaseDeBatalla.h"
#include "progression/PaseDeBatallaSo.h"
#include "progression/UIMenuPoderes.h"
#include "progression/UIMenuTiendaShop.h"

namespace content {
namespace {

// The left panel holds the back button and the main menu's buttons, the right one the game's
// character and its stars; between them the scenery shows. At 1080 units high both fit side by
// side with room between them down to a 4:3 screen (1440 units wide).
constexpr float kAnchoIzquierda = 560.0f;
constexpr float kAnchoDerecha = 640.0f;
// Six buttons at most, under the back button: the column sits a little below the middle.
constexpr engine::Vector2 kBotonMenu{460.0f, 124.0f};
constexpr float kPasoBotonMenu = 140.0f;
constexpr float kBotonesYMenu = -70.0f;
constexpr float kBotonAtrasMenu = 150.0f;
constexpr float kMargenMenu = 24.0f;
constexpr float kPersonajeMenu = 340.0f;
constexpr engine::Vector2 kBarraEstrellas{440.0f, 56.0f};
// The battle pass's level and experience, under the stars.
constexpr engine::Vector2 kBarraPaseMenu{380.0f, 56.0f};
constexpr float kEscudoPaseMenu = 110.0f;
constexpr float kPaseYMenu = -330.0f;
constexpr float kInsigniaMenu = 76.0f;

// The balances at the top, as in a level.
constexpr engine::Vector2 kBarraMonedas{640.0f, 126.0f};
// Wide enough for four digits at full size between the icon and the plus; more shrink to fit.
constexpr engine::Vector2 kPillMonedas{300.0f, 96.0f};

struct MenuConstruido {
    explicit MenuConstruido(engine::Scene& scene) : piezas(scene) {}
    MenuPiezas piezas;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* menuPrincipal = nullptr;
    engine::GameObject* objeto = nullptr;  // the behaviours of the main menu
    UIMenu* ui = nullptr;
    UIMenuJuegos* juegos = nullptr;
    std::vector<engine::Button*> botones;  // the left panel's buttons, top to bottom
};

// A main-menu button: a wide button with its icon at the left and its label.
engine::Button* BotonMenu(MenuConstruido& m, engine::Transform& panel, const char* nombre, const char* sprite,
                          const char* icono, const char* texto) {
    MenuPiezas& p = m.piezas;
    engine::Button* b =
        p.BotonTexto(panel, nombre, MenuRect({0, 0.5f}, {0, 0.5f}, {40, 0}, kBotonMenu), sprite, texto, 54);
    // The label moves right of the icon.
    if (auto* label = b->gameObject().transform().Find("Texto"))
        label->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({50, 4});
    p.Imagen(b->transform(), "Icono", MenuRect({0, 0.5f}, {0.5f, 0.5f}, {75, 6}, {92, 92}), icono);
    m.botones.push_back(b);
    return b;
}

// The buttons one under the other, centred on the panel's height.
void OrdenarBotones(const MenuConstruido& m) {
    const float n = static_cast<float>(m.botones.size());
    for (std::size_t i = 0; i < m.botones.size(); ++i) {
        const float y = ((n - 1.0f) / 2.0f - static_cast<float>(i)) * kPasoBotonMenu + kBotonesYMenu;
        m.botones[i]->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({40, y});
    }
}

void PanelIzquierda(MenuConstruido& m) {
    MenuPiezas& p = m.piezas;
    engine::GameObject* panel = p.Elemento(m.menuPrincipal->transform(), "PanelIzquierda",
                                           {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kAnchoIzquierda, 0}});
    m.ui->_panelIzquierda = panel->GetComponent<engine::RectTransform>();
    UIMenu* ui = m.ui;
    p.Boton(panel->transform(), "BotonAtras",
            MenuRect({0, 1}, {0, 1}, {kMargenMenu, -kMargenMenu}, {kBotonAtrasMenu, kBotonAtrasMenu}), "ui/button_back",
            *m.objeto, [ui] { ui->BotonAtras(); });
}

void PanelDerecha(MenuConstruido& m, PoolPersonajeSO* roster) {
    MenuPiezas& p = m.piezas;
    engine::GameObject* panel = p.Elemento(m.menuPrincipal->transform(), "PanelDerecha",
                                           {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {kAnchoDerecha, 0}});
    m.ui->_panelDerecha = panel->GetComponent<engine::RectTransform>();
    engine::Transform& t = panel->transform();
    UIMenuJuegos* j = m.juegos;
    j->_personajes = roster;
    j->_personajeImage = p.Imagen(t, "PersonajeImage", MenuCentro({0, 150}, {kPersonajeMenu, kPersonajeMenu}), nullptr);
    if (roster) j->_personajeImage->SetSprite(roster->SpritePersonajeUI(0));
    j->_personajeImageOjos = p.Imagen(j->_personajeImage->transform(), "PersonajeImageOjos", MenuEstirado(), nullptr);
    j->CambiarSpritePersonajeOjos(0);
    // The star total: the big star, "T/M" on a pill, and the bar under them.
    engine::Image* fondo = p.Imagen(t, "EstrellasTotales", MenuCentro({20, -120}, {360, 100}), "ui/counter");
    fondo->SetPreserveAspect(false);
    p.Imagen(fondo->transform(), "Estrella", MenuRect({0, 0.5f}, {0.5f, 0.5f}, {0, 4}, {150, 150}), "ui/star_total");
    j->_textoEstrellasTotales =
        p.Texto(fondo->transform(), "TextoEstrellasTotales", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-80, 0}}, "0/0",
                60, engine::Color::White());
    j->_sliderEstrellas = p.Barra(t, "SliderEstrellas", MenuCentro({0, -215}, kBarraEstrellas), 0, 1, 0, false);
}

// The balances, sliding down from above the top edge; the plus of each opens the currency shop
// on its tab.
void MonedasMenu(MenuConstruido& m, UIMenuTiendaShop& tienda) {
    MenuPiezas& p = m.piezas;
    engine::GameObject* barra =
        p.Elemento(m.canvas->transform(), "MonedasYDiamantes", MenuRect({0.5f, 1}, {0.5f, 1}, {0, 0}, kBarraMonedas));
    auto pill = [&](const char* nombre, engine::Vector2 ancla, const char* icono, const char* mas,
                    engine::Button*& boton) {
        engine::Image* fondo =
            p.Imagen(barra->transform(), nombre, MenuRect(ancla, ancla, {0, -30}, kPillMonedas), "ui/counter");
        fondo->SetPreserveAspect(false);
        boton = p.Boton(fondo->transform(), mas, MenuRect({1, 0.5f}, {1, 0.5f}, {-8, 0}, {76, 76}), "ui/button_plus");
        engine::Image* ico =
            p.Imagen(fondo->transform(), "Icono", MenuRect({0, 0.5f}, {0.5f, 0.5f}, {48, 0}, {100, 100}), icono);
        engine::Text* texto = p.Texto(fondo->transform(), "Texto", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-176, 0}},
                                      "0", 50, engine::Color::White());
        texto->SetShrinkToFit(true);
        return std::pair{ico, texto};
    };
    auto [coin, coins] = pill("Coins", {0, 1}, "ui/icon_coin", "BotonComprarCoins", tienda._botonComprarCoins);
    auto [diamante, diamantes] =
        pill("Diamantes", {1, 1}, "ui/icon_diamond", "BotonComprarDiamantes", tienda._botonComprarDiamantes);
    auto* hud = barra->AddComponent<HudCoins>();
    hud->_hudCoins = barra->GetComponent<engine::RectTransform>();
    hud->_coinsText = coins;
    hud->_diamanteText = diamantes;
    hud->_imagenCoin = coin;
    hud->_imagenDiamantes = diamante;
    // No reward flies in the menu.
    hud->_activarHudCoinsSO = false;
    engine::GameObject* premio = p.Elemento(m.canvas->transform(), "HudCoinsPadre", MenuEstirado());
    hud->_hudCoinsPadre = premio->GetComponent<engine::RectTransform>();
    premio->SetActive(false);
    m.ui->_monedasYDiamantes = hud->_hudCoins;
}

// The powers shop: made before the first frame in its own layer, under the balances, and
// opened by the main menu's powers button.
void PoderesMenu(MenuConstruido& m, engine::Transform& botones, engine::AssetDatabase& assets) {
    auto* tienda = assets.Get<MenuUIPoderesSO>("MenuUIPoderesSo");
    if (!tienda) return;
    engine::GameObject* capa = m.piezas.Elemento(m.canvas->transform(), "TiendaJuegos", MenuEstirado());
    auto* ui = m.objeto->AddComponent<UIMenuPoderes>();
    ui->_menuPrincipal = m.menuPrincipal;
    ui->_tiendaJuegos = &capa->transform();
    ui->menuUIPoderesSO = tienda;
    BotonMenu(m, botones, "BotonPoderes", "ui/button_wide_purple", "ui/icon_powers", "Poderes")
        ->AddListener(*m.objeto, [ui] { ui->BotonComprarPoderes(); });
}

// The claim badge at a main-menu button's top right: the red disc with the number on it.
engine::Image* InsigniaMenu(MenuPiezas& p, engine::Button& boton, const char* nombre, engine::Text*& numero) {
    engine::Image* insignia =
        p.Imagen(boton.transform(), nombre, MenuRect({1, 1}, {0.5f, 0.5f}, {-14, -12}, {kInsigniaMenu, kInsigniaMenu}),
                 "ui/badge");
    numero = p.Texto(insignia->transform(), "Texto", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {0, 0}}, "0", 44,
                     engine::Color::White());
    insignia->gameObject().SetActive(false);
    return insignia;
}

// The battle pass: its screen, the main-menu button with its badge, and the level and
// experience under the stars. The play button pulses for it.
PaseDeBatalla* PaseMenu(MenuConstruido& m, engine::Transform& botones, engine::AssetDatabase& assets,
                        engine::Button* jugar) {
    auto* pase = assets.Get<PaseDeBatallaSo>(Variante() + "/PaseDeBatallaSo");
    if (!pase) return nullptr;
    MenuPiezas& p = m.piezas;
    PaseDeBatalla* ui = BuildPaseDeBatallaPanel(p, *m.canvas, *m.objeto, m.menuPrincipal, pase,
                                                assets.Get<ContenedorDatos>("ContenedorDatos"));
    engine::Button* boton = BotonMenu(m, botones, "BotonPaseDeBatalla", "ui/button_wide_red", "ui/icon_pass", "Pase");
    boton->AddListener(*m.objeto, [ui] { ui->Abrir(); });
    ui->_imageMensajeReclamar = InsigniaMenu(p, *boton, "MensajeReclamarPase", ui->_textoCantidadReclamar);
    if (jugar) ui->_rectBotonPlayGame1 = jugar->gameObject().GetComponent<engine::RectTransform>();

    engine::Transform& derecha = m.ui->_panelDerecha->gameObject().transform();
    engine::GameObject* fila =
        p.Elemento(derecha, "NivelPaseDeBatalla",
                   MenuCentro({0, kPaseYMenu}, {kBarraPaseMenu.x + kEscudoPaseMenu, kEscudoPaseMenu}));
    ui->_sliderNivelFill = p.Barra(fila->transform(), "SliderNivelFill",
                                   MenuRect({1, 0.5f}, {1, 0.5f}, {0, 0}, kBarraPaseMenu), 0, 200, 0, false);
    ui->_textoExperiencia = p.Texto(ui->_sliderNivelFill->transform(), "TextoExperiencia", MenuEstirado(), "0/200", 38,
                                    engine::Color::White());
    engine::Image* escudo =
        p.Imagen(fila->transform(), "EscudoNivel",
                 MenuRect({0, 0.5f}, {0, 0.5f}, {0, 0}, {kEscudoPaseMenu, kEscudoPaseMenu}), "ui/shield_on");
    ui->_textoNivel = p.Texto(escudo->transform(), "TextoNivel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}}, "1",
                              46, engine::Color::White());
    return ui;
}

// The missions: their screen and the main-menu button with its badge.
Misiones* MisionesMenu(MenuConstruido& m, engine::Transform& botones, engine::AssetDatabase& assets) {
    auto* misiones = assets.Get<MisionesSo>(Variante() + "/MisionesSo");
    if (!misiones) return nullptr;
    Misiones* ui = BuildMisionesPanel(m.piezas, *m.canvas, *m.objeto, m.menuPrincipal, misiones);
    engine::Button* boton =
        BotonMenu(m, botones, "BotonMisiones", "ui/button_wide_teal", "ui/icon_missions", "Misiones");
    boton->AddListener(*m.objeto, [ui] { ui->Abrir(); });
    ui->_imageMensajeReclamar = InsigniaMenu(m.piezas, *boton, "MensajeReclamarMisiones", ui->_textoCantidadReclamar);
    return ui;
}

}  // namespace

void RegisterMenuTemplates(engine::Engine& engine) {
    // The menu's powers shop sits on a veil over the whole screen, so the menu behind it cannot
    // be pressed while it is open.
    engine.GetTemplates().Register("ContenedorTiendaPoderes", [](engine::Scene& scene, engine::Transform* padre) {
        MenuPiezas p(scene);
        engine::GameObject* contenedor = p.Elemento(*padre, "ContenedorTiendaPoderes", MenuEstirado());
        p.Velo(contenedor->transform());
        return contenedor;
    });
    RegisterPaseDeBatallaTemplates(engine);
    RegisterMisionesTemplates(engine);
}

void BuildMenuScene(engine::Scene& scene) {
    engine::AssetDatabase& assets = scene.GetEngine().GetAssets();
    engine::GameObject* eventos = scene.CreateObject("ControladorEventos");
    eventos->AddComponent<ControladorEventos>()->_eventosJuegosSo = assets.Get<EventosJuegosSO>("EventosJuego");
    scene.CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();
    Ambiente* escenario = BuildEscenarioMenu(scene);

    MenuConstruido m(scene);
    m.canvas = scene.CreateObject("CanvasMenu");
    m.canvas->AddComponent<engine::Canvas>();
    m.objeto = scene.CreateObject("UIMenu");
    m.objeto->SetActive(false);
    m.ui = m.objeto->AddComponent<UIMenu>();
    m.ui->_tweenIDSo = assets.Get<TweenIDSo>("TweenIDSoGeneric");
    m.juegos = m.objeto->AddComponent<UIMenuJuegos>();
    m.menuPrincipal = m.piezas.Elemento(m.canvas->transform(), "MenuPrincipal", MenuEstirado());
    PanelIzquierda(m);
    engine::Transform& botones =
        m.piezas.Elemento(m.ui->_panelIzquierda->gameObject().transform(), "Botones", MenuEstirado())->transform();
    PanelDerecha(m, assets.Get<PoolPersonajeSO>(Variante() + "/PoolPersonajeSO"));

    MapasPanelHud hud;
    hud.canvas = m.canvas;
    hud.menuPrincipal = m.menuPrincipal;
    hud.escenario = escenario;
    const MapasPanelMenu mapas = BuildMapasPanel(scene, hud);
    m.juegos->_menuUIMapasNivelesSO = mapas.mapasNiveles;
    engine::Button* jugar = nullptr;
    if (UIMenuMapas* pantalla = mapas.uiMenuMapas) {
        jugar = BotonMenu(m, botones, "BotonMapas", "ui/button_wide_green", "ui/icon_map", "Jugar");
        jugar->AddListener(*m.objeto, [pantalla] { pantalla->ActualizarIniciar(); });
    }
    PaseDeBatalla* pase = PaseMenu(m, botones, assets, jugar);
    Misiones* misiones = MisionesMenu(m, botones, assets);
    PoderesMenu(m, botones, assets);
    MejorasUI* mejoras = BuildMejorasPanel(m.piezas, *m.canvas, *m.objeto, m.menuPrincipal,
                                           assets.Get<PoolPersonajeSO>(Variante() + "/PoolPersonajeSO"),
                                           assets.Get<ContenedorDatos>("ContenedorDatos"));
    BotonMenu(m, botones, "BotonMejoras", "ui/button_wide_blue", "ui/icon_upgrades", "Mejoras")
        ->AddListener(*m.objeto, [mejoras] { mejoras->Abrir(); });
    UIMenuTiendaShop* tienda = BuildTiendaPanel(m.piezas, *m.canvas, *m.menuPrincipal);
    tienda->uIMenuPoderes = m.objeto->GetComponent<UIMenuPoderes>();
    tienda->_tiendaMejoras = mejoras->_menuMejoras;
    if (pase) tienda->_paseDeBatalla = pase->_paseDeBatalla;
    if (misiones) tienda->_misiones = misiones->_misiones;
    MonedasMenu(m, *tienda);
    UIMenuOpciones* opciones = BuildOpcionesPanel(m.piezas, *m.canvas, assets.Get<ConfiguracionSo>("ConfiguracionSo"));
    tienda->_menuOpciones = opciones->_menuOpciones;
    BotonMenu(m, botones, "BotonOpciones", "ui/button_wide_orange", "ui/icon_options", "Opciones")
        ->AddListener(*m.objeto, [opciones] { opciones->AbrirOpciones(); });
    OrdenarBotones(m);
    // The screen drawn on top first: the local advertisement, the options, the shops, the
    // upgrades, the battle pass, the missions, the levels, the maps, the main menu.
    m.objeto->AddComponent<TeclaAtras>()->_botonesAtras = {
        "AnuncioLocal/BotonCerrarAnuncio", "AnuncioLocal/BotonSaltarAnuncio",
        "CanvasMenu/MenuOpciones/PanelOpciones/BotonCerrarOpciones",
        "CanvasMenu/TiendaJuegos/TiendaPoderesJuego/PanelTiendaPoderes/BotonSalirTienda",
        "CanvasMenu/TiendaMonedas/PanelTienda/BotonAtras",
        "CanvasMenu/MenuMejoras/PanelMejoras/BotonSalirMejoras",
        "CanvasMenu/PaseDeBatalla/PanelPaseDeBatalla/BotonSalirPaseDeBatalla",
        "CanvasMenu/Misiones/PanelMisiones/BotonSalirMisiones",
        "CanvasMenu/MenuNiveles/BotonAtras", "CanvasMenu/MenuNivelesMapas/BotonAtras",
        "CanvasMenu/MenuPrincipal/PanelIzquierda/BotonAtras"};
    m.objeto->SetActive(true);
}

SpritesDePantalla SpritesMenuScene() {
    static constexpr auto kSprites = SpritesDe(
        "the main menu",
        "ui/badge", "ui/button_back", "ui/button_plus", "ui/button_wide_blue", "ui/button_wide_green",
        "ui/button_wide_orange", "ui/button_wide_purple", "ui/button_wide_red", "ui/button_wide_teal", "ui/counter",
        "ui/icon_coin", "ui/icon_diamond", "ui/icon_map", "ui/icon_missions", "ui/icon_options", "ui/icon_pass",
        "ui/icon_powers", "ui/icon_upgrades", "ui/shield_on", "ui/star_total");
    return kSprites;
}

}  // namespace content
