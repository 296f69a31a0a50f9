#include <gtest/gtest.h>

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

}  // namespace
