/*
 * Plays whole slingshot turns in an engine stepped by hand: a character goes to the seat, a
 * simulated pointer pulls and releases it, and the flight, ability, water, bounds, powers and
 * restarts are then watched. The fixture wires the scene in code, and pointer events go in as
 * world points turned into pixels by the level's camera. Results come back in two ways, from the
 * components' own state and from the engine's event lines collected in a list. Game state also
 * lives in statics, so these are reset before and after each test. Time passes only through
 * Frames, at 50 frames a second, which makes every frame count a duration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/Camara.h"
#include "actors/ExplosionHabilidad2.h"
#include "actors/Honda.h"
#include "actors/Objectos.h"
#include "actors/Personaje.h"
#include "actors/PoolHondaSO.h"
#include "actors/PoolPersonajeSO.h"
#include "actors/PrediccionTrayectoria.h"
#include "content/ResetGameStatics.h"
#include "core/EstadoJuegos.h"
#include "core/TipoDeJuego.h"
#include "core/TransicionEscenas.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/ObjectPoolingSo.h"
#include "level/PoolGameObjectsGenericSO.h"
#include "level/PoolParticulasSo.h"
#include "persistence/Datos2Juegos.h"
#include "persistence/Datos3Juegos.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "play/HudPoderes.h"
#include "play/ScoreSO.h"
#include "play/TutorialJuego.h"
#include "play/UIManagerJuego.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Has to stay equal to the fixedDeltaTime given to the engine below, or a frame would no longer
// mean one physics step. Frame counts in the tests read as time: Frames(40) is 0.8 s and 12 * 50
// is 12 s.
constexpr float kFrame = 1.0f / 50.0f;  // one fixed step per frame

// Stands in for the engine's press on the slingshot's collider: presses anywhere start a drag.
class PresionarHonda : public engine::Behaviour {
protected:
    // Every press reaches the slingshot, including the taps meant for an ability; those come after
    // a launch, when the slingshot is not pickable. The null check covers frames in which no
    // slingshot exists.
    void Update() override {
        if (GetEngine().GetInput().PointerPressed() && Honda::honda) Honda::honda->MouseButtonDown();
    }
};

// The process id keeps test processes running side by side apart, and the counter does the same
// for fixtures within one process, so no test reads another's save.
std::filesystem::path CarpetaTemporal() {
    static int n = 0;
    auto p = std::filesystem::temp_directory_path() /
             ("plumazo-lanzamiento-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::create_directories(p);
    return p;
}

// A slingshot with one character on its seat, a camera and the roster, built by hand the way
// the level's template would: enough to pull, release and watch the flight.
class LanzamientoTest : public ::testing::Test {
protected:
    // The order matters. Statics are cleared before anything registers itself, the services exist
    // before the components that use them, the catalogue and the roster exist before the objects
    // that point at them. The score asset comes last, in Flujo, so NuevoPersonaje may only be
    // called once SetUp has finished.
    void SetUp() override {
        content::ResetGameStatics();
        e.AddService<engine::PhysicsWorld>(e);
        e.AddService<engine::TweenService>(e.GetTime());
        // Each line is copied, in order of arrival, so Contar and Ultimo can look at it long after
        // the engine has sent it.
        e.GetEvents().AddListener([this](std::string_view, const nlohmann::json& line) { eventos.push_back(line); });
        Datos();
        Transicion();
        CamaraNivel();
        Roster();
        HondaObjeto();
        e.CreateObject("Presionar")->AddComponent<PresionarHonda>();
        Flujo();
        // Two seconds. Pixel converts with the camera as it stands when the event is queued, so a
        // camera still moving or zooming would make the game read a different world point from the
        // one the test asked for.
        Frames(100);  // the camera's intro
    }
    void TearDown() override {
        // The engine is a member and is destroyed only after TearDown, so the statics are cleared
        // while the objects they refer to still exist.
        content::ResetGameStatics();
        std::filesystem::remove_all(carpeta);
    }

    // Fills the save with one record of each kind before loading it. Tests then change levels and
    // power counts through DatosSO::Datos2Juegos(), and must do so before the step that reads
    // them.
    void Datos() {
        auto& assets = e.GetAssets();
        auto* datos = &assets.Create<DatosSO>("DatosSO");
        datos->_datos2Juegos.push_back(&assets.Create<Datos2Juegos>("Datos2"));
        datos->_datos3Juegos.push_back(&assets.Create<Datos3Juegos>("Datos3"));
        datos->CargarDatos1();
    }
    // The level flow, only for being told of the last launch: its panels are not built here.
    void Flujo() {
        score = &e.GetAssets().Create<ScoreSO>("Score");
        GameObject* o = e.CreateObject("UIManagerJuego");
        // Disabled so that its per-frame work does not run without panels. The object still
        // exists, and the tutorial test reaches it through UIManagerJuego::uI.
        o->AddComponent<UIManagerJuego>()->SetEnabled(false);
    }
    void Transicion() {
        GameObject* o = e.CreateObject("Transicion");
        o->AddComponent<TransicionEscenas>();
    }
    void CamaraNivel() {
        nivel = &e.GetAssets().Create<NivelesSo>("Nivel");
        nivel->posicionCamara = {10.0f, 0.0f};
        nivel->sizeCamera = 110.0f;
        catalogo = &e.GetAssets().Create<LevelManagerSO>("Niveles");
        catalogo->nivelesSo = {nivel};
        GameObject* rig = e.CreateObject("Rig");
        camera = rig->AddComponent<engine::Camera>();
        camera->SetScreenSize(1280, 720);
        GameObject* host = e.CreateObject("Camara");
        // Kept inactive until its references are set, so the component does not wake up with null
        // pointers. The other builders here use the same order.
        host->SetActive(false);
        Camara* c = host->AddComponent<Camara>();
        c->_transform = &rig->transform();
        c->_transformY = &e.CreateObject("Suelo")->transform();
        c->mainCamera = camera;
        c->_levelManagerSO = catalogo;
        host->SetActive(true);
    }
    void Roster() {
        roster = &e.GetAssets().Create<PoolPersonajeSO>("Roster");
        // One entry for each character type, 0 to 6, since tipoDePersonaje picks the entry. The
        // four eye sprites are null because nothing here looks at pictures, but the slots have to
        // exist to be indexed.
        roster->_personajes.resize(7);
        for (auto& p : roster->_personajes) p.spritesOjos.assign(4, nullptr);
        roster->_poolParticulasSo = &e.GetAssets().Create<PoolParticulasSo>("Puffs");
        // The level's shared splashes, two bursts handed out in turn.
        salpicaduras = &e.GetAssets().Create<PoolParticulasSo>("Salpicaduras");
        // They start inactive, so the number of active ones tells a test how many splashes were
        // asked for.
        for (int i = 0; i < 2; ++i) {
            GameObject* o = e.CreateObject("Salpicadura");
            o->SetActive(false);
            salpicaduras->_objectos.push_back(o->AddComponent<engine::ParticleSystem>());
        }
        orquestador = &e.GetAssets().Create<ObjectPoolingSo>("Orquestador");
        orquestador->_particulas = salpicaduras;
    }
    // Builds an inactive character with its parts wired and returns it for the caller or the
    // roster to place and activate. The roster, the score and the splash pool must exist already,
    // as their pointers are copied here. The two circle colliders sit on the same object, so one
    // contact can be reported twice.
    Personaje* NuevoPersonaje(int tipo) {
        GameObject* o = e.CreateObject("Personaje");
        o->SetActive(false);
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        auto* col = o->AddComponent<engine::CircleCollider2D>();
        auto* colGlobo = o->AddComponent<engine::CircleCollider2D>();
        auto* efector = o->AddComponent<engine::PointEffector2D>();
        auto* trail = o->AddComponent<engine::TrailRenderer>();
        auto* cuerpo = o->AddComponent<engine::SpriteRenderer>();
        auto* ojos = e.CreateObject("Ojos", &o->transform())->AddComponent<engine::SpriteRenderer>();
        auto* rastro = e.CreateObject("Rastro", &o->transform())->AddComponent<engine::ParticleSystem>();
        GameObject* flash = e.CreateObject("Flash", &o->transform());
        auto* flashSprite = flash->AddComponent<engine::SpriteRenderer>();
        Personaje* p = o->AddComponent<Personaje>();
        p->_rb = rb;
        p->_col = col;
        p->_colGlobo = colGlobo;
        p->_pointEffector = efector;
        p->_trailRenderer = trail;
        p->_spriteRendererCuerpo = cuerpo;
        p->_spriteRendererOjos = ojos;
        p->_particulasRastreo = rastro;
        p->_efectoTransparente = flash;
        p->_efectoTransparenteSpriteRenderer = flashSprite;
        p->_particulaExplosionHabilidad5 = e.CreateObject("Explosion", &o->transform());
        p->_particulaPoder4 = e.CreateObject("Poder4", &o->transform());
        p->_transform = &o->transform();
        p->_personajes = roster;
        p->_scoreSO = score;
        p->_objectPoolingSo = orquestador;
        p->tipoDePersonaje = tipo;
        // Comes after the wiring because it resets values on the parts assigned above, and after
        // the type because the mass depends on it.
        p->ResetearValoresPelota();
        return p;
    }
    // The root stands at y 2 and the centre 2 above it, so pulls start from the world point (0,
    // 4). The pouch begins exactly on the centre. The seat is a child of the pouch, which is what
    // carries a seated character along with the pull.
    void HondaObjeto() {
        GameObject* raiz = e.CreateObject("Honda");
        raiz->SetActive(false);
        raiz->transform().SetPosition({0.0f, 2.0f, 0.0f});
        GameObject* marco = e.CreateObject("Marco", &raiz->transform());
        GameObject* centro = e.CreateObject("Centro", &raiz->transform());
        centro->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        GameObject* cuero = e.CreateObject("Cuero", &raiz->transform());
        cuero->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        GameObject* asiento = e.CreateObject("Asiento", &cuero->transform());
        auto* linea = e.CreateObject("Linea", &raiz->transform())->AddComponent<engine::LineRenderer>();
        Honda* h = raiz->AddComponent<Honda>();
        h->_rotacionHonda = &marco->transform();
        h->_transform = &cuero->transform();
        h->_centerPos = &centro->transform();
        h->_posicionRespawn = &asiento->transform();
        h->_transformPadre = &raiz->transform();
        h->_lineRenderer = linea;
        h->_personajes = roster;
        raiz->SetActive(true);
        h->ActualizarPosicionAnchor();
    }

    // Puts a character of `tipo` in the roster as the only one and sends it to the seat.
    Personaje& Servir(int tipo) {
        // The list is replaced by this single character, so its index, and therefore count, is 0.
        // The 40 frames are 0.8 s, enough for the trip to the seat. Characters from earlier calls
        // stay in the scene, which is why tests that loop over flights switch them off.
        Personaje* p = NuevoPersonaje(tipo);
        roster->_objectos = {p};
        PoolPersonajeSO::count = 0;
        p->_transform->SetPosition({-4.0f, 0.0f, 0.0f});
        p->gameObject().SetActive(true);
        p->AnimacionPersonaje();
        Frames(40);
        return *p;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // The result is dereferenced without a check, so mundo has to be a point the camera can
    // project.
    Vector2 Pixel(Vector3 mundo) const {
        const auto p = camera->WorldToScreenPoint(mundo);
        return {p->x, p->y};
    }
    // Only queues the event; the game sees it in the next frame. Each call is therefore followed
    // by Frames(1), otherwise a press and a release could fall into the same frame.
    void Puntero(engine::InputEvent::Type tipo, Vector3 mundo) {
        e.GetInput().Push({.type = tipo, .position = Pixel(mundo)});
    }
    // Presses on the centre, drags to `hasta` (world) over a few frames and holds it there.
    void Tirar(Vector3 hasta) {
        // Leaves the pointer down, so a test goes on with Soltar, or with a second Tirar to change
        // the pull. The centre is read on each call because the slingshot can be moved.
        const Vector3 c = Honda::honda->_centerPos->Position();
        Puntero(engine::InputEvent::Type::PointerDown, c);
        Frames(1);
        // Four moves, at a quarter, half, three quarters and the full distance, one per frame,
        // like a finger dragging rather than jumping.
        for (int i = 1; i <= 4; ++i) {
            Puntero(engine::InputEvent::Type::PointerMove, Vector3::Lerp(c, hasta, static_cast<float>(i) / 4.0f));
            Frames(1);
        }
        // The drag clamps to the radius decided one frame earlier and measures the pouch as the
        // last frame left it, so the pull needs a few still frames before its length and force
        // settle.
        Frames(3);
    }
    void Soltar(Vector3 donde) {
        // The release frame still drags towards this point before judging the pull. Pass the point
        // being held: one close to the centre would cancel the launch instead.
        Puntero(engine::InputEvent::Type::PointerUp, donde);
        Frames(1);
    }
    // Counts since the start of the test, because the list is not emptied between cases. Loops
    // compare with a count taken beforehand.
    int Contar(const std::string& nombre) const {
        int n = 0;
        for (const auto& ev : eventos) n += ev["event"] == nombre;
        return n;
    }
    // Searches from the back, so a loop gets the line of its current case. The pointer leads into
    // the vector and can dangle once another event is added, so use it before stepping more
    // frames. It is null when no such event was sent.
    const nlohmann::json* Ultimo(const std::string& nombre) const {
        for (auto it = eventos.rbegin(); it != eventos.rend(); ++it)
            if ((*it)["event"] == nombre) return &*it;
        return nullptr;
    }
    // Angles are in degrees, anticlockwise from the right. At 300 and 4 units the offset is (2,
    // -3.46), down and to the right, so the launch goes up and to the left. Angles from 0 to 240
    // are blocked for pulling; the tests use 300 and 320.
    Vector3 Estirado(float angulo, float distancia) const {
        const float rad = angulo * 3.14159265f / 180.0f;
        return Honda::honda->_centerPos->Position() + Vector3(std::cos(rad), std::sin(rad), 0.0f) * distancia;
    }

    // A static box; a trigger when tagged (the level's water and bounds are).
    void Caja(const char* tag, Vector2 centro, Vector2 tam, bool trigger) {
        // centro is the middle and tam the full size: a box at y 19 with height 0.4 spans 18.8 to
        // 19.2. Boxes stay for the rest of the test, so a loop adds one more on each pass.
        GameObject* o = e.CreateObject(tag);
        o->SetTag(tag);
        o->transform().SetPosition({centro.x, centro.y, 0.0f});
        engine::BoxCollider2DDef def;
        def.size = tam;
        def.isTrigger = trigger;
        o->AddComponent<engine::BoxCollider2D>(def);
    }
    void Tocar() {
        // The ability answers to the press, and the release takes a frame of its own, so one more
        // physics step has run by the time this returns.
        Puntero(engine::InputEvent::Type::PointerDown, {20.0f, 5.0f, 0.0f});
        Frames(1);
        Puntero(engine::InputEvent::Type::PointerUp, {20.0f, 5.0f, 0.0f});
        Frames(1);
    }
    // Gives the level these character types (on the ground at x = -3, -4, ...) and lets the
    // roster place them the way a restart does, with as many instances as the list needs.
    void Nivel(std::initializer_list<int> tipos) {
        // Starts both lists afresh, so a test can load a second level. For {0, 1, 2} the types
        // stand at x -3, -4 and -5 and the roster begins with count 2; an empty list gives count
        // -1.
        nivel->posicionesPersonajes.clear();
        roster->_objectos.clear();
        float x = -3.0f;
        for (int t : tipos) {
            PosicionesPersonajes r;
            r.tipoPersonaje = static_cast<TipoPersonaje>(t);
            r.posicionPersonaje = {x, 0.0f};
            x -= 1.0f;
            nivel->posicionesPersonajes.push_back(r);
            // Built as type 0 whatever the list says: the real type comes from the level's entry
            // when IReset places the character.
            roster->_objectos.push_back(NuevoPersonaje(0));
        }
        roster->_levelManagerSO = catalogo;
        roster->_cantidadInstancias = static_cast<int>(roster->_objectos.size());
        roster->IReset();
    }
    // The ability pools, filled by hand with what their templates would make.
    void PoolsHabilidades() {
        // Needed before a test uses ability 2 or 3, since SetUp leaves the roster without these
        // pools. Three pieces are what one split releases, so a single use goes round the whole
        // pool.
        bombas = &e.GetAssets().Create<PoolGameObjectsGenericSO>("Bombas");
        proyectiles = &e.GetAssets().Create<PoolGameObjectsGenericSO>("Proyectiles");
        for (int i = 0; i < 3; ++i) {
            GameObject* b = e.CreateObject("Bomba");
            b->SetActive(false);
            auto* bomba = b->AddComponent<ExplosionHabilidad2>();
            bomba->_spriteRenderer = b->AddComponent<engine::SpriteRenderer>();
            bomba->_rb = b->AddComponent<engine::Rigidbody2D>();
            bomba->_col = b->AddComponent<engine::CircleCollider2D>();
            bomba->_pointEffector2D = b->AddComponent<engine::PointEffector2D>();
            bomba->_trailRenderer = b->AddComponent<engine::TrailRenderer>();
            bomba->_transform = &b->transform();
            bomba->_particulaExplosion = e.CreateObject("Explosion", &b->transform());
            bomba->_objectPoolingSo = orquestador;
            bombas->_objectos.push_back(b);

            GameObject* o = e.CreateObject("Proyectil");
            o->SetActive(false);
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            o->AddComponent<engine::CircleCollider2D>();
            auto* trail = o->AddComponent<engine::TrailRenderer>();
            auto* objecto = o->AddComponent<Objectos>();
            objecto->_rb = rb;
            objecto->_trailRenderer = trail;
            objecto->_transform = &o->transform();
            objecto->_objectPoolingSo = orquestador;
            proyectiles->_objectos.push_back(o);
        }
        // Has to match the number of objects pushed above, as the pools wrap their index at this
        // count.
        bombas->_cantidadInstancias = proyectiles->_cantidadInstancias = 3;
        roster->_poolHabilidad2So = bombas;
        roster->_poolHabilidad3So = proyectiles;
    }
    void Lanzar() {
        // The target lies beyond the longest pull, so the pouch clamps and the launch has full
        // force. A pull at 320 sends the character towards 140, up and to the left, where the wall
        // and water boxes are put.
        Tirar(Estirado(320.0f, 4.0f));
        Soltar(Estirado(320.0f, 4.0f));
    }

    // Declared before the engine on purpose: members are initialised in declaration order, and the
    // engine's definition below reads this path.
    std::filesystem::path carpeta = CarpetaTemporal();
    engine::Engine e{[this] {
        engine::EngineDef def;
        def.dataDir = carpeta;
        // The physics step that kFrame must match.
        def.fixedDeltaTime = 0.02f;
        return def;
    }()};
    std::vector<nlohmann::json> eventos;
    NivelesSo* nivel = nullptr;
    engine::Camera* camera = nullptr;
    PoolPersonajeSO* roster = nullptr;
    ScoreSO* score = nullptr;
    LevelManagerSO* catalogo = nullptr;
    PoolGameObjectsGenericSO* bombas = nullptr;
    PoolGameObjectsGenericSO* proyectiles = nullptr;
    PoolParticulasSo* salpicaduras = nullptr;
    ObjectPoolingSo* orquestador = nullptr;
};

TEST_F(LanzamientoTest, ArrivalOnTheSeatMakesTheSlingshotPickable) {
    EXPECT_FALSE(Honda::isPickable);
    Personaje& p = Servir(0);
    EXPECT_TRUE(Honda::isPickable);
    EXPECT_EQ(p._transform->Parent(), Honda::honda->_posicionRespawn);
    ASSERT_EQ(Contar("slingshot_ready"), 1);
    // count is the index of the seated character in the roster, not the number left, so a single
    // character gives 0.
    EXPECT_EQ((*Ultimo("slingshot_ready"))["count"], 0);
}

// The pull of 4 units is clamped to the free radius, which gives the level 1 maximum of 28.
// Opposite to 300 degrees the direction is (-0.5, 0.87).
TEST_F(LanzamientoTest, FullPullLaunchesOppositeAtTheTableForce) {
    Personaje& p = Servir(0);
    Tirar(Estirado(300.0f, 4.0f));
    EXPECT_TRUE(Honda::usingHonda);
    Soltar(Estirado(300.0f, 4.0f));
    EXPECT_FALSE(Honda::usingHonda);
    EXPECT_FALSE(Honda::isPickable);
    ASSERT_EQ(Contar("launch"), 1);
    const auto& l = *Ultimo("launch");
    EXPECT_EQ(l["type"], 0);
    EXPECT_NEAR(l["force"].get<float>(), 28.0f, 1e-3f);
    EXPECT_NEAR(l["dir"][0].get<float>(), -std::cos(300.0f * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_NEAR(l["dir"][1].get<float>(), -std::sin(300.0f * 3.14159265f / 180.0f), 1e-3f);
    // The launch takes one off count before the event is written. From 0 that gives -1, which
    // means nobody is left to serve.
    EXPECT_EQ(l["count"], -1);
    EXPECT_EQ(p._transform->Parent(), nullptr);
    EXPECT_FALSE(p._rb->IsKinematic());
    Frames(20);
    EXPECT_FALSE(Honda::isPickable);  // the pouch's return does not give the slingshot back
}

// At 1.2 units the squared pull is 1.44, below the 2 that a launch needs. The pouch then has 0.3 s
// to glide back to the centre.
TEST_F(LanzamientoTest, ShortPullIsCancelledAndTheSlingshotStaysUsable) {
    Servir(0);
    Tirar(Estirado(300.0f, 1.2f));
    Soltar(Estirado(300.0f, 1.2f));
    EXPECT_EQ(Contar("launch"), 0);
    EXPECT_EQ(Contar("pull_cancelled"), 1);
    Frames(15);
    EXPECT_TRUE(Honda::isPickable);
    EXPECT_NEAR(Vector3::Distance(Honda::honda->_transform->Position(), Honda::honda->_centerPos->Position()), 0.0f,
                1e-3f);
}

TEST_F(LanzamientoTest, PreviewAgreesWithTheRealFlight) {
    Personaje& p = Servir(0);
    Tirar(Estirado(320.0f, 4.0f));
    const auto puntos = Honda::honda->Prediction();  // a copy: the buffer is refilled on every call
    Soltar(Estirado(320.0f, 4.0f));
    // Where the body is after each fixed step; the preview's times fall between steps, so
    // compare with the flight interpolated at exactly those times.
    std::vector<Vector3> vuelo{p._transform->Position()};
    // 3.2 s of flight gives 161 positions. The last preview point has to fall before the final
    // one, because the comparison below also reads the entry after it.
    for (int i = 0; i < 160; ++i) {
        Frames(1);
        vuelo.push_back(p._transform->Position());
    }
    float mayor = 0.0f;
    for (int j = 1; j < 20; ++j) {
        // The time in steps gives the two positions to blend. A point at 0.15 s would be 7.5
        // steps, halfway between entries 7 and 8.
        const float pasos = PrediccionTrayectoria::Tiempo(j) / kFrame;
        const auto k = static_cast<size_t>(pasos);
        const Vector3 real = Vector3::Lerp(vuelo[k], vuelo[k + 1], pasos - static_cast<float>(k));
        mayor = std::max(mayor, Vector3::Distance(real, puntos[static_cast<size_t>(j)]));
    }
    // The fixed step integrates gravity semi-implicitly, which drifts by g·dt·t/2 from the
    // closed form: about 0.44 m after 3 s at 0.02 s steps. Anything more is a real disagreement.
    std::printf("largest gap between the preview and the flight: %.3f m\n", mayor);
    EXPECT_LT(mayor, 0.5f);
}

// Arming takes 150 ms. The first tap comes within two frames, 0.04 s after the release, and is not
// saved up for later; ten more frames pass that limit.
TEST_F(LanzamientoTest, TapBeforeArmingDoesNothingAndTheFirstAfterTriggersTheAbility) {
    Personaje& p = Servir(1);
    Tirar(Estirado(320.0f, 4.0f));
    Soltar(Estirado(320.0f, 4.0f));
    Puntero(engine::InputEvent::Type::PointerDown, {20.0f, 5.0f, 0.0f});
    Frames(1);
    Puntero(engine::InputEvent::Type::PointerUp, {20.0f, 5.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(p.ActivableHabilidad());
    EXPECT_EQ(Contar("ability"), 0);
    Frames(10);
    ASSERT_TRUE(p.ActivableHabilidad());
    Puntero(engine::InputEvent::Type::PointerDown, {20.0f, 5.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Contar("ability"), 1);
    EXPECT_EQ((*Ultimo("ability"))["type"], 1);
    // Using the ability disarms the character, so it works once per flight.
    EXPECT_FALSE(p.ActivableHabilidad());
    // 10.1 s: the ability replaces the usual retirement with one 10 s after its use, and the
    // reason in the event tells the two apart.
    Frames(10 * 50 + 5);
    ASSERT_EQ(Contar("character_retired"), 1);
    EXPECT_EQ((*Ultimo("character_retired"))["reason"], "ability");
    EXPECT_FALSE(p.gameObject().ActiveSelf());
}

TEST_F(LanzamientoTest, WithoutAnAbilityTheCharacterRetiresAfterTwelveSeconds) {
    Personaje& p = Servir(0);
    Tirar(Estirado(320.0f, 4.0f));
    Soltar(Estirado(320.0f, 4.0f));
    // Brackets the timer: still in play 12.2 s after the release, retired by 12.5 s.
    Frames(12 * 50 + 10);
    EXPECT_EQ(Contar("character_retired"), 0);
    Frames(15);
    ASSERT_EQ(Contar("character_retired"), 1);
    EXPECT_EQ((*Ultimo("character_retired"))["reason"], "timer");
    EXPECT_FALSE(p.gameObject().ActiveSelf());
}

// Leaving the level through its bounds hides the character at once, disarmed, and retires it
// once: its 12 s timer is gone, so it is not retired again.
TEST_F(LanzamientoTest, LeavingTheBoundsHidesTheCharacterOnceAndForAll) {
    Personaje& p = Servir(1);
    Lanzar();
    Frames(12);
    ASSERT_TRUE(p.ActivableHabilidad());
    // A patch of the bounds just ahead of it.
    const Vector2 delante = p._transform->Position().XY() + p._rb->Velocity().Normalized() * 1.5f;
    // Placed 1.5 units along the current velocity, so the flight meets it within a few frames
    // whatever the exact launch speed.
    Caja("Limites", delante, {0.6f, 0.6f}, true);
    Frames(10);
    EXPECT_FALSE(p.gameObject().ActiveSelf());
    EXPECT_FALSE(p.ActivableHabilidad());
    EXPECT_TRUE(p._rb->IsKinematic());
    // Runs past the 12 s timer, so a second retirement would show up in the count.
    Frames(13 * 50);
    ASSERT_EQ(Contar("character_retired"), 1);
    EXPECT_EQ((*Ultimo("character_retired"))["reason"], "bounds");
}

// The upgrade levels in play: the slingshot's sets the force at a full pull, a character type's
// its mass; a saved level outside 1..4 plays as the nearest level.
TEST_F(LanzamientoTest, UpgradeLevelsGiveTheTableForceAtAFullPullAndTheTableMass) {
    struct Caso {
        std::int32_t nivel;
        float fuerza, masa;
    };
    // Levels 0 and 9 stand for a save out of range; they are expected to act as 1 and 4.
    const Caso casos[] = {{1, 28.0f, 1.0f},  {2, 30.0f, 1.25f}, {3, 32.0f, 1.5f},
                          {4, 35.0f, 1.75f}, {0, 28.0f, 1.0f},  {9, 35.0f, 1.75f}};
    auto& niveles = DatosSO::Datos2Juegos().Data2().NivelesPersonajes();
    // One level for each of the seven types, since the vector is indexed by type. Only entry 2
    // changes in the loop, matching the type that is served.
    niveles = std::vector<std::int32_t>(7, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        // Both levels are written before Servir, because the mass is taken from the save while the
        // character is being prepared.
        DatosSO::Datos2Juegos().Data2().NivelHonda() = c.nivel;
        (*niveles)[2] = c.nivel;
        Personaje& p = Servir(2);
        EXPECT_FLOAT_EQ(p._rb->Mass(), c.masa);
        Tirar(Estirado(300.0f, 4.0f));
        Soltar(Estirado(300.0f, 4.0f));
        EXPECT_NEAR((*Ultimo("launch"))["force"].get<float>(), c.fuerza, 1e-3f);
        EXPECT_EQ((*Ultimo("launch"))["type"], 2);
    }
}

TEST_F(LanzamientoTest, HeavierCharacterLeavesAtTheInverseSquareOfItsMass) {
    Personaje& ligero = Servir(0);
    Tirar(Estirado(320.0f, 4.0f));
    Soltar(Estirado(320.0f, 4.0f));
    // Read straight after the release frame, before gravity has had time to change the speed much;
    // the heavy character is measured at the same moment.
    const float vLigero = ligero._rb->Velocity().Magnitude();
    // Same pull with a level-4 character.
    auto& niveles = DatosSO::Datos2Juegos().Data2().NivelesPersonajes();
    niveles = std::vector<std::int32_t>(7, 1);
    (*niveles)[0] = 4;
    Personaje& pesado = Servir(0);
    EXPECT_FLOAT_EQ(pesado._rb->Mass(), 1.75f);
    Tirar(Estirado(320.0f, 4.0f));
    Soltar(Estirado(320.0f, 4.0f));
    // 1 / 1.75² is 0.327, while dividing by the mass just once would give 0.571. The tolerance of
    // 0.02 tells the two rules apart.
    EXPECT_NEAR(pesado._rb->Velocity().Magnitude() / vLigero, 1.0f / (1.75f * 1.75f), 0.02f);
}

TEST_F(LanzamientoTest, AfterAContactOnlyTheExplodingTypeCanStillUseItsAbility) {
    for (int tipo : {1, 2, 3, 4, 6, 5}) {
        SCOPED_TRACE(tipo);
        // The wall's near face is at x -6.5, in the path of a launch to the left, and it reaches
        // from y -10 to 20, so the arc cannot pass over it.
        Caja("Pared", {-7.0f, 5.0f}, {1.0f, 30.0f}, false);
        Personaje& p = Servir(tipo);
        // Events from earlier cases are still in the list, so only the difference counts.
        const int antes = Contar("ability");
        Lanzar();
        Frames(40);  // armed after 150 ms, then it strikes the wall
        EXPECT_LT(p._transform->Position().x, -5.0f);
        Tocar();
        // A contact disarms the other types. Type 5 keeps its ability, and using it changes the
        // object's tag and hides the body.
        EXPECT_EQ(Contar("ability") - antes, tipo == 5 ? 1 : 0);
        if (tipo == 5) {
            EXPECT_TRUE(p.gameObject().CompareTag("Habilidad5"));
            EXPECT_FALSE(p._spriteRendererCuerpo->Enabled());
        }
        // Taken out of play so that the next case's flight and tap concern only the new character.
        p.gameObject().SetActive(false);
    }
}

TEST_F(LanzamientoTest, SlowWaterEntryKeepsTheCharacterArmedAndAFastOneDisarms) {
    // Squared speeds 1 (slow), 16 (splashes but stays armed) and 64 (disarms and splashes).
    const struct {
        float velocidad;
        bool armado;
        bool salpica;
    } casos[] = {{-1.0f, true, false}, {-4.0f, true, true}, {-8.0f, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.velocidad);
        Personaje& p = Servir(1);
        Lanzar();
        Frames(12);
        ASSERT_TRUE(p.ActivableHabilidad());
        const Vector3 aqui = p._transform->Position();
        // The top edge lies 0.7 below the character's position, near enough to reach even at the
        // slowest speed.
        Caja("Water", {aqui.x, aqui.y - 0.9f}, {6.0f, 0.4f}, true);
        p._rb->SetGravityScale(0.0f);  // enter at the speed the case says
        p._rb->SetVelocity({0.0f, c.velocidad});
        // Clears splashes left by earlier steps, so the count below belongs to this entry alone.
        for (engine::ParticleSystem* s : salpicaduras->_objectos) s->gameObject().SetActive(false);
        // At the speeds set above, three frames cover 0.24 or 0.48 units, and the slow case needs
        // 30 frames to cover 0.6.
        Frames(c.velocidad < -2.0f ? 3 : 30);
        EXPECT_EQ(p.ActivableHabilidad(), c.armado);
        // One splash, though both of the character's colliders enter the water.
        int salpicaduraActivas = 0;
        for (engine::ParticleSystem* s : salpicaduras->_objectos) salpicaduraActivas += s->gameObject().ActiveSelf();
        EXPECT_EQ(salpicaduraActivas, c.salpica ? 1 : 0);
        p.gameObject().SetActive(false);
    }
}

TEST_F(LanzamientoTest, LaserLineShowsOnlyDuringALongEnoughPull) {
    Servir(0);
    Honda::honda->ActivateLaser(true);
    Tirar(Estirado(300.0f, 1.2f));
    EXPECT_FALSE(Honda::honda->_lineRenderer->Enabled());
    // Presses again without a release in between; the line has to appear as soon as the pull grows
    // past the launch length.
    Tirar(Estirado(300.0f, 4.0f));
    EXPECT_TRUE(Honda::honda->_lineRenderer->Enabled());
    EXPECT_EQ(Honda::honda->_lineRenderer->PositionCount(), 20);
    // The preview starts at the slingshot's centre, not at the stretched pouch.
    EXPECT_EQ(Honda::honda->_lineRenderer->GetPosition(0), Honda::honda->_centerPos->Position());
    Soltar(Estirado(300.0f, 4.0f));
    EXPECT_FALSE(Honda::honda->_lineRenderer->Enabled());
}

TEST_F(LanzamientoTest, RosterServesFromTheEndOfTheListAndTheNextOneAfterALaunch) {
    Nivel({0, 1, 2});
    // Serving starts at the last entry and counts down, so three characters begin at index 2.
    EXPECT_EQ(PoolPersonajeSO::count, 2);
    Frames(36);  // 0.7 s: placed; the last one listed heads for the seat
    EXPECT_EQ(Contar("slingshot_ready"), 0);
    for (::Personaje* p : roster->_objectos) EXPECT_TRUE(p->gameObject().ActiveSelf());
    // 1.52 s after the reset, by which time the wait and the 0.7 s trip are both over.
    Frames(40);
    ASSERT_EQ(Contar("slingshot_ready"), 1);
    EXPECT_EQ((*Ultimo("slingshot_ready"))["count"], 2);
    EXPECT_EQ(roster->Personaje()->tipoDePersonaje, 2);
    EXPECT_EQ(roster->_objectos[2]->_transform->Parent(), Honda::honda->_posicionRespawn);

    Lanzar();
    EXPECT_EQ((*Ultimo("launch"))["type"], 2);
    // count already names the next character at launch, well before that one is sent to the seat.
    EXPECT_EQ(PoolPersonajeSO::count, 1);
    Frames(70);  // 1.5 s after the launch it is sent; 0.7 s later it sits
    EXPECT_EQ(Contar("slingshot_ready"), 1);
    // Together 2.3 s after the launch, just beyond the 1.5 s wait plus the 0.7 s trip.
    Frames(45);
    ASSERT_EQ(Contar("slingshot_ready"), 2);
    EXPECT_EQ((*Ultimo("slingshot_ready"))["count"], 1);
    EXPECT_EQ(roster->Personaje()->tipoDePersonaje, 1);
}

TEST_F(LanzamientoTest, OneCharacterLevelIsSpentByItsLaunchAndZeroNeverArms) {
    Nivel({3});
    EXPECT_EQ(PoolPersonajeSO::count, 0);
    Frames(80);
    ASSERT_EQ(Contar("slingshot_ready"), 1);
    Lanzar();
    EXPECT_EQ(PoolPersonajeSO::count, -1);
    // Four seconds, well over the 2.2 s a next character would take, so a wrongly served one would
    // have arrived.
    Frames(200);
    EXPECT_EQ(Contar("slingshot_ready"), 1);
    EXPECT_FALSE(Honda::isPickable);

    Honda::isPickable = false;
    // With no entries count starts at -1, the same value as a spent roster, and nobody is sent.
    // The one slingshot_ready counted below is from the level before.
    Nivel({});
    EXPECT_EQ(PoolPersonajeSO::count, -1);
    Frames(200);
    EXPECT_EQ(Contar("slingshot_ready"), 1);
    EXPECT_FALSE(Honda::isPickable);
}

TEST_F(LanzamientoTest, RestartWhileACharacterFliesHidesItAndPlacesTheListAgain) {
    Nivel({0, 4});
    Frames(80);
    Lanzar();
    Frames(10);
    ::Personaje* volando = roster->_objectos[1];
    ASSERT_FALSE(volando->_rb->IsKinematic());
    // Called in mid-flight, so the reset has to hide the body, make it kinematic again and put
    // count back to the last index without waiting for the flight to end.
    roster->IReset();
    EXPECT_FALSE(volando->gameObject().ActiveSelf());
    EXPECT_TRUE(volando->_rb->IsKinematic());
    EXPECT_EQ(PoolPersonajeSO::count, 1);
    Frames(200);  // the old timer is gone: no retirement of the reset character
    EXPECT_EQ(Contar("character_retired"), 0);
    // The same instance comes back: the roster reuses its objects for the list instead of making
    // new ones.
    EXPECT_EQ(roster->Personaje(), volando);
    EXPECT_EQ(volando->_transform->Parent(), Honda::honda->_posicionRespawn);
}

TEST_F(LanzamientoTest, DiveAndSlamSetTheirVelocityMassAndTurn) {
    const struct {
        int tipo;
        Vector2 velocidad;
        float masaExtra;
        float giro;
    } casos[] = {{4, {50.0f, -37.5f}, 1.5f, -45.0f}, {6, {0.0f, -45.0f}, 5.0f, 90.0f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        Personaje& p = Servir(c.tipo);
        // Taken before the launch, because the ability adds to the mass the character already has.
        const float masa = p._rb->Mass();
        Lanzar();
        Frames(12);
        Tocar();  // the ability runs in the press frame; no physics step has moved it since
        EXPECT_FLOAT_EQ(p._rb->Mass(), masa + c.masaExtra);
        EXPECT_NEAR(p._rb->Velocity().x, c.velocidad.x, 1.0f);  // one step of gravity since
        EXPECT_NEAR(p._rb->Velocity().y, c.velocidad.y, 1.0f);
        // Compares angles round the circle: a turn of -45 may be read back as 315, which a plain
        // subtraction would take as 360 apart.
        EXPECT_NEAR(engine::mathf::DeltaAngle(p._transform->EulerAngles().z, c.giro), 0.0f, 5.0f);
        p.gameObject().SetActive(false);
    }
}

TEST_F(LanzamientoTest, BoostAddsAnImpulseOfOnePointThreeTimesTheVelocity) {
    Personaje& p = Servir(1);
    Lanzar();
    Frames(12);
    // Pushed by hand instead of through Tocar, so the velocity can be read after the press is
    // queued but before any frame handles it.
    Puntero(engine::InputEvent::Type::PointerDown, {20.0f, 5.0f, 0.0f});
    const Vector2 antes = p._rb->Velocity();
    Frames(1);  // one step of flight, then the tap in this frame's update
    Frames(1);  // the impulse shows after the next step
    const Vector2 despues = p._rb->Velocity();
    // Mass 1 + 1 = 2: the impulse 1.3 v adds 0.65 v.
    EXPECT_FLOAT_EQ(p._rb->Mass(), 2.0f);
    // Only x is compared, since gravity also changes y during these steps.
    EXPECT_NEAR(despues.x, antes.x * 1.65f, 0.5f);
}

TEST_F(LanzamientoTest, SplitReleasesThreeProjectilesRightwardsAndRetiresTheCharacterAtOnce) {
    PoolsHabilidades();
    Personaje& p = Servir(3);
    Lanzar();
    Frames(12);
    Tocar();
    EXPECT_FALSE(p.gameObject().ActiveSelf());
    ASSERT_EQ(Contar("character_retired"), 1);
    EXPECT_EQ((*Ultimo("character_retired"))["reason"], "ability");
    // The character is gone, so the camera is given its fixed point on the right, the way the
    // projectiles fly, as its new target.
    EXPECT_EQ(Camara::camara->pelota, Camara::camara->PuntoDerecha());
    for (GameObject* o : proyectiles->_objectos) {
        ASSERT_TRUE(o->ActiveSelf());
        EXPECT_EQ(o->Layer(), 10);
        // They leave to the right at 25 although the character was flying left: their speed does
        // not come from its velocity.
        EXPECT_NEAR(o->GetComponent<engine::Rigidbody2D>()->Velocity().x, 25.0f, 0.5f);
    }
    EXPECT_EQ(proyectiles->_index, 0);  // three handed out of three: back to the first
}

TEST_F(LanzamientoTest, BombDropsBelowBouncesTheCharacterAndDetonatesOnTheFloor) {
    PoolsHabilidades();
    // The floor's top is at y -5.5 and it is 80 wide, so the bomb lands on it wherever it was
    // dropped.
    Caja("Suelo", {0.0f, -6.0f}, {80.0f, 1.0f}, false);
    Personaje& p = Servir(2);
    Lanzar();
    Frames(12);
    const Vector3 aqui = p._transform->Position();
    Puntero(engine::InputEvent::Type::PointerDown, {20.0f, 5.0f, 0.0f});
    Frames(1);
    GameObject* b = bombas->_objectos[0];
    ASSERT_TRUE(b->ActiveSelf());
    // Dropped one unit left and one below. The tolerance covers the physics step the character
    // flew between the reading of aqui and the ability.
    EXPECT_NEAR(b->transform().Position().x, aqui.x - 1.0f, 0.6f);
    EXPECT_NEAR(b->transform().Position().y, aqui.y - 1.0f, 0.6f);
    Frames(1);
    EXPECT_NEAR(p._rb->Velocity().x, 20.0f, 0.5f);  // put to sleep, then thrown up and right
    auto* bomba = b->GetComponent<ExplosionHabilidad2>();
    // Stops at the first frame in which the bomb has gone off, so the waits below are counted from
    // the blast. The limit of 100 frames, 2 s, keeps a bomb that does not land from hanging the
    // test.
    for (int i = 0; i < 100 && !bomba->Explotada(); ++i) Frames(1);
    ASSERT_TRUE(bomba->Explotada());
    EXPECT_TRUE(bomba->_col->IsTrigger());
    EXPECT_FALSE(bomba->_spriteRenderer->Enabled());
    // 1.5 s of game time, which the blast's own slow-motion dip stretches past 1.6 s.
    Frames(70);
    EXPECT_TRUE(b->ActiveSelf());
    // The two waits bracket the end of the blast: still there after 70 frames, gone after 120.
    Frames(50);
    EXPECT_FALSE(b->ActiveSelf());
}

// The first launch fades the level's tutorial hint away; until then it stays.
TEST_F(LanzamientoTest, LaunchFadesTheTutorialHint) {
    GameObject* fondo = e.CreateObject("Tutorial");
    auto* dibujo = fondo->AddComponent<engine::SpriteRenderer>();
    GameObject* mano = e.CreateObject("Mano", &fondo->transform());
    mano->AddComponent<engine::SpriteRenderer>();
    GameObject* o = e.CreateObject("TutorialJuego");
    o->SetActive(false);
    auto* tutorial = o->AddComponent<TutorialJuego>();
    tutorial->_fondoTutorial = dibujo;
    tutorial->_manoTutorial = mano;
    tutorial->_levelManagerSo = catalogo;
    o->SetActive(true);
    // Ties the hint to the level flow, which is disabled here but still reachable through its
    // static pointer.
    UIManagerJuego::uI->tutorialJuego = tutorial;
    // Lets the tutorial go through its first frame before the background is switched on by hand;
    // this level has no hint of its own to show.
    Frames(1);
    fondo->SetActive(true);  // as shown by a level that has a hint

    Servir(0);
    // Arriving on the seat must not fade the hint; only the launch does.
    EXPECT_TRUE(fondo->ActiveSelf());
    Lanzar();
    Frames(10);
    EXPECT_LT(dibujo->GetColor().a, 1.0f);
    Frames(50);
    EXPECT_FALSE(fondo->ActiveSelf());
}

// A bomb that falls into water fizzles: no blast, and a splash only when it falls fast (squared
// speed 9 or more).
TEST_F(LanzamientoTest, BombInWaterFizzlesAndSplashesOnlyWhenFast) {
    PoolsHabilidades();
    const struct {
        float velocidad;
        bool salpica;
    } casos[] = {{-2.0f, false}, {-3.5f, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.velocidad);
        // Takes the pool's current bomb and then moves the index on, so the second case gets a
        // fresh one instead of the spent first.
        GameObject* b = bombas->GetGameObject();
        bombas->EnqueueIndex();
        b->transform().SetPosition({30.0f, 20.0f, 0.0f});
        b->SetActive(true);
        auto* bomba = b->GetComponent<ExplosionHabilidad2>();
        bomba->Lanzar();
        // Gravity and velocity are set after Lanzar so that its own launch values do not replace
        // them. The squared speeds are then 4 and 12.25, either side of the limit of 9.
        bomba->_rb->SetGravityScale(0.0f);  // enter at the speed the case says
        bomba->_rb->SetVelocity({0.0f, c.velocidad});
        Caja("Water", {30.0f, 19.0f}, {4.0f, 0.4f}, true);
        for (engine::ParticleSystem* s : salpicaduras->_objectos) s->gameObject().SetActive(false);
        Frames(15);
        // Explotada is also true for a bomb that fizzled, so it means spent rather than blown up.
        // The collider's trigger flag and the effector show whether there was a blast.
        ASSERT_TRUE(bomba->Explotada());
        EXPECT_FALSE(bomba->_col->IsTrigger());  // no blast grows
        EXPECT_FALSE(bomba->_pointEffector2D->Enabled());
        EXPECT_FALSE(bomba->_trailRenderer->Enabled());
        bool salpico = false;
        for (engine::ParticleSystem* s : salpicaduras->_objectos) salpico |= s->gameObject().ActiveSelf();
        EXPECT_EQ(salpico, c.salpica);
        b->SetActive(false);
    }
}

// A thrown piece splashes at most once per activation, only when fast (squared speed 25 or
// more), and floats off lighter; thrown again, it may splash again.
TEST_F(LanzamientoTest, ThrownPieceSplashesOncePerActivation) {
    PoolsHabilidades();
    GameObject* o = proyectiles->_objectos[0];
    auto* pieza = o->GetComponent<Objectos>();
    // Two pools one above the other, so a single fall enters water twice and a second splash would
    // be noticed.
    Caja("Water", {40.0f, 19.0f}, {4.0f, 0.4f}, true);
    Caja("Water", {40.0f, 17.0f}, {4.0f, 0.4f}, true);
    const auto Salpicaduras = [&] {
        int n = 0;
        for (engine::ParticleSystem* s : salpicaduras->_objectos) n += s->gameObject().ActiveSelf();
        return n;
    };
    // Hides the fixture's Tirar inside this test: here it throws the piece straight down at the
    // given speed. The piece has to be inactive beforehand, because being activated is what gives
    // it back its splash.
    const auto Tirar = [&](float velocidad) {
        for (engine::ParticleSystem* s : salpicaduras->_objectos) s->gameObject().SetActive(false);
        o->transform().SetPosition({40.0f, 20.0f, 0.0f});
        o->SetActive(true);
        pieza->_rb->SetGravityScale(0.0f);
        pieza->_rb->SetVelocity({0.0f, velocidad});
    };
    Tirar(-4.9f);  // squared speed 24: no splash, but the water takes it
    Frames(40);
    EXPECT_EQ(Salpicaduras(), 0);
    // A slow entry does not use up the splash, yet the water still changes the mass.
    EXPECT_TRUE(pieza->PuedeSalpicar());
    EXPECT_FLOAT_EQ(pieza->_rb->Mass(), Objectos::kMasaAgua);
    o->SetActive(false);

    Tirar(-12.0f);  // through both pools of water
    // At 12 units a second the 0.8 s are ample to cross both pools, even if the water slows the
    // piece.
    Frames(40);
    EXPECT_EQ(Salpicaduras(), 1);
    EXPECT_FALSE(pieza->PuedeSalpicar());
    o->SetActive(false);

    Tirar(-12.0f);
    Frames(40);
    EXPECT_EQ(Salpicaduras(), 1);
    o->SetActive(false);
}

// What the abilities release goes as soon as it leaves the level.
TEST_F(LanzamientoTest, BombAndPieceGoWhenTheyLeaveTheLevel) {
    PoolsHabilidades();
    // One strip from x 45 to 55 lies under both objects, which are set 4 units apart so they do
    // not touch each other.
    Caja("Limites", {50.0f, 18.0f}, {10.0f, 0.4f}, true);
    GameObject* b = bombas->_objectos[0];
    b->transform().SetPosition({48.0f, 20.0f, 0.0f});
    b->SetActive(true);
    b->GetComponent<ExplosionHabilidad2>()->Lanzar();
    GameObject* o = proyectiles->_objectos[0];
    o->transform().SetPosition({52.0f, 20.0f, 0.0f});
    o->SetActive(true);
    o->GetComponent<Objectos>()->_rb->SetVelocity({0.0f, -20.0f});
    Frames(20);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_FALSE(b->GetComponent<ExplosionHabilidad2>()->_col->IsTrigger());  // it went without a blast
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(LanzamientoTest, SlingshotPoolPlacesItAndClearsFlagsLaserAndTheExtraForce) {
    Servir(0);
    auto& pool = e.GetAssets().Create<PoolHondaSO>("PoolHonda");
    pool._levelManagerSO = catalogo;
    pool._objecto = Honda::honda;
    nivel->posicionHonda = {3.0f, -1.0f, 0.0f};
    DatosSO::Datos2Juegos().Data2().NivelHonda() = 3;
    Honda::honda->ActivateLaser(true);
    // Makes the state as dirty as it can get before the reset: laser on, a pull in progress and 20
    // added to the force.
    Honda::honda->ForceMax(Honda::honda->ForceMax() + 20.0f);  // the power's extra force
    Honda::usingHonda = true;
    pool.IReset();
    EXPECT_FALSE(Honda::isPickable);
    EXPECT_FALSE(Honda::usingHonda);
    EXPECT_FALSE(Honda::honda->ActivateLaser());
    // The force is worked out again from the saved level, 3, which gives 32; the extra 20 and the
    // earlier level are both gone.
    EXPECT_EQ(Honda::honda->ForceMax(), 32.0f);
    EXPECT_EQ(Honda::honda->_transformPadre->Position(), Vector3(3.0f, -1.0f, 0.0f));
    EXPECT_FALSE(Honda::honda->_lineRenderer->Enabled());

    // Moving to the next level clears the flags as well, so they are set again to prove it
    // separately from IReset.
    Honda::isPickable = Honda::usingHonda = true;
    pool.ButtonNext();
    EXPECT_FALSE(Honda::isPickable);
    EXPECT_FALSE(Honda::usingHonda);
    pool.Clear();
    EXPECT_EQ(pool._objecto, nullptr);
}

// --- powers used on the character on the seat ------------------------------------------------

// The level's powers panel with its three buttons (not started: no shop, and the tests press
// through BotonAccionPoder), and
// `unidades` of each power in the save.
HudPoderes& Poderes(engine::Engine& e, PoolPersonajeSO* roster, int unidades) {
    // The order of the buttons is the order of the powers: 0 is the laser, 1 the bigger character
    // and 2 the low gravity. Call it before the character arrives, since the arrival is what shows
    // the panel.
    GameObject* o = e.CreateObject("HudPoderes");
    auto* hud = o->AddComponent<HudPoderes>();
    hud->_personajes = roster;
    for (int i = 0; i < HudPoderes::kPoderes; ++i)
        hud->_botonesPoder.push_back(e.CreateObject("Poder", &o->transform())->AddComponent<engine::Button>());
    auto& cantidades = DatosSO::Datos2Juegos().Data2().CantidadPoderes();
    cantidades = std::vector<std::int32_t>(5, unidades);
    return *hud;
}

TEST_F(LanzamientoTest, PowerOneActsOnceOnACharacterAndItsForceOutlivesACancelledPull) {
    HudPoderes& hud = Poderes(e, roster, 3);
    Nivel({0, 0});
    Frames(80);
    ASSERT_EQ(Contar("slingshot_ready"), 1);
    // 28 for the default slingshot level, so the power makes it 48.
    const float base = Honda::honda->ForceMax();
    EXPECT_TRUE(hud._botonesPoder[1]->Interactable());  // the arrival showed the panel

    hud.BotonAccionPoder(HudPoderes::kPoderGrande);
    hud.BotonAccionPoder(HudPoderes::kPoderGrande);  // a second press, even past the greyed button, does nothing
    // One unit spent out of three, although the power was pressed twice.
    EXPECT_EQ((*DatosSO::Datos2Juegos().Data2().CantidadPoderes())[1], 2);
    EXPECT_EQ(Contar("power"), 1);
    EXPECT_EQ(Honda::honda->ForceMax(), base + 20.0f);
    EXPECT_FALSE(hud._botonesPoder[1]->Interactable());
    EXPECT_TRUE(hud._botonesPoder[0]->Interactable());
    EXPECT_FALSE(Honda::isPickable);  // the swell blocks pulling for its half second
    // 0.6 s, just longer than the half second in which the swell blocks the slingshot.
    Frames(30);
    EXPECT_TRUE(Honda::isPickable);

    Tirar(Estirado(300.0f, 1.2f));
    EXPECT_FALSE(hud._botonesPoder[0]->Interactable());  // the press put the panel away
    Soltar(Estirado(300.0f, 1.2f));
    ASSERT_EQ(Contar("pull_cancelled"), 1);
    EXPECT_TRUE(hud._botonesPoder[0]->Interactable());  // and the cancel brought it back
    EXPECT_FALSE(hud._botonesPoder[1]->Interactable());
    EXPECT_TRUE(hud.poderesActivados[HudPoderes::kPoderGrande]);
    EXPECT_EQ(Honda::honda->ForceMax(), base + 20.0f);

    Frames(15);
    Lanzar();
    EXPECT_NEAR((*Ultimo("launch"))["force"].get<float>(), base + 20.0f, 1e-3f);
    // 2.3 s, enough for the next character to sit. Its arrival is what ends the bigger power and
    // takes the extra force away.
    Frames(115);
    ASSERT_EQ(Contar("slingshot_ready"), 2);
    EXPECT_FALSE(hud.poderesActivados[HudPoderes::kPoderGrande]);
    EXPECT_EQ(Honda::honda->ForceMax(), base);
    EXPECT_TRUE(hud._botonesPoder[1]->Interactable());
}

// The bigger power pops the character from its grown size and lets it settle there: never
// smaller than it was before the power, at most 1.2 times the grown size, 1.2 at the end.
TEST_F(LanzamientoTest, PowerOnePopsTheCharacterFromItsGrownScale) {
    HudPoderes& hud = Poderes(e, roster, 1);
    Nivel({0, 0});
    Frames(80);
    ASSERT_EQ(Contar("slingshot_ready"), 1);
    const engine::Transform& t = roster->Personaje()->transform();
    hud.BotonAccionPoder(HudPoderes::kPoderGrande);
    float menor = 10.0f, mayor = 0.0f;
    // Looks at the scale after every frame, because the peak lies in the middle of the animation
    // and would be missed at its end. The limits are 1.2 for the grown size and 1.2 * 1.2 = 1.44
    // for the peak.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        menor = std::min(menor, t.LocalScale().x);
        mayor = std::max(mayor, t.LocalScale().x);
    }
    EXPECT_GE(menor, 1.0f);
    EXPECT_GT(mayor, 1.3f);
    EXPECT_LE(mayor, 1.2f * 1.2f + 1e-4f);
    EXPECT_NEAR(t.LocalScale().x, 1.2f, 1e-5f);
    // The growth is in the plane only; z keeps its scale.
    EXPECT_NEAR(t.LocalScale().z, 1.0f, 1e-5f);
}

TEST_F(LanzamientoTest, TheLaserStaysForTheNextCharactersUntilTheLevelRestarts) {
    HudPoderes& hud = Poderes(e, roster, 1);
    Nivel({0, 0});
    Frames(80);
    hud.BotonAccionPoder(HudPoderes::kPoderLaser);
    EXPECT_TRUE(Honda::honda->ActivateLaser());
    Lanzar();
    Frames(115);
    ASSERT_EQ(Contar("slingshot_ready"), 2);
    // Unlike the bigger power, which ends with its character, this flag outlasts the arrival of
    // the next one and is cleared only by the panel's IReset.
    EXPECT_TRUE(hud.poderesActivados[HudPoderes::kPoderLaser]);
    EXPECT_TRUE(Honda::honda->ActivateLaser());
    EXPECT_FALSE(hud._botonesPoder[0]->Interactable());  // once per level, though units are left
    hud.IReset();
    EXPECT_FALSE(hud.poderesActivados[HudPoderes::kPoderLaser]);
}

TEST_F(LanzamientoTest, LowGravityFloatsTheCharacterWithoutSpin) {
    HudPoderes& hud = Poderes(e, roster, 1);
    Personaje& p = Servir(0);
    hud.BotonAccionPoder(HudPoderes::kPoderGravedad);
    EXPECT_EQ(p._rb->GravityScale(), 0.3f);
    EXPECT_EQ(p.gameObject().Layer(), 19);
    EXPECT_TRUE(p._particulaPoder4->ActiveSelf());
    // The flight must start without spin, so the angular velocity is read two frames after the
    // release, once physics has had the body.
    Lanzar();
    Frames(2);
    EXPECT_EQ(p._rb->AngularVelocity(), 0.0f);
}

TEST_F(LanzamientoTest, ProjectilesFollowTheBiggerAndTheLowGravityPowers) {
    PoolsHabilidades();
    // No units are needed, as the cases set the active flags directly instead of pressing buttons.
    HudPoderes& hud = Poderes(e, roster, 0);
    struct Caso {
        bool grande, ligero;
        float escala;
        int capa;
    };
    for (const Caso c : {Caso{false, false, 1.0f, 10}, Caso{true, false, 1.7f, 10}, Caso{false, true, 1.0f, 19},
                         Caso{true, true, 1.7f, 19}}) {
        // In the order of the powers: laser, bigger, low gravity.
        hud.poderesActivados = {false, c.grande, c.ligero};
        roster->SpawnHabilidad3({0.0f, 0.0f});
        // The index already points to the next piece, so adding 2 modulo 3 steps back to the last
        // one handed out: index 0 gives piece 2.
        const GameObject* o = proyectiles->_objectos[static_cast<std::size_t>((proyectiles->_index + 2) % 3)];
        EXPECT_EQ(o->transform().LocalScale().x, c.escala) << c.grande << c.ligero;
        // Layer 19 marks low gravity, the same layer the character gets from that power; size and
        // layer change independently.
        EXPECT_EQ(o->Layer(), c.capa) << c.grande << c.ligero;
    }
}

}  // namespace
