#include <gtest/gtest.h>

#include <sstream>

#include "support/Scenario.h"

namespace {

// The lines of the check's report (each names a file below the data folder); the log of the
// other facilities may share the output.
std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> out;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("data/", 0) == 0 || l.rfind("sprites/", 0) == 0) out.push_back(l);
    return out;
}

TEST(LevelsCheck, ABrokenCatalogueReportsEachFaultOnceWithItsFileAndField) {
    TempFolder folder;
    const ScenarioRun run = RunPlumazo(folder, {"levels", "check", "--assets", FixturePath("levels/broken").string()});
    EXPECT_EQ(run.exitCode, 1) << run.stderrText;
    const std::vector<std::string> lineas = Lineas(run.stdoutText);
    const std::vector<std::string> esperadas = {
        "juego1/LevelManagerSO.json: nivelesSo: 41 levels",
        "level_000.json: posicionesBloques[2].hingeFrictionRigibodyBloque: 9",
        "level_000.json: posicionesSplineShapes[0].leftTangent",
        "level_000.json: posicionesObjectosExtras: 6 collectibles",
        "level_000.json: posicionesBloques[1].tipoDeBloque: kind 5",
        "level_000.json: sizeCamera: 6",
        "EnemigoVerde.json: spriteEnemigos: 1 sprites",
        "level_000.json: posicionesAgua[0].rect: x0 5 is not left of x1 2",
        "level_000.json: posicionesAgua[1].rect: y0 -3 is not below the surface y1 -5",
        "level_000.json: posicionesAgua[2].rect: every number must be finite",
    };
    for (const std::string& e : esperadas) {
        int veces = 0;
        for (const std::string& l : lineas) veces += l.find(e) != std::string::npos;
        EXPECT_EQ(veces, 1) << e << "\n" << run.stdoutText;
    }
    EXPECT_EQ(lineas.size(), esperadas.size()) << run.stdoutText;
}

// Save names that would write outside the data folder or over another record, and a picture
// cut short (its header still gives its size, so it was taken and failed at its first draw):
// `levels check` names each, and the game refuses to start on the same lines.
TEST(LevelsCheck, TheGameRefusesWhatTheCheckRefuses) {
    TempFolder folder;
    const std::string assets = FixturePath("content/broken").string();
    const std::vector<std::string> esperadas = {
        "data/juego1/Datos2Juegos.json: _nombreArchivo: '../../x.json' has a folder part; a save is a file of the data folder",
        "data/juego1/Datos3Juegos.json: field '_nombreArchivo': 'Datos1.json' is also the save file of the shared record",
        "sprites/level/cortado.svg: cut short: it does not end with </svg>",
    };
    const ScenarioRun check = RunPlumazo(folder, {"levels", "check", "--assets", assets});
    EXPECT_EQ(check.exitCode, 1) << check.stderrText;
    EXPECT_EQ(Lineas(check.stdoutText), esperadas) << check.stdoutText;

    const ScenarioRun juego = RunPlumazo(folder, {"--assets", assets, "--max-seconds", "1"});
    EXPECT_EQ(juego.exitCode, 2) << juego.stderrText;
    for (const std::string& e : esperadas) EXPECT_NE(juego.stderrText.find(e), std::string::npos) << e;
    EXPECT_FALSE(juego.Has("scene_loaded"));
}

TEST(LevelsCheck, ASoundCatalogueAndTheShippedOnePassAndAMissingVariantIsAFault) {
    TempFolder folder;
    const ScenarioRun small = RunPlumazo(folder, {"levels", "check", "--assets", FixturePath("levels/small").string()});
    EXPECT_EQ(small.exitCode, 0) << small.stdoutText << small.stderrText;
    const ScenarioRun shipped = RunPlumazo(folder, {"levels", "check"});
    EXPECT_EQ(shipped.exitCode, 0) << shipped.stdoutText << shipped.stderrText;
    const ScenarioRun otra =
        RunPlumazo(folder, {"levels", "check", "--variant", "1", "--assets", FixturePath("levels/small").string()});
    EXPECT_EQ(otra.exitCode, 1);
    EXPECT_NE(otra.stdoutText.find("juego2/LevelManagerSO.json"), std::string::npos) << otra.stdoutText;
}

}  // namespace
