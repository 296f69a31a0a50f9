#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "persistence/Data1.h"
#include "persistence/Data2.h"
#include "persistence/Data3.h"
#include "platform/input/InputPlayback.h"

namespace engine {
class Engine;
}

// "Show me": the current level's recorded three-star win (assets/replays/), played for the
// player on a fresh start of the level, with the player's own input off. A tap or a key stops it
// and gives the level back to the player, restarted; so does the end of the showing, once the
// player taps on its result.
//
// A showing changes nothing the player keeps: the win grants no coins, collectibles, mission
// counts or experience and unlocks nothing (the grants ask EnCurso()), no power can be used (the
// input is the recording's), and as a last guard the saves are held for its whole length and
// the records in memory are put back as they were when it ends.
//
// The state lives in statics because a showing spans two builds of the gameplay scene.
class DemostracionNivel {
public:
    // The frame time every replay was recorded at (the headless runner's default).
    static constexpr float kTiempoFrame = 1.0f / 60.0f;

    // The replay file of the current variant's level `LevelManagerSO::nivel`, shipped or not.
    static std::filesystem::path Archivo(const engine::Engine& engine);
    static bool Disponible(const engine::Engine& engine);

    // Reads the level's replay, holds the saves and keeps the records; from now on EnCurso().
    // False, with the reason reported, when there is no usable replay (nothing changes then).
    static bool Preparar(engine::Engine& engine);
    // The seed the replay was recorded with; the showing's build starts the random stream there.
    static std::uint64_t Semilla() { return semilla_; }

    // Called by the gameplay scene's builder after it has built everything: a prepared showing
    // starts playing now, at the recording's frame time.
    static void AlConstruir(engine::Engine& engine);

    // The flag every grant of a won level asks: this win is a showing, not the player's.
    static bool EnCurso() { return enCurso_; }

    // Asked every frame of a showing by the level flow: why the player gets the level back now,
    // or null to go on: "stopped" (a tap or key during the replay), "finished" (a tap or key on
    // the shown result), "failed" (a replay that could not go on). Logs `demo_done` when the
    // replay ends.
    static const char* DebeTerminar(engine::Engine& engine);
    // Ends the showing: the playback stops, frames take their real time again (at the player's
    // frame rate), the records are put back and the saves let go. Logs `demo_end` with
    // `motivo`. Nothing when none runs.
    static void Terminar(engine::Engine& engine, const char* motivo);

    // Tests: no showing.
    static void ResetStatics();

private:
    static inline bool enCurso_ = false;
    static inline bool terminada_ = false;  // the replay's last step has run (or failed)
    static inline std::uint64_t semilla_ = 0;
    static inline std::vector<engine::InputPlayback::Step> pasos_;
    static inline bool pendiente_ = false;  // prepared, waiting for the scene's build
    static inline int fotogramas_ = -1;     // the player's target frame rate, put back at the end
    static inline std::optional<Data1> data1_;
    static inline std::optional<Data2> data2_;
    static inline std::optional<Data3> data3_;
};
