#include "content/GameplayHud.h"

#include "content/SpritesInterfaz.h"
#include "content/Variante.h"

#include <array>
#include <string>

#include "content/PaseDeBatallaHud.h"
#include "content/PowersPanel.h"
#include "content/SceneIndices.h"
#include "core/ControladorEventos.h"
#include "core/TipoDeJuego.h"
#include "core/TweenIDSo.h"
#include "level/LevelManagerSO.h"
#include "level/PoolEnemigosSO.h"
#include "menus/MenuUIMapasSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIInputHandler.h"
#include "play/HudCoins.h"
#include "play/HudCoinsSO.h"
#include "play/HudColeccionables.h"
#include "play/HudEnemigos.h"
#include "play/HudEstrellas.h"
#include "play/AvisoGanar.h"
#include "play/Estrellas.h"
#include "play/HudMedidorEstrellas.h"
#include "play/HudMejorScore.h"
#include "play/HudScore.h"
#include "play/ScoreSO.h"
#include "play/TutorialJuego.h"
#include "play/UIManagerJuego.h"

namespace content {
namespace {

// Hidden places of what slides in: far enough off its edge that nothing of it shows on the
// widest phone, whatever the pivot.
constexpr float kFueraIzquierda = -1000.0f;
constexpr float kFueraDerecha = 900.0f;
constexpr float kFueraArriba = 260.0f;
constexpr float kFueraAbajo = -300.0f;

constexpr float kBoton = 150.0f;       // HUD buttons: big enough for a thumb, small beside the level
constexpr float kBotonPanel = 170.0f;  // panel buttons
constexpr float kMargen = 20.0f;

// The tutorial picture hangs in the level's sky, over the terrain and behind the structures; the
// hand points over everything, the character on the seat included.
constexpr int kOrdenTutorial = 5;
constexpr int kOrdenManoTutorial = 40;

const engine::Color kTinta{0.17f, 0.11f, 0.09f};  // the outline colour, for text on cream pills
const engine::Color kVelo{0.05f, 0.04f, 0.08f, 0.55f};

engine::RectTransformDef Fijo(engine::Vector2 ancla, engine::Vector2 pivote, engine::Vector2 pos,
                              engine::Vector2 size) {
    return {ancla, ancla, pivote, pos, size};
}

engine::RectTransformDef Estirado() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

// Builds elements of one canvas: objects with a rectangle and, where given, a picture or a label.
class Lienzo {
public:
    explicit Lienzo(engine::Scene& scene)
        : scene_(scene), render_(scene.GetEngine().GetService<engine::RenderSystem>()) {}

    engine::GameObject* Elemento(engine::GameObject& padre, const char* nombre, const engine::RectTransformDef& rect) {
        engine::GameObject* o = scene_.CreateObject(nombre, &padre.transform());
        o->AddComponent<engine::RectTransform>(rect);
        return o;
    }
    engine::RectTransform* Rect(engine::GameObject& o) { return o.GetComponent<engine::RectTransform>(); }

    engine::Image* Imagen(engine::GameObject& padre, const char* nombre, const engine::RectTransformDef& rect,
                          const char* sprite, bool raycast = false) {
        engine::ImageDef def;
        def.sprite = Sprite(sprite);
        def.raycastTarget = raycast;
        def.preserveAspect = true;
        return Elemento(padre, nombre, rect)->AddComponent<engine::Image>(def);
    }
    // A plain colour over the whole parent that takes every press, so the level behind a panel
    // cannot be touched.
    void Velo(engine::GameObject& padre) {
        engine::ImageDef def;
        def.color = kVelo;
        Elemento(padre, "Velo", Estirado())->AddComponent<engine::Image>(def);
    }
    engine::Text* Texto(engine::GameObject& padre, const char* nombre, const engine::RectTransformDef& rect,
                        std::string texto, float size, engine::Color color = kTinta,
                        engine::TextAlign align = engine::TextAlign::Center) {
        engine::TextDef def;
        def.text = std::move(texto);
        def.fontSize = size;
        def.color = color;
        def.align = align;
        return Elemento(padre, nombre, rect)->AddComponent<engine::Text>(def);
    }
    template <class Fn>
    engine::RectTransform* Boton(engine::GameObject& padre, const char* nombre, const engine::RectTransformDef& rect,
                                 const char* sprite, const engine::Object& dueno, Fn&& alPulsar) {
        engine::Image* imagen = Imagen(padre, nombre, rect, sprite, true);
        imagen->gameObject().AddComponent<engine::Button>()->AddListener(dueno, std::forward<Fn>(alPulsar));
        return Rect(imagen->gameObject());
    }
    // A translucent pill with an icon at its left and a number at its right.
    struct Contador {
        engine::GameObject* objeto;
        engine::Image* icono;
        engine::Text* texto;
    };
    Contador Pill(engine::GameObject& padre, const char* nombre, const engine::RectTransformDef& rect,
                  const char* icono, float fuente = 56.0f) {
        engine::Image* fondo = Imagen(padre, nombre, rect, "ui/counter");
        fondo->SetPreserveAspect(false);
        engine::GameObject& o = fondo->gameObject();
        const float alto = rect.sizeDelta.y;
        engine::Image* ico =
            Imagen(o, "Icono", Fijo({0, 0.5f}, {0.5f, 0.5f}, {alto * 0.5f, 0}, {alto * 1.05f, alto * 1.05f}), icono);
        engine::RectTransformDef numero{{0, 0}, {1, 1}, {0.5f, 0.5f}, {alto * 0.5f - 12.0f, 0}, {-alto - 24.0f, 0}};
        engine::Text* txt = Texto(o, "Texto", numero, "0", fuente, engine::Color::White());
        return {&o, ico, txt};
    }

private:
    const engine::Sprite* Sprite(const char* nombre) const {
        return nombre ? SpritesInterfaz::Get(render_, nombre) : nullptr;
    }

    engine::Scene& scene_;
    engine::RenderSystem* render_;
};

engine::GameObject* Icono(engine::Scene& scene, engine::Transform* parent, const char* nombre, const char* sprite) {
    engine::GameObject* o = scene.CreateObject(nombre, parent);
    o->AddComponent<engine::RectTransform>(Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {90, 90}));
    engine::ImageDef def;
    def.sprite = SpritesInterfaz::Get(scene.GetEngine().GetService<engine::RenderSystem>(), sprite);
    def.raycastTarget = false;
    def.preserveAspect = true;
    o->AddComponent<engine::Image>(def);
    return o;
}

// What the builder wires between the panels: the scene's behaviours that listen to the level's
// events, in the order the event driver calls them.
struct Hud {
    Lienzo lienzo;
    engine::GameObject* canvas = nullptr;
    MenuUIMapasSO* mapas = nullptr;  // the game's map list, whose enemies the HUD shows
    UIManagerJuego* ui = nullptr;
    ScoreSO* score = nullptr;
    HudCoinsSO* coinsSo = nullptr;
    HudScore* hudScore = nullptr;
    HudEstrellas* estrellas = nullptr;
    HudCoins* coins = nullptr;
    HudMejorScore* mejor = nullptr;
};

// Top left, under the pause button: the level label and beside it the enemies left, sliding in
// from the left with the level. A row below the buttons, so the top row holds only the buttons,
// the balances and the score, which fit side by side down to a 4:3 screen (1440 units wide).
void ArribaIzquierda(Hud& h) {
    Lienzo& l = h.lienzo;
    engine::GameObject* grupo =
        l.Elemento(*h.canvas, "HudArribaIzquierda", Fijo({0, 1}, {0, 1}, {kFueraIzquierda, 0}, {900, 340}));
    h.ui->_hudArribaIzquierda = l.Rect(*grupo);
    const engine::Vector2 etiqueta{240, 80}, pill{240, 96};
    const float y = -kBoton - 25;  // the label's top
    engine::Image* nivel = l.Imagen(*grupo, "Nivel", Fijo({0, 1}, {0, 1}, {kMargen, y}, etiqueta), "ui/counter");
    const float x = kMargen + etiqueta.x + kMargen;
    auto enemigos =
        l.Pill(*grupo, "Enemigos", Fijo({0, 1}, {0, 1}, {x, y + (pill.y - etiqueta.y) / 2}, pill), "ui/icon_enemy");
    auto* hud = enemigos.objeto->AddComponent<HudEnemigos>();
    hud->_textoCantidadEnemigos = enemigos.texto;
    // The icon is dressed as the map's enemy: eyes over the body, the decoration placed by the HUD.
    hud->_menuUIMapasSO = h.mapas;
    hud->_imagenEnemigo = enemigos.icono;
    hud->_imagenOjos = l.Imagen(enemigos.icono->gameObject(), "Ojos", Estirado(), nullptr);
    hud->_imagenRamo = l.Imagen(enemigos.icono->gameObject(), "Ramo", Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
                                nullptr);
    // Shown once they have the map's pictures; until then the icon is the plain enemy picture.
    hud->_imagenOjos->gameObject().SetActive(false);
    hud->_imagenRamo->gameObject().SetActive(false);
    h.ui->hudEnemigos = hud;
    nivel->SetPreserveAspect(false);
    h.ui->_textoMapaNivel = l.Texto(nivel->gameObject(), "TextoNivel", Estirado(), "", 46, engine::Color::White());
}

// Under the score, right-aligned with it: the bar that fills towards three stars, with its stars
// at the start, at the two-star mark and at the end.
void MedidorEstrellas(Hud& h, engine::GameObject& grupo, float derecha) {
    Lienzo& l = h.lienzo;
    constexpr float kAncho = 300, kAlto = 52, kBarra = 26, kEstrella = 50, kBorde = 4;
    engine::GameObject* medidor =
        l.Elemento(grupo, "MedidorEstrellas", Fijo({1, 1}, {1, 1}, {derecha - kEstrella * 0.5f, -146}, {kAncho, kAlto}));
    engine::Image* barra = l.Imagen(*medidor, "Barra", Fijo({0, 0.5f}, {0, 0.5f}, {0, 0}, {kAncho, kBarra}), "ui/gauge_frame");
    barra->SetPreserveAspect(false);
    auto* hud = medidor->AddComponent<HudMedidorEstrellas>();
    hud->_anchoLleno = kAncho - 2 * kBorde;
    engine::Image* relleno = l.Imagen(barra->gameObject(), "Relleno",
                                      Fijo({0, 0.5f}, {0, 0.5f}, {kBorde, 0}, {0, kBarra - 2 * kBorde}), "ui/gauge_fill");
    relleno->SetPreserveAspect(false);
    hud->_relleno = l.Rect(relleno->gameObject());
    const std::array<float, 3> marcas{0.0f, static_cast<float>(Estrellas::kDosEstrellas) / Estrellas::kTresEstrellas,
                                      1.0f};
    for (size_t k = 0; k < marcas.size(); ++k) {
        const auto rect = Fijo({0, 0.5f}, {0.5f, 0.5f}, {marcas[k] * kAncho, 0}, {kEstrella, kEstrella});
        l.Imagen(*medidor, "EstrellaMedidorVacia", rect, "ui/star_empty");
        engine::Image* llena = l.Imagen(*medidor, "EstrellaMedidor", rect, "ui/star_filled");
        hud->_estrellasLlenas[k] = &llena->gameObject();
        llena->gameObject().SetActive(false);
    }
}

// Top right: the score, sliding in from the right. The level flow slides the group to 128 units
// short of the right edge; the pill reaches out of it to a margin from the edge, which leaves
// the balances in the middle room to its left down to a 4:3 screen.
void ArribaDerecha(Hud& h) {
    Lienzo& l = h.lienzo;
    engine::GameObject* grupo =
        l.Elemento(*h.canvas, "HudArribaDerecha", Fijo({1, 1}, {1, 1}, {kFueraDerecha, 0}, {460, 150}));
    h.ui->_hudArribaDerecha = l.Rect(*grupo);
    const float x = -UIManagerJuego::kHudDerechaMostrado - kMargen;
    engine::Image* fondo = l.Imagen(*grupo, "Score", Fijo({1, 1}, {1, 1}, {x, -30}, {380, 110}), "ui/counter");
    fondo->SetPreserveAspect(false);
    h.hudScore = fondo->gameObject().AddComponent<HudScore>();
    h.hudScore->_scoreSO = h.score;
    h.hudScore->_textoScore =
        l.Texto(fondo->gameObject(), "TextoScore", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, 0}, {-48, 0}}, "0", 72,
                engine::Color::White(), engine::TextAlign::Right);
    MedidorEstrellas(h, *grupo, x);
}

// Top middle: the shared balances; the win reward slides this bar in from above again.
void Monedas(Hud& h) {
    Lienzo& l = h.lienzo;
    engine::GameObject* barra = l.Elemento(*h.canvas, "HudCoins", Fijo({0.5f, 1}, {0.5f, 1}, {0, 0}, {560, 126}));
    auto coins = l.Pill(*barra, "Coins", Fijo({0, 1}, {0, 1}, {0, -30}, {270, 96}), "ui/icon_coin", 50);
    auto diamantes = l.Pill(*barra, "Diamantes", Fijo({1, 1}, {1, 1}, {0, -30}, {270, 96}), "ui/icon_diamond", 50);
    h.coins = barra->AddComponent<HudCoins>();
    h.coins->_hudCoins = l.Rect(*barra);
    // A balance of five digits or more would reach past its pill.
    coins.texto->SetShrinkToFit(true);
    diamantes.texto->SetShrinkToFit(true);
    h.coins->_coinsText = coins.texto;
    h.coins->_diamanteText = diamantes.texto;
    h.coins->_imagenCoin = coins.icono;
    h.coins->_imagenDiamantes = diamantes.icono;
    h.coins->_hudCoinsSo = h.coinsSo;
    h.coins->_activarHudCoinsSO = h.coinsSo != nullptr;
}

// The win's cue: a ribbon under the top row, clear of the counters at its sides and of the
// continue button at the right edge, shown for a moment as the button arrives.
void CartelGanar(Hud& h, engine::GameObject& grupo) {
    Lienzo& l = h.lienzo;
    engine::Image* cinta =
        l.Imagen(grupo, "CartelGanar", Fijo({0.5f, 1}, {0.5f, 0.5f}, {0, -360}, {700, 158}), "ui/ribbon");
    engine::GameObject& cartel = cinta->gameObject();
    l.Texto(cartel, "TextoCartelGanar", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 14}, {0, 0}}, "¡Nivel superado!", 60,
            engine::Color::White());
    auto* aviso = grupo.AddComponent<AvisoGanar>();
    aviso->_boton = &h.ui->_botonSiguiente->transform();
    aviso->_cartel = &cartel;
    aviso->_cartelAlpha = cartel.AddComponent<engine::CanvasGroup>();
    cartel.SetActive(false);
    h.ui->avisoGanar = aviso;
}

// The play screen's buttons: pause, the restart offered at the top, the continue offered by a win.
void Botones(Hud& h) {
    Lienzo& l = h.lienzo;
    UIManagerJuego* ui = h.ui;
    engine::GameObject* grupo = l.Elemento(*h.canvas, "HudBotones", Estirado());
    h.ui->_hudBotones = grupo;
    const engine::Object& dueno = ui->gameObject();
    l.Boton(*grupo, "BotonPausa", Fijo({0, 1}, {0, 1}, {kMargen, -5}, {kBoton, kBoton}), "ui/button_pause", dueno,
            [ui] { ui->PauseEntrar(); });
    ui->_botonReiniciarArriba = l.Boton(*grupo, "BotonReiniciarArriba",
                                        Fijo({0, 1}, {0, 1}, {2 * kMargen + kBoton, kFueraArriba}, {kBoton, kBoton}),
                                        "ui/button_restart", dueno, [ui] { ui->Reiniciar(); });
    ui->_botonSiguiente = l.Boton(*grupo, "BotonSiguiente", Fijo({1, 0.5f}, {1, 0.5f}, {kFueraDerecha, 0}, {200, 200}),
                                  "ui/button_continue", dueno, [ui] { ui->BotonSiguiente(); });
    CartelGanar(h, *grupo);
}

// Collectibles: out of sight at the right edge while playing; slides in at the result when this
// win completes the level's set, and its diamond flies to the diamond counter.
void Coleccionables(Hud& h) {
    Lienzo& l = h.lienzo;
    // The panel slides between +140 and -140 from the right edge, so it is 280 wide to hide
    // whole; the pill inside leaves a margin to the edge when shown.
    engine::GameObject* grupo =
        l.Elemento(*h.canvas, "HudColeccionables",
                   Fijo({1, 0.74f}, {0.5f, 0.5f}, {HudColeccionables::kPanelOculto, 0}, {280, 100}));
    auto panel = l.Pill(*grupo, "Contador", Fijo({0, 0.5f}, {0, 0.5f}, {0, 0}, {240, 100}), "ui/icon_sweet");
    auto* hud = grupo->AddComponent<HudColeccionables>();
    hud->_hudColeccionables = l.Rect(*grupo);
    hud->_textoCantidadColeccionables = panel.texto;
    hud->_imagenDiamantes = h.coins->_imagenDiamantes;
    hud->_hudCoinsSo = h.coinsSo;
    hud->_activarHudCoinsSO = h.coinsSo != nullptr;
    h.ui->hudColeccionables = hud;
}

// "Show me": under the panel's row of buttons, a wide pill that says what it does; the flow shows
// it only where the level has a recorded win.
void BotonDemostracion(Hud& h, engine::GameObject& panel) {
    Lienzo& l = h.lienzo;
    UIManagerJuego* ui = h.ui;
    engine::RectTransform* boton =
        l.Boton(panel, "BotonDemostracion", Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -190}, {520, 100}),
                "ui/button_wide_purple", ui->gameObject(), [ui] { ui->MostrarDemostracion(); });
    boton->gameObject().GetComponent<engine::Image>()->SetPreserveAspect(false);
    l.Texto(boton->gameObject(), "Texto", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {0, 0}}, "Ver cómo se gana", 44,
            engine::Color::White());
    ui->_botonDemostracion = &boton->gameObject();
    boton->gameObject().SetActive(false);
}

// Over the level while a recorded win plays: what it is, and how to get the level back.
void AvisoDemostracion(Hud& h) {
    Lienzo& l = h.lienzo;
    engine::Image* aviso =
        l.Imagen(*h.canvas, "AvisoDemostracion", Fijo({0.5f, 1}, {0.5f, 1}, {0, -128}, {660, 52}), "ui/counter");
    aviso->SetPreserveAspect(false);
    l.Texto(aviso->gameObject(), "Texto", Estirado(), "Demostración · toca para jugar", 32, engine::Color::White());
    h.ui->_avisoDemostracion = &aviso->gameObject();
    aviso->gameObject().SetActive(false);
}

void PanelPausa(Hud& h) {
    Lienzo& l = h.lienzo;
    UIManagerJuego* ui = h.ui;
    engine::GameObject* menu = l.Elemento(*h.canvas, "MenuPause", Estirado());
    ui->_menuPause = menu;
    l.Velo(*menu);
    engine::Image* panel =
        l.Imagen(*menu, "Panel", Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {760, 532}), "ui/panel_small");
    engine::GameObject& p = panel->gameObject();
    engine::Image* cinta = l.Imagen(p, "Cinta", Fijo({0.5f, 1}, {0.5f, 0.5f}, {0, -10}, {620, 140}), "ui/ribbon");
    l.Texto(cinta->gameObject(), "Titulo", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 12}, {0, 0}}, "Pausa", 64,
            engine::Color::White());
    const engine::Object& dueno = ui->gameObject();
    const float paso = kBotonPanel + 40.0f;
    l.Boton(p, "BotonSalirPausa", Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {-paso, -40}, {kBotonPanel, kBotonPanel}),
            "ui/button_exit", dueno, [ui] { ui->Salir(); });
    l.Boton(p, "BotonReiniciarPausa", Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {kBotonPanel, kBotonPanel}),
            "ui/button_restart", dueno, [ui] { ui->Reiniciar(); });
    l.Boton(p, "BotonContinuar", Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {paso, -40}, {kBotonPanel, kBotonPanel}),
            "ui/button_continue", dueno, [ui] { ui->PauseSalir(); });
    BotonDemostracion(h, p);
    menu->SetActive(false);
}

// The three stars of the result: the empty ones always shown, the earned ones pop in on top.
void Estrellas(Hud& h, engine::GameObject& panel) {
    Lienzo& l = h.lienzo;
    // On the canvas, active from the start: on the panel its first frame would come when the
    // panel opens, right after the result, and hide the stars it had just shown.
    h.estrellas = h.canvas->AddComponent<HudEstrellas>();
    const std::array<engine::Vector2, 3> lugares{{{-200, 80}, {0, 120}, {200, 80}}};
    const std::array<float, 3> tamanos{170, 210, 170};
    for (size_t k = 0; k < 3; ++k) {
        const auto rect = Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, lugares[k], {tamanos[k], tamanos[k]});
        h.estrellas->_startVacias[k] =
            l.Rect(l.Imagen(panel, "EstrellaVacia", rect, "ui/star_big_empty")->gameObject());
        h.estrellas->_start[k] = l.Rect(l.Imagen(panel, "Estrella", rect, "ui/star_big_filled")->gameObject());
    }
}

void PanelGanaste(Hud& h) {
    Lienzo& l = h.lienzo;
    UIManagerJuego* ui = h.ui;
    engine::GameObject* menu = l.Elemento(*h.canvas, "MenuGanaste", Estirado());
    ui->_menuGanaste = menu;
    l.Velo(*menu);
    // Between the bottom row of buttons and the coins bar, clear of both with its ribbon; the
    // reward coins show on its lower strip, under the best score, before they fly to the bar.
    engine::Image* panel = l.Imagen(*menu, "Panel", Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {760, 591}), "ui/panel");
    engine::GameObject& p = panel->gameObject();
    engine::Image* cinta = l.Imagen(p, "Cinta", Fijo({0.5f, 1}, {0.5f, 0.5f}, {0, -10}, {700, 158}), "ui/ribbon");
    l.Texto(cinta->gameObject(), "Titulo", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 14}, {0, 0}}, "¡Nivel superado!", 58,
            engine::Color::White());
    Estrellas(h, p);
    h.hudScore->_textoScoreMenuGanaste =
        l.Texto(p, "TextoScoreGanaste", Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {600, 100}), "0", 88);
    h.mejor = p.AddComponent<HudMejorScore>();
    h.mejor->_textoMejor =
        l.Texto(p, "TextoMejor", Fijo({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150}, {600, 60}), "", 44, kTinta);
    // The bottom row: exit at the left, restart in the middle, next level at the right.
    const engine::Object& dueno = ui->gameObject();
    const engine::Vector2 lado{kBotonPanel, kBotonPanel};
    ui->_botonSalir = l.Boton(*menu, "BotonSalir", Fijo({0, 0}, {0, 0}, {kFueraIzquierda, 75}, lado), "ui/button_exit",
                              dueno, [ui] { ui->Salir(); });
    ui->_botonReiniciar = l.Boton(*menu, "BotonReiniciar", Fijo({0.5f, 0}, {0.5f, 0}, {0, kFueraAbajo}, lado),
                                  "ui/button_restart", dueno, [ui] { ui->Reiniciar(); });
    ui->_botonSiguienteNivel = l.Boton(*menu, "BotonSiguienteNivel", Fijo({1, 0}, {1, 0}, {kFueraDerecha, 75}, lado),
                                       "ui/button_next", dueno, [ui] { ui->SiguienteNivel(); });
    menu->SetActive(false);
}

// The reward coins fly from around the stars; drawn over the result panel.
void MonedasPremio(Hud& h) {
    engine::GameObject* padre = h.lienzo.Elemento(*h.canvas, "HudCoinsPadre", Estirado());
    h.coins->_hudCoinsPadre = h.lienzo.Rect(*padre);
    padre->SetActive(false);
}

// The level's tutorial: a world picture with the pointing hand as its child, so hiding the
// picture hides the hand too. Only levels that name a picture show it.
void Tutorial(Hud& h, engine::Scene& scene, LevelManagerSO* catalogo) {
    if (!catalogo) return;  // nothing to read the levels' pictures from: the flow has no tutorial
    engine::GameObject* fondo = scene.CreateObject("Tutorial");
    auto* dibujo =
        fondo->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenTutorial});
    engine::GameObject* mano = scene.CreateObject("ManoTutorial", &fondo->transform());
    auto* render = scene.GetEngine().GetService<engine::RenderSystem>();
    mano->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = SpritesInterfaz::Get(render, "ui/tutorial_hand"), .sortingOrder = kOrdenManoTutorial});
    fondo->SetActive(false);
    engine::GameObject* objeto = scene.CreateObject("TutorialJuego");
    auto* tutorial = objeto->AddComponent<TutorialJuego>();
    tutorial->_fondoTutorial = dibujo;
    tutorial->_manoTutorial = mano;
    tutorial->_levelManagerSo = catalogo;
    h.ui->tutorialJuego = tutorial;
}

void Escuchar(ControladorEventos& eventos, const Hud& h) {
    for (engine::Behaviour* b : std::initializer_list<engine::Behaviour*>{h.hudScore, h.estrellas, h.ui->hudEnemigos,
                                                                          h.ui->hudColeccionables, h.coins, h.mejor})
        eventos._eventosBehaviours.Add(b);
    if (h.ui->tutorialJuego) eventos._eventosBehaviours.Add(h.ui->tutorialJuego);
}

}  // namespace

void RegisterGameplayHudTemplates(engine::Engine& engine) {
    engine.GetTemplates().Register(
        "IconoCoin", [](engine::Scene& s, engine::Transform* p) { return Icono(s, p, "IconoCoin", "ui/icon_coin"); });
    engine.GetTemplates().Register("IconoDiamante", [](engine::Scene& s, engine::Transform* p) {
        return Icono(s, p, "IconoDiamante", "ui/icon_diamond");
    });
}

void BuildGameplayHud(engine::Scene& scene) {
    engine::Engine& engine = scene.GetEngine();
    engine::AssetDatabase& assets = engine.GetAssets();
    Hud h{Lienzo(scene)};
    h.score = assets.Get<ScoreSO>(Variante() + "/ScoreSO");
    h.mapas = assets.Get<MenuUIMapasSO>(Variante() + "/MenuUIMapasSoJuego");
    h.coinsSo = assets.Get<HudCoinsSO>(Variante() + "/HudCoinsSoJuego");
    if (h.coinsSo) {
        h.coinsSo->_prefapCoin = engine.GetTemplates().Find("IconoCoin");
        h.coinsSo->_prefapDiamante = engine.GetTemplates().Find("IconoDiamante");
    }
    engine::GameObject* objetoEventos = scene.Find("ControladorEventos");
    auto* eventos = objetoEventos ? objetoEventos->GetComponent<ControladorEventos>() : nullptr;

    h.canvas = scene.CreateObject("CanvasJuego");
    h.canvas->AddComponent<engine::Canvas>();
    engine::GameObject* flujo = scene.CreateObject("UIManagerJuego");
    h.ui = flujo->AddComponent<UIManagerJuego>();
    h.ui->_controladorEventos = eventos;
    h.ui->_eventSystem = scene.CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();
    h.ui->_sceneIndex = kEscenaMenu;
    h.ui->_reiniciarRecargando = true;
    h.ui->_poolEnemigosSO = assets.Get<PoolEnemigosSO>(Variante() + "/pools/PoolEnemigosSoJuego");
    h.ui->_tweenIDSo1 = assets.Get<TweenIDSo>("TweenIDSoNivel");
    h.ui->_tweenIDSoGeneric = assets.Get<TweenIDSo>("TweenIDSoGeneric");

    ArribaIzquierda(h);
    ArribaDerecha(h);
    Botones(h);
    // Under the result panel and the coins bar: the shop's veil leaves the balance in sight.
    h.ui->_hudPoderes =
        BuildPowersPanel(scene, {h.canvas, h.ui->_hudBotones, eventos,
                                 {&h.ui->_hudArribaIzquierda->gameObject(), &h.ui->_hudArribaDerecha->gameObject()}});
    // Without powers an empty group keeps the pause's hide and show whole.
    if (!h.ui->_hudPoderes) h.ui->_hudPoderes = h.lienzo.Elemento(*h.canvas, "HudPoderes", Estirado());
    PanelGanaste(h);
    // Over the result panel's veil: the reward flies into these counters.
    Monedas(h);
    Coleccionables(h);
    MonedasPremio(h);
    PanelPausa(h);
    AvisoDemostracion(h);
    Tutorial(h, scene, assets.Get<LevelManagerSO>(Variante() + "/LevelManagerSO"));
    if (eventos) Escuchar(*eventos, h);
    // The battle-pass meter has its own builder: it sits at the result panel's foot.
    if (engine::Transform* panel = h.ui->_menuGanaste->transform().Find("Panel"))
        BuildPaseDeBatallaHud(scene, panel->gameObject(), eventos);
}

SpritesDePantalla SpritesGameplayHud() {
    static constexpr auto kSprites = SpritesDe(
        "the play screen's HUD, pause and result panels",
        "ui/button_continue", "ui/button_exit", "ui/button_next", "ui/button_pause", "ui/button_restart",
        "ui/button_wide_purple", "ui/counter", "ui/icon_coin", "ui/icon_diamond", "ui/icon_enemy", "ui/icon_sweet", "ui/panel",
        "ui/panel_small", "ui/ribbon", "ui/star_big_empty", "ui/star_big_filled", "ui/star_empty",
        "ui/tutorial_hand");
    return kSprites;
}

}  // namespace content
