// Frames of play of the real gameplay scene, on real levels of both games, headless, drawn
// every frame as on a phone and not drawn (the game's own work): time and heap allocations per
// frame for each phase of a launch
// (aiming, a power swelling the character, a pull with the laser's preview, the flight, the
// ability and the crashes, breaks, popups and particles after it).
//
// A level is played twice with the same shot: the first round fills the pools and the caches,
// a restart puts the level back, and the second round is the one measured. The player's input
// goes into the engine's input queue, the way the headless script runner feeds it; the steps
// between the measured phases (waiting for the slingshot, shop clicks, the restart) are run by
// that runner itself.
//
// PLUMAZO_BENCH_WHERE=1 prints the call stack of every allocation made in a measured phase
// (addresses: resolve them with addr2line -f -C -e bench_GameplayFrames).

#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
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
#include "persistence/SaveTool.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/ScreenLocator.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Window.h"
#include "platform/window/WindowService.h"
#include "play/HudCoins.h"
#include "play/ScoreSO.h"
#include "play/UIManagerJuego.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vector2 kAsiento{-14.0f, -1.4f};  // where a pull starts
constexpr engine::Vector2 kToque{640.0f, 260.0f};   // a tap on the screen: the ability

// A level and the launch played on it (from its recorded winning replay).
struct Jugada {
    const char* nombre;
    int variant;
    int level;
    std::uint64_t seed;
    engine::Vector2 soltar;  // world point the pull is released at
    float vuelo;             // seconds from the release to the ability's tap
};

constexpr std::array kJugadas{
    Jugada{"juego1/nivel12", 0, 12, 24301, {-15.657f, -3.272f}, 1.4f},
    Jugada{"juego1/nivel35_tanques", 0, 35, 24301, {-16.819f, -2.426f}, 0.3f},
    Jugada{"juego2/nivel40_tanques", 1, 40, 24301, {-16.624f, -2.854f}, 0.75f},
};

// What the measured frames of one phase cost.
struct Fase {
    const char* nombre;
    long long frames = 0;
    long long allocations = 0;
    double segundos = 0;
};

// Where a measured phase allocates, when asked for. The replay audit keeps the stacks of a
// frame and prints them only when the frame turns out to have logged no event.
bool trazando = false;
bool guardandoPilas = false;
constexpr int kHondo = 48;
struct Pila {
    void* marcos[kHondo];
    int n;
};
std::array<Pila, 1024> pilas;
int pilasGuardadas = 0;

void Imprimir(void* const* marcos, int n) {
    static const char kCorte[] = "---- allocation\n";
    (void)!write(2, kCorte, sizeof(kCorte) - 1);
    backtrace_symbols_fd(marcos, n, 2);
}

void Trazar() {
    if (!trazando) return;
    if (!guardandoPilas) {
        void* marcos[kHondo];
        Imprimir(marcos, backtrace(marcos, kHondo));
    } else if (pilasGuardadas < static_cast<int>(pilas.size())) {
        Pila& p = pilas[static_cast<std::size_t>(pilasGuardadas++)];
        p.n = backtrace(p.marcos, kHondo);
    }
}

// The stacks kept since the last call: printed when `imprimir`, forgotten either way.
void SoltarPilas(bool imprimir) {
    for (int i = 0; imprimir && i < pilasGuardadas; ++i)
        Imprimir(pilas[static_cast<std::size_t>(i)].marcos, pilas[static_cast<std::size_t>(i)].n);
    pilasGuardadas = 0;
}

// The first service of the engine: notes the allocation count as a frame's services begin, so
// an audit can leave out what the script runner does between frames. Drawn, it first makes the
// loaded pictures ready, as a window's background rasteriser has them before a frame needs
// them (headless, a picture is otherwise rasterised by the frame that first draws it).
long long allocationsAlEmpezar = 0;
class InicioDeFrame : public engine::Service {
public:
    InicioDeFrame(engine::Engine& engine, bool dibujar) : engine_(engine), dibujar_(dibujar) {}
    void OnFrameStart(const engine::Time&) override {
        if (auto* render = engine_.GetService<engine::RenderSystem>(); render && dibujar_)
            render->Sprites().RasterisePending();
        allocationsAlEmpezar = bench::allocations.load();
        SoltarPilas(false);
    }

private:
    engine::Engine& engine_;
    bool dibujar_;
};

// The game as the headless runner builds it, on one level, with coins in the save for the shop.
class Partida {
public:
    // `dibujar`: every frame is drawn, as on a phone; otherwise only the game's own work runs.
    Partida(const Jugada& jugada, bool dibujar) : dibujar_(dibujar), nivel_(jugada.variant * 100 + jugada.level) {
        content::ResetGameStatics();  // each level is played as in a fresh process
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("plumazo-bench-" + std::to_string(getpid()) + "-" + std::to_string(jugada.variant));
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
        if (!GuardarMonedas()) return;
        engine::WindowDef windowDef;
        windowDef.headless = true;
        auto window = engine::Window::Create(windowDef);
        if (!window) {
            Fallo(window.error());
            return;
        }
        screen_ = std::move(*window);
        engine::EngineDef def;
        def.seed = jugada.seed;
        def.headless = true;
        def.assetsDir = PLUMAZO_SOURCE_ASSETS;
        def.dataDir = carpeta_;
        engine_ = std::make_unique<engine::Engine>(def);
        engine_->AddService<InicioDeFrame>(*engine_, dibujar_);
        engine::ResetReportedErrors();
        if (const char* log = std::getenv("PLUMAZO_BENCH_EVENTS")) {
            std::string problem;
            (void)engine_->GetEvents().Open(log, problem);
        }
        content::Register(*engine_, *screen_);
        if (!engine_->GetAssets().LoadFolder(def.assetsDir / "data").empty()) {
            Fallo("the game's data has problems");
            return;
        }
        (void)engine_->GetPrefs().Open(carpeta_ / "prefs.json");
        engine_->AddService<engine::WindowService>(*screen_, engine_->GetInput());
        engine::Engine* engine = engine_.get();
        engine_->GetScenes().LoadAsync(content::kEscenaSeleccionJuego, [engine, jugada] {
            content::ApplyStartChoice(*engine, jugada.variant, jugada.level);
            engine->GetScenes().LoadAsync(content::kEscenaJuego);
        });
    }
    // The engine goes first: its scene still reaches the screen while it is torn down.
    ~Partida() {
        engine_.reset();
        screen_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    const std::string& Error() const { return error_; }
    bool Bien() const { return error_.empty() && engine::ReportedErrorCount() == 0; }

    // Runs script lines through the headless runner, then draws every frame again.
    bool Guion(std::initializer_list<const char*> lineas) {
        if (!error_.empty()) return false;
        std::string texto;
        for (const char* l : lineas) texto += std::string(l) + "\n";
        auto steps = ScriptParser::Parse(texto, "bench");
        if (!steps) return Fallo(steps.error()), false;
        return Correr(std::move(*steps));
    }

    // Runs the steps through the headless runner; false (with the reason in Error()) when one fails.
    bool Correr(std::vector<ScriptStep> steps) {
        ScriptRunner runner(*engine_, screen_.get(), std::move(steps), kFrame, 0);
        const int code = runner.Run();
        Render().SetDrawing(dibujar_);
        if (code != ScriptRunner::kDone) return Fallo(runner.Error()), false;
        return true;
    }

    engine::Engine& GetEngine() { return *engine_; }

    // One launch, phase by phase, in `fases` when given.
    void Lanzar(const Jugada& jugada, std::vector<Fase>* fases) {
        if (!Guion({R"({"wait": 0.4})"})) return;
        Medir("apuntar", fases, [&] { Frames(120); });
        if (!Guion({R"({"click": "BotonPoder0"})", R"({"click": "BotonPoder1"})"})) return;
        Medir("poder", fases, [&] { Frames(60); });
        const std::optional<engine::Vector2> desde = APantalla(kAsiento), hasta = APantalla(jugada.soltar);
        if (!desde || !hasta) return Fallo("no main camera to aim through");
        Medir("tirando", fases, [&] { Tirar(*desde, *hasta); });
        Medir("vuelo", fases, [&] {
            Pulsar(engine::InputEvent::Type::PointerUp, *hasta);
            Frames(static_cast<int>(jugada.vuelo / kFrame));
        });
        Medir("habilidad", fases, [&] {
            Pulsar(engine::InputEvent::Type::PointerDown, kToque);
            Pulsar(engine::InputEvent::Type::PointerUp, kToque);
            Frames(180);
        });
        // The next character hops onto the slingshot, or the win's panel comes in.
        Medir("llegada", fases, [&] { Frames(150); });
    }

    void Reiniciar() {
        Guion({R"({"click": "BotonPausa"})", R"({"click": "BotonReiniciarPausa"})",
               R"({"until": "restart", "timeout": 2})", R"({"until": "slingshot_ready", "timeout": 8})"});
    }

    // Buys laser and growth units with the coins of the save.
    void Comprar() {
        Guion({R"({"until": "slingshot_ready", "timeout": 8})", R"({"click": "BotonTiendaPoderes"})",
               R"({"click": "Pack0"})", R"({"click": "CartaPoder1"})", R"({"click": "Pack0"})",
               R"({"click": "BotonSalirTienda"})"});
    }

private:
    bool GuardarMonedas() {
        const std::filesystem::path json = carpeta_ / "monedas.json";
        std::ofstream(json) << R"({"_coins": 600, "_diamantes": 0})";
        engine::Status written = SaveTool::Write("Data1", json, carpeta_ / "Datos1.json");
        if (!written) Fallo(written.error());
        return static_cast<bool>(written);
    }

    void Fallo(const std::string& what) {
        if (error_.empty()) error_ = what;
    }

    engine::RenderSystem& Render() { return *engine_->GetService<engine::RenderSystem>(); }

    std::optional<engine::Vector2> APantalla(engine::Vector2 mundo) {
        return Render().WorldToScreen({mundo.x, mundo.y, 0.0f});
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }

    void Pulsar(engine::InputEvent::Type type, engine::Vector2 at) {
        engine::InputEvent e;
        e.type = type;
        e.position = at;
        engine_->GetInput().Push(e);
        engine_->Frame(kFrame);
    }

    // A pull that overshoots the release point, comes back past it and settles on it, as a
    // player's finger hunts for the angle: 1.5 s of moves with the preview redrawn each frame.
    void Tirar(engine::Vector2 desde, engine::Vector2 hasta) {
        Pulsar(engine::InputEvent::Type::PointerDown, desde);
        constexpr int kMovimientos = 90;
        for (int i = 1; i <= kMovimientos; ++i) {
            const float t = static_cast<float>(i) / kMovimientos;
            const float vaiven = 1.0f + 0.3f * std::sin(t * 6.2831853f * 1.5f) * (1.0f - t);
            Pulsar(engine::InputEvent::Type::PointerMove, desde + (hasta - desde) * (t * vaiven));
        }
    }

    template <class Fn>
    void Medir(const char* nombre, std::vector<Fase>* fases, Fn&& jugar) {
        if (!error_.empty()) return;
        if (!fases) return jugar();
        Fase fase{nombre};
        const long long frame0 = engine_->GetTime().frameCount;
        const long long antes = bench::allocations.load();
        trazando = std::getenv("PLUMAZO_BENCH_WHERE") != nullptr;
        const auto inicio = std::chrono::steady_clock::now();
        jugar();
        fase.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        trazando = false;
        fase.allocations = bench::allocations.load() - antes;
        fase.frames = engine_->GetTime().frameCount - frame0;
        fases->push_back(fase);
        Retratar(nombre);
    }

    // PLUMAZO_BENCH_SHOTS=FOLDER saves the last frame of each measured phase there, to look at.
    void Retratar(const char* fase) {
        const char* carpeta = std::getenv("PLUMAZO_BENCH_SHOTS");
        if (!carpeta || !dibujar_) return;
        const std::string nivel = "nivel" + std::to_string(nivel_);
        (void)screen_->SaveScreenshot(std::filesystem::path(carpeta) / (nivel + "_" + fase + ".png"));
    }

    std::filesystem::path carpeta_;
    std::unique_ptr<engine::Window> screen_;
    std::unique_ptr<engine::Engine> engine_;
    std::string error_;
    bool dibujar_;
    int nivel_;
};

void Informar(benchmark::State& state, const std::string& nombre, const std::vector<Fase>& fases) {
    long long frames = 0, allocations = 0;
    double segundos = 0;
    std::printf("%s\n  %-10s %7s %9s %12s\n", nombre.c_str(), "phase", "frames", "us/frame", "allocs/frame");
    for (const Fase& f : fases) {
        std::printf("  %-10s %7lld %9.0f %12.2f\n", f.nombre, f.frames, 1e6 * f.segundos / f.frames,
                    static_cast<double>(f.allocations) / f.frames);
        state.counters[std::string(f.nombre) + "_allocs"] = static_cast<double>(f.allocations) / f.frames;
        frames += f.frames;
        allocations += f.allocations;
        segundos += f.segundos;
    }
    if (frames == 0) return;
    state.counters["us_per_frame"] = 1e6 * segundos / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

void BM_GameplayFrames(benchmark::State& state) {
    bench::onAllocation = Trazar;
    const Jugada& jugada = kJugadas[static_cast<std::size_t>(state.range(0))];
    const bool dibujar = state.range(1) != 0;
    const std::string nombre = std::string(jugada.nombre) + (dibujar ? " drawn" : " not drawn");
    state.SetLabel(nombre);
    for (auto _ : state) {
        Partida partida(jugada, dibujar);
        std::vector<Fase> fases;
        fases.reserve(8);
        partida.Comprar();
        partida.Lanzar(jugada, nullptr);
        partida.Reiniciar();
        partida.Lanzar(jugada, &fases);
        if (!partida.Bien()) {
            state.SkipWithError(partida.Error().empty() ? "errors reported while playing" : partida.Error().c_str());
            return;
        }
        Informar(state, nombre, fases);
    }
}
BENCHMARK(BM_GameplayFrames)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(kJugadas.size()) - 1, 1), {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A restart builds the gameplay scene again, in one frame, 0.7 s after the press: the frame a
// player may feel. Each iteration restarts the level from the pause panel and times that frame
// alone (the scene's teardown, the new build on a fresh physics world, the level placed), not
// drawn, with its heap allocations.
void BM_RestartFrame(benchmark::State& state) {
    bench::onAllocation = nullptr;
    const Jugada& jugada = kJugadas[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(jugada.nombre);
    Partida partida(jugada, false);
    if (!partida.Guion({R"({"until": "slingshot_ready", "timeout": 8})"})) {
        state.SkipWithError(partida.Error().c_str());
        return;
    }
    engine::Engine& engine = partida.GetEngine();
    long long allocations = 0;
    for (auto _ : state) {
        if (!partida.Guion({R"({"click": "BotonPausa"})", R"({"click": "BotonReiniciarPausa"})"})) break;
        // The load is asked for at the end of the fade and carried out at the end of the next frame.
        while (!engine.GetScenes().IsLoading()) engine.Frame(kFrame);
        const long long before = bench::allocations.load();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        allocations += bench::allocations.load() - before;
        if (!partida.Guion({R"({"until": "slingshot_ready", "timeout": 8})"})) break;
    }
    if (!partida.Bien()) {
        state.SkipWithError(partida.Error().empty() ? "errors reported while playing" : partida.Error().c_str());
        return;
    }
    state.counters["allocs_per_restart"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_RestartFrame)
    ->DenseRange(0, static_cast<int>(kJugadas.size()) - 1, 1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Counts, frame by frame, the allocations of frames on which no event was logged, from the first
// service's start of the frame to the end of the last (this one): with the runner's listener on,
// an event builds its line, which it may; any other allocation is a fault.
class Auditor : public engine::Service {
public:
    explicit Auditor(engine::EventLog& log) : log_(log) {
        listener_ = log_.AddListener([this](std::string_view, const nlohmann::json&) { ++eventos_; });
    }
    ~Auditor() override { log_.RemoveListener(listener_); }

    void Medir(bool on) {
        midiendo_ = on;
        eventos_ = 0;
        guardandoPilas = on;
        SoltarPilas(false);
        trazando = on && std::getenv("PLUMAZO_BENCH_WHERE") != nullptr;
    }
    void OnFrameEnd(const engine::Time& time) override {
        const long long ahora = bench::allocations.load();
        if (midiendo_) {
            ++frames_;
            if (eventos_ == 0 && ahora > allocationsAlEmpezar) {
                ++framesCulpables_;
                if (trazando)
                    std::fprintf(stderr, "frame %lld: %lld allocations, %d stacks\n",
                                 static_cast<long long>(time.frameCount), ahora - allocationsAlEmpezar, pilasGuardadas);
                allocations_ += ahora - allocationsAlEmpezar;
            }
            SoltarPilas(eventos_ == 0 || std::getenv("PLUMAZO_BENCH_ALL") != nullptr);
            if (eventos_ == 0) ++framesSinEventos_;
        }
        eventos_ = 0;
    }

    long long frames_ = 0, framesSinEventos_ = 0, framesCulpables_ = 0, allocations_ = 0;

private:
    engine::EventLog& log_;
    int listener_ = 0;
    int eventos_ = 0;
    bool midiendo_ = false;
};

// The recorded winning replay of a level, played, restarted from the result panel and played
// again, the second time audited.
struct Auditoria {
    long long frames = 0, framesSinEventos = 0, framesCulpables = 0, allocations = 0;
    bool completa = false;
};

Auditoria AuditarReplay(int variant, int level, const std::filesystem::path& archivo) {
    Auditoria resultado;
    auto steps = ScriptParser::ParseFile(archivo);
    std::ifstream in(archivo);
    std::string cabecera;
    std::getline(in, cabecera);
    const auto inicio = cabecera.find('{');
    if (!steps || inicio == std::string::npos) return resultado;
    const auto seed = nlohmann::json::parse(cabecera.substr(inicio), nullptr, false).value("seed", 0x5EEDull);
    Partida partida(Jugada{"", variant, level, seed, {}, 0}, false);
    if (!partida.Correr(*steps) || !partida.Guion({R"({"wait": 0.7})", R"({"click": "BotonReiniciar"})"})) {
        std::printf("%s: %s\n", archivo.filename().c_str(), partida.Error().c_str());
        return resultado;
    }
    auto& auditor = partida.GetEngine().AddService<Auditor>(partida.GetEngine().GetEvents());
    auditor.Medir(true);
    resultado.completa = partida.Correr(*steps);
    auditor.Medir(false);
    resultado.frames = auditor.frames_;
    resultado.framesSinEventos = auditor.framesSinEventos_;
    resultado.framesCulpables = auditor.framesCulpables_;
    resultado.allocations = auditor.allocations_;
    return resultado;
}

// Every recorded replay of both games, audited: frames without an event must not allocate.
void BM_ReplayFrames(benchmark::State& state) {
    bench::onAllocation = Trazar;
    const std::filesystem::path replays = std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "replays";
    for (auto _ : state) {
        Auditoria total;
        int niveles = 0;
        for (int variant = 0; variant < 2; ++variant)
            for (int level = 0; level < 42; ++level) {
                char nombre[48];
                std::snprintf(nombre, sizeof nombre, "juego%d/level_%03d.jsonl", variant + 1, level);
                if (!std::filesystem::exists(replays / nombre)) continue;
                if (const char* solo = std::getenv("PLUMAZO_BENCH_REPLAY");
                    solo && !std::string(nombre).starts_with(solo))
                    continue;
                const Auditoria a = AuditarReplay(variant, level, replays / nombre);
                ++niveles;
                if (a.framesCulpables > 0 || !a.completa)
                    std::printf("%s: %lld of %lld frames without events allocated (%lld allocations)%s\n", nombre,
                                a.framesCulpables, a.framesSinEventos, a.allocations,
                                a.completa ? "" : "; the second play did not reach the replay's end");
                total.frames += a.frames;
                total.framesSinEventos += a.framesSinEventos;
                total.framesCulpables += a.framesCulpables;
                total.allocations += a.allocations;
            }
        std::printf("%d replays, %lld frames, %lld without events, %lld of those allocated (%lld allocations)\n",
                    niveles, total.frames, total.framesSinEventos, total.framesCulpables, total.allocations);
        state.counters["frames_without_events"] = static_cast<double>(total.framesSinEventos);
        state.counters["of_those_allocating"] = static_cast<double>(total.framesCulpables);
    }
}
BENCHMARK(BM_ReplayFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// The result panel after a win that raises the battle-pass level: the meter fills to the end,
// pops the level's number and fills again to the rest, two seconds of frames on the panel.
// Frames without an event must not allocate (the read-outs are looked up, not formatted).
void BM_ResultPanelFrames(benchmark::State& state) {
    bench::onAllocation = Trazar;
    const std::filesystem::path archivo =
        std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "replays/juego1/level_000.jsonl";
    for (auto _ : state) {
        auto primera = ScriptParser::ParseFile(archivo);
        auto segunda = ScriptParser::ParseFile(archivo);
        Partida partida(Jugada{"", 0, 0, 24301, {}, 0}, false);
        if (!primera || !segunda || !partida.Correr(*primera) ||
            !partida.Guion({R"({"wait": 0.7})", R"({"click": "BotonReiniciar"})"})) {
            state.SkipWithError("the replay of level 0 did not play");
            return;
        }
        // 190 of 200: this win's 25 points raise the level.
        DatosSO::Datos2Juegos().Data2().ExpActual() = 190;
        auto& auditor = partida.GetEngine().AddService<Auditor>(partida.GetEngine().GetEvents());
        if (!partida.Correr(*segunda)) {
            state.SkipWithError("the second play did not win");
            return;
        }
        auditor.Medir(true);
        const bool hecho = partida.Guion({R"({"wait": 2.5})"});
        auditor.Medir(false);
        std::printf("result panel: %lld frames, %lld without events, %lld of those allocated (%lld allocations)\n",
                    auditor.frames_, auditor.framesSinEventos_, auditor.framesCulpables_, auditor.allocations_);
        state.counters["frames_without_events"] = static_cast<double>(auditor.framesSinEventos_);
        state.counters["of_those_allocating"] = static_cast<double>(auditor.framesCulpables_);
        if (!hecho) state.SkipWithError("the result panel did not run its frames");
    }
}
BENCHMARK(BM_ResultPanelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
