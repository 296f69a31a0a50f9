#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "actors/EncuadreCamara.h"
#include "support/Picture.h"
#include "support/Scenario.h"

namespace {

constexpr int kAncho = 1280;  // the runner's default screen, 16:9
constexpr int kAlto = 720;
constexpr float kAspecto = static_cast<float>(kAncho) / kAlto;
constexpr float kBordeInferior = -8.0f;  // the gameplay scene keeps the view's bottom edge at this height
constexpr float kAlturaCentro = 2.0f;    // the seat above the slingshot's foot

// The first level of a game as the camera frames it: its home, its zoom and where its
// structure stands (world units).
struct Nivel {
    float camaraX = 0.0f;
    float sizeCamera = 0.0f;
    float hondaX = 0.0f, hondaY = 0.0f;
    float estructuraDesde = 1e9f, estructuraHasta = -1e9f, estructuraArriba = -1e9f;
};

Nivel Leer(int variant) {
    std::ifstream in(std::string(PLUMAZO_SOURCE_ASSETS) + "/data/juego" + std::to_string(variant + 1) +
                     "/levels/level_000.json");
    const nlohmann::json j = nlohmann::json::parse(in);
    Nivel n;
    n.camaraX = j["posicionCamara"][0].get<float>();
    n.sizeCamera = j["sizeCamera"].get<float>();
    n.hondaX = j["posicionHonda"][0].get<float>();
    n.hondaY = j["posicionHonda"][1].get<float>();
    auto incluir = [&](const nlohmann::json& p) {
        n.estructuraDesde = std::min(n.estructuraDesde, p[0].get<float>());
        n.estructuraHasta = std::max(n.estructuraHasta, p[0].get<float>());
        n.estructuraArriba = std::max(n.estructuraArriba, p[1].get<float>());
    };
    for (const auto& b : j["posicionesBloques"]) incluir(b["posicionesBloques"]);
    for (const auto& e : j["posicionesEnemigos"]) incluir(e["posicionesEnemigos"]);
    return n;
}

// Where a world point lands on the screen with the camera's centre at `camaraX`.
struct Pixel {
    int x, y;
};
Pixel Proyectar(const Nivel& n, float camaraX, float x, float y) {
    const float medioAncho = EncuadreCamara::MedioAncho(n.sizeCamera);
    const float medioAlto = medioAncho / kAspecto;
    const float px = kAncho * 0.5f + (x - camaraX) / medioAncho * kAncho * 0.5f;
    const float py = kAlto - (y - kBordeInferior) / (2.0f * medioAlto) * kAlto;
    return {static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
}

bool Parecido(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40; }

// The ground is earth or sand, warmer than blue, where the sky is blue.
bool Tierra(SDL_Color c) { return c.r > c.b; }

class EncuadreNivel : public ::testing::TestWithParam<int> {};

// Level 1 of each game, played as a player does: the first view, and the view 2 s after a
// launch, both show the ground across the screen and the structure standing on it.
TEST_P(EncuadreNivel, TheLevelIsOnScreenAtTheStartAndTwoSecondsAfterALaunch) {
    const int variant = GetParam();
    const Nivel n = Leer(variant);
    TempFolder folder;
    const auto inicio = folder / "inicio.png";
    const auto vuelo = folder / "vuelo.png";
    const nlohmann::json asiento = {n.hondaX, n.hondaY + kAlturaCentro};
    const nlohmann::json atras = {n.hondaX - 2.0f, n.hondaY + kAlturaCentro - 1.0f};
    const nlohmann::json tiron = {{"drag", {{"from", asiento}, {"to", atras}, {"seconds", 0.5}, {"world", true}}}};
    const auto script = WriteScript(folder, {R"({"until": "slingshot_ready", "timeout": 6})", R"({"wait": 0.5})",
                                             nlohmann::json{{"screenshot", inicio.string()}}.dump(), tiron.dump(),
                                             R"({"until": "launch", "timeout": 2})", R"({"wait": 2})",
                                             nlohmann::json{{"screenshot", vuelo.string()}}.dump()});
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", std::to_string(variant), "--level",
                                                "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.Has("launch"));

    // The intro ended on the level's home and zoom; after the launch the camera has followed to
    // the right, as far as its limit at most.
    const auto listas = run.Named("camera_ready");
    ASSERT_EQ(listas.size(), 1u);
    EXPECT_NEAR(listas[0]["x"].get<float>(), n.camaraX, 1e-3f);
    EXPECT_NEAR(listas[0]["fov"].get<float>(), EncuadreCamara::CampoDeVision(n.sizeCamera, kAspecto), 0.01f);
    const float maxX = listas[0]["maxX"].get<float>();
    ASSERT_GT(maxX, n.camaraX);
    struct Vista {
        const char* nombre;
        std::filesystem::path archivo;
        float camaraDesde, camaraHasta;
    };
    for (const Vista& v : {Vista{"start", inicio, n.camaraX, n.camaraX}, Vista{"flight", vuelo, n.camaraX, maxX}}) {
        SCOPED_TRACE(v.nombre);
        const Picture foto(v.archivo);
        ASSERT_TRUE(foto.Loaded());
        ASSERT_EQ(foto.Width(), kAncho);

        // A strip of ground under the grass line, across the middle of the screen (its pebbles
        // may be grey; a view of the sky would have no warm pixel at all).
        const int suelo = Proyectar(n, v.camaraDesde, 0.0f, -4.4f).y;
        const int ancho = kAncho / 2;
        EXPECT_GE(foto.Count(kAncho / 4, suelo, ancho, 4, Tierra), ancho * 4 * 80 / 100);

        // The structure, somewhere between where the camera's home and its limit put it: it
        // differs from the sky high above it.
        const SDL_Color cielo = foto.At(kAncho / 2, kAlto / 4);
        const Pixel izquierda = Proyectar(n, v.camaraHasta, n.estructuraDesde - 0.5f, n.estructuraArriba + 0.5f);
        const Pixel derecha = Proyectar(n, v.camaraDesde, n.estructuraHasta + 0.5f, n.hondaY);
        ASSERT_GE(izquierda.x, 0);
        ASSERT_LE(derecha.x, kAncho);
        const int distintos = foto.Count(izquierda.x, izquierda.y, derecha.x - izquierda.x, derecha.y - izquierda.y,
                                         [&](SDL_Color c) { return !Parecido(c, cielo); });
        EXPECT_GE(distintos, 200) << "box " << izquierda.x << "," << izquierda.y << " to " << derecha.x << ","
                                  << derecha.y;
    }
    // At the start the slingshot stands in view, at the left, clear of the edge.
    const Pixel honda = Proyectar(n, n.camaraX, n.hondaX, n.hondaY);
    EXPECT_GT(honda.x, kAncho / 10);
    EXPECT_LT(honda.x, kAncho / 3);
}

INSTANTIATE_TEST_SUITE_P(Juegos, EncuadreNivel, ::testing::Values(0, 1),
                         [](const auto& info) { return "Juego" + std::to_string(info.param + 1); });

}  // namespace
