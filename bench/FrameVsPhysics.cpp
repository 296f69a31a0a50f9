// What a whole frame of play costs next to the physics inside it: the recorded winning replays
// of the three heaviest levels of each game are played headless, not drawn, exactly as
// `levels replay` plays them, and on every frame that steps the world a bare Box2D world holding
// a copy of the same bodies, fixtures, joints and awake state is stepped once beside it, in the
// same process, right after the game's frame. The copy is made again every half second of play,
// so it follows the level as blocks break and characters fly; each new copy steps once before it
// is timed, which builds its contacts as the game's world already has them.
//
// Both are timed in the thread's processor time. The figure is the ratio of the two: a frame
// with one physics step against the bare world's step beside it, the median over the replay's frames (a frame the machine's other work interrupted
// moves a median little and a sum a lot); `ratio_of_sums` is the same over the sums. Everything the game does that is not Box2D's step (behaviours,
// contacts handed to them, transforms, tweens, routines, audio, the interface, particles) is the
// part over 1. The replay itself is untouched: the copy lives in its own world.
//
//   cd build-rel/bench && SDL_AUDIODRIVER=dummy taskset -c 5 ./bench_FrameVsPhysics
//
// PLUMAZO_BENCH_REPLAY=juego2/level_037 measures one level.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actors/Camara.h"
#include "actors/Honda.h"
#include "actors/PoolPersonajeSO.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "audio/AudioManagerSO.h"
#include "content/Content.h"
#include "content/ResetGameStatics.h"
#include "content/SceneIndices.h"
#include "core/EstadoJuegos.h"
#include "core/SingletonManager.h"
#include "core/TipoDeJuego.h"
#include "level/LevelManagerSO.h"
#include "level/RutinasNivel.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Physics2DSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/window/Window.h"
#include "platform/window/WindowService.h"
#include "play/HudCoins.h"
#include "play/ScoreSO.h"
#include "play/UIManagerJuego.h"
#include "tools/ReplayScript.h"

namespace {

// The thread's own processor time: on a machine shared with other work, a frame interrupted
// by another process is not charged for the time it stood still.
double CpuAhora() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

constexpr float kFrameVsPhysicsFrame = 1.0f / 60.0f;
constexpr int kFramesPerCopy = 30;

struct NivelPesado {
    const char* replay;  // below assets/replays, without the extension
    int variant;
    int level;
};

// The heaviest levels of each game by what their layouts place (blocks, enemies, tanks, ...).
constexpr std::array kNivelesPesados{
    NivelPesado{"juego1/level_040", 0, 40}, NivelPesado{"juego1/level_028", 0, 28},
    NivelPesado{"juego1/level_033", 0, 33}, NivelPesado{"juego2/level_037", 1, 37},
    NivelPesado{"juego2/level_029", 1, 29}, NivelPesado{"juego2/level_035", 1, 35},
};

// The game's filter decides by the layers of the two objects; the copy keeps each fixture's
// layer in its user data and asks the same matrix, so both worlds make the same pairs.
class FiltroDeCapas final : public b2ContactFilter {
public:
    explicit FiltroDeCapas(const engine::CollisionMatrix& matrix) : matrix_(matrix) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return matrix_.Collides(static_cast<int>(a->GetUserData().pointer), static_cast<int>(b->GetUserData().pointer));
    }

private:
    engine::CollisionMatrix matrix_;
};

// A bare Box2D world with the bodies, fixtures, masses, friction joints and awake state of
// another, and the same gravity, sleeping and iterations.
class MundoDesnudo {
public:
    MundoDesnudo(b2World& original, const engine::CollisionMatrix& matrix, int velocityIterations,
                 int positionIterations)
        : world_(original.GetGravity()),
          filter_(matrix),
          velocityIterations_(velocityIterations),
          positionIterations_(positionIterations) {
        world_.SetContactFilter(&filter_);
        world_.SetAllowSleeping(original.GetAllowSleeping());
        std::vector<std::pair<const b2Body*, b2Body*>> copies;
        for (b2Body* b = original.GetBodyList(); b; b = b->GetNext()) copies.emplace_back(b, CopyBody(*b));
        auto copyOf = [&](const b2Body* b) {
            for (auto& [from, to] : copies)
                if (from == b) return to;
            return static_cast<b2Body*>(nullptr);
        };
        for (b2Joint* j = original.GetJointList(); j; j = j->GetNext()) {
            if (j->GetType() != b2JointType::e_frictionJoint) continue;
            const auto* friction = static_cast<const b2FrictionJoint*>(j);
            b2FrictionJointDef def;
            def.bodyA = copyOf(j->GetBodyA());
            def.bodyB = copyOf(j->GetBodyB());
            def.localAnchorA = friction->GetLocalAnchorA();
            def.localAnchorB = friction->GetLocalAnchorB();
            def.maxForce = friction->GetMaxForce();
            def.maxTorque = friction->GetMaxTorque();
            def.collideConnected = j->GetCollideConnected();
            world_.CreateJoint(&def);
        }
    }

    void Step(float seconds) { world_.Step(seconds, velocityIterations_, positionIterations_); }
    int BodyCount() const { return world_.GetBodyCount(); }
    int AwakeCount() const {
        int awake = 0;
        for (const b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
            awake += b->IsAwake() && b->IsEnabled() && b->GetType() != b2_staticBody ? 1 : 0;
        return awake;
    }

private:
    b2Body* CopyBody(const b2Body& from) {
        b2BodyDef def;
        def.type = from.GetType();
        def.position = from.GetPosition();
        def.angle = from.GetAngle();
        def.linearVelocity = from.GetLinearVelocity();
        def.angularVelocity = from.GetAngularVelocity();
        def.linearDamping = from.GetLinearDamping();
        def.angularDamping = from.GetAngularDamping();
        def.allowSleep = from.IsSleepingAllowed();
        def.awake = from.IsAwake();
        def.fixedRotation = from.IsFixedRotation();
        def.bullet = from.IsBullet();
        def.enabled = from.IsEnabled();
        def.gravityScale = from.GetGravityScale();
        b2Body* to = world_.CreateBody(&def);
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.restitutionThreshold = f->GetRestitutionThreshold();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            const engine::Collider2D* collider = engine::ContactRecorder::ColliderOf(f);
            fixture.userData.pointer = collider ? static_cast<uintptr_t>(collider->gameObject().Layer()) : 0;
            to->CreateFixture(&fixture);
        }
        if (from.GetType() == b2_dynamicBody) {
            b2MassData mass;
            from.GetMassData(&mass);
            to->SetMassData(&mass);
        }
        to->SetAwake(from.IsAwake());
        return to;
    }

    b2World world_;
    FiltroDeCapas filter_;
    int velocityIterations_;
    int positionIterations_;
};

// What one replay measured.
struct Comparacion {
    long long frames = 0;  // frames with exactly one physics step
    double juego = 0;      // seconds of those frames, start of the first service to end of the last
    double fisica = 0;     // seconds of the bare world's steps beside them
    int cuerposMax = 0, despiertosMax = 0;
    std::vector<double> juegos, fisicas, cocientes;  // per frame: game, bare, game ÷ bare
};

// The first service: notes when a frame's services begin.
class InicioComparado : public engine::Service {
public:
    void OnFrameStart(const engine::Time&) override { inicio = CpuAhora(); }
    double inicio = 0;
};

// The last service: times the frame, then steps the bare copy beside it.
class FisicaAlLado : public engine::Service {
public:
    FisicaAlLado(engine::PhysicsWorld& physics, InicioComparado& inicio, int velocityIterations, int positionIterations)
        : physics_(physics), inicio_(inicio), velocityIterations_(velocityIterations), positionIterations_(positionIterations) {
        resultado.juegos.reserve(1 << 14);
        resultado.fisicas.reserve(1 << 14);
        resultado.cocientes.reserve(1 << 14);
    }

    void OnFrameEnd(const engine::Time& time) override {
        const double fin = CpuAhora();
        const int steps = physics_.StepCount() - pasos_;
        pasos_ = physics_.StepCount();
        if (steps != 1) return;  // paused physics (the level's start, the result) or a double step
        if (!copia_ || framesDeCopia_ == kFramesPerCopy) Copiar();
        const double antes = CpuAhora();
        copia_->Step(time.fixedDeltaTime);
        const double fisica = CpuAhora() - antes;
        const double juego = fin - inicio_.inicio;
        resultado.frames += 1;
        resultado.juego += juego;
        resultado.fisica += fisica;
        resultado.juegos.push_back(juego);
        resultado.fisicas.push_back(fisica);
        resultado.cocientes.push_back(juego / fisica);
        ++framesDeCopia_;
        resultado.despiertosMax = std::max(resultado.despiertosMax, copia_->AwakeCount());
    }

    Comparacion resultado;

private:
    void Copiar() {
        copia_ = std::make_unique<MundoDesnudo>(physics_.World(), physics_.Matrix(), velocityIterations_,
                                                positionIterations_);
        copia_->Step(kFrameVsPhysicsFrame * 1.2f);  // its contacts, as the game's world has them
        resultado.cuerposMax = std::max(resultado.cuerposMax, copia_->BodyCount());
        framesDeCopia_ = 0;
    }

    engine::PhysicsWorld& physics_;
    InicioComparado& inicio_;
    int velocityIterations_, positionIterations_;
    std::unique_ptr<MundoDesnudo> copia_;
    int pasos_ = 0;
    int framesDeCopia_ = 0;
};

// Plays one replay as `levels replay` does, with the bare world beside it; an error text, or
// empty when the replay ran to its end.
std::string CompararReplay(const NivelPesado& nivel, Comparacion& out) {
    const std::filesystem::path archivo =
        std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "replays" / (std::string(nivel.replay) + ".jsonl");
    auto steps = ScriptParser::ParseFile(archivo);
    if (!steps) return steps.error();
    auto cabecera = ReplayScript::ReadHeader(archivo);
    if (!cabecera) return cabecera.error();
    const std::uint64_t seed = cabecera->seed;

    content::ResetGameStatics();
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("plumazo-frame-vs-physics-" + std::to_string(getpid()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    engine::WindowDef windowDef;
    windowDef.headless = true;
    auto window = engine::Window::Create(windowDef);
    if (!window) return window.error();
    std::unique_ptr<engine::Window> screen = std::move(*window);
    std::string error;
    {
        engine::EngineDef def;
        def.seed = seed;
        def.headless = true;
        def.assetsDir = PLUMAZO_SOURCE_ASSETS;
        def.dataDir = carpeta;
        engine::Engine engine(def);
        auto& inicio = engine.AddService<InicioComparado>();
        engine::ResetReportedErrors();
        content::Register(engine, *screen);
        if (!engine.GetAssets().LoadFolder(def.assetsDir / "data").empty()) return "the game's data has problems";
        (void)engine.GetPrefs().Open(carpeta / "prefs.json");
        engine.AddService<engine::WindowService>(*screen, engine.GetInput());
        int velocity = 8, position = 3;
        engine.GetAssets().ForEach([&](const engine::DataAsset& asset) {
            if (const auto* s = dynamic_cast<const engine::Physics2DSettings*>(&asset)) {
                velocity = s->velocityIterations;
                position = s->positionIterations;
            }
        });
        auto& alLado = engine.AddService<FisicaAlLado>(*engine.GetService<engine::PhysicsWorld>(), inicio, velocity,
                                                       position);
        engine::Engine* e = &engine;
        const int variant = nivel.variant, level = nivel.level;
        engine.GetScenes().LoadAsync(content::kEscenaSeleccionJuego, [e, variant, level] {
            content::ApplyStartChoice(*e, variant, level);
            e->GetScenes().LoadAsync(content::kEscenaJuego);
        });
        ScriptRunner runner(engine, screen.get(), std::move(*steps), kFrameVsPhysicsFrame, 0);
        if (runner.Run() != ScriptRunner::kDone) error = runner.Error();
        out = alLado.resultado;
    }
    screen.reset();
    std::filesystem::remove_all(carpeta);
    return error;
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_FrameVsPhysics(benchmark::State& state) {
    const NivelPesado& nivel = kNivelesPesados[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(nivel.replay);
    if (const char* solo = std::getenv("PLUMAZO_BENCH_REPLAY"); solo && std::string(nivel.replay) != solo) {
        state.SkipWithError("not the replay asked for");
        return;
    }
    for (auto _ : state) {
        Comparacion c;
        if (std::string error = CompararReplay(nivel, c); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (c.frames == 0 || c.fisica <= 0) {
            state.SkipWithError("no frame stepped the world");
            return;
        }
        state.counters["ratio"] = Mediana(c.cocientes);
        state.counters["ratio_of_sums"] = c.juego / c.fisica;
        state.counters["frame_us"] = 1e6 * Mediana(c.juegos);
        state.counters["bare_us"] = 1e6 * Mediana(c.fisicas);
        state.counters["frames"] = static_cast<double>(c.frames);
        state.counters["bodies"] = c.cuerposMax;
        state.counters["awake_max"] = c.despiertosMax;
    }
}
BENCHMARK(BM_FrameVsPhysics)
    ->DenseRange(0, static_cast<int>(kNivelesPesados.size()) - 1, 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
