/*
 * Assembles the consent window and the behaviour that runs it. The window's three buttons do
 * nothing themselves but forward their clicks to that behaviour, which also receives the window,
 * the main menu and the privacy settings asset.
 */
#include "content/PrivacidadPanel.h"

#include "content/SpritesInterfaz.h"

#include "content/MenuPiezas.h"
#include "menus/AjustesPrivacidad.h"
#include "menus/UIMenuPrivacidad.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

namespace content {
namespace {

constexpr engine::Vector2 kPanelPrivacidad{1240.0f, 800.0f};
constexpr engine::Vector2 kBotonEnlace{440.0f, 120.0f};
constexpr engine::Vector2 kBotonAceptar{420.0f, 150.0f};

constexpr const char* kTextoPrivacidad =
    "Antes de jugar, lee los términos del servicio\n"
    "y la política de privacidad. Al aceptar, el juego\n"
    "podrá ofrecerte anuncios con recompensa.";

}  // namespace

UIMenuPrivacidad* BuildPrivacidadPanel(MenuPiezas& p, engine::GameObject& canvas, engine::GameObject& menuPrincipal) {
    engine::GameObject* raiz = p.Elemento(canvas.transform(), "PanelPrivacidad", MenuEstirado());
    p.Velo(raiz->transform());
    engine::Image* panel =
        p.Panel(raiz->transform(), "VentanaPrivacidad", MenuCentro({0, -20}, kPanelPrivacidad), "Privacidad");
    engine::Transform& t = panel->transform();
    p.Texto(t, "TextoPrivacidad", MenuCentro({0, 120}, {1100, 220}), kTextoPrivacidad, 46);

    engine::GameObject* objeto = p.GetScene().CreateObject("UIMenuPrivacidad");
    // Stays inactive until its fields and the three listeners are in place, so the behaviour does
    // not start with null pointers. It has an object of its own, so hiding the panel does not
    // switch it off too.
    objeto->SetActive(false);
    auto* ui = objeto->AddComponent<UIMenuPrivacidad>();
    ui->_panelPrivacidad = raiz;
    ui->_menuPrinciapl = &menuPrincipal;
    ui->_ajustes = p.GetScene().GetEngine().GetAssets().Get<AjustesPrivacidad>("AjustesPrivacidad");
    // The link buttons are 440 wide and centred at -250 and 250, covering -470 to -30 and 30 to
    // 470. That leaves 60 between them, within the panel's 1240.
    p.BotonTexto(t, "BotonTerminosDeServicios", MenuCentro({-250, -80}, kBotonEnlace), "ui/button_wide_blue",
                 "Términos del servicio", 38)
        ->AddListener(*objeto, [ui] { ui->BotonTerminosDeServicios(); });
    p.BotonTexto(t, "BotonPrivacidad", MenuCentro({250, -80}, kBotonEnlace), "ui/button_wide_blue",
                 "Política de privacidad", 38)
        ->AddListener(*objeto, [ui] { ui->BotonPrivacidad(); });
    // Measured from the panel's bottom edge, this button covers heights 60 to 210, and the links
    // above it begin at 260.
    p.BotonTexto(t, "BotonAceptarPrivacidad", MenuRect({0.5f, 0}, {0.5f, 0}, {0, 60}, kBotonAceptar),
                 "ui/button_wide_green", "Aceptar", 64)
        ->AddListener(*objeto, [ui] { ui->BotonAceptarPrivacidad(); });
    objeto->SetActive(true);
    return ui;
}

SpritesDePantalla SpritesPrivacidadPanel() {
    // Keep this list in step with the pictures used above; one left out escapes the check at
    // start.
    static constexpr auto kSprites = SpritesDe(
        "the privacy panel",
        "ui/button_wide_blue", "ui/button_wide_green", "ui/panel");
    return kSprites;
}

}  // namespace content
