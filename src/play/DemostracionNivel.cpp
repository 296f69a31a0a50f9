/*
 * Plays a recorded input file as a demo of the current level, then puts the player's data back.
 * Preparar loads the recording, copies the three data sets and shuts out the player's input;
 * AlConstruir starts the playback; DebeTerminar gives a reason to stop, and Terminar undoes the
 * changes. enCurso_ admits one demo at a time, and pendiente_ covers the wait between Preparar and
 * AlConstruir.
 */
#include "play/DemostracionNivel.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "core/TipoDeJuego.h"
#include "level/LevelManagerSO.h"
#include "persistence/DatosSO.h"
#include "persistence/SaveFile.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/input/Input.h"
#include "platform/storage/Files.h"

namespace {

constexpr char kCabecera[] = "# plumazo replay ";

// The seed on the replay's first line ("# plumazo replay {...}"), if it has one.
std::optional<std::uint64_t> SemillaDe(const std::string& texto) {
    if (texto.rfind(kCabecera, 0) != 0) return std::nullopt;
    // sizeof counts the closing null, hence the - 1. With no newline, find returns npos and the
    // huge length makes substr run to the end.
    const std::string linea = texto.substr(sizeof kCabecera - 1, texto.find('\n') - (sizeof kCabecera - 1));
    // With exceptions off, bad JSON yields a discarded value, which is_object then refuses.
    const nlohmann::json cabecera = nlohmann::json::parse(linea, nullptr, false);
    if (!cabecera.is_object() || !cabecera.contains("seed") || !cabecera["seed"].is_number_unsigned())
        return std::nullopt;
    return cabecera["seed"].get<std::uint64_t>();
}

engine::InputPlayback* Reproductor(engine::Engine& engine) { return engine.GetService<engine::InputPlayback>(); }

}  // namespace

// Level 7 with game index 0 gives replays/juego1/level_007.jsonl, as the folders count from 1.
std::filesystem::path DemostracionNivel::Archivo(const engine::Engine& engine) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "level_%03d.jsonl", LevelManagerSO::nivel);
    return engine.Def().assetsDir / "replays" / ("juego" + std::to_string(TipoDeJuego::TipoDeJuegoIndex() + 1)) /
           nombre;
}

// Looks only for the file's presence, so Preparar can still fail on its contents.
bool DemostracionNivel::Disponible(const engine::Engine& engine) {
    return engine.GetService<engine::InputPlayback>() && engine::Files::Exists(Archivo(engine));
}

// Every check comes before the first change, so a false return leaves data, saves and input as
// they were.
bool DemostracionNivel::Preparar(engine::Engine& engine) {
    if (enCurso_ || !Reproductor(engine)) return false;
    const std::filesystem::path archivo = Archivo(engine);
    const auto texto = engine::Files::ReadAll(archivo);
    if (!texto) {
        engine::ReportError("demo", archivo.string(), texto.error());
        return false;
    }
    const auto semilla = SemillaDe(*texto);
    auto pasos = engine::InputPlayback::Parse(*texto, archivo.string());
    if (!semilla || !pasos) {
        // With a seed present, only a failed parse leads here, so pasos.error() is there to read.
        // When both fail, the missing seed is reported.
        engine::ReportError("demo", archivo.string(), semilla ? pasos.error() : "no seed on its first line");
        return false;
    }
    semilla_ = *semilla;
    pasos_ = std::move(*pasos);
    data1_ = DatosSO::Datos1Juegos().Data1();
    data2_ = DatosSO::Datos2Juegos().Data2();
    data3_ = DatosSO::Datos3Juegos().Data3();
    SaveFile::Retener(true);
    // From the press on: nothing the player does reaches the level being faded out either.
    engine.GetInput().SetPlayback(true);
    enCurso_ = true;
    terminada_ = false;
    pendiente_ = true;
    return true;
}

void DemostracionNivel::AlConstruir(engine::Engine& engine) {
    // Lets the call do nothing outside a demo, and keeps a second call from restarting the replay.
    if (!pendiente_) return;
    pendiente_ = false;
    // Frames of 1/60 s, shown at 60 a second in a window, so it plays at the speed it was played.
    engine.SetFixedFrameTime(kTiempoFrame);
    fotogramas_ = engine.GetTime().targetFrameRate;
    // The added half rounds to 60, where truncation could give 59 if the division fell just short.
    engine.GetTime().targetFrameRate = static_cast<int>(1.0f / kTiempoFrame + 0.5f);
    engine::LogEvent("demo_start", {{"variant", TipoDeJuego::TipoDeJuegoIndex()},
                                    {"nivel", LevelManagerSO::nivel},
                                    {"seed", semilla_}});
    Reproductor(engine)->Play(pasos_, kTiempoFrame);
}

const char* DemostracionNivel::DebeTerminar(engine::Engine& engine) {
    if (!enCurso_) return nullptr;
    engine::InputPlayback* reproductor = Reproductor(engine);
    using S = engine::InputPlayback::State;
    // With no playback service the demo counts as failed, so it cannot hang.
    const S estado = reproductor ? reproductor->GetState() : S::Failed;
    // Before AlConstruir nothing is playing yet, which pendiente_ keeps from passing for an end.
    // terminada_ makes demo_done logged once.
    if (!pendiente_ && !terminada_ && estado != S::Playing) {
        terminada_ = true;
        nlohmann::json campos = {{"won", estado == S::Done}};
        if (estado == S::Failed && reproductor) campos["error"] = reproductor->Error();
        engine::LogEvent("demo_done", campos);
        // A replay that no longer plays through gives the level back at once.
        if (estado != S::Done) return "failed";
    }
    // A replay that reached its end waits here for the player to act, which gives "finished";
    // acting earlier gives "stopped".
    if (!engine.GetInput().PlayerActed()) return nullptr;
    return terminada_ ? "finished" : "stopped";
}

void DemostracionNivel::Terminar(engine::Engine& engine, const char* motivo) {
    if (!enCurso_) return;
    if (engine::InputPlayback* reproductor = Reproductor(engine)) reproductor->Stop();
    engine.GetInput().SetPlayback(false);
    // A fixed frame time above 0 is the sign that AlConstruir stored fotogramas_, so it must be
    // read before the next line clears it. A demo ended while still pending has no stored rate to
    // restore.
    if (engine.FixedFrameTime() > 0.0f) engine.GetTime().targetFrameRate = fotogramas_;
    engine.SetFixedFrameTime(0.0f);
    if (data1_) DatosSO::Datos1Juegos().Data1() = *data1_;
    if (data2_) DatosSO::Datos2Juegos().Data2() = *data2_;
    if (data3_) DatosSO::Datos3Juegos().Data3() = *data3_;
    // Comes after the copies are written back; the other way round, the hold would end with the
    // demo's values still in place.
    SaveFile::Retener(false);
    ResetStatics();
    engine::LogEvent("demo_end", {{"reason", motivo}});
}

// Drops the copies without writing them back, so Terminar restores the data before calling this.
void DemostracionNivel::ResetStatics() {
    enCurso_ = false;
    terminada_ = false;
    pendiente_ = false;
    semilla_ = 0;
    pasos_.clear();
    data1_.reset();
    data2_.reset();
    data3_.reset();
}
