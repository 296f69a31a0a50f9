/*
 * Builds the options panel: two volume rows, a row of frame-rate buttons and a close button, under
 * a root that starts hidden. The helpers create the widgets and store their pointers straight in
 * the UIMenuOpciones behaviour, which sits on a separate object. That object is kept inactive
 * until the links are complete.
 */
#include "content/OpcionesPanel.h"

#include "content/SpritesInterfaz.h"

#include <array>
#include <string>

#include "content/MenuPiezas.h"
#include "menus/UIMenuOpciones.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace content {
namespace {

constexpr engine::Vector2 kPanelOpciones{1100.0f, 760.0f};
constexpr float kFilaMusica = 150.0f;
constexpr float kFilaSonidos = 10.0f;
constexpr float kFilaFrameRate = -200.0f;
constexpr float kIconoVolumen = 110.0f;
constexpr engine::Vector2 kBarraVolumen{620.0f, 64.0f};
constexpr engine::Vector2 kBotonFrameRate{200.0f, 110.0f};
// Buttons are 200 wide, so a step of 240 leaves 40 between neighbours.
constexpr float kPasoFrameRate = 240.0f;

// What each frame-rate choice says: 30, 60 and as fast as the screen goes.
constexpr std::array<const char*, 3> kTextosFrameRate{"30", "60", "Máx."};

// One volume row: the icon at the left, the slider to its right.
void FilaVolumen(MenuPiezas& p, engine::Transform& panel, float y, const char* nombreImagen, const char* nombreSlider,
                 const char* icono, engine::Image*& imagen, engine::Slider*& slider) {
    // Left edge of the row, chosen so that icon, gap and slider are centred together: -(110 + 40 +
    // 620) / 2 = -385. The icon's middle is then at -330 and the slider's at 75, ending at 385.
    const float x0 = -(kIconoVolumen + 40.0f + kBarraVolumen.x) / 2.0f;
    imagen =
        p.Imagen(panel, nombreImagen, MenuCentro({x0 + kIconoVolumen / 2, y}, {kIconoVolumen, kIconoVolumen}), icono);
    // The limits come from the behaviour's own constants, so the slider and the code reading it
    // share one range. The final true lets the player move it.
    slider =
        p.Barra(panel, nombreSlider, MenuCentro({x0 + kIconoVolumen + 40.0f + kBarraVolumen.x / 2, y}, kBarraVolumen),
                UIMenuOpciones::kVolumenMinimo, UIMenuOpciones::kVolumenMaximo, 1.0f, true);
}

// The frame-rate choices, each a button with its check mark at the top right corner.
void FrameRates(MenuPiezas& p, engine::Transform& panel, UIMenuOpciones& ui) {
    p.Texto(panel, "TextoFrameRate", MenuCentro({0, kFilaFrameRate + 110.0f}, {800, 60}), "Fotogramas por segundo", 44);
    for (std::size_t i = 0; i < kTextosFrameRate.size(); ++i) {
        // Subtracting 1 centres exactly three choices, at -240, 0 and 240. A fourth text would
        // need another offset.
        const float x = (static_cast<float>(i) - 1.0f) * kPasoFrameRate;
        engine::Button* boton =
            p.BotonTexto(panel, "ToggleFrameRate" + std::to_string(i), MenuCentro({x, kFilaFrameRate}, kBotonFrameRate),
                         "ui/button_wide_blue", kTextosFrameRate[i], 52);
        // The mark hangs over the button's corner by 30 to the right, which still leaves 10 before
        // the next button.
        engine::Image* check = p.Imagen(boton->transform(), "CheckFrameRate" + std::to_string(i),
                                        MenuRect({1, 1}, {0.5f, 0.5f}, {-12, -10}, {84, 84}), "ui/icon_check");
        // Both lists grow in the same pass, so index i means the same choice in each, in the order
        // of the texts.
        ui._togglesBotones.push_back(boton);
        ui._checkToggles.push_back(&check->gameObject());
    }
}

}  // namespace

UIMenuOpciones* BuildOpcionesPanel(MenuPiezas& p, engine::GameObject& canvas, ConfiguracionSo* configuracion) {
    engine::GameObject* menu = p.Elemento(canvas.transform(), "MenuOpciones", MenuEstirado());
    p.Velo(menu->transform());
    engine::Image* panel =
        p.Panel(menu->transform(), "PanelOpciones", MenuCentro({0, -30}, kPanelOpciones), "Opciones");
    engine::Transform& t = panel->transform();

    engine::GameObject* objeto = p.GetScene().CreateObject("UIMenuOpciones");
    // Inactive before the behaviour is added, so that activation at the end finds its fields
    // already filled.
    objeto->SetActive(false);
    auto* ui = objeto->AddComponent<UIMenuOpciones>();
    ui->_menuOpciones = menu;
    ui->_configuracionSo = configuracion;
    // The last two arguments are references to pointers, so the helper writes the behaviour's
    // fields itself.
    FilaVolumen(p, t, kFilaMusica, "ImageMusica", "SliderMusica", "ui/icon_music", ui->_imageMusica, ui->_sliderMusica);
    FilaVolumen(p, t, kFilaSonidos, "ImageSonido", "SliderSonidos", "ui/icon_sound", ui->_imageSonido,
                ui->_sliderSonidos);
    FrameRates(p, t, *ui);
    p.Boton(t, "BotonCerrarOpciones", MenuRect({1, 1}, {0.5f, 0.5f}, {-30, -30}, {140, 140}), "ui/button_close",
            *objeto, [ui] { ui->CerrarOpciones(); });
    menu->SetActive(false);
    // Must stay after the wiring above, and it comes after the panel is hidden.
    objeto->SetActive(true);
    return ui;
}

// Keep in step with the sprite names used by the builders above.
SpritesDePantalla SpritesOpcionesPanel() {
    static constexpr auto kSprites = SpritesDe(
        "the options panel",
        "ui/icon_music", "ui/icon_sound", "ui/button_wide_blue", "ui/icon_check", "ui/button_close");
    return kSprites;
}

}  // namespace content
