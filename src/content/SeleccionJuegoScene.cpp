#include "content/SeleccionJuegoScene.h"

#include "content/EleccionJuegoProvisional.h"
#include "content/PlaceholderScene.h"
#include "content/SceneIndices.h"
#include "core/ConfiguracionSo.h"
#include "core/ControladorEventos.h"
#include "core/EventosJuegosSO.h"
#include "core/SingletonManager.h"
#include "persistence/DatosSO.h"
#include "persistence/SaveFile.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

// One game button on the canvas, `x` canvas units right of the centre, in the upper half
// where the backdrop leaves the sky free.
void BotonJuego(engine::Scene& scene, engine::GameObject& canvas, TipoDeJuegoEnum variant, float x) {
    const bool primero = variant == TipoDeJuegoEnum::Juego1;
    engine::RectTransformDef rect;
    rect.anchoredPosition = {x, 230.0f};
    rect.sizeDelta = {440.0f, 160.0f};
    engine::GameObject* object = scene.CreateObject(primero ? "BotonJuego1" : "BotonJuego2", &canvas.transform());
    object->AddComponent<engine::RectTransform>(rect);
    engine::ImageDef image;
    if (auto* render = scene.GetEngine().GetService<engine::RenderSystem>())
        image.sprite = render->Sprites().Get("placeholder/button");
    object->AddComponent<engine::Image>(image);
    auto* boton = object->AddComponent<EleccionJuegoProvisional>();
    boton->_tipoDeJuegoEnum = variant;
    boton->_sceneIndex = kEscenaJuego;
    object->AddComponent<engine::Button>()->AddListener(*object, [boton] { boton->Accion(); });

    engine::RectTransformDef labelRect;
    labelRect.anchorMin = {0.0f, 0.0f};
    labelRect.anchorMax = {1.0f, 1.0f};
    labelRect.sizeDelta = {0.0f, 0.0f};
    engine::TextDef label;
    label.text = primero ? "Juego 1" : "Juego 2";
    label.fontSize = 64.0f;
    label.color = engine::Color(0.23f, 0.16f, 0.0f);
    engine::GameObject* text = scene.CreateObject("Label", &object->transform());
    text->AddComponent<engine::RectTransform>(labelRect);
    text->AddComponent<engine::Text>(label);
}

// The one on-screen word that progress will not be kept (the data folder cannot be written).
void AvisoSinGuardar(engine::Scene& scene, engine::GameObject& canvas) {
    engine::RectTransformDef rect;
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 60.0f};
    rect.sizeDelta = {-80.0f, 70.0f};
    engine::TextDef aviso;
    aviso.text = "No se puede guardar: el progreso de esta partida no se conservará";
    aviso.fontSize = 40.0f;
    aviso.color = engine::Color(1.0f, 0.92f, 0.3f);
    engine::GameObject* text = scene.CreateObject("AvisoSinGuardar", &canvas.transform());
    text->AddComponent<engine::RectTransform>(rect);
    text->AddComponent<engine::Text>(aviso);
}

}  // namespace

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

    engine::GameObject* canvas = scene.CreateObject("CanvasSeleccion");
    canvas->AddComponent<engine::Canvas>();
    BotonJuego(scene, *canvas, TipoDeJuegoEnum::Juego1, -560.0f);
    BotonJuego(scene, *canvas, TipoDeJuegoEnum::Juego2, 560.0f);
    if (!SaveFile::MotivoSinGuardar().empty()) AvisoSinGuardar(scene, *canvas);
}

void BuildJuegoProvisionalScene(engine::Scene& scene) {
    BuildPlaceholderScene(scene);
    auto* driver = scene.CreateObject("ControladorEventos")->AddComponent<ControladorEventos>();
    driver->_eventosJuegosSo = scene.GetEngine().GetAssets().Get<EventosJuegosSO>("EventosJuego");
}

}  // namespace content
