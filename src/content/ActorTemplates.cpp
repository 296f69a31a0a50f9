#include "content/ActorTemplates.h"

#include "content/SpritesInterfaz.h"
#include "content/Variante.h"

#include <string>

#include "actors/BandasHonda.h"
#include "actors/ExplosionHabilidad2.h"
#include "actors/Honda.h"
#include "actors/Objectos.h"
#include "actors/Personaje.h"
#include "actors/PoolHondaSO.h"
#include "actors/PoolPersonajeSO.h"
#include "actors/RastroTiro.h"
#include "core/TagManager.h"
#include "core/TipoDeJuego.h"
#include "level/ObjectPoolingSo.h"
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
#include "play/ScoreSO.h"

namespace content {
namespace {

// Drawing orders around the slingshot: the character sits between the two arms, so the back
// arm, its band and the pouch go behind it and the front arm and band over it; all in front of
// the level. What the abilities release flies with the characters.
constexpr int kOrdenRastroTiro = 26;  // the last shot's dots: over the structures, under the slingshot
constexpr int kOrdenLaser = 27;
constexpr int kOrdenHondaAtras = 28;
constexpr int kOrdenBandaAtras = 29;
constexpr int kOrdenCuero = 30;
constexpr int kOrdenTrail = 30;
constexpr int kOrdenProyectil = 31;
constexpr int kOrdenCuerpo = 31;
constexpr int kOrdenOjos = 32;
constexpr int kOrdenHondaDelante = 33;
constexpr int kOrdenBandaDelante = 34;
constexpr int kOrdenFlash = 35;

constexpr float kAlturaCentro = 2.0f;  // the pull's centre above the foot of the trunk
constexpr float kRadioToque = 1.2f;    // presses this close to the centre start a pull
constexpr float kRadioZonaElastica = 0.1f;
constexpr float kDetrasDelToque = 0.5f;  // depth behind the press circle (larger z is farther)
// The fork tips, from the foot of the trunk (the frame's pivot); the bands start there.
constexpr engine::Vector3 kPuntaAtras{-0.36f, 2.02f, 0.0f};
constexpr engine::Vector3 kPuntaDelante{0.36f, 2.02f, 0.0f};
constexpr engine::Color kColorBanda = engine::Color::Hex(0x4A2A14);
constexpr float kAnchoBanda = 0.08f;
constexpr float kAnchoLaser = 0.32f;    // the predicted flight's dotted line, world units
constexpr float kLineaSuelo = -3.5f;    // the flat ground's outline: the line's dots stop there
constexpr int kPuntosRastro = 64;       // the last shot's dots: 38 m of flight at one every 0.6 m
constexpr float kEscalaPuntoRastro = 1.0f;
constexpr engine::Color kColorRastro{1.0f, 1.0f, 1.0f, 0.55f};  // faint: a memory, not a guide

// The colliders match the pictures (a circle on the pivot of each).
constexpr float kRadioProyectil = 0.3f;
constexpr float kRadioHabilidad5 = 2.0f;  // the exploding character's blast at its widest

const engine::Sprite* Dibujo(engine::Scene& scene, std::string_view nombre) {
    auto* render = scene.GetEngine().GetService<engine::RenderSystem>();
    return SpritesInterfaz::Get(render, nombre);
}

PoolPersonajeSO* Roster(engine::Scene& scene) {
    return scene.GetEngine().GetAssets().Get<PoolPersonajeSO>(Variante() + "/PoolPersonajeSO");
}

// The level orchestrator, whose shared splash pool the water entries use.
ObjectPoolingSo* Orquestador(engine::Scene& scene) {
    return scene.GetEngine().GetAssets().Get<ObjectPoolingSo>(Variante() + "/ObjectPoolingSoJuego");
}

engine::SpriteRenderer* Dibujar(engine::Scene& scene, engine::GameObject* o, std::string_view sprite, int orden) {
    return o->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = Dibujo(scene, sprite), .sortingOrder = orden});
}

// The predicted flight: a dotted ribbon, hidden until the laser power is on. White dots ringed
// in dark ink read on a pale sky and on a night one alike; wide enough to see at the widest zoom,
// with the tile as long as its picture's shape so the dots stay round.
engine::LineRenderer* Laser(engine::Scene& scene, engine::Transform* parent) {
    engine::LineRendererDef def;
    def.startWidth = kAnchoLaser;
    def.endWidth = kAnchoLaser;
    def.texture = Dibujo(scene, "props/laser_line");
    def.textureMode = engine::LineTextureMode::Tile;
    def.tileLength = kAnchoLaser * 100.0f / 24.0f;  // the picture is 100 x 24
    def.sortingOrder = kOrdenLaser;
    // The shared "Laser" material carries the scroll the scenery's clock drives while the player pulls.
    if (auto* render = scene.GetEngine().GetService<engine::RenderSystem>()) def.material = &render->GetMaterial("Laser");
    auto* linea = scene.CreateObject("Laser", parent)->AddComponent<engine::LineRenderer>(def);
    linea->SetEnabled(false);
    return linea;
}

// One rubber band; its three points are laid every frame by the slingshot's bands.
engine::LineRenderer* Banda(engine::Scene& scene, engine::Transform* parent, const char* nombre, int orden) {
    engine::LineRendererDef def;
    def.positions.assign(BandasHonda::kPuntos, engine::Vector3{});
    def.startWidth = kAnchoBanda;
    def.endWidth = kAnchoBanda;
    def.startColor = kColorBanda;
    def.endColor = kColorBanda;
    def.sortingOrder = orden;
    return scene.CreateObject(nombre, parent)->AddComponent<engine::LineRenderer>(def);
}

// The pouch carries a small "SonidoElastic" trigger: leaving the slingshot's press circle on a
// long pull and coming back through it on the snap, it gives the slingshot its elastic sound.
// It sits a little behind the slingshot's own collider, so a press on the seat still reaches the
// slingshot and not the pouch.
void ZonaElastica(engine::Scene& scene, engine::GameObject* cuero) {
    cuero->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType2D::Kinematic});
    engine::GameObject* zona = scene.CreateObject("ZonaElastica", &cuero->transform());
    zona->SetTag(TagManager::TAG_SONIDO_ELASTICO);
    zona->transform().SetLocalPosition({0.0f, 0.0f, kDetrasDelToque});
    engine::CircleCollider2DDef def;
    def.isTrigger = true;
    def.radius = kRadioZonaElastica;
    zona->AddComponent<engine::CircleCollider2D>(def);
}

// The last shot's path: a pool of faint dots in the world, each its own root so it stays where
// it was laid whatever moves.
RastroTiro* Rastro(engine::Scene& scene, engine::GameObject& honda) {
    auto* rastro = honda.AddComponent<RastroTiro>();
    const engine::Sprite* punto = Dibujo(scene, "props/laser_dot");
    rastro->_puntos.reserve(kPuntosRastro);
    for (int i = 0; i < kPuntosRastro; ++i) {
        engine::GameObject* o = scene.CreateObject("PuntoRastro");
        o->transform().SetLocalScale({kEscalaPuntoRastro, kEscalaPuntoRastro, 1.0f});
        auto* r = o->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = punto, .color = kColorRastro, .sortingOrder = kOrdenRastroTiro});
        o->SetActive(false);
        rastro->_puntos.push_back(r);
    }
    return rastro;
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
    // The tips ride on the frame, so the bands follow its wobble and lean.
    engine::GameObject* puntaAtras = scene.CreateObject("PuntaAtras", &marco->transform());
    puntaAtras->transform().SetLocalPosition(kPuntaAtras);
    engine::GameObject* puntaDelante = scene.CreateObject("PuntaDelante", &marco->transform());
    puntaDelante->transform().SetLocalPosition(kPuntaDelante);
    engine::GameObject* centro = scene.CreateObject("Centro", &raiz->transform());
    centro->transform().SetLocalPosition({0.0f, kAlturaCentro, 0.0f});
    engine::GameObject* cuero = scene.CreateObject("Cuero", &raiz->transform());
    cuero->transform().SetLocalPosition({0.0f, kAlturaCentro, 0.0f});
    Dibujar(scene, cuero, "props/slingshot_pouch", kOrdenCuero);
    ZonaElastica(scene, cuero);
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
    h->_lineaSuelo = kLineaSuelo;
    h->_rastroTiro = Rastro(scene, *raiz);

    auto* bandas = raiz->AddComponent<BandasHonda>();
    bandas->_puntaAtras = &puntaAtras->transform();
    bandas->_puntaDelante = &puntaDelante->transform();
    bandas->_cuero = &cuero->transform();
    bandas->_bandaAtras = Banda(scene, &raiz->transform(), "BandaAtras", kOrdenBandaAtras);
    bandas->_bandaDelante = Banda(scene, &raiz->transform(), "BandaDelante", kOrdenBandaDelante);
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

// A detonation of blast radius `radio`: the blast picture swells to the blast's size and fades,
// with smoke and sparks thrown out of it. Plays whenever the object is shown.
engine::GameObject* Estallido(engine::Scene& scene, engine::Transform* parent, float radio) {
    engine::GameObject* o = scene.CreateObject("Explosion", parent);
    engine::ParticleSystemDef onda;
    onda.bursts = {{0.0f, 1}};
    onda.startLifetime = 0.5f;
    onda.startSpeed = 0.0f;
    onda.startSize = 2.0f * radio;
    onda.sizeOverLifetime = true;
    onda.lifetimeSize = engine::Curve::Linear(0.2f, 1.0f);
    onda.colorOverLifetime = true;
    onda.sprite = Dibujo(scene, "props/blast");
    onda.sortingOrder = kOrdenFlash;
    o->AddComponent<engine::ParticleSystem>(onda);
    engine::ParticleSystemDef humo;
    humo.bursts = {{0.0f, 14}};
    humo.startLifetime = {0.5f, 1.0f};
    humo.startSpeed = {1.5f * radio, 3.0f * radio};
    humo.startSize = {0.3f, 0.6f};
    humo.startAngularVelocity = {-90.0f, 90.0f};
    humo.startColor = engine::MinMaxGradient(engine::Color::Hex(0x9A9A9A), engine::Color::Hex(0x5C5C5C));
    humo.colorOverLifetime = true;
    humo.gravityModifier = -0.05f;
    humo.sprite = Dibujo(scene, "particles/smoke");
    humo.sortingOrder = kOrdenFlash;
    scene.CreateObject("Humo", &o->transform())->AddComponent<engine::ParticleSystem>(humo);
    engine::ParticleSystemDef fuego;
    fuego.bursts = {{0.0f, 10}};
    fuego.startLifetime = {0.3f, 0.6f};
    fuego.startSpeed = {2.0f * radio, 4.0f * radio};
    fuego.startSize = {0.2f, 0.4f};
    fuego.colorOverLifetime = true;
    fuego.sprite = Dibujo(scene, "particles/fire");
    fuego.sortingOrder = kOrdenFlash;
    scene.CreateObject("Fuego", &o->transform())->AddComponent<engine::ParticleSystem>(fuego);
    return o;
}

engine::TrailRenderer* Estela(engine::GameObject* o, float ancho) {
    engine::TrailRendererDef trail;
    trail.startWidth = ancho;
    trail.time = 0.35f;
    trail.startColor = engine::Color::White().WithAlpha(0.55f);
    trail.sortingOrder = kOrdenTrail;
    return o->AddComponent<engine::TrailRenderer>(trail);
}

// The hen's egg of ability 2. It falls solid and, on its first contact, its collider becomes
// the growing blast; the blast carries "Explosiones" so enemies, balloons and grass inside go.
engine::GameObject* BombaObjeto(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Bomba", parent);
    o->SetActive(false);
    o->SetTag(TagManager::TAG_EXPLOSIONES);
    auto* b = o->AddComponent<ExplosionHabilidad2>();
    b->_transform = &o->transform();
    b->_spriteRenderer = Dibujar(scene, o, "props/bomb", kOrdenProyectil);
    b->_rb = o->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.continuous = true});
    engine::CircleCollider2DDef cuerpo;
    cuerpo.radius = ExplosionHabilidad2::kRadio;
    b->_col = o->AddComponent<engine::CircleCollider2D>(cuerpo);
    b->_pointEffector2D = o->AddComponent<engine::PointEffector2D>();
    b->_pointEffector2D->SetEnabled(false);
    b->_trailRenderer = Estela(o, 0.35f);
    b->_objectPoolingSo = Orquestador(scene);
    b->_particulaExplosion = Estallido(scene, &o->transform(), ExplosionHabilidad2::kRadioExplosion);
    return o;
}

// One of the three pieces ability 3 splits into: it hits like a small character, so it carries
// the character's tag (balloons and grass react to it) and the roster sets its layer.
engine::GameObject* ProyectilObjeto(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Proyectil", parent);
    o->SetActive(false);
    o->SetTag(TagManager::TAG_PERSONAJE);
    auto* p = o->AddComponent<Objectos>();
    p->_transform = &o->transform();
    Dibujar(scene, o, "props/projectile", kOrdenProyectil);
    p->_rb = o->AddComponent<engine::Rigidbody2D>(
        engine::Rigidbody2DDef{.gravityScale = Personaje::kGravityScale, .continuous = true});
    engine::CircleCollider2DDef cuerpo;
    cuerpo.radius = kRadioProyectil;
    o->AddComponent<engine::CircleCollider2D>(cuerpo);
    p->_trailRenderer = Estela(o, 0.3f);
    p->_objectPoolingSo = Orquestador(scene);
    return o;
}

// While the low-gravity power carries a character it sheds a slow drift of pale sparkles, so the
// floating flight reads as the power's doing.
engine::ParticleSystem* GravedadBaja(engine::Scene& scene, engine::Transform* parent) {
    engine::ParticleSystemDef def;
    def.looping = true;
    def.rateOverTime = 24.0f;
    def.startLifetime = {0.6f, 1.1f};
    def.startSpeed = {0.1f, 0.5f};
    def.startSize = {0.1f, 0.22f};
    def.startColor = engine::MinMaxGradient(engine::Color::Hex(0xC9B8FF), engine::Color::Hex(0x9FE7FF));
    def.shapeRadius = Personaje::kRadio;
    def.colorOverLifetime = true;
    def.gravityModifier = -0.03f;
    def.sprite = Dibujo(scene, "particles/sparkle");
    def.sortingOrder = kOrdenTrail;
    return scene.CreateObject("Poder4", parent)->AddComponent<engine::ParticleSystem>(def);
}

engine::GameObject* PersonajeObjeto(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Personaje", parent);
    o->SetLayer(Personaje::kLayer);
    auto* p = o->AddComponent<Personaje>();
    p->_transform = &o->transform();
    p->_rb = o->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .type = engine::BodyType2D::Kinematic, .gravityScale = Personaje::kGravityScale, .continuous = true});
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
    p->_spriteRendererCuerpo =
        o->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenCuerpo});
    p->_spriteRendererOjos =
        scene.CreateObject("Ojos", &o->transform())
            ->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenOjos});
    p->_particulasRastreo = Rastro(scene, &o->transform());
    p->_efectoTransparente = scene.CreateObject("Flash", &o->transform());
    p->_efectoTransparenteSpriteRenderer = Dibujar(scene, p->_efectoTransparente, "props/ability_flash", kOrdenFlash);
    p->_efectoTransparente->SetActive(false);
    p->_particulaExplosionHabilidad5 = Estallido(scene, &o->transform(), kRadioHabilidad5);
    p->_particulaPoder4 = &GravedadBaja(scene, &o->transform())->gameObject();
    p->_personajes = Roster(scene);
    p->_scoreSO = scene.GetEngine().GetAssets().Get<ScoreSO>(Variante() + "/ScoreSO");
    p->_objectPoolingSo = Orquestador(scene);
    return o;
}

}  // namespace

void RegisterActorTemplates(engine::Engine& engine) {
    engine::TemplateRegistry& t = engine.GetTemplates();
    t.Register("Honda", HondaObjeto);
    t.Register("Personaje", PersonajeObjeto);
    t.Register("BombaHabilidad2", BombaObjeto);
    t.Register("ProyectilHabilidad3", ProyectilObjeto);
}

void RegisterActorAssets(engine::AssetDatabase& assets) {
    assets.RegisterType<PoolHondaSO>("PoolHondaSO");
    assets.RegisterType<PoolPersonajeSO>("PoolPersonajeSO");
}

SpritesDePantalla SpritesActorTemplates() {
    static constexpr auto kSprites = SpritesDe(
        "the slingshot's and characters' templates",
        "particles/fire", "particles/smoke", "particles/sparkle", "props/ability_flash", "props/blast", "props/bomb",
        "props/laser_dot", "props/laser_line", "props/projectile", "props/slingshot_back", "props/slingshot_front",
        "props/slingshot_pouch");
    return kSprites;
}

}  // namespace content
