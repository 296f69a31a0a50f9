#include "content/SeleccionJuegoScene.h"

#include <string>

#include "content/EleccionJuegoProvisional.h"
#include "content/PlaceholderScene.h"
#include "content/SceneIndices.h"
#include "core/ConfiguracionSo.h"
#include "core/ControladorEventos.h"
#include "core/EventosJuegosSO.h"
#include "core/SingletonManager.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace content {

void BuildSeleccionJuegoScene(engine::Scene& scene) {
    BuildPlaceholderScene(scene);
    engine::Engine& engine = scene.GetEngine();
    const engine::AssetDatabase& assets = engine.GetAssets();
    auto* startup = scene.CreateObject("SingletonManager")->AddComponent<SingletonManager>();
    startup->_datosSO = assets.Get<DatosSO>("DatosSO");
    startup->_configuracionSo = assets.Get<ConfiguracionSo>("ConfiguracionSo");
    startup->_audioManagerSO = assets.Find("AudioManagerSO");
    startup->_ads = engine.GetTemplates().Find("Ads");
    startup->_prefapTransicionScena = engine.GetTemplates().Find("TransicionEscenas");

    for (TipoDeJuegoEnum variant : {TipoDeJuegoEnum::Juego1, TipoDeJuegoEnum::Juego2}) {
        const std::string name = variant == TipoDeJuegoEnum::Juego1 ? "BotonJuego1" : "BotonJuego2";
        auto* boton = scene.CreateObject(name)->AddComponent<EleccionJuegoProvisional>();
        boton->_tipoDeJuegoEnum = variant;
        boton->_sceneIndex = kEscenaJuego;
    }
}

void BuildJuegoProvisionalScene(engine::Scene& scene) {
    BuildPlaceholderScene(scene);
    auto* driver = scene.CreateObject("ControladorEventos")->AddComponent<ControladorEventos>();
    driver->_eventosJuegosSo = scene.GetEngine().GetAssets().Get<EventosJuegosSO>("EventosJuego");
}

}  // namespace content
