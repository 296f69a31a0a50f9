#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Picture.h"
#include "support/Scenario.h"

namespace {

// What the camera clears the frame to: seen only where nothing is drawn.
constexpr SDL_Color kCieloPlano{0x8F, 0xD3, 0xFF, 255};

bool EsCieloPlano(SDL_Color c) { return c.r == kCieloPlano.r && c.g == kCieloPlano.g && c.b == kCieloPlano.b; }
bool Azul(SDL_Color c) { return c.b > c.r + 40; }
bool Calido(SDL_Color c) { return c.r > c.b + 40; }

struct Juego {
    const char* nombre;
    const char* variante;
    const char* fondo;
    bool (*cielo)(SDL_Color);
};

void PrintTo(const Juego& juego, std::ostream* os) { *os << juego.nombre; }

class EscenarioJuego : public ::testing::TestWithParam<Juego> {};

// The first level of each game, a moment after the scene is built and again in the camera's
// intro move: the backdrop covers the whole frame and has the game's own sky.
TEST_P(EscenarioJuego, TheBackdropFillsTheFrameWithTheGamesOwnSky) {
    const Juego juego = GetParam();
    TempFolder folder;
    const auto inicio = folder / "inicio.png";
    const auto intro = folder / "intro.png";
    const auto script =
        WriteScript(folder, {R"({"wait": 0.2})", nlohmann::json{{"screenshot", inicio.string()}}.dump(),
                             R"({"wait": 1.0})", nlohmann::json{{"screenshot", intro.string()}}.dump()});
    const ScenarioRun run = RunPlumazo(
        folder, {"--scene", "Juego", "--variant", juego.variante, "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const auto escenario = run.Named("scenery");
    ASSERT_EQ(escenario.size(), 1u);
    EXPECT_EQ(escenario[0]["map"], 0);
    EXPECT_EQ(escenario[0]["fondo"], juego.fondo);

    for (const auto& archivo : {inicio, intro}) {
        SCOPED_TRACE(archivo.filename().string());
        const Picture foto(archivo);
        ASSERT_TRUE(foto.Loaded());
        const int w = foto.Width(), h = foto.Height();
        EXPECT_EQ(foto.Count(0, 0, w, h, EsCieloPlano), 0);
        // The sky, clouds and all: below the HUD's top row, above where any level stands.
        const int franja = foto.Count(w / 8, h / 6, w * 3 / 4, h / 6, juego.cielo);
        EXPECT_GT(franja, (w * 3 / 4) * (h / 6) * 6 / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Juegos, EscenarioJuego,
                         ::testing::Values(Juego{"Pradera", "0", "backgrounds/meadow", Azul},
                                           Juego{"Desierto", "1", "backgrounds/desert", Calido}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The flow fixture's first level falls to one flat shot; the next level is then rebuilt in place
// behind the level's fade. The scenery is no part of that fade: in the middle of the rebuild, with
// the level hidden, the backdrop still fills the frame, and the level change tells the scenery.
TEST(EscenarioSiguienteNivel, TheBackdropStaysWhileTheNextLevelIsRebuilt) {
    TempFolder folder;
    const auto assets = folder / "assets";
    std::filesystem::copy(PLUMAZO_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(FixturePath("levels/flujo/level_000.json"), assets / "data/juego1/levels/level_000.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::ifstream in(FixturePath("levels/flujo/level_000.json"));
    const nlohmann::json honda = nlohmann::json::parse(in)["posicionHonda"];
    const float x = honda[0].get<float>(), y = honda[1].get<float>() + 2.0f;  // the seat, above the foot
    const nlohmann::json tiro = {
        {"drag", {{"from", {x, y}}, {"to", {x - 2.0f, y}}, {"seconds", 0.5}, {"world", true}}}};
    const auto cambio = folder / "cambio.png";
    const auto script =
        WriteScript(folder, {R"({"until": "slingshot_ready", "timeout": 6})", R"({"wait": 0.5})", tiro.dump(),
                             R"({"until": "win_ready", "timeout": 8})", R"({"click": "BotonSiguiente"})",
                             R"({"wait": 1.5})", R"({"click": "BotonSiguienteNivel"})", R"({"wait": 0.7})",
                             nlohmann::json{{"screenshot", cambio.string()}}.dump()});
    const ScenarioRun run = RunPlumazo(folder, {"--assets", assets.string(), "--scene", "Juego", "--variant", "0",
                                                "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.Named("next_level").size(), 1u);

    const auto escenario = run.Named("scenery");
    ASSERT_EQ(escenario.size(), 2u);  // the scene's start and the level change
    EXPECT_EQ(escenario[1]["map"], 0);
    const Picture foto(cambio);
    ASSERT_TRUE(foto.Loaded());
    EXPECT_EQ(foto.Count(0, 0, foto.Width(), foto.Height(), EsCieloPlano), 0);
}

}  // namespace
