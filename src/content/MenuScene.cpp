#include "content/MenuScene.h"

#include "content/MenuPiezas.h"
#include "content/SceneIndices.h"
#include "content/Variante.h"
#include "core/ControladorEventos.h"
#include "core/EventosJuegosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIInputHandler.h"

// The map and level screens are built by their own file; until it exists the menu has none.
#if __has_include("content/MapasPanel.h")
#include "content/MapasPanel.h"
#define PLUMAZO_MENU_MAPAS 1
#endif

namespace content {

void BuildMenuScene(engine::Scene& scene) {
    engine::GameObject* eventos = scene.CreateObject("ControladorEventos");
    auto* controlador = eventos->AddComponent<ControladorEventos>();
    controlador->_eventosJuegosSo = scene.GetEngine().GetAssets().Get<EventosJuegosSO>("EventosJuego");
    scene.CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();

    engine::GameObject* canvas = scene.CreateObject("CanvasMenu");
    canvas->AddComponent<engine::Canvas>();
    MenuPiezas p(scene);
    engine::GameObject* menuPrincipal = p.Elemento(canvas->transform(), "MenuPrincipal", MenuEstirado());
    (void)menuPrincipal;
#ifdef PLUMAZO_MENU_MAPAS
    MapasPanelHud hud;
    hud.canvas = canvas;
    hud.menuPrincipal = menuPrincipal;
    const MapasPanelMenu mapas = BuildMapasPanel(scene, hud);
    (void)mapas;
#endif
}

}  // namespace content
