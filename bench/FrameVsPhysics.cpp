// What a whole frame of play costs next to the physics inside it: the recorded winning replays
// of the three heaviest levels of each game are played headless, not drawn, exactly as
// `levels replay` plays them, and on every frame that steps the world a bare Box2D world holding
// a copy of the same bodies, fixtures, joints and awake state is stepped once beside it, in the
// same process, right after the game's frame. The copy is made again every half second of play,
// so it follows the level as blocks break and characters fly; each new copy steps once before it
// is timed, which builds its contacts as the game's world already has them.
//
// Both are timed in the thread's processor time. The figure is the ratio of the two: a frame
// with one physics step against the bare world's step beside it, the median over the replay's
// frames (a frame the machine's other work interrupted moves a median little and a sum a lot);
// `ratio_of_sums` is the same over the sums. Everything the game does that is not Box2D's step
// (behaviours, contacts handed to them, transforms, tweens, routines, audio, the interface, particles) is the
// part over 1. The replay itself is untouched: the copy lives in its own world.
//
//   cd build-rel/bench && SDL_AUDIODRIVER=dummy taskset -c 5 ./bench_FrameVsPhysics
//
// PLUMAZO_BENCH_REPLAY=juego2/level_208 measures one level; BM_LevelWeights (below) surveys
// every level for the heaviest.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessReplay.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Physics2DSettings.h"
#include "platform/physics/PhysicsWorld.h"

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
std::string CompararReplay(const std::string& replay, Comparacion& out) {
    InicioComparado* inicio = nullptr;
    FisicaAlLado* alLado = nullptr;
    return bench::PlayReplay(
        replay, kFrameVsPhysicsFrame, [&](engine::Engine& engine) { inicio = &engine.AddService<InicioComparado>(); },
        [&](engine::Engine& engine, engine::Window&) {
            int velocity = 8, position = 3;
            engine.GetAssets().ForEach([&](const engine::DataAsset& asset) {
                if (const auto* s = dynamic_cast<const engine::Physics2DSettings*>(&asset)) {
                    velocity = s->velocityIterations;
                    position = s->positionIterations;
                }
            });
            alLado = &engine.AddService<FisicaAlLado>(*engine.GetService<engine::PhysicsWorld>(), *inicio, velocity,
                                                      position);
        },
        [&] { out = std::move(alLado->resultado); });
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_FrameVsPhysics(benchmark::State& state) {
    const std::string replay = bench::kHeaviestReplays[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(replay);
    if (const char* solo = std::getenv("PLUMAZO_BENCH_REPLAY"); solo && replay != solo) {
        state.SkipWithError("not the replay asked for");
        return;
    }
    for (auto _ : state) {
        Comparacion c;
        if (std::string error = CompararReplay(replay, c); !error.empty()) {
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
    ->DenseRange(0, static_cast<int>(bench::kHeaviestReplays.size()) - 1, 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// How much a level's world holds while its recorded win plays, counted on every frame that
// steps the world: the bodies, and the bodies awake (not static, enabled, not asleep), which
// are what a step's cost follows.
struct Peso {
    std::string replay;
    long long frames = 0;
    int cuerposMax = 0, despiertosMax = 0;
    double despiertosSuma = 0;
    double DespiertosMedia() const { return frames ? despiertosSuma / static_cast<double>(frames) : 0; }
    // How big the world grows and how much of it moves, in one figure: the order of the survey.
    double Total() const { return cuerposMax + DespiertosMedia(); }
};

class PesoDelMundo : public engine::Service {
public:
    explicit PesoDelMundo(engine::PhysicsWorld& physics) : physics_(physics) {}
    void OnFrameEnd(const engine::Time&) override {
        if (physics_.StepCount() == pasos_) return;
        pasos_ = physics_.StepCount();
        b2World& world = physics_.World();
        int awake = 0;
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            awake += b->IsAwake() && b->IsEnabled() && b->GetType() != b2_staticBody ? 1 : 0;
        peso.frames += 1;
        peso.cuerposMax = std::max(peso.cuerposMax, world.GetBodyCount());
        peso.despiertosMax = std::max(peso.despiertosMax, awake);
        peso.despiertosSuma += awake;
    }
    Peso peso;

private:
    engine::PhysicsWorld& physics_;
    int pasos_ = 0;
};

// Plays every recorded replay of one game (argument 0: juego1, 1: juego2) and prints each
// level's weight, heaviest first by the most bodies plus the bodies awake on average: how
// kHeaviestReplays was chosen. Counts, not times, so any core and any load will do; it takes a
// few minutes, so it runs only when asked: PLUMAZO_BENCH_WEIGHTS=1 with
// --benchmark_filter=LevelWeights.
void BM_LevelWeights(benchmark::State& state) {
    if (!std::getenv("PLUMAZO_BENCH_WEIGHTS")) {
        state.SkipWithError("set PLUMAZO_BENCH_WEIGHTS=1 to survey every level");
        return;
    }
    const std::string juego = state.range(0) == 0 ? "juego1" : "juego2";
    state.SetLabel(juego);
    for (auto _ : state) {
        std::vector<std::string> replays;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "replays" / juego))
            if (entry.path().extension() == ".jsonl") replays.push_back(juego + "/" + entry.path().stem().string());
        std::sort(replays.begin(), replays.end());
        std::vector<Peso> pesos;
        for (const std::string& replay : replays) {
            PesoDelMundo* medida = nullptr;
            Peso peso;
            const std::string error = bench::PlayReplay(
                replay, kFrameVsPhysicsFrame, [](engine::Engine&) {},
                [&](engine::Engine& engine, engine::Window&) {
                    medida = &engine.AddService<PesoDelMundo>(*engine.GetService<engine::PhysicsWorld>());
                },
                [&] { peso = medida->peso; });
            if (!error.empty()) {
                std::fprintf(stderr, "%s: %s\n", replay.c_str(), error.c_str());
                continue;
            }
            peso.replay = replay;
            pesos.push_back(std::move(peso));
        }
        std::stable_sort(pesos.begin(), pesos.end(), [](const Peso& a, const Peso& b) { return a.Total() > b.Total(); });
        std::printf("%-20s %8s %11s %10s %11s %7s\n", "replay", "frames", "bodies_max", "awake_max", "awake_mean",
                    "weight");
        for (const Peso& p : pesos)
            std::printf("%-20s %8lld %11d %10d %11.1f %7.1f\n", p.replay.c_str(), p.frames, p.cuerposMax,
                        p.despiertosMax, p.DespiertosMedia(), p.Total());
        state.counters["levels"] = static_cast<double>(pesos.size());
    }
}
BENCHMARK(BM_LevelWeights)->DenseRange(0, 1, 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
