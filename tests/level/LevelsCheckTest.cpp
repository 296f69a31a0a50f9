#include <gtest/gtest.h>

#include <filesystem>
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
    const ScenarioRun run =
        RunPlumazo(folder, {"levels", "check", "--assets", FixtureWithGameSprites(folder, "levels/broken").string()});
    EXPECT_EQ(run.exitCode, 2) << run.stderrText;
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
    const std::string assets = FixtureWithGameSprites(folder, "content/broken").string();
    const std::vector<std::string> esperadas = {
        "data/juego1/Datos2Juegos.json: _nombreArchivo: '../../x.json' has a folder part; a save is a file of the data folder",
        "data/juego1/Datos3Juegos.json: field '_nombreArchivo': 'Datos1.json' is also the save file of the shared record",
        "sprites/level/cortado.svg: cut short: it does not end with </svg>",
    };
    const ScenarioRun check = RunPlumazo(folder, {"levels", "check", "--assets", assets});
    EXPECT_EQ(check.exitCode, 2) << check.stderrText;
    EXPECT_EQ(Lineas(check.stdoutText), esperadas) << check.stdoutText;

    const ScenarioRun juego = RunPlumazo(folder, {"--assets", assets, "--max-seconds", "1"});
    EXPECT_EQ(juego.exitCode, 2) << juego.stderrText;
    for (const std::string& e : esperadas) EXPECT_NE(juego.stderrText.find(e), std::string::npos) << e;
    EXPECT_FALSE(juego.Has("scene_loaded"));
}

TEST(LevelsCheck, ASoundCatalogueAndTheShippedOnePassAndAMissingVariantIsAFault) {
    TempFolder folder;
    const std::string small_ = FixtureWithGameSprites(folder, "levels/small").string();
    const ScenarioRun small = RunPlumazo(folder, {"levels", "check", "--assets", small_});
    EXPECT_EQ(small.exitCode, 0) << small.stdoutText << small.stderrText;
    const ScenarioRun shipped = RunPlumazo(folder, {"levels", "check"});
    EXPECT_EQ(shipped.exitCode, 0) << shipped.stdoutText << shipped.stderrText;
    const ScenarioRun otra =
        RunPlumazo(folder, {"levels", "check", "--variant", "1", "--assets", small_});
    EXPECT_EQ(otra.exitCode, 2);
    EXPECT_NE(otra.stdoutText.find("juego2/LevelManagerSO.json"), std::string::npos) << otra.stdoutText;
}

// The screens built in code name their pictures there, not in any data file: the lists beside
// their builders are checked, so a picture taken away is refused before any scene is built,
// naming it and the screens that draw it, instead of a blank button and an error at exit 0.
TEST(LevelsCheck, AMissingInterfacePictureIsRefusedNamingItAndItsScreens) {
    TempFolder folder;
    const std::filesystem::path assets = folder / "assets";
    std::filesystem::copy(FixturePath("levels/small"), assets, std::filesystem::copy_options::recursive);
    std::filesystem::copy(std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "sprites", assets / "sprites",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    std::filesystem::remove(assets / "sprites/ui/icon_music.svg");
    std::filesystem::remove(assets / "sprites/ui/icon_coin.svg");
    const std::vector<std::string> esperadas = {
        "sprites/ui/icon_coin.svg: sprite 'ui/icon_coin' is missing (no .svg or .png of that name); the main menu, "
        "the powers shop, the upgrades panel, the currency shop and the play screen's HUD, pause and result panels "
        "draw it",
        "sprites/ui/icon_music.svg: sprite 'ui/icon_music' is missing (no .svg or .png of that name); the options "
        "panel draws it",
    };
    const ScenarioRun check = RunPlumazo(folder, {"levels", "check", "--assets", assets.string()});
    EXPECT_EQ(check.exitCode, 2) << check.stderrText;
    EXPECT_EQ(Lineas(check.stdoutText), esperadas) << check.stdoutText;

    const ScenarioRun juego = RunPlumazo(folder, {"--assets", assets.string(), "--max-seconds", "1"});
    EXPECT_EQ(juego.exitCode, 2) << juego.stderrText;
    for (const std::string& e : esperadas) EXPECT_NE(juego.stderrText.find(e), std::string::npos) << e;
    EXPECT_FALSE(juego.Has("scene_loaded"));
}

}  // namespace
