#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Picture.h"
#include "support/SavedGameScenario.h"
#include "support/Scenario.h"

namespace {

constexpr int kAncho = 1280;
constexpr int kAlto = 720;
constexpr float kGravedad = 9.81f;
constexpr float kPasoFotos = 0.3f;  // seconds between the snapshots of a flight

// Boxes of the 1280 x 720 screen: between the tray's first two buttons (bottom left), and the
// backdrop the laser's first dots cross ahead of the seat, where the level's camera frames the
// slingshot at the bottom left.
constexpr int kBandejaX = 119, kBandejaY = kAlto - 90;
constexpr int kAsientoX = 210, kAsientoY = 545;
constexpr int kLaserX = kAsientoX + 60, kLaserY = kAsientoY - 55, kLaserAncho = 320, kLaserAlto = 80;
constexpr int kPuntosLaser = 60;

constexpr float kAlturaCentro = 2.0f;  // the pull's centre above the slingshot's foot

// Where the character sits on the first level of the first game: above the slingshot's foot.
std::array<float, 2> Asiento() {
    std::ifstream in(std::string(PLUMAZO_SOURCE_ASSETS) + "/data/juego1/levels/level_000.json");
    const nlohmann::json honda = nlohmann::json::parse(in)["posicionHonda"];
    return {honda[0].get<float>(), honda[1].get<float>() + kAlturaCentro};
}

std::string Puntero(const char* paso, float dx, float dy) {
    const std::array<float, 2> asiento = Asiento();
    return nlohmann::json{{paso, {asiento[0] + dx, asiento[1] + dy}}, {"world", true}}.dump();
}

// The same pull for every launch, from the seat of the first level back and down.
const std::string kTirar = Puntero("press", 0.0f, 0.0f);
const std::string kEstirar = Puntero("move", -1.5f, -0.8f);
const std::string kSoltar = Puntero("release", -1.5f, -0.8f);
// Back near the seat before letting go: the pull springs back.
const std::string kVolver = Puntero("move", -0.3f, -0.15f);
const std::string kSoltarCerca = Puntero("release", -0.3f, -0.15f);

// Where each character is in a snapshot, in the scene's order (which snapshots keep).
std::vector<std::array<float, 2>> Personajes(const nlohmann::json& snapshot) {
    std::vector<std::array<float, 2>> lugares;
    for (const nlohmann::json& o : snapshot["objects"])
        if (o["name"] == "Personaje") lugares.push_back({o["position"][0].get<float>(), o["position"][1].get<float>()});
    return lugares;
}

// The heights of the character that travels farthest over the snapshots: the one in the air.
std::vector<float> AlturasEnVuelo(const std::vector<nlohmann::json>& snapshots) {
    std::vector<std::vector<std::array<float, 2>>> fotos;
    for (const auto& s : snapshots) fotos.push_back(Personajes(s));
    std::size_t volando = 0;
    float recorrido = -1.0f;
    for (std::size_t i = 0; i < fotos.front().size() && i < fotos.back().size(); ++i) {
        const float dx = std::abs(fotos.back()[i][0] - fotos.front()[i][0]);
        if (dx <= recorrido) continue;
        recorrido = dx;
        volando = i;
    }
    std::vector<float> alturas;
    for (const auto& f : fotos)
        if (volando < f.size()) alturas.push_back(f[volando][1]);
    return alturas;
}

// The world scale of the character sitting on the slingshot, 0 when none sits there.
float EscalaEnAsiento(const nlohmann::json& snapshot) {
    for (const nlohmann::json& o : snapshot["objects"]) {
        const std::string path = o["path"];
        if (o["name"] == "Personaje" && path.find("Asiento/") != std::string::npos) return o["scale"][0].get<float>();
    }
    return 0.0f;
}

// The cream of the panels and the tray.
int Crema(const Picture& p, int left, int top, int width, int height) {
    return p.Count(left, top, width, height,
                   [](SDL_Color c) { return c.r > 230 && c.g > 200 && c.b > 150 && c.r > c.b + 8; });
}

// Pixels of a box that changed between two screenshots of the same view.
int Cambiados(const Picture& a, const Picture& b, int left, int top, int width, int height) {
    int n = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const SDL_Color p = a.At(x, y), q = b.At(x, y);
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
        }
    return n;
}

// The first level of the first game, played headless from a save written beforehand.
class PoderesNivelTest : public SavedGameScenario {
protected:
    ScenarioRun Jugar(const std::vector<std::string>& pasos) {
        return RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--window",
                                   std::to_string(kAncho) + "x" + std::to_string(kAlto), "--script",
                                   WriteScript(folder, pasos).string()});
    }
};

// With 300 coins the player buys the first pack of each power in the level's shop, then puts the
// laser and the bigger character on the first character and low gravity on the second.
TEST_F(PoderesNivelTest, PacksBoughtInTheLevelsShopAreUsedOnTheCharactersOfThatLevel) {
    ASSERT_NO_FATAL_FAILURE(Guardar("Data1", R"({"_coins": 300, "_diamantes": 0})", "Datos1.json"));
    const ScenarioRun run = Jugar({
        R"({"until": "slingshot_ready", "timeout": 6})",
        R"({"wait": 0.5})",
        Foto("bandeja.png"),
        R"({"click": "BotonTiendaPoderes"})",
        R"({"wait": 0.2})",
        Foto("tienda.png"),
        R"({"click": "Pack0"})",
        R"({"click": "CartaPoder1"})",
        R"({"click": "Pack0"})",
        R"({"click": "CartaPoder2"})",
        R"({"click": "Pack0"})",
        R"({"click": "BotonSalirTienda"})",
        R"({"wait": 0.2})",
        Foto("antes.png"),
        // The first character sees its path, springs back, grows, and goes.
        R"({"click": "BotonPoder0"})",
        kTirar,
        kEstirar,
        R"({"wait": 0.2})",
        Foto("laser.png"),
        kVolver,
        R"({"wait": 0.1})",
        kSoltarCerca,
        R"({"wait": 0.4})",
        R"({"click": "BotonPoder1"})",
        R"({"wait": 0.7})",
        R"({"snapshot": true})",
        kTirar,
        kEstirar,
        R"({"wait": 0.2})",
        kSoltar,
        // The second floats.
        R"({"until": "slingshot_ready", "timeout": 4})",
        R"({"wait": 0.3})",
        R"({"click": "BotonPoder2"})",
        R"({"wait": 0.2})",
        kTirar,
        kEstirar,
        R"({"wait": 0.2})",
        kSoltar,
        R"({"wait": 0.3})",
        R"({"snapshot": true})",
        R"({"wait": 0.3})",
        R"({"snapshot": true})",
        R"({"wait": 0.3})",
        R"({"snapshot": true})",
    });
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const auto tienda = run.Named("shop");
    ASSERT_EQ(tienda.size(), 2u);
    EXPECT_TRUE(tienda[0]["open"].get<bool>());
    EXPECT_FALSE(tienda[1]["open"].get<bool>());
    const auto compras = run.Named("purchase");
    ASSERT_EQ(compras.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(compras[i]["power"], i);
        EXPECT_EQ(compras[i]["pack"], 0);
        EXPECT_EQ(compras[i]["coins"], 200 - 100 * i);
    }
    const auto poderes = run.Named("power");
    ASSERT_EQ(poderes.size(), 3u);
    EXPECT_EQ(poderes[0]["index"], 0);
    EXPECT_EQ(poderes[1]["index"], 1);
    EXPECT_EQ(poderes[2]["index"], 2);
    for (const auto& p : poderes) EXPECT_EQ(p["count"], 4);  // five bought, one used
    const auto lanzamientos = run.Named("launch");
    ASSERT_EQ(lanzamientos.size(), 2u);
    // The same pull, 20 more of maximum force for the bigger character.
    EXPECT_GT(lanzamientos[0]["force"].get<float>(), lanzamientos[1]["force"].get<float>() + 5.0f);

    // The second flight falls at 0.3 of the world's gravity: the second difference of its height
    // over equal steps.
    auto fotos = run.Named("snapshot");
    ASSERT_EQ(fotos.size(), 4u);
    // The character on the seat, swollen and settled.
    EXPECT_NEAR(EscalaEnAsiento(fotos.front()), 1.2f, 1e-3f);
    fotos.erase(fotos.begin());
    const std::vector<float> alturas = AlturasEnVuelo(fotos);
    ASSERT_EQ(alturas.size(), 3u);
    const float aceleracion = (alturas[2] - 2 * alturas[1] + alturas[0]) / (kPasoFotos * kPasoFotos);
    EXPECT_NEAR(aceleracion, -0.3f * kGravedad, 0.6f);

    // The counts are in the save: the run wrote it after every purchase and every use.
    const ScenarioRun guardado =
        RunPlumazo(folder, {"save", "show", (folder / "data" / "ProgresoJuego1.dat").string()});
    ASSERT_EQ(guardado.exitCode, 0) << guardado.stderrText;
    const auto cantidades = nlohmann::json::parse(guardado.stdoutText)["_cantidadPoderes"];
    ASSERT_GE(cantidades.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cantidades[i], 4);

    const Picture bandeja(folder / "bandeja.png"), shop(folder / "tienda.png"), antes(folder / "antes.png"),
        laser(folder / "laser.png");
    ASSERT_TRUE(bandeja.Loaded() && shop.Loaded() && antes.Loaded() && laser.Loaded());
    ASSERT_EQ(bandeja.Width(), kAncho);
    // The shop's cream panel covers the middle of the screen, between the cards and the packs.
    EXPECT_GT(Crema(shop, kAncho / 2 - 60, 400, 120, 40), 120 * 40 * 9 / 10);
    EXPECT_LT(Crema(bandeja, kAncho / 2 - 60, 400, 120, 40), 120 * 40 / 10);
    // The tray at the bottom left, cream between its first two buttons.
    EXPECT_GT(Crema(bandeja, kBandejaX, kBandejaY, 12, 30), 12 * 30 * 9 / 10);
    // The laser's dots run ahead of the slingshot while the player pulls.
    EXPECT_GT(Cambiados(antes, laser, kLaserX, kLaserY, kLaserAncho, kLaserAlto), kPuntosLaser);
}

// The laser is used once per level: not again on the same character, nor on the next (it still
// acts there); a restart ends it, and it can be used again.
TEST_F(PoderesNivelTest, TheLaserLastsUntilTheLevelRestarts) {
    ASSERT_NO_FATAL_FAILURE(Guardar("Data2",
                                    R"({"_cantidadPoderes": [5, 5, 5, 0, 0], "_nivelesPersonajes": null,
                                        "_nivelHonda": 1, "_nivel": 1, "_expActual": 0,
                                        "_articulosReclamados": null, "_misionesReclamadas": null})",
                                    "ProgresoJuego1.dat"));
    const ScenarioRun run = Jugar({
        R"({"until": "slingshot_ready", "timeout": 6})",
        R"({"wait": 0.3})",
        R"({"click": "BotonPoder0"})",
        R"({"click": "BotonPoder0"})",
        kTirar,
        kEstirar,
        R"({"wait": 0.2})",
        kSoltar,
        R"({"until": "slingshot_ready", "timeout": 4})",
        R"({"wait": 0.3})",
        R"({"click": "BotonPoder0"})",
        R"({"click": "BotonPausa"})",
        R"({"until": "pause", "timeout": 2})",
        R"({"click": "BotonReiniciarPausa"})",
        R"({"until": "slingshot_ready", "timeout": 6})",
        R"({"wait": 0.3})",
        kTirar,
        kEstirar,
        R"({"wait": 0.2})",
        Foto("reiniciado.png"),
        kVolver,
        R"({"wait": 0.1})",
        kSoltarCerca,
        R"({"wait": 0.5})",
        R"({"click": "BotonPoder0"})",
        kTirar,
        kEstirar,
        R"({"wait": 0.2})",
        Foto("otra.png"),
    });
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.Named("restart").size(), 1u);
    const auto poderes = run.Named("power");
    ASSERT_EQ(poderes.size(), 2u);
    EXPECT_EQ(poderes[0]["count"], 4);
    EXPECT_EQ(poderes[1]["count"], 3);
    EXPECT_GT(poderes[1]["frame"].get<int>(), run.Named("restart")[0]["frame"].get<int>());

    // The line is gone after the restart, and back once the laser is used again.
    const Picture reiniciado(folder / "reiniciado.png"), otra(folder / "otra.png");
    ASSERT_TRUE(reiniciado.Loaded() && otra.Loaded());
    EXPECT_GT(Cambiados(reiniciado, otra, kLaserX, kLaserY, kLaserAncho, kLaserAlto), kPuntosLaser);
}

}  // namespace
