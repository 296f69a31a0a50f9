#include "content/ActorTemplates.h"

#include <string>

#include "actors/Honda.h"
#include "actors/Personaje.h"
#include "actors/PoolHondaSO.h"
#include "actors/PoolPersonajeSO.h"
#include "core/TipoDeJuego.h"
#include "play/ScoreSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace content {
namespace {

// Drawing orders around the slingshot: the character sits between the two arms, so the back
// arm and the pouch go behind it and the front arm over it; all in front of the level.
constexpr int kOrdenLaser = 28;
constexpr int kOrdenHondaAtras = 29;
constexpr int kOrdenCuero = 30;
constexpr int kOrdenTrail = 30;
constexpr int kOrdenCuerpo = 31;
constexpr int kOrdenOjos = 32;
constexpr int kOrdenHondaDelante = 33;
constexpr int kOrdenFlash = 34;

constexpr float kAlturaCentro = 2.0f;  // the pull's centre above the foot of the trunk
constexpr float kRadioToque = 1.2f;    // presses this close to the centre start a pull

std::string Variante() { return "juego" + std::to_string(TipoDeJuego::TipoDeJuegoIndex() + 1); }

const engine::Sprite* Dibujo(engine::Scene& scene, std::string_view nombre) {
    auto* render = scene.GetEngine().GetService<engine::RenderSystem>();
    return render ? render->Sprites().Get(nombre) : nullptr;
}

PoolPersonajeSO* Roster(engine::Scene& scene) {
    return scene.GetEngine().GetAssets().Get<PoolPersonajeSO>(Variante() + "/PoolPersonajeSO");
}

engine::SpriteRenderer* Dibujar(engine::Scene& scene, engine::GameObject* o, std::string_view sprite, int orden) {
    return o->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = Dibujo(scene, sprite), .sortingOrder = orden});
}

// The predicted flight: a dotted ribbon, hidden until the laser power is on.
engine::LineRenderer* Laser(engine::Scene& scene, engine::Transform* parent) {
    engine::LineRendererDef def;
    def.startWidth = 0.12f;
    def.endWidth = 0.12f;
    def.texture = Dibujo(scene, "props/laser_line");
    def.textureMode = engine::LineTextureMode::Tile;
    def.tileLength = 1.0f;
    def.sortingOrder = kOrdenLaser;
    auto* linea = scene.CreateObject("Laser", parent)->AddComponent<engine::LineRenderer>(def);
    linea->SetEnabled(false);
    return linea;
}

engine::GameObject* HondaObjeto(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* raiz = scene.CreateObject("Honda", parent);
    // Wired before anything is created: the slingshot publishes itself and reads its parts then.
    raiz->SetActive(false);
    engine::CircleCollider2DDef toque;
    toque.isTrigger = true;
    toque.radius = kRadioToque;
    toque.offset = {0.0f, kAlturaCentro};
    raiz->AddComponent<engine::CircleCollider2D>(toque);

    engine::GameObject* marco = scene.CreateObject("Marco", &raiz->transform());
    Dibujar(scene, scene.CreateObject("Atras", &marco->transform()), "props/slingshot_back", kOrdenHondaAtras);
    Dibujar(scene, scene.CreateObject("Delante", &marco->transform()), "props/slingshot_front", kOrdenHondaDelante);
    engine::GameObject* centro = scene.CreateObject("Centro", &raiz->transform());
    centro->transform().SetLocalPosition({0.0f, kAlturaCentro, 0.0f});
    engine::GameObject* cuero = scene.CreateObject("Cuero", &raiz->transform());
    cuero->transform().SetLocalPosition({0.0f, kAlturaCentro, 0.0f});
    Dibujar(scene, cuero, "props/slingshot_pouch", kOrdenCuero);
    // The pouch rests turned a quarter; the seat turns back so the character sits upright.
    engine::GameObject* asiento = scene.CreateObject("Asiento", &cuero->transform());
    asiento->transform().SetLocalEulerAngles({0.0f, 0.0f, -Honda::kRotacionCuero});

    Honda* h = raiz->AddComponent<Honda>();
    h->_rotacionHonda = &marco->transform();
    h->_transform = &cuero->transform();
    h->_centerPos = &centro->transform();
    h->_posicionRespawn = &asiento->transform();
    h->_transformPadre = &raiz->transform();
    h->_lineRenderer = Laser(scene, &raiz->transform());
    h->_personajes = Roster(scene);
    h->rotacionMin = kHondaRotacionMin;
    h->rotacionMax = kHondaRotacionMax;
    raiz->SetActive(true);
    return raiz;
}

// Sparkles left along the flight.
engine::ParticleSystem* Rastro(engine::Scene& scene, engine::Transform* parent) {
    engine::ParticleSystemDef def;
    def.looping = true;
    def.rateOverTime = 20.0f;
    def.startLifetime = {0.3f, 0.6f};
    def.startSpeed = {0.2f, 0.8f};
    def.startSize = {0.08f, 0.18f};
    def.sprite = Dibujo(scene, "particles/sparkle");
    return scene.CreateObject("Rastro", parent)->AddComponent<engine::ParticleSystem>(def);
}

engine::GameObject* PersonajeObjeto(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Personaje", parent);
    o->SetLayer(Personaje::kLayer);
    auto* p = o->AddComponent<Personaje>();
    p->_transform = &o->transform();
    p->_rb = o->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType2D::Kinematic,
                                                                         .gravityScale = Personaje::kGravityScale,
                                                                         .continuous = true});
    engine::CircleCollider2DDef cuerpo;
    cuerpo.radius = Personaje::kRadio;
    p->_col = o->AddComponent<engine::CircleCollider2D>(cuerpo);
    engine::CircleCollider2DDef globo;
    globo.radius = Personaje::kRadio;
    globo.isTrigger = true;
    p->_colGlobo = o->AddComponent<engine::CircleCollider2D>(globo);
    p->_pointEffector = o->AddComponent<engine::PointEffector2D>();
    p->_pointEffector->SetEnabled(false);
    engine::TrailRendererDef trail;
    trail.startWidth = 0.5f;
    trail.time = 0.4f;
    trail.startColor = engine::Color::White().WithAlpha(0.6f);
    trail.sortingOrder = kOrdenTrail;
    p->_trailRenderer = o->AddComponent<engine::TrailRenderer>(trail);
    p->_spriteRendererCuerpo = o->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenCuerpo});
    p->_spriteRendererOjos = scene.CreateObject("Ojos", &o->transform())
                                 ->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenOjos});
    p->_particulasRastreo = Rastro(scene, &o->transform());
    p->_efectoTransparente = scene.CreateObject("Flash", &o->transform());
    p->_efectoTransparenteSpriteRenderer = Dibujar(scene, p->_efectoTransparente, "props/ability_flash", kOrdenFlash);
    p->_efectoTransparente->SetActive(false);
    p->_particulaExplosionHabilidad5 = scene.CreateObject("Explosion", &o->transform());
    Dibujar(scene, p->_particulaExplosionHabilidad5, "props/blast", kOrdenFlash);
    p->_particulaPoder4 = scene.CreateObject("Poder4", &o->transform());
    p->_personajes = Roster(scene);
    p->_scoreSO = scene.GetEngine().GetAssets().Get<ScoreSO>(Variante() + "/ScoreSO");
    return o;
}

}  // namespace

void RegisterActorTemplates(engine::Engine& engine) {
    engine::TemplateRegistry& t = engine.GetTemplates();
    t.Register("Honda", HondaObjeto);
    t.Register("Personaje", PersonajeObjeto);
}

void RegisterActorAssets(engine::AssetDatabase& assets) {
    assets.RegisterType<PoolHondaSO>("PoolHondaSO");
    assets.RegisterType<PoolPersonajeSO>("PoolPersonajeSO");
}

}  // namespace content
