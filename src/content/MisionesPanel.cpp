/*
 * Builds the missions screen in two parts: a card template registered with the engine, and a
 * hidden panel with room for a column of those cards. The card builder makes the widgets for the
 * progress, claim and claimed states together and hands pointers to them to the card's
 * MisionesCasilla. The panel builder links its own widgets to a Misiones behaviour on the caller's
 * object in the same way. It looks the card template up by name while building, so registration
 * has to come first.
 */
#include "content/MisionesPanel.h"

#include "content/MenuPiezas.h"
#include "content/SpritesInterfaz.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGrid.h"
#include "platform/ui/Slider.h"
#include "progression/Misiones.h"
#include "progression/MisionesCasilla.h"

namespace content {
namespace {

constexpr engine::Vector2 kPanelMisiones{1340.0f, 840.0f};  // inside a 4:3 screen with its close button
constexpr float kPanelMisionesY = -80.0f;
constexpr engine::Vector2 kCartaMision{1080.0f, 150.0f};
constexpr float kEspacioMisiones = 18.0f;
// The column of four cards is 654 high, so centred at -30 it runs from 297 down to -357. The panel
// reaches 420 either way, which leaves the larger gap at the top, for the title.
constexpr float kListaYMisiones = -30.0f;
constexpr float kFlechaMisiones = 100.0f;
// Cards reach 540 from the middle. An arrow 100 wide centred at 615 covers 565 to 665, so it
// clears the cards by 25 and stays 5 inside the panel's edge at 670.
constexpr float kFlechaXMisiones = 615.0f;
// Inside a card, from its middle: the kind's picture at the left, the title beside it, the
// progress under the title, the reward (or the claim button, or the tick) at the right.
constexpr float kFiguraXMision = -460.0f;
// This is a left edge, not a middle: the title and the bar use a left pivot. The picture, 110 wide
// around -460, ends at -405, so the text starts 20 after it.
constexpr float kTextoXMision = -385.0f;
constexpr float kRecompensaXMision = 390.0f;

// A background that fills its parent. Keeping the aspect has to be off, or the picture would hold
// its own proportions instead of covering the card; slicing keeps its corners from being
// stretched.
engine::Image* Estirada(MenuPiezas& p, engine::Transform& padre, const char* nombre, const char* sprite) {
    engine::Image* fondo = p.Imagen(padre, nombre, MenuEstirado(), sprite);
    fondo->SetPreserveAspect(false);
    fondo->SetType(engine::ImageType::Sliced);
    return fondo;
}

// Builds one card with all its state groups present, so that changing state later only means
// switching objects on and off. The sizes and positions are measured from the card's middle.
engine::GameObject* CartaMision(engine::Scene& scene, engine::Transform* padre) {
    MenuPiezas p(scene);
    engine::GameObject* o = p.Elemento(*padre, "CasillaMision", MenuCentro({0, 0}, kCartaMision));
    engine::Transform& t = o->transform();
    auto* c = o->AddComponent<MisionesCasilla>();
    c->fondoMisiones = &Estirada(p, t, "FondoMisiones", "ui/mission_card")->gameObject();

    // The claim: the golden card and the claim button carrying the reward.
    engine::GameObject* reclamar = &Estirada(p, t, "MisionAReclamar", "ui/mission_card_ready")->gameObject();
    c->misionAReclamar = reclamar;
    // The middle is at 400 and the width is 270, so the button spans 265 to 535, just inside the
    // card's right edge at 540.
    engine::Image* boton = p.Imagen(reclamar->transform(), "BotonReclamar",
                                    MenuCentro({kRecompensaXMision + 10, 4}, {270, 116}), "ui/button_wide_green", true);
    boton->SetPreserveAspect(false);
    boton->SetType(engine::ImageType::Sliced);
    // No click action is attached here; the card's behaviour receives the button through this
    // pointer.
    c->boton = boton->gameObject().AddComponent<engine::Button>();
    c->recompensaAReclamar =
        p.Imagen(boton->transform(), "RecompensaAReclamar", MenuCentro({-80, 6}, {96, 96}), nullptr);
    c->textoCantidadAReclamar = p.Texto(boton->transform(), "TextoCantidadAReclamar", MenuCentro({50, 6}, {150, 80}),
                                        "x1", 54, engine::Color::White());
    p.Texto(reclamar->transform(), "TextoConseguido", MenuCentro({60, -34}, {280, 56}), "¡Conseguido!", 40);

    // Created without a sprite, because the template is shared by all missions and cannot know the
    // kind yet. The reward pictures are left empty for the same reason.
    c->misionRequerida = p.Imagen(t, "MisionRequerida", MenuCentro({kFiguraXMision, 0}, {110, 110}), nullptr);
    c->textoTituloRequisito =
        p.Texto(t, "TextoTituloRequisito", MenuRect({0.5f, 0.5f}, {0, 0.5f}, {kTextoXMision, 30}, {620, 64}), "", 42,
                MenuPiezas::kTinta, engine::TextAlign::Left);

    // In progress: the bar with "P/T" on it, and the reward waiting at the right.
    engine::GameObject* progreso = p.Elemento(t, "MisionEnProgreso", MenuEstirado());
    c->misionEnProgreso = progreso;
    c->sliderEnProgreso = p.Barra(progreso->transform(), "SliderEnProgreso",
                                  MenuRect({0.5f, 0.5f}, {0, 0.5f}, {kTextoXMision, -32}, {560, 48}), 0, 1, 0, false);
    // The label is a child of the bar and stretched over it, so it follows the bar if that is
    // moved or resized.
    c->textoCantidadMision = p.Texto(c->sliderEnProgreso->transform(), "TextoCantidadMision", MenuEstirado(), "0/1", 34,
                                     engine::Color::White());
    c->recompensa =
        p.Imagen(progreso->transform(), "Recompensa", MenuCentro({kRecompensaXMision - 40, 0}, {104, 104}), nullptr);
    c->textoCantidadRecompensa = p.Texto(progreso->transform(), "TextoCantidadRecompensa",
                                         MenuCentro({kRecompensaXMision + 70, 0}, {150, 70}), "x1", 50);

    // Claimed: the tick where the reward stood.
    engine::GameObject* hecho = p.Elemento(t, "Reclamado", MenuEstirado());
    c->reclamado = hecho;
    p.Imagen(hecho->transform(), "Check", MenuCentro({kRecompensaXMision + 80, 0}, {104, 104}), "ui/icon_check");
    p.Texto(hecho->transform(), "TextoReclamado", MenuCentro({kRecompensaXMision - 110, 0}, {220, 64}), "Reclamada", 42,
            engine::Color{0.18f, 0.54f, 0.23f, 1.0f});
    // With these two groups off, a new card starts in the progress state. The pointers were stored
    // before this and still refer to the inactive objects.
    hecho->SetActive(false);
    reclamar->SetActive(false);
    return o;
}

}  // namespace

void RegisterMisionesTemplates(engine::Engine& engine) { engine.GetTemplates().Register("CasillaMision", CartaMision); }

Misiones* BuildMisionesPanel(MenuPiezas& p, engine::GameObject& canvas, engine::GameObject& dueno,
                             engine::GameObject* menuPrincipal, MisionesSo* misiones) {
    engine::GameObject* menu = p.Elemento(canvas.transform(), "Misiones", MenuEstirado());
    p.Velo(menu->transform());
    engine::Image* panel =
        p.Panel(menu->transform(), "PanelMisiones", MenuCentro({0, kPanelMisionesY}, kPanelMisiones), "Misiones");
    engine::Transform& t = panel->transform();

    auto* ui = dueno.AddComponent<Misiones>();
    ui->_misiones = menu;
    ui->_menuPrincipal = menuPrincipal;
    ui->_misionesSo = misiones;
    // A reference, not a copy: what is set through it below lands in the behaviour itself.
    MisionesCasillasInstancias& grid = ui->_misionesCasillasInstancias;
    grid._prefapMisionesCasilla = p.GetScene().GetEngine().GetTemplates().Find("CasillaMision");
    // The height for four rows and the three gaps between them: 4 * 150 + 3 * 18 = 654. A
    // different number of cards per page needs both factors changed.
    const float alto = 4 * kCartaMision.y + 3 * kEspacioMisiones;
    engine::GameObject* lista =
        p.Elemento(t, "ParentMisionesCasillas", MenuCentro({0, kListaYMisiones}, {kCartaMision.x, alto}));
    lista->AddComponent<engine::LayoutGrid>(
        engine::LayoutGridDef{.cellSize = kCartaMision, .spacing = {0, kEspacioMisiones}, .columns = 1});
    grid._parentMisionesCasillas = &lista->transform();
    ui->_botonAtras =
        p.Boton(t, "BotonAtras", MenuCentro({-kFlechaXMisiones, kListaYMisiones}, {kFlechaMisiones, kFlechaMisiones}),
                "ui/button_page_prev");
    ui->_botonAdelante =
        p.Boton(t, "BotonAdelante", MenuCentro({kFlechaXMisiones, kListaYMisiones}, {kFlechaMisiones, kFlechaMisiones}),
                "ui/button_page_next");
    // The button's middle is 40 in from the panel's top right corner and its half size is 70, so
    // it sticks out 30 past both edges.
    p.Boton(t, "BotonSalirMisiones", MenuRect({1, 1}, {0.5f, 0.5f}, {-40, -40}, {140, 140}), "ui/button_close", dueno,
            [ui] { ui->BotonSalir(); });
    // Hidden last, once the widgets are built and linked.
    menu->SetActive(false);
    return ui;
}

// Lists the sprites named directly in this file. A sprite added to a builder above has to be added
// here too, or the check will not cover it.
SpritesDePantalla SpritesMisionesPanel() {
    static constexpr auto kSprites = SpritesDe(
        "the missions screen",
        "ui/button_close", "ui/button_page_next", "ui/button_page_prev", "ui/button_wide_green", "ui/icon_check",
        "ui/mission_card", "ui/mission_card_ready");
    return kSprites;
}

}  // namespace content
