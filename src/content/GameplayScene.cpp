#include "content/GameplayScene.h"

#include <cmath>
#include <string>

#include "content/GameplayHud.h"
#include "core/ControladorEventos.h"
#include "core/EventosJuegosSO.h"
#include "core/TipoDeJuego.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/RutinasNivel.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace content {
namespace {

constexpr float kDistanciaCamara = 10.0f;  // world units from the camera to the level's plane
constexpr float kGrados = 57.29578f;

class AnfitrionRutinas : public engine::Behaviour {};

std::string Variante() { return "juego" + std::to_string(TipoDeJuego::TipoDeJuegoIndex() + 1); }

// The timed routines of data assets outlive scenes, so their host does too.
void PublicarAnfitrion(engine::Scene& scene) {
    if (RutinasNivel::Anfitrion()) return;
    engine::GameObject* host = scene.CreateObject("RutinasNivel");
    scene.GetEngine().GetScenes().DontDestroyOnLoad(*host);
    RutinasNivel::anfitrion = host->AddComponent<AnfitrionRutinas>();
}

// Frames the level as its layout says: resting x, and the zoom value as the half height seen
// on the level's plane.
void Camara(engine::Scene& scene, const NivelesSo* nivel) {
    engine::GameObject* o = scene.CreateObject("Main Camera");
    const float x = nivel ? nivel->posicionCamara.x : 0.0f;
    const float medioAlto = nivel ? nivel->sizeCamera : 5.0f;
    o->transform().SetPosition({x, 0.0f, -kDistanciaCamara});
    engine::CameraDef camara;
    camara.fieldOfView = 2.0f * std::atan(medioAlto / kDistanciaCamara) * kGrados;
    o->AddComponent<engine::Camera>(camara);
}

}  // namespace

void BuildGameplayScene(engine::Scene& scene) {
    engine::AssetDatabase& assets = scene.GetEngine().GetAssets();
    const auto* catalogo = assets.Get<LevelManagerSO>(Variante() + "/LevelManagerSO");
    PublicarAnfitrion(scene);
    Camara(scene, catalogo ? catalogo->NivelActual() : nullptr);
    engine::GameObject* eventos = scene.CreateObject("ControladorEventos");
    auto* controlador = eventos->AddComponent<ControladorEventos>();
    controlador->_eventosJuegosSo = assets.Get<EventosJuegosSO>(Variante() + "/EventosGameplay");
    BuildGameplayHud(scene);
}

}  // namespace content
