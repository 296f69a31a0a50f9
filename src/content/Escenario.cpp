#include "content/Escenario.h"

#include "content/SpritesInterfaz.h"
#include "content/Variante.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/AmbientMenuPrincipal.h"
#include "actors/Ambiente.h"
#include "actors/LineRenderOffsetTime.h"
#include "actors/ShadersMaterials.h"
#include "core/ControladorEventos.h"
#include "core/TipoDeJuego.h"
#include "level/FondosSpritesSO.h"
#include "level/LevelManagerSO.h"
#include "menus/MenuUIMapasSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace content {
namespace {

// Where the camera can be. Across the catalogues a level's home x is -3..6.5 and the camera
// pans or follows up to 9 either side of it, seeing 29.6 either side of itself at its widest
// zoom (118° on 16:9; on other screens the horizontal view is the same), so everything seen
// lies within x -42..46. The bottom of the view stays at most 4 under the ground's outline (y -7.5)
// and its top reaches 26 on 16:9 and 37 on 4:3 at the widest zoom.
constexpr float kCentroX = 2.0f;

// The backdrop stands 3 behind the level's plane, so it pans at 10/13 of the level's speed.
// Seen from 13 instead of 10, the view there is 1.3 times as wide: it must cover x -57..61, and
// y -20..51 on 4:3 at the widest zoom while the camera shakes (3° of pitch moves the edge of so
// wide a view by 4).
constexpr float kProfundidadFondo = 3.0f;
constexpr float kAnchoFondo = 118.0f;
constexpr float kAltoFondo = 71.0f;
constexpr float kBaseFondo = -20.0f;

// The grass row stands 1 in front of the level (Ambiente puts it there): its 23 tiles of 4
// cover x -44..48 around the centre, more than the 0.9-times-as-wide view there needs.
constexpr int kTilesGrass = 23;
// A pond narrower than a tile may split one in two; the far piece takes a spare. Levels have a
// pond or two; beyond this many split tiles a pond's far shore shows bare ground.
constexpr int kPiezasGrass = 6;

// Drawing orders: the backdrop behind everything, the weather in front of it and behind the
// terrain (2), the ground grass in front of the level's objects and behind the slingshot's
// characters (30 and up).
constexpr int kOrdenFondo = -100;
constexpr int kOrdenParticulas = -50;
constexpr int kOrdenGrass = 25;

// The weather falls from above the highest view across the whole width.
constexpr float kAlturaParticulas = 42.0f;
constexpr float kAnchoParticulas = 110.0f;

// The scenery's looping time runs 0.1 per second and wraps at 10: every grass speed that is a
// multiple of 0.1 swings a whole number of times per loop, so the wrap does not jolt the grass.
constexpr float kTiempo = 0.1f;
constexpr float kLongitud = 10.0f;

// The laser line's dots march two texture lengths a second towards the target, wrapping after one
// (the texture repeats there, so the wrap does not show).
constexpr float kTiempoLaser = 2.0f;
constexpr float kLongitudLaser = 1.0f;

engine::RenderSystem* Render(engine::Scene& scene) { return scene.GetEngine().GetService<engine::RenderSystem>(); }

engine::Material* MaterialDe(engine::Scene& scene, const char* nombre) {
    engine::RenderSystem* render = Render(scene);
    return render ? &render->GetMaterial(nombre) : nullptr;
}

const engine::Sprite* Dibujo(engine::Scene& scene, const char* nombre) {
    engine::RenderSystem* render = Render(scene);
    return SpritesInterfaz::Get(render, nombre);
}

// The backdrop is scaled from its picture to cover the whole area, bottom edge at its base. Every
// map's backdrop has the same shape, so the first one shown sizes them all.
engine::SpriteRenderer* Fondo(engine::Scene& scene, engine::Transform& raiz, const FondosSpritesSO* primero) {
    engine::GameObject* o = scene.CreateObject("Fondo", &raiz);
    auto* fondo = o->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sortingOrder = kOrdenFondo, .material = MaterialDe(scene, "Fondo")});
    const engine::Sprite* dibujo = primero ? primero->fondos : nullptr;
    const engine::Vector2 lado = dibujo ? dibujo->Size() : engine::Vector2{kAnchoFondo, kAltoFondo};
    const float escala = lado.x > 0.0f && lado.y > 0.0f ? std::max(kAnchoFondo / lado.x, kAltoFondo / lado.y) : 1.0f;
    o->transform().SetLocalPosition({0.0f, kBaseFondo + lado.y * escala / 2.0f, kProfundidadFondo});
    o->transform().SetLocalScale({escala, escala, 1.0f});
    return fondo;
}

std::vector<engine::SpriteRenderer*> Grass(engine::Scene& scene, engine::Transform& raiz, int tiles) {
    std::vector<engine::SpriteRenderer*> fila;
    engine::Material* pasto = MaterialDe(scene, "Pasto");
    for (int i = 0; i < tiles; ++i) {
        engine::GameObject* o = scene.CreateObject("Grass", &raiz);
        fila.push_back(o->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sortingOrder = kOrdenGrass, .material = pasto}));
    }
    return fila;
}

// Weather that is already falling when the level shows: each system prewarms one cycle as
// long as its particles live, falling down and a little to the right from a wide strip.
engine::ParticleSystemDef Clima(float vida, float ritmo, float velocidadMin, float velocidadMax, int maximo) {
    engine::ParticleSystemDef def;
    def.duration = vida;
    def.looping = true;
    def.prewarm = true;
    def.rateOverTime = ritmo;
    def.startLifetime = vida;
    def.startSpeed = {velocidadMin, velocidadMax};
    def.shapeBox = {kAnchoParticulas, 1.0f};
    def.maxParticles = maximo;
    def.sortingOrder = kOrdenParticulas;
    return def;
}

engine::ParticleSystem* Sistema(engine::Scene& scene, engine::Transform& raiz, const char* nombre,
                                const engine::ParticleSystemDef& def, float inclinacion) {
    engine::GameObject* o = scene.CreateObject(nombre, &raiz);
    o->transform().SetLocalPosition({0.0f, kAlturaParticulas, 0.0f});
    // Pointing down, leaning towards the right: the wind blows the way the characters fly.
    o->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f + inclinacion});
    return o->AddComponent<engine::ParticleSystem>(def);
}

// Leaves tumble down slowly (the map sets their picture and size), living long enough to fall
// the 45 from above the view to below the ground; about a dozen in sight at a time.
engine::ParticleSystem* Hojas(engine::Scene& scene, engine::Transform& raiz) {
    engine::ParticleSystemDef def = Clima(36.0f, 1.5f, 1.3f, 1.8f, 120);
    def.coneAngle = 50.0f;
    def.startRotation = {0.0f, 360.0f};
    def.startAngularVelocity = {-120.0f, 120.0f};
    return Sistema(scene, raiz, "Hojas", def, 25.0f);
}

engine::ParticleSystem* Lluvia(engine::Scene& scene, engine::Transform& raiz) {
    engine::ParticleSystemDef def = Clima(2.4f, 260.0f, 20.0f, 24.0f, 700);  // about 120 drops in sight
    def.coneAngle = 3.0f;
    def.startSize = {0.35f, 0.5f};
    def.startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.7f);
    def.startRotation = -10.0f;  // the streak leans with the fall
    def.sprite = Dibujo(scene, "particles/rain");
    return Sistema(scene, raiz, "Lluvia", def, 10.0f);
}

engine::ParticleSystem* Nieve(engine::Scene& scene, engine::Transform& raiz) {
    engine::ParticleSystemDef def = Clima(28.0f, 22.0f, 1.6f, 2.4f, 700);  // about 120 flakes in sight
    def.coneAngle = 40.0f;
    def.startSize = {0.12f, 0.3f};
    def.startRotation = {0.0f, 360.0f};
    def.startAngularVelocity = {-40.0f, 40.0f};
    def.sprite = Dibujo(scene, "particles/snowflake");
    return Sistema(scene, raiz, "Nieve", def, 8.0f);
}

// The clock of the laser line's scroll; the line takes the "Laser" material to show it.
void RelojLaser(engine::Scene& scene, engine::AssetDatabase& assets) {
    engine::GameObject* o = scene.CreateObject("LineRenderOffsetTime");
    o->SetActive(false);
    auto* reloj = o->AddComponent<LineRenderOffsetTime>();
    reloj->_shadersSo = assets.Get<ShadersMaterials>(Variante() + "/ShadersLaser");
    reloj->tiempo = kTiempoLaser;
    reloj->longitud = kLongitudLaser;
    o->SetActive(true);
}

// The menu's camera: still, looking at the scenery from where a level's camera rests, with the
// grass row low on the screen, under the main menu's panels.
constexpr float kMenuCamaraY = 0.4f;
constexpr float kMenuCamaraZ = -10.0f;
constexpr float kMenuMedioAlto = 5.8f;  // half the height seen on the level's plane
constexpr float kMenuGrados = 57.29578f;

void CamaraMenu(engine::Scene& scene) {
    engine::GameObject* o = scene.CreateObject("Main Camera");
    o->transform().SetPosition({kCentroX, kMenuCamaraY, kMenuCamaraZ});
    engine::CameraDef camara;
    camara.fieldOfView = 2.0f * std::atan(kMenuMedioAlto / -kMenuCamaraZ) * kMenuGrados;
    o->AddComponent<engine::Camera>(camara);
}

}  // namespace

Ambiente* BuildEscenarioMenu(engine::Scene& scene) {
    engine::AssetDatabase& assets = scene.GetEngine().GetAssets();
    CamaraMenu(scene);
    auto* catalogo = assets.Get<LevelManagerSO>(Variante() + "/LevelManagerSO");
    if (!catalogo || catalogo->Mapas() == 0) return nullptr;
    engine::GameObject* raiz = scene.CreateObject("Ambiente");
    raiz->transform().SetPosition({kCentroX, 0.0f, 0.0f});
    raiz->SetActive(false);
    auto* ambiente = raiz->AddComponent<Ambiente>();
    ambiente->_fondo = Fondo(scene, raiz->transform(), catalogo->fondosSpritesSO.front());
    ambiente->_grassSprite = Grass(scene, raiz->transform(), kTilesGrass);
    ambiente->_levelManagerSO = catalogo;
    ambiente->_particleSystems = {Hojas(scene, raiz->transform()), Lluvia(scene, raiz->transform()),
                                  Nieve(scene, raiz->transform())};
    // Its entry 0 drives nothing: the clock below sways the menu's grass.
    ambiente->_shadersSo = assets.Get<ShadersMaterials>(Variante() + "/ShadersMenu");
    auto* reloj = raiz->AddComponent<AmbientMenuPrincipal>();
    reloj->_shadersSo = assets.Get<ShadersMaterials>(Variante() + "/ShadersMenuPrincipal");
    reloj->tiempo = kTiempo;
    reloj->longitud = kLongitud;
    raiz->SetActive(true);
    return ambiente;
}

void BuildEscenario(engine::Scene& scene, ControladorEventos& eventos) {
    engine::AssetDatabase& assets = scene.GetEngine().GetAssets();
    auto* catalogo = assets.Get<LevelManagerSO>(Variante() + "/LevelManagerSO");
    if (!catalogo || catalogo->Mapas() == 0) return;
    engine::GameObject* raiz = scene.CreateObject("Ambiente");
    raiz->transform().SetPosition({kCentroX, 0.0f, 0.0f});
    // Wired while inactive, so its creation already has everything it reads.
    raiz->SetActive(false);
    auto* ambiente = raiz->AddComponent<Ambiente>();
    const int mapa = std::clamp(LevelManagerSO::Mapa(LevelManagerSO::nivel), 0, catalogo->Mapas() - 1);
    ambiente->_fondo = Fondo(scene, raiz->transform(), catalogo->fondosSpritesSO[static_cast<size_t>(mapa)]);
    ambiente->_grassSprite = Grass(scene, raiz->transform(), kTilesGrass);
    ambiente->_grassPiezas = Grass(scene, raiz->transform(), kPiezasGrass);
    ambiente->_levelManagerSO = catalogo;
    ambiente->_menuUIMapasSO = assets.Get<MenuUIMapasSO>(Variante() + "/MenuUIMapasSoJuego");
    ambiente->_particleSystems = {Hojas(scene, raiz->transform()), Lluvia(scene, raiz->transform()),
                                  Nieve(scene, raiz->transform())};
    ambiente->_shadersSo = assets.Get<ShadersMaterials>(Variante() + "/ShadersAmbiente");
    ambiente->tiempo = kTiempo;
    ambiente->longitud = kLongitud;
    eventos._eventosBehaviours.Add(ambiente);
    raiz->SetActive(true);
    RelojLaser(scene, assets);
}

SpritesDePantalla SpritesEscenario() {
    static constexpr auto kSprites = SpritesDe(
        "the scenery's weather",
        "particles/rain", "particles/snowflake");
    return kSprites;
}

}  // namespace content
