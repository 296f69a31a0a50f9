/*
 * The game is run as a separate process on the first level, and its event output is compared with
 * the level file it was built from. A script keeps the run alive past the build, Conteos counts
 * the records in the source asset, and the test matches those counts and then checks when physics
 * stops and resumes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

namespace {

// The record count of each list of a shipped level file, by the key of level_built.
nlohmann::json Conteos(const std::string& archivo) {
    std::ifstream in(std::string(PLUMAZO_SOURCE_ASSETS) + "/data/" + archivo);
    const nlohmann::json nivel = nlohmann::json::parse(in);
    // Lists may be left out of a level file and then count as zero. The contains check must come
    // first, because indexing a const json with a missing key is not allowed.
    auto n = [&](const char* lista) { return nivel.contains(lista) ? nivel[lista].size() : 0u; };
    return {{"bloques", n("posicionesBloques")},          {"enemigos", n("posicionesEnemigos")},
            {"tanques", n("posicionesTanques")},          {"globos", n("posicionesGlobos")},
            {"coleccionables", n("posicionesObjectosExtras")}, {"hierba", n("posicionesGrassInteractives")},
            {"bordes", n("edgeCollider2DPoints")},        {"formas", n("posicionesSplineShapes")}};
}

TEST(GameplayLevel, TheFirstLevelIsBuiltWithEveryObjectOfItsLayoutAndPhysicsWaits) {
    TempFolder folder;
    // The second step waits 2 s after the build so that the physics restart, due at 1.6 s, still
    // falls inside the run.
    const auto script = WriteScript(folder, {R"({"until": "level_built", "timeout": 5})", R"({"wait": 2})"});
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--level", "0", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto construidos = run.Named("level_built");
    // Fatal on purpose, since the lines below index the first element.
    ASSERT_EQ(construidos.size(), 1u);
    EXPECT_EQ(construidos[0]["nivel"], 0);
    const nlohmann::json esperados = Conteos("juego1/levels/level_000.json");
    // Walking the expected keys lets level_built carry further fields, such as nivel, without
    // failing.
    for (const auto& [clave, cuantos] : esperados.items())
        EXPECT_EQ(construidos[0][clave], cuantos) << clave;

    // Stopped for the placing; stepping again 1.6 s after the build.
    const auto fisica = run.Named("physics");
    ASSERT_GE(fisica.size(), 2u);
    EXPECT_EQ(fisica.front()["mode"], "script");
    EXPECT_EQ(fisica.back()["mode"], "step");
    // Measured between the two event times, so the time spent starting up and loading does not
    // matter.
    EXPECT_NEAR(fisica.back()["t"].get<double>() - construidos[0]["t"].get<double>(), 1.6, 0.05);
}

}  // namespace
