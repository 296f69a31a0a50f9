/*
 * Runs the whole game as a separate process with a script of steps, then compares what its
 * snapshots and events report with the game's own data files. The expected sprites are read from
 * the assets by map index, so the tests hold no sprite names. One test starts directly on chosen
 * levels; the other replays a win and crosses from one map to the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

namespace {

// A missing file makes the parse throw, which fails the test instead of giving an empty result.
nlohmann::json Asset(const std::string& nombre) {
    std::ifstream f(std::string(PLUMAZO_SOURCE_ASSETS) + "/data/" + nombre + ".json");
    return nlohmann::json::parse(f);
}

// The sprites the map screen shows for map `mapa` of a game: body, open eyes, branch.
std::vector<std::string> EnemigoDelMapa(const std::string& juego, int mapa) {
    // Two reads: the inner one finds the name of the enemy type at position `mapa`, the outer one
    // opens that asset.
    const nlohmann::json tipo = Asset(Asset(juego + "/MenuUIMapasSoJuego")["_tiposDeEnemigosSo"][mapa]);
    return {tipo["spriteEnemigos"][0], tipo["spriteEnemigos"][1], tipo["spriteRamo"]};
}

// What the HUD's enemy icon shows in a snapshot: body, eyes, branch.
std::vector<std::string> Icono(const nlohmann::json& snapshot) {
    // A part that no object shows stays an empty string, so it fails the comparison with the
    // expected sprite name.
    std::vector<std::string> out(3);
    for (const auto& o : snapshot["objects"]) {
        const std::string path = o["path"];
        const auto sprite = o.value("sprite", nlohmann::json());
        // Objects without a sprite get a null default above and are skipped here, before the
        // conversion to string.
        if (!sprite.is_string()) continue;
        if (path.ends_with("/Enemigos/Icono")) out[0] = sprite;
        if (path.ends_with("/Enemigos/Icono/Ojos")) out[1] = sprite;
        if (path.ends_with("/Enemigos/Icono/Ramo")) out[2] = sprite;
    }
    return out;
}

// Leaves out blank lines and those starting with '#', which are not script steps.
std::vector<std::string> Lineas(const std::string& archivo) {
    std::ifstream f(archivo);
    std::vector<std::string> lineas;
    for (std::string l; std::getline(f, l);)
        if (!l.empty() && l[0] != '#') lineas.push_back(l);
    return lineas;
}

// The second game's HUD shows its own map's enemy, not the first game's.
TEST(IconoEnemigoScenario, EachGamesHudShowsTheEnemyOfTheLevelsMap) {
    struct Caso {
        int variante, nivel;
        const char* juego;
    };
    // Level / 42 gives the map: level 0 is on map 0 and level 84 on map 2.
    for (const Caso c : {Caso{1, 0, "juego2"}, Caso{1, 84, "juego2"}, Caso{0, 84, "juego1"}}) {
        TempFolder folder;
        const auto script = WriteScript(
            folder, {R"({"until": "level_built", "timeout": 5})", R"({"wait": 1.5})", R"({"snapshot": true})"});
        const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", std::to_string(c.variante),
                                                    "--level", std::to_string(c.nivel), "--script", script.string()});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(Icono(run.Named("snapshot").at(0)), EnemigoDelMapa(c.juego, c.nivel / 42)) << c.juego << c.nivel;
    }
}

// Winning the first map's last level and going on: the next level is on the second map, and
// its scenery and the HUD's enemy follow.
TEST(IconoEnemigoScenario, TheNextLevelOnTheNextMapBringsItsSceneryAndEnemy) {
    TempFolder folder;
    std::vector<std::string> pasos = {R"({"until": "level_built", "timeout": 5})", R"({"snapshot": true})"};
    // The script has already waited for level_built, so the replay's own wait is dropped; a second
    // one would wait for an event that has passed.
    for (const std::string& l : Lineas(std::string(PLUMAZO_SOURCE_ASSETS) + "/replays/juego1/level_041.jsonl"))
        if (l.find("until") == std::string::npos || l.find("level_built") == std::string::npos) pasos.push_back(l);
    pasos.insert(pasos.end(),
                 {R"({"wait": 1.0})", R"({"click": "BotonSiguienteNivel"})",
                  R"({"until": "level_built", "timeout": 5})", R"({"wait": 1.5})", R"({"snapshot": true})"});
    const auto script = WriteScript(folder, pasos);
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "41", "--seed",
                                                "24301", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto fotos = run.Named("snapshot");
    ASSERT_EQ(fotos.size(), 2u);
    EXPECT_EQ(Icono(fotos[0]), EnemigoDelMapa("juego1", 0));
    // Level 41 / 42 is map 0 and level 42 / 42 is map 1, so one step forward changes the map.
    EXPECT_EQ(Icono(fotos[1]), EnemigoDelMapa("juego1", 1));
    const auto escenas = run.Named("scenery");
    ASSERT_FALSE(escenas.empty());
    EXPECT_EQ(escenas.back()["map"], 1);
    EXPECT_EQ(escenas.back()["fondo"], Asset(Asset("juego1/LevelManagerSO")["fondosSpritesSO"][1])["fondos"]);
    EXPECT_EQ(run.Named("level_built").back()["nivel"], 42);
}

}  // namespace
