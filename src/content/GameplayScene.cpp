#include "content/GameplayScene.h"
#include "content/Variante.h"

#include <cmath>
#include <string>

#include "actors/Camara.h"
#include "content/Escenario.h"
#include "content/GameplayHud.h"
#include "content/PowersPanel.h"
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
#include "play/DemostracionNivel.h"
#include "play/InicioNivel.h"

namespace content {
namespace {

constexpr float kGrados = 57.29578f;
constexpr float kMedioAltoFijo = 6.0f;  // half the height the still camera sees on the level's plane
// The bottom edge of the view: a band of earth under the flat ground's outline (y -3.5), deep
// enough that the powers tray and the bottom buttons sit on the earth and never over the
// slingshot or the roster standing on the ground. The level's ground reaches down to -12, past
// the corners of a view tilted by the shake.
constexpr float kSueloCamara = -8.0f;
// A wide zoom or a taller screen (4:3, 3:2) shows more world below as well as above, so the same
// -8 leaves a thinner share of the screen to the earth, thinner than the tray. There the view
// goes lower, to keep the tray's share of the screen under the flat ground's outline and a strip
// more, about a third of a metre at the usual zoom; a 16:9 view at the usual zoom stays at -8.
constexpr float kContornoSuelo = -3.5f;
constexpr float kHolguraBandeja = 0.013f;  // of the view's height, between the tray and the ground

class AnfitrionRutinas : public engine::Behaviour {};

// The timed routines of data assets outlive scenes, so their host does too.
void PublicarAnfitrion(engine::Scene& scene) {
    if (RutinasNivel::Anfitrion()) return;
    engine::GameObject* host = scene.CreateObject("RutinasNivel");
    scene.GetEngine().GetScenes().DontDestroyOnLoad(*host);
    RutinasNivel::anfitrion = host->AddComponent<AnfitrionRutinas>();
}

// Without a level to frame (no catalogue loaded) a still camera looks at the origin, so the
// scene can still be drawn and inspected.
engine::Camera* CamaraFija(engine::Scene& scene) {
    engine::GameObject* o = scene.CreateObject("Main Camera");
    o->transform().SetPosition({0.0f, 0.0f, Camara::kProfundidad});
    engine::CameraDef camara;
    camara.fieldOfView = 2.0f * std::atan(kMedioAltoFijo / -Camara::kProfundidad) * kGrados;
    return o->AddComponent<engine::Camera>(camara);
}

// The gameplay camera: a rig carrying the camera, moved by `Camara` from its own object, with
// the bottom of the view held at the ground reference. Wired before it is created.
::Camara* CamaraJuego(engine::Scene& scene, LevelManagerSO* catalogo) {
    engine::GameObject* rig = scene.CreateObject("Main Camera");
    auto* camera = rig->AddComponent<engine::Camera>();
    engine::GameObject* suelo = scene.CreateObject("SueloCamara");
    suelo->transform().SetPosition({0.0f, kSueloCamara, 0.0f});
    engine::GameObject* host = scene.CreateObject("Camara");
    host->SetActive(false);
    auto* c = host->AddComponent<::Camara>();
    c->_transform = &rig->transform();
    c->_transformY = &suelo->transform();
    c->_lineaSuelo = kContornoSuelo;
    c->_fraccionBajoSuelo = PowersTrayHeightShare() + kHolguraBandeja;
    c->mainCamera = camera;
    c->_levelManagerSO = catalogo;
    host->SetActive(true);
    return c;
}

}  // namespace

void BuildGameplayScene(engine::Scene& scene) {
    // Before anything that may draw from the random stream.
    InicioNivel::AlConstruir(scene.GetEngine());
    engine::AssetDatabase& assets = scene.GetEngine().GetAssets();
    auto* catalogo = assets.Get<LevelManagerSO>(Variante() + "/LevelManagerSO");
    PublicarAnfitrion(scene);
    // The camera frames a level from its first frame, so it needs one to frame.
    ::Camara* camara = catalogo && catalogo->NivelActual() ? CamaraJuego(scene, catalogo) : nullptr;
    if (!camara) CamaraFija(scene);
    engine::GameObject* eventos = scene.CreateObject("ControladorEventos");
    auto* controlador = eventos->AddComponent<ControladorEventos>();
    controlador->_eventosJuegosSo = assets.Get<EventosJuegosSO>(Variante() + "/EventosGameplay");
    if (camara) controlador->_eventosBehaviours.Add(camara);
    BuildEscenario(scene, *controlador);
    BuildGameplayHud(scene);
    DemostracionNivel::AlConstruir(scene.GetEngine());
}

}  // namespace content
