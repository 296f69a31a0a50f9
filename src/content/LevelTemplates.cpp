/*
 * Builds the objects a level is made of, in code: each builder creates a game object, adds its
 * physics, drawing and particle components, and stores pointers to them in the fields of the
 * object's behaviour. RegisterLevelTemplates files the builders by name in the engine's template
 * registry, which can then run one for a given scene and parent. All but the splash are wrapped so
 * that the finished hierarchy takes the level's shared fade material. Score, splash pool and
 * missions come from the asset database each time a builder that uses them runs. Looks and shapes
 * that depend on a kind are left unset here.
 */
#include "content/LevelTemplates.h"

#include "content/SpritesInterfaz.h"
#include "content/Variante.h"

#include <string>

#include "actors/Agua.h"
#include "actors/Bloques.h"
#include "actors/Enemy.h"
#include "actors/Globos.h"
#include "actors/GrassInteractive.h"
#include "actors/ObjectosExtras.h"
#include "actors/TanqueExplosivo.h"
#include "core/TagManager.h"
#include "level/PoolParticulasSo.h"
#include "core/TipoDeJuego.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SplineShape.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "play/ScoreSO.h"
#include "progression/MisionesJuegosSO.h"

namespace content {
namespace {

// Drawing orders of the level's objects: terrain behind, then blocks, enemies in front.
constexpr int kOrdenBloques = 10;
// The enemy's layers are counted from here: body 20, eyes 21, "Ramo" 22, points 25. A tank's
// flames also use 21. Raising this or an offset must keep the sum under kOrdenAgua, or the enemy
// would show over the water it sinks in.
constexpr int kOrdenEnemigos = 20;
// Between blocks and enemies. The collectible's glow sits one lower, at 14, which is still in
// front of the blocks at 10.
constexpr int kOrdenObjetos = 15;
// Water covers whatever sinks in it, the characters and what the abilities throw too (up to 35);
// its splashes fly out over it.
constexpr int kOrdenAgua = 36;
// Has to stay above kOrdenAgua, or the drops would be hidden by the water they leap from.
constexpr int kOrdenSalpicadura = 37;

// The tanks' mission kind in both games' missions (glass, wood, rock, balloons, tanks).
constexpr int kMisionTanques = 4;
// Kept apart from the position above: tanks come fifth in that list, so position 4 counted from
// zero, while the id is 5. Tanque writes them to two different fields.
constexpr int kIdMisionTanques = 5;

// The template's own picture, for objects whose look is not a kind's (the tank).
const engine::Sprite* Dibujo(engine::Scene& scene, std::string_view nombre) {
    auto* render = scene.GetEngine().GetService<engine::RenderSystem>();
    return SpritesInterfaz::Get(render, nombre);
}

// Everything the level places fades with the scenery, so a rebuild happens out of sight.
engine::Material* Fundido(engine::Scene& scene) {
    auto* render = scene.GetEngine().GetService<engine::RenderSystem>();
    // Hands out the material's address, not a copy, so the drawables share one fade. Without a
    // render service there is none, and ConFundido then sets null on them.
    return render ? &render->GetMaterial(kMaterialNivel) : nullptr;
}

// Gives every drawable of the object's hierarchy the level's fade.
engine::GameObject* ConFundido(engine::Scene& scene, engine::GameObject* raiz) {
    // Runs on a finished object: a drawable added to the hierarchy after this call would miss the
    // fade and stay visible while the rest goes.
    std::vector<engine::Drawable*> dibujos;
    raiz->GetComponentsInChildren<engine::Drawable>(dibujos, true);
    engine::Material* material = Fundido(scene);
    for (engine::Drawable* d : dibujos) d->SetMaterial(material);
    return raiz;
}

// A one-shot burst. `dibujo` is its pieces' picture (tinted by the start colour the behaviour
// sets); the pieces fade as they die, so nothing vanishes at a stroke.
engine::ParticleSystem* Rafaga(engine::Scene& scene, const char* nombre, engine::Transform* parent, int cuantas,
                               const char* dibujo = nullptr) {
    engine::GameObject* o = scene.CreateObject(nombre, parent);
    // What is not set here, such as the drawing order, keeps the definition's default. A caller
    // that needs something else changes the returned system, as Enemigo does with the size and
    // Salpicadura with the order.
    engine::ParticleSystemDef def;
    def.bursts = {{0.0f, cuantas}};
    def.startLifetime = {0.5f, 0.9f};
    def.startSpeed = {1.5f, 4.0f};
    def.startSize = {0.1f, 0.25f};
    def.startRotation = {0.0f, 360.0f};
    def.gravityModifier = 0.4f;
    // Only the switch is turned on, so the fade follows the definition's default gradient; Fuego
    // supplies its own.
    def.colorOverLifetime = true;
    // With no name given the sprite stays null, as for the block's debris and the balloon's burst.
    def.sprite = dibujo ? Dibujo(scene, dibujo) : nullptr;
    return o->AddComponent<engine::ParticleSystem>(def);
}

// A tank's blast: flames thrown all round that burn out from yellow to a dark red and shrink, in
// front of the structures they blow apart.
engine::ParticleSystem* Fuego(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Explosion", parent);
    engine::ParticleSystemDef def;
    def.bursts = {{0.0f, 36}};
    def.startLifetime = {0.35f, 0.8f};
    def.startSpeed = {2.0f, 6.5f};
    def.startSize = {0.35f, 0.8f};
    def.startRotation = {0.0f, 360.0f};
    def.startColor = engine::MinMaxGradient(engine::Color{1.0f, 0.93f, 0.45f}, engine::Color{1.0f, 0.55f, 0.15f});
    def.colorOverLifetime = true;
    // White at birth leaves the yellow or orange start colour as it is. The last colour has alpha
    // 0, so a flame is already invisible when it is removed.
    def.lifetimeColor = engine::Gradient::Between(engine::Color::White(), engine::Color{0.55f, 0.12f, 0.05f, 0.0f});
    def.sizeOverLifetime = true;
    // A flame ends at three tenths of its first size: one born at 0.8 is down to 0.24 when it
    // dies.
    def.lifetimeSize = engine::Curve::Linear(1.0f, 0.3f);
    def.shapeRadius = 0.3f;
    def.gravityModifier = -0.1f;  // hot: the flames drift up a little
    def.sprite = Dibujo(scene, "particles/fire");
    // At 21 the blast covers blocks (10), the tank itself (15) and enemies' bodies (20), but not
    // the water (36).
    def.sortingOrder = kOrdenEnemigos + 1;
    return o->AddComponent<engine::ParticleSystem>(def);
}

// The score of the game being played, which breaking blocks and defeating enemies add to.
ScoreSO* Puntuacion(engine::Scene& scene) {
    const std::string variante = Variante();
    // The path is put together on each call, so the variant in force when an object is built
    // decides which score it adds to.
    return scene.GetEngine().GetAssets().Get<ScoreSO>(variante + "/ScoreSO");
}

// The level's shared splash bursts, which a block makes falling into water.
PoolParticulasSo* Salpicaduras(engine::Scene& scene) {
    return scene.GetEngine().GetAssets().Get<PoolParticulasSo>(Variante() + "/pools/PoolParticulasSoJuego");
}

// One template serves the block kinds: it has a polygon, a circle and a box collider together,
// none of them shaped here, and no picture. The kind's data has to settle which outline and look
// the block gets.
engine::GameObject* Bloque(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Bloque", parent);
    auto* b = o->AddComponent<Bloques>();
    b->_transform = &o->transform();
    b->scoreSO = Puntuacion(scene);
    // One letter apart from `_particula` below: this is the pool shared by the level for splashes,
    // while that one is the block's own debris, a child that moves with it.
    b->_particulas = Salpicaduras(scene);
    // A kinematic body ignores gravity and is not pushed by contacts, so a new block stays where
    // it is placed until its body type is changed.
    b->rb = o->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType2D::Kinematic});
    b->_spriteRenderer =
        o->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenBloques});
    b->_polygonCollider = o->AddComponent<engine::PolygonCollider2D>();
    b->_circleCollider = o->AddComponent<engine::CircleCollider2D>();
    b->_boxCollider = o->AddComponent<engine::BoxCollider2D>();
    b->frictionJoint2D = o->AddComponent<engine::FrictionJoint2D>();
    // The joint exists from the start, so the pointer is valid, but it applies no friction until
    // it is enabled. The enemy's and the balloon's joints are not switched off here.
    b->frictionJoint2D->SetEnabled(false);
    b->_particula = Rafaga(scene, "Escombros", &o->transform(), 12);
    return o;
}

// Adds a child with a sprite renderer but no sprite, for pictures that lie over or under the main
// one and move with it. `orden` is the absolute drawing order, not an offset from the parent's, so
// callers do the sum.
engine::SpriteRenderer* Capa(engine::Scene& scene, const char* nombre, engine::Transform* parent, int orden) {
    engine::GameObject* o = scene.CreateObject(nombre, parent);
    return o->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = orden});
}

// Body, eyes and "Ramo" are separate renderers so each can change its picture alone. None has one
// yet, and neither of the two colliders is shaped here. The burst and the points are children too,
// so they follow the enemy's transform.
engine::GameObject* Enemigo(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Enemigo", parent);
    auto* e = o->AddComponent<Enemy>();
    e->_transform = &o->transform();
    e->_scoreSO = Puntuacion(scene);
    e->_rb = o->AddComponent<engine::Rigidbody2D>();
    e->_spriteRenderer =
        o->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenEnemigos});
    e->_spriteRendererOjos = Capa(scene, "Ojos", &o->transform(), kOrdenEnemigos + 1);
    e->_spriteRenderRamo = Capa(scene, "Ramo", &o->transform(), kOrdenEnemigos + 2);
    e->_circleCollider2D = o->AddComponent<engine::CircleCollider2D>();
    e->_polygonCollider2D = o->AddComponent<engine::PolygonCollider2D>();
    e->_frictionJoint2D = o->AddComponent<engine::FrictionJoint2D>();
    e->_particula = Rafaga(scene, "Derrota", &o->transform(), 20, "particles/smoke");
    // Replaces the 0.1 to 0.25 that Rafaga gives its pieces; their life, speed and gravity stay as
    // set there.
    e->_particula->SetStartSize({0.3f, 0.6f});  // puffs of the enemy's colour, as big as its eyes
    // The points read over any sky or scenery, pale or dark: big, white in a dark rim with a drop
    // shadow under it, over the burst.
    engine::WorldTextDef puntos;
    puntos.fontSize = 1.1f;
    puntos.shadowColor = engine::Color{0.17f, 0.11f, 0.09f, 0.6f};
    puntos.shadowOffset = {0.09f, -0.09f};
    puntos.outlineColor = engine::Color{0.17f, 0.11f, 0.09f, 1.0f};
    puntos.outlineWidth = 0.055f;
    // 25 clears the enemy's own layers, 20 to 22, and a tank's flames at 21, yet stays below the
    // water at 36.
    puntos.sortingOrder = kOrdenEnemigos + 5;
    e->_textoPopup = scene.CreateObject("Popup", &o->transform())->AddComponent<engine::WorldText>(puntos);
    return o;
}

// Carries two capsules: a solid one that other bodies bump into, and a trigger that only reports
// what overlaps it. They go to separate fields and must not be swapped, since a trigger stops
// nothing.
engine::GameObject* Globo(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Globo", parent);
    auto* g = o->AddComponent<Globos>();
    g->_transform = &o->transform();
    // Zero gravity scale keeps the balloon from falling; any rise or drift has to come from a
    // force or velocity given to it.
    g->_rigidbody2D = o->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.gravityScale = 0.0f});
    g->_spriteRenderer =
        o->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenObjetos});
    g->_capsuleCollider2D = o->AddComponent<engine::CapsuleCollider2D>();
    engine::CapsuleCollider2DDef toque;
    toque.isTrigger = true;
    g->_capsuleCollider2DTrigger = o->AddComponent<engine::CapsuleCollider2D>(toque);
    g->_frictionJoint2D = o->AddComponent<engine::FrictionJoint2D>();
    g->_particulaGlobo = Rafaga(scene, "Estallido", &o->transform(), 16);
    return o;
}

// The picture and the body's size are fixed here, unlike the block's or the enemy's. The missions
// asset is asked for without the variant's prefix that ScoreSO has, so the variants share it.
engine::GameObject* Tanque(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Tanque", parent);
    auto* t = o->AddComponent<TanqueExplosivo>();
    t->_transform = &o->transform();
    t->_rb = o->AddComponent<engine::Rigidbody2D>();
    t->_spriteRenderer = o->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = Dibujo(scene, "props/tank"), .sortingOrder = kOrdenObjetos});
    engine::BoxCollider2DDef cuerpo;
    cuerpo.size = {0.8f, 1.0f};
    t->_boxCollider2D = o->AddComponent<engine::BoxCollider2D>(cuerpo);
    engine::CircleCollider2DDef onda;
    onda.isTrigger = true;
    // Effectors act through colliders marked this way, so the point effector below pushes what
    // this circle overlaps. The solid box is not marked and only collides.
    onda.usedByEffector = true;
    // With no radius the blast area covers nothing, so a resting tank pushes nobody. The circle
    // has to grow for the explosion to reach its surroundings.
    onda.radius = 0.0f;
    t->_collider2d = o->AddComponent<engine::CircleCollider2D>(onda);
    t->_pointEffector2D = o->AddComponent<engine::PointEffector2D>();
    // The field takes the game object, not the particle system, so the code holding it handles the
    // explosion as a whole object. Coleccionable does the same with its burst.
    t->_particulaExplosion = &Fuego(scene, &o->transform())->gameObject();
    // Every tank counts for the same mission kind, the last of the missions asset.
    t->misionesSo = scene.GetEngine().GetAssets().Get<MisionesJuegosSO>("MisionesJuegos");
    t->_index = kMisionTanques;
    t->_id = kIdMisionTanques;
    return o;
}

// Both colliders are triggers, so whatever touches a collectible passes through it without being
// slowed or turned aside. There is no rigidbody here either, so gravity does not act on it.
engine::GameObject* Coleccionable(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Coleccionable", parent);
    auto* x = o->AddComponent<ObjectosExtras>();
    x->_transform = &o->transform();
    x->_spriteRenderer =
        o->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenObjetos});
    x->_spriteRendererEfecto = Capa(scene, "Brillo", &o->transform(), kOrdenObjetos - 1);
    // Capa leaves the sprite empty, so the glow is given here. It is the same for each
    // collectible, while the item's own picture is left unset.
    x->_spriteRendererEfecto->SetSprite(Dibujo(scene, "props/sweet_glow"));
    engine::CircleCollider2DDef area;
    area.isTrigger = true;
    x->_circleCollider = o->AddComponent<engine::CircleCollider2D>(area);
    engine::BoxCollider2DDef caja;
    caja.isTrigger = true;
    x->_boxCollider = o->AddComponent<engine::BoxCollider2D>(caja);
    x->_particula = &Rafaga(scene, "Recogida", &o->transform(), 14, "particles/sparkle")->gameObject();
    return o;
}

// The box is a trigger, so grass can notice something crossing it without getting in its way. The
// blades burst is stored as a particle system, not as a game object.
engine::GameObject* Hierba(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Hierba", parent);
    auto* h = o->AddComponent<GrassInteractive>();
    h->_transform = &o->transform();
    h->_spriteRenderer =
        o->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sortingOrder = kOrdenObjetos});
    engine::BoxCollider2DDef caja;
    caja.isTrigger = true;
    h->_boxCollider2D = o->AddComponent<engine::BoxCollider2D>(caja);
    h->particula = Rafaga(scene, "Briznas", &o->transform(), 10, "particles/grass_bit_0");
    return o;
}

// Only an empty spline with default settings: its outline and drawing order must be given after it
// is created.
engine::GameObject* FormaTerreno(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("FormaTerreno", parent);
    o->AddComponent<engine::SplineShape>();
    return o;
}

// Here the burst is the root object itself, not a child of something else, so the returned object
// is the one that carries the particle system.
engine::GameObject* Salpicadura(engine::Scene& scene, engine::Transform* parent) {
    engine::ParticleSystem* gotas = Rafaga(scene, "Salpicadura", parent, 18, "particles/splash");
    gotas->SetSortingOrder(kOrdenSalpicadura);
    return &gotas->gameObject();
}

engine::GameObject* Agua(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* o = scene.CreateObject("Agua", parent);
    o->SetTag(TagManager::TAG_WATER);
    // The leading colons are needed: inside this namespace the plain name means the builder
    // function, which hides the class.
    auto* a = o->AddComponent<::Agua>();
    engine::BoxCollider2DDef zona;
    // A trigger lets bodies sink in; a solid box would hold them up at the surface.
    zona.isTrigger = true;
    a->_caja = o->AddComponent<engine::BoxCollider2D>(zona);
    engine::SplineShapeDef forma;
    forma.sortingOrder = kOrdenAgua;
    // The visible surface is a child with its own spline, so it can be reshaped apart from the
    // trigger box on the parent.
    a->_forma = scene.CreateObject("Superficie", &o->transform())->AddComponent<engine::SplineShape>(forma);
    return o;
}

using Constructor = engine::GameObject* (*)(engine::Scene&, engine::Transform*);

// The lambda keeps its own copy of the function pointer, so it stays valid after this call
// returns. It builds first and fades second, since ConFundido only reaches drawables that already
// exist, and it returns the same root.
void RegistrarConFundido(engine::TemplateRegistry& t, const char* nombre, Constructor construir) {
    t.Register(nombre, [construir](engine::Scene& s, engine::Transform* p) { return ConFundido(s, construir(s, p)); });
}

}  // namespace

// The strings are the keys templates are looked up by, so renaming one means changing whoever asks
// for it. A new builder whose object should fade goes through RegistrarConFundido.
void RegisterLevelTemplates(engine::Engine& engine) {
    engine::TemplateRegistry& t = engine.GetTemplates();
    RegistrarConFundido(t, "Bloque", Bloque);
    RegistrarConFundido(t, "Enemigo", Enemigo);
    RegistrarConFundido(t, "Globo", Globo);
    RegistrarConFundido(t, "Tanque", Tanque);
    RegistrarConFundido(t, "Coleccionable", Coleccionable);
    RegistrarConFundido(t, "Hierba", Hierba);
    RegistrarConFundido(t, "FormaTerreno", FormaTerreno);
    RegistrarConFundido(t, "Agua", Agua);
    // Registered directly, so the splash does not receive the level's fade material and keeps the
    // one its particle system starts with.
    t.Register("Salpicadura", Salpicadura);
}

// Must name the same pictures as the builders above pass to Dibujo, directly or through Rafaga: at
// present five under "particles/" and two under "props/". A picture added to a builder but not
// here would go unchecked.
SpritesDePantalla SpritesLevelTemplates() {
    static constexpr auto kSprites = SpritesDe(
        "the level objects' templates",
        "particles/fire", "particles/grass_bit_0", "particles/smoke", "particles/sparkle", "particles/splash",
        "props/sweet_glow", "props/tank");
    return kSprites;
}

}  // namespace content
