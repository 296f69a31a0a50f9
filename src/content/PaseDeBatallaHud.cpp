#include "content/PaseDeBatallaHud.h"

#include "content/MenuPiezas.h"
#include "content/SpritesInterfaz.h"
#include "content/Variante.h"
#include "core/ControladorEventos.h"
#include "menus/ContenedorDatos.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "progression/HudPaseDeBatalla.h"
#include "progression/PaseDeBatallaSo.h"

namespace content {
namespace {

// Under the best score, over the panel's lower rim: the shield overlaps the bar's left end, as
// on the main menu, so the band reads as one piece.
constexpr engine::Vector2 kBandaPaseHud{480.0f, 60.0f};
constexpr float kBandaPaseHudY = 62.0f;  // from the panel's bottom edge
constexpr float kEscudoPaseHud = 104.0f;

}  // namespace

void BuildPaseDeBatallaHud(engine::Scene& scene, engine::GameObject& panel, ControladorEventos* eventos) {
    engine::AssetDatabase& assets = scene.GetEngine().GetAssets();
    auto* pase = assets.Get<PaseDeBatallaSo>(Variante() + "/PaseDeBatallaSo");
    if (!pase) return;
    MenuPiezas p(scene);
    engine::GameObject* grupo = p.Elemento(
        panel.transform(), "PaseDeBatalla",
        MenuRect({0.5f, 0}, {0.5f, 0.5f}, {10, kBandaPaseHudY}, {kBandaPaseHud.x + kEscudoPaseHud, kEscudoPaseHud}));
    // On an object active from the start: on the panel its first frame would come when the panel
    // opens, right after the result, and put back the values the meter had just started from.
    auto* hud = scene.CreateObject("HudPaseDeBatalla")->AddComponent<HudPaseDeBatalla>();
    hud->_paseDeBatallaSo = pase;
    hud->_contenedorDatos = assets.Get<ContenedorDatos>("ContenedorDatos");
    engine::Transform& t = grupo->transform();
    hud->_fillNivelPaseDeBatalla =
        p.Barra(t, "FillNivelPaseDeBatalla", MenuRect({1, 0.5f}, {1, 0.5f}, {0, 0}, kBandaPaseHud), 0,
                HudPaseDeBatalla::kExperienciaMaxima, 0, false);
    hud->_textoExperiencia = p.Texto(hud->_fillNivelPaseDeBatalla->transform(), "TextoExperiencia", MenuEstirado(),
                                     "0/200", 40, engine::Color::White());
    engine::Image* escudo =
        p.Imagen(t, "EscudoPaseDeBatalla", MenuRect({0, 0.5f}, {0, 0.5f}, {0, 0}, {kEscudoPaseHud, kEscudoPaseHud}),
                 "ui/shield_on");
    hud->_textoNivelPaseDeBatalla =
        p.Texto(escudo->transform(), "TextoNivelPaseDeBatalla", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}}, "1", 44,
                engine::Color::White());
    if (eventos) eventos->_eventosBehaviours.Add(hud);
}

SpritesDePantalla SpritesPaseDeBatallaHud() {
    static constexpr auto kSprites = SpritesDe("the result panel's battle-pass meter", "ui/shield_on");
    return kSprites;
}

}  // namespace content
