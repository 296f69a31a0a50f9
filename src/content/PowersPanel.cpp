#include "content/PowersPanel.h"

#include "content/MenuPiezas.h"
#include "content/SpritesInterfaz.h"
#include "content/Variante.h"

#include <array>
#include <cstddef>
#include <string>

#include "actors/PoolPersonajeSO.h"
#include "core/ControladorEventos.h"
#include "core/TipoDeJuego.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/HudPoderes.h"
#include "progression/MenuUIPoderesJuegosSO.h"
#include "progression/MenuUIPoderesSO.h"
#include "progression/UIPoderes.h"

namespace content {
namespace {

constexpr const char* kPlantillaTienda = "PanelTiendaPoderes";

// The tray sits clear of the bottom edge when shown; hidden, it waits below the screen.
constexpr float kMargen = 16.0f;
constexpr float kBandejaOculta = -320.0f;
// Low enough to sit on the band of earth under the level, below the slingshot's foot.
constexpr engine::Vector2 kBandeja{504.0f, 162.0f};
constexpr float kBotonPoder = 136.0f;
constexpr float kPasoPoder = 160.0f;

// The shop panel, at its picture's 9:7, with its title under the coins bar at the top.
constexpr engine::Vector2 kPanel{1130.0f, 879.0f};
constexpr float kPanelY = -70.0f;
constexpr float kCartasY = 150.0f;
constexpr float kCartaPoder = 160.0f;
constexpr float kPasoCartaPoder = 290.0f;
constexpr float kMarcaCarta = 280.0f;  // the chosen card's glow, within the step between cards
// A pack: the power's background card (260 x 320 units) at 225 wide.
constexpr engine::Vector2 kPack{225.0f, 277.0f};
constexpr float kPacksY = -205.0f;
constexpr float kPasoPack = 256.0f;

const engine::Color kTinta{0.17f, 0.11f, 0.09f};
// The chosen card cannot be pressed again; it reads as pressed in, not as unavailable.
const engine::ButtonDef kCartaElegida{.disabledTint = {0.9f, 0.9f, 0.9f, 1.0f}};
const engine::Color kVeloTienda{0.05f, 0.04f, 0.08f, 0.62f};

constexpr std::array<const char*, HudPoderes::kPoderes> kIconos{"ui/icon_power_laser", "ui/icon_power_strength",
                                                                "ui/icon_power_gravity"};

engine::RectTransformDef Fijo(engine::Vector2 ancla, engine::Vector2 pos, engine::Vector2 size,
                              engine::Vector2 pivote = {0.5f, 0.5f}) {
    return {ancla, ancla, pivote, pos, size};
}
engine::RectTransformDef Centro(engine::Vector2 pos, engine::Vector2 size) { return Fijo({0.5f, 0.5f}, pos, size); }
engine::RectTransformDef Estirado() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

// Builds the elements of the panels: the menu's pieces, with the shop's darker veil and the
// owned-count badge.
class Piezas : public MenuPiezas {
public:
    using MenuPiezas::MenuPiezas;

    // A plain colour over the whole parent that takes every press, so the level behind the shop
    // cannot be touched.
    void VeloTienda(engine::Transform& padre) {
        engine::ImageDef def;
        def.color = kVeloTienda;
        Elemento(padre, "Velo", Estirado())->AddComponent<engine::Image>(def);
    }
    // The owned count: a number on a badge at the bottom right corner of a round button.
    engine::Text* Insignia(engine::Transform& boton, float lado) {
        const float d = lado * 0.52f;
        engine::Image* fondo =
            Imagen(boton, "Insignia", Fijo({1, 0}, {-lado * 0.12f, lado * 0.12f}, {d, d}), "ui/badge");
        return Texto(fondo->transform(), "Cantidad", Estirado(), "0", d * 0.52f, engine::Color::White());
    }
};

// --- the shop panel (template) ------------------------------------------------------------

// One card per power: choosing it shows its packs; the badge tells how many are owned.
void CartasPoderes(Piezas& p, engine::Transform& panel, UIPoderes& ui) {
    for (int i = 0; i < HudPoderes::kPoderes; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * kPasoCartaPoder;
        // Behind the card, so drawn first: the glow of the chosen one.
        engine::Image* marca = p.Imagen(panel, "MarcaCarta" + std::to_string(i),
                                        Centro({x, kCartasY}, {kMarcaCarta, kMarcaCarta}), "ui/upgrade_glow");
        ui._marcasCarta.push_back(&marca->gameObject());
        engine::Button* carta =
            p.Boton(panel, "CartaPoder" + std::to_string(i), Centro({x, kCartasY}, {kCartaPoder, kCartaPoder}),
                    "ui/button_round", kCartaElegida);
        const float icono = kCartaPoder * 0.64f;
        ui._botonesCarta.push_back(carta);
        ui._imageIcono.push_back(p.Imagen(carta->transform(), "Icono", Centro({0, 0}, {icono, icono}),
                                          kIconos[static_cast<std::size_t>(i)]));
        ui._cantidadPoderesTexto.push_back(p.Insignia(carta->transform(), kCartaPoder));
    }
}

// The four packs of the chosen power: its picture on the rays, how many in the pack, and the
// price in coins on the band.
void Packs(Piezas& p, engine::Transform& panel, UIPoderes& ui) {
    const float escala = kPack.x / 260.0f;
    for (int i = 0; i < UIPoderes::kPacks; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * kPasoPack;
        engine::Image* fondo =
            p.Imagen(panel, "Pack" + std::to_string(i), Centro({x, kPacksY}, kPack), "ui/card_laser", true);
        fondo->SetPreserveAspect(false);
        engine::Transform& carta = fondo->transform();
        ui._botonesCompra.push_back(fondo->gameObject().AddComponent<engine::Button>());
        ui._spritesFondosPoderes.push_back(fondo);
        const float icono = 110.0f;
        ui._spriteTipoDePoder.push_back(
            p.Imagen(carta, "IconoPoder", Centro({0, 25.6f * escala + 12.0f}, {icono, icono}), kIconos[0]));
        p.Texto(carta, "Cantidad", Centro({0, -48.0f}, {kPack.x, 60}),
                "×" + std::to_string(UIPoderes::_cantidadComprar[static_cast<std::size_t>(i)]), 50.0f);
        const float banda = -123.0f * escala;
        p.Imagen(carta, "IconoCoin", Centro({-64.0f, banda}, {46, 46}), "ui/icon_coin");
        ui._precioTexto.push_back(
            p.Texto(carta, "Precio", Centro({20.0f, banda}, {140, 52}), "", 42.0f, engine::Color::White()));
    }
}

engine::GameObject* PanelTienda(engine::Scene& scene, engine::Transform* parent) {
    Piezas p(scene);
    engine::GameObject* raiz = scene.CreateObject(kPlantillaTienda, parent);
    raiz->AddComponent<engine::RectTransform>(Centro({0, kPanelY}, kPanel));
    engine::ImageDef fondo;
    if (auto* render = scene.GetEngine().GetService<engine::RenderSystem>())
        fondo.sprite = SpritesInterfaz::Get(render, "ui/panel");
    raiz->AddComponent<engine::Image>(fondo);  // takes the presses that miss a button
    engine::Transform& panel = raiz->transform();
    auto* ui = raiz->AddComponent<UIPoderes>();
    ui->_menuUIPoderesJuegosSO =
        scene.GetEngine().GetAssets().Get<MenuUIPoderesJuegosSO>(Variante() + "/MenuUIPoderesSoJuego");
    engine::Image* cinta = p.Imagen(panel, "Cinta", Fijo({0.5f, 1}, {0, -70}, {700, 158}), "ui/ribbon");
    p.Texto(cinta->transform(), "Titulo", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 14}, {0, 0}}, "Poderes", 64,
            engine::Color::White());
    ui->botonSalir = p.Boton(panel, "BotonSalirTienda", Fijo({1, 1}, {-40, -40}, {140, 140}), "ui/button_close");
    CartasPoderes(p, panel, *ui);
    Packs(p, panel, *ui);
    return raiz;
}

// --- the level's tray ---------------------------------------------------------------------

void BotonesPoderes(Piezas& p, engine::Transform& bandeja, HudPoderes& hud) {
    for (int i = 0; i < HudPoderes::kPoderes; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * kPasoPoder;
        engine::Button* boton = p.Boton(bandeja, "BotonPoder" + std::to_string(i),
                                        Centro({x, 0}, {kBotonPoder, kBotonPoder}), "ui/button_round");
        const float icono = kBotonPoder * 0.64f;
        hud._botonesPoder.push_back(boton);
        hud._iconosPoderes.push_back(p.Imagen(boton->transform(), "IconoPoder", Centro({0, 0}, {icono, icono}),
                                              kIconos[static_cast<std::size_t>(i)]));
        hud._textoCantidadPoderes.push_back(p.Insignia(boton->transform(), kBotonPoder));
    }
}

// The container of the in-level shop: hidden until the shop button opens it; its veil stops the
// level from being touched behind the panel.
engine::GameObject* Tienda(Piezas& p, engine::GameObject& canvas) {
    engine::GameObject* tienda = p.Elemento(canvas.transform(), "TiendaPoderes", Estirado());
    p.VeloTienda(tienda->transform());
    tienda->SetActive(false);
    return tienda;
}

}  // namespace

void RegisterPowersAssets(engine::AssetDatabase& assets) {
    assets.RegisterType<MenuUIPoderesJuegosSO>("MenuUIPoderesJuegosSO");
    assets.RegisterType<MenuUIPoderesSO>("MenuUIPoderesSO");
}

float PowersTrayHeightShare() { return (kBandeja.y + kMargen) / engine::CanvasDef{}.referenceResolution.y; }

void RegisterPowersTemplates(engine::Engine& engine) { engine.GetTemplates().Register(kPlantillaTienda, PanelTienda); }

engine::GameObject* BuildPowersPanel(engine::Scene& scene, const PowersPanelHud& h) {
    engine::AssetDatabase& assets = scene.GetEngine().GetAssets();
    auto* tienda = assets.Get<MenuUIPoderesJuegosSO>(Variante() + "/MenuUIPoderesSoJuego");
    auto* roster = assets.Get<PoolPersonajeSO>(Variante() + "/PoolPersonajeSO");
    if (!tienda || !roster) {
        engine::ReportError("powers panel", Variante(),
                            tienda ? "no roster (PoolPersonajeSO): the level plays without powers"
                                   : "no powers shop (MenuUIPoderesSoJuego): the level plays without powers");
        return nullptr;
    }
    Piezas p(scene);
    engine::GameObject* grupo = p.Elemento(h.canvas->transform(), "HudPoderes", Estirado());
    const engine::Vector2 size{kBandeja.x + kMargen + kBotonPoder + kMargen, kBandeja.y + kMargen};
    engine::GameObject* deslizante =
        p.Elemento(grupo->transform(), "PanelPoderes", Fijo({0, 0}, {kMargen, kBandejaOculta}, size, {0, 0}));
    engine::Transform& panel = deslizante->transform();
    engine::Image* bandeja = p.Imagen(panel, "Bandeja", Fijo({0, 1}, {0, 0}, kBandeja, {0, 1}), "ui/powers_tray");
    bandeja->SetPreserveAspect(false);

    auto* hud = grupo->AddComponent<HudPoderes>();
    hud->_hudPoderes = deslizante->GetComponent<engine::RectTransform>();
    hud->_menuUIPoderesJuegosSO = tienda;
    hud->_personajes = roster;
    BotonesPoderes(p, bandeja->transform(), *hud);
    hud->_botonTiendaPoderes = p.Boton(
        panel, "BotonTiendaPoderes",
        Fijo({1, 1}, {0, -(kBandeja.y - kBotonPoder) / 2}, {kBotonPoder, kBotonPoder}, {1, 1}), "ui/button_shop");
    hud->_tienda = Tienda(p, *h.canvas);
    // The tray itself goes behind the shop's veil, and the play screen's buttons with it. The
    // coins bar stays as it is: it is always on during play, drawn over the veil.
    hud->_hud = grupo;
    hud->_hudBotones = h.hudBotones;
    hud->_hudArriba = h.hudArriba;
    if (h.eventos) h.eventos->_eventosBehaviours.Add(hud);
    return grupo;
}

SpritesDePantalla SpritesPowersPanel() {
    static constexpr auto kSprites = SpritesDe(
        "the powers shop",
        "ui/badge", "ui/button_close", "ui/button_round", "ui/button_shop", "ui/card_laser", "ui/icon_coin",
        "ui/icon_power_gravity", "ui/icon_power_laser", "ui/icon_power_strength", "ui/panel", "ui/powers_tray",
        "ui/ribbon");
    return kSprites;
}

}  // namespace content
