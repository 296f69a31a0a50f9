/*
 * Builds the currency shop as two separate trees: the visible panel under the canvas, and an
 * object that carries the UIMenuTiendaShop behaviour. BuildTiendaPanel creates the behaviour early
 * and passes it to the tab helpers, which store their buttons in it as they make them. The panel
 * is hidden before the behaviour is switched on, and stays hidden when the function returns.
 */
#include "content/TiendaPanel.h"

#include "content/SpritesInterfaz.h"

#include <cstddef>
#include <string>

#include "content/MenuPiezas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "progression/UIMenuTiendaShop.h"

namespace content {
namespace {

// The panel at the picture's proportions, under the balances at the top.
constexpr engine::Vector2 kPanelTienda{1320.0f, 860.0f};
// On a canvas 1080 high, the 860-unit panel lowered by 70 leaves 180 units free above it and 40
// below.
constexpr float kPanelTiendaY = -70.0f;
// Tab buttons reach from 197 to 327 above the panel's centre (262 with half of 130 on each side).
constexpr float kPestanaY = 262.0f;
constexpr float kPestana = 130.0f;
// The content of a tab, under the tab buttons.
constexpr engine::Vector2 kContenidoTienda{1220.0f, 560.0f};
// The content's top edge is at -105 + 280 = 175, which is 22 units below the tab buttons. Changing
// its height or this offset alone can push it under them.
constexpr float kContenidoTiendaY = -105.0f;
// The packs, three to a row.
constexpr engine::Vector2 kPackTienda{360.0f, 250.0f};
// Distance between pack centres, so the gaps are 390 - 360 = 30 across and 278 - 250 = 28 down.
// Three columns take 1140 of the content's 1220 units and two rows 528 of its 560.
constexpr engine::Vector2 kPasoPackTienda{390.0f, 278.0f};

constexpr const char* kTextoRecompensa = "Mira un anuncio hasta el final\ny gana 50 monedas.";
constexpr const char* kTextoDiamantes =
    "Los diamantes no se compran:\nse ganan jugando.\n\n"
    "• Recoge todos los coleccionables\n  de un nivel\n"
    "• Premios del pase de batalla\n"
    "• Completa misiones";

// A tab button: a round button holding the currency's icon.
engine::Button* PestanaTienda(MenuPiezas& p, engine::Transform& panel, const char* nombre, float x,
                              const char* imagen, const char* icono, engine::Image*& image) {
    engine::Button* b = p.Boton(panel, nombre, MenuCentro({x, kPestanaY}, {kPestana, kPestana}), "ui/button_round",
                                {.disabledTint = {1, 1, 1, 1}});  // the open tab reads by its grey icon
    image = p.Imagen(b->transform(), imagen, MenuCentro({0, 0}, {kPestana * 0.62f, kPestana * 0.62f}), icono);
    return b;
}

// The diamonds tab: the rewarded advertisement on the left, how diamonds are earned on the right.
engine::GameObject* TiendaDinero(MenuPiezas& p, engine::Transform& panel, UIMenuTiendaShop& ui) {
    // Shares its place and size with the coins tab, so the two are meant to be shown in turn. Its
    // boxes, 560 wide and centred at -310 and 310, leave 60 units between them.
    engine::GameObject* tab =
        p.Elemento(panel, "TiendaDinero", MenuCentro({0, kContenidoTiendaY}, kContenidoTienda));
    engine::Transform& t = tab->transform();
    engine::Image* oferta = p.Imagen(t, "OfertaRecompensa", MenuCentro({-310, 0}, {560, 520}), "ui/panel_small");
    oferta->SetPreserveAspect(false);
    engine::Transform& o = oferta->transform();
    p.Imagen(o, "IconoCoin", MenuCentro({0, 150}, {220, 200}), "ui/coins_pack_2");
    p.Texto(o, "TextoRecompensa", MenuCentro({0, 0}, {500, 120}), kTextoRecompensa, 36);
    ui._botonRecompensa = p.BotonTexto(o, "BotonRecompensa", MenuCentro({0, -160}, {420, 130}),
                                       "ui/button_wide_green", "Ver anuncio", 46);
    // Moves the button's own label 50 units to the right to make room for the video icon, which
    // takes units 25 to 115 from the left edge. The label is found by its name, and without one
    // the button is left as it is.
    if (auto* label = ui._botonRecompensa->transform().Find("Texto"))
        label->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({50, 4});
    p.Imagen(ui._botonRecompensa->transform(), "Icono", MenuRect({0, 0.5f}, {0.5f, 0.5f}, {70, 6}, {90, 90}),
             "ui/icon_video");
    engine::Image* info = p.Imagen(t, "ComoGanarDiamantes", MenuCentro({310, 0}, {560, 520}), "ui/panel_small");
    info->SetPreserveAspect(false);
    p.Imagen(info->transform(), "IconoDiamante", MenuCentro({0, 160}, {130, 130}), "ui/icon_diamond");
    p.Texto(info->transform(), "TextoDiamantes", MenuCentro({0, -50}, {520, 300}), kTextoDiamantes, 29);
    return tab;
}

// The coins tab: the six packs, each a button with its pile of coins, how many and the price.
engine::GameObject* TiendaCambioCoins(MenuPiezas& p, engine::Transform& panel, UIMenuTiendaShop& ui) {
    engine::GameObject* tab =
        p.Elemento(panel, "TiendaCambioCoins", MenuCentro({0, kContenidoTiendaY}, kContenidoTienda));
    for (int i = 0; i < UIMenuTiendaShop::kPacks; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Columns 0, 1 and 2 become -1, 0 and 1 steps from the centre. Pack 4 is in column 1 of
        // the second row, so it lands at x 0, y -139; pack 0 lands at -390, 139.
        const float x = (static_cast<float>(i % 3) - 1.0f) * kPasoPackTienda.x;
        // Knows two rows only: a seventh pack, index 6, would land exactly on pack 3, so more
        // packs need a new layout.
        const float y = (i < 3 ? 0.5f : -0.5f) * kPasoPackTienda.y;
        engine::Button* pack = p.Boton(tab->transform(), "Pack" + std::to_string(i), MenuCentro({x, y}, kPackTienda),
                                       "ui/panel_small");
        pack->gameObject().GetComponent<engine::Image>()->SetPreserveAspect(false);
        engine::Transform& t = pack->transform();
        // The picture's name is made from the index, so each pack needs its own ui/coins_pack_
        // entry in the sprite list below.
        p.Imagen(t, "Monedas", MenuCentro({-75, 40}, {180, 164}), ("ui/coins_pack_" + std::to_string(i)).c_str());
        // Amount and price are written once, while building, from the behaviour's static tables;
        // both are read with the same index that stores the button.
        p.Texto(t, "Cantidad", MenuCentro({80, 28}, {180, 70}), std::to_string(UIMenuTiendaShop::_precioCoins[n]), 54);
        engine::Image* banda = p.Imagen(t, "Precio", MenuCentro({0, -78}, {230, 70}), "ui/counter");
        banda->SetPreserveAspect(false);
        p.Imagen(banda->transform(), "IconoDiamante", MenuRect({0, 0.5f}, {0.5f, 0.5f}, {36, 0}, {60, 60}),
                 "ui/icon_diamond");
        // Stretched over the strip but 60 units narrower and moved 24 to the right: of the strip's
        // 230 units the text has 54 to 224, leaving the left end to the diamond.
        p.Texto(banda->transform(), "Texto", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {24, 0}, {-60, 0}},
                std::to_string(UIMenuTiendaShop::_preciosCoinsDiamantes[n]), 42, engine::Color::White());
        ui._botonesPacks[n] = pack;
    }
    return tab;
}

}  // namespace

// The behaviour does not sit on the panel's root, so hiding the root leaves the behaviour's object
// active and able to answer the controls that open the shop.
UIMenuTiendaShop* BuildTiendaPanel(MenuPiezas& p, engine::GameObject& canvas, engine::GameObject& menuPrincipal) {
    engine::GameObject* raiz = p.Elemento(canvas.transform(), "TiendaMonedas", MenuEstirado());
    p.Velo(raiz->transform());
    engine::Image* panel =
        p.Panel(raiz->transform(), "PanelTienda", MenuCentro({0, kPanelTiendaY}, kPanelTienda), "Tienda");
    engine::Transform& t = panel->transform();

    engine::GameObject* objeto = p.GetScene().CreateObject("UIMenuTiendaShop");
    // Kept inactive while the fields are filled, so the behaviour does not run with some of its
    // buttons and tabs still unset.
    objeto->SetActive(false);
    auto* ui = objeto->AddComponent<UIMenuTiendaShop>();
    ui->_menuPrincipal = &menuPrincipal;
    ui->_tiendaMonedas = raiz;
    ui->_botonAtras = p.Boton(t, "BotonAtras", MenuRect({0, 1}, {0.5f, 0.5f}, {40, -40}, {130, 130}), "ui/button_back");
    ui->_botonDiamantes = PestanaTienda(p, t, "BotonDiamantes", -100, "ImageDiamantes", "ui/icon_diamond",
                                        ui->_imageDiamantes);
    ui->_botonMonedas = PestanaTienda(p, t, "BotonMonedas", 100, "ImageMoneda", "ui/icon_coin", ui->_imageMoneda);
    ui->_tiendaDinero = TiendaDinero(p, t, *ui);
    ui->_tiendaCambioCoins = TiendaCambioCoins(p, t, *ui);
    // Hidden before the behaviour is switched on, so the shop is already closed when that object
    // becomes active.
    raiz->SetActive(false);
    objeto->SetActive(true);
    return ui;
}

// Static for the sake of the returned view, which does not copy the names.
SpritesDePantalla SpritesTiendaPanel() {
    static constexpr auto kSprites = SpritesDe(
        "the currency shop",
        "ui/button_back", "ui/button_round", "ui/button_wide_green", "ui/coins_pack_0", "ui/coins_pack_1",
        "ui/coins_pack_2", "ui/coins_pack_3", "ui/coins_pack_4", "ui/coins_pack_5", "ui/counter", "ui/icon_coin",
        "ui/icon_diamond", "ui/icon_video", "ui/panel_small");
    return kSprites;
}

}  // namespace content
