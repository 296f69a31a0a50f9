#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
        "juego1/LevelManagerSO.json: field 'nivelesSo' (/nivelesSo): 41 levels",
        "level_000.json: field 'posicionesBloques[2].hingeFrictionRigibodyBloque' "
        "(/posicionesBloques/2/hingeFrictionRigibodyBloque): 9",
        "level_000.json: field 'posicionesSplineShapes[0].leftTangent' (/posicionesSplineShapes/0/leftTangent)",
        "level_000.json: field 'posicionesObjectosExtras' (/posicionesObjectosExtras): 6 collectibles",
        "level_000.json: field 'posicionesBloques[1].tipoDeBloque' (/posicionesBloques/1/tipoDeBloque): kind 5",
        "level_000.json: field 'sizeCamera' (/sizeCamera): 6",
        "EnemigoVerde.json: field 'spriteEnemigos' (/spriteEnemigos): 1 sprites",
        "level_000.json: field 'posicionesAgua[0].rect' (/posicionesAgua/0/rect): x0 5 is not left of x1 2",
        "level_000.json: field 'posicionesAgua[1].rect' (/posicionesAgua/1/rect): y0 -3 is not below the surface y1 -5",
        "level_000.json: field 'posicionesAgua[2].rect' (/posicionesAgua/2/rect): every number must be finite",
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
        "data/juego1/Datos3Juegos.json: field '_nombreArchivo' (/_nombreArchivo): 'Datos1.json' is also the save file of the shared record",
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
// naming it and the screens that draw it, instead of a blank button and an error at exit 0. So
// is the advertisement's card, named by a plain setting.
TEST(LevelsCheck, AMissingInterfacePictureIsRefusedNamingItAndItsScreens) {
    TempFolder folder;
    const std::filesystem::path assets = folder / "assets";
    std::filesystem::copy(FixturePath("levels/small"), assets, std::filesystem::copy_options::recursive);
    std::filesystem::copy(std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "sprites", assets / "sprites",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    std::filesystem::remove(assets / "sprites/ui/icon_music.svg");
    std::filesystem::remove(assets / "sprites/ui/icon_coin.svg");
    // The advertisement's card is named by a setting rather than by a builder.
    std::filesystem::copy_file(std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "data/AjustesAnuncios.json",
                               assets / "data/AjustesAnuncios.json");
    std::filesystem::remove(assets / "sprites/ui/ad_card.svg");
    const std::vector<std::string> esperadas = {
        "data/AjustesAnuncios.json: field '_spriteTarjeta' (/_spriteTarjeta): no picture 'ui/ad_card' (.svg or .png) "
        "in the sprites folder",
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

// One fault a level designer makes, put into a good level file: `levels check` names the file,
// the field and its JSON pointer (or the line and column of a syntax error) and exits 2, and the
// game refuses to start on the same line.
TEST(LevelsCheck, EachFaultOfABrokenLevelFileIsNamedWithItsPlace) {
    using Json = nlohmann::ordered_json;
    struct Caso {
        const char* que;
        std::function<std::string(Json)> romper;  // the good file's JSON -> the broken file's text
        const char* linea;
    };
    const auto conJson = [](auto cambio) { return [cambio](Json j) { cambio(j); return j.dump(2); }; };
    const std::vector<Caso> casos = {
        {"a misspelt key", conJson([](Json& j) { j["nivelMapaa"] = j["nivelMapa"]; j.erase("nivelMapa"); }),
         "level_000.json: field 'nivelMapaa' (/nivelMapaa): unknown key: nothing reads it (did you mean 'nivelMapa'?)"},
        {"a misspelt key of a block", conJson([](Json& j) { j["posicionesBloques"][1]["tipoDeBloqe"] = 0; }),
         "level_000.json: field 'posicionesBloques[1].tipoDeBloqe' (/posicionesBloques/1/tipoDeBloqe): unknown key: "
         "nothing reads it (did you mean 'tipoDeBloque'?)"},
        {"a key nothing is like", conJson([](Json& j) { j["autor"] = "Ana"; }),
         "level_000.json: field 'autor' (/autor): unknown key: nothing reads it"},
        {"a slingshot of two numbers", conJson([](Json& j) { j["posicionHonda"] = {-6, -2.2}; }),
         "level_000.json: field 'posicionHonda' (/posicionHonda): expected [x, y, z], got an array of 2 numbers"},
        {"a block of four numbers", conJson([](Json& j) { j["posicionesBloques"][0]["posicionesBloques"] = {3, -2, 0, 1}; }),
         "level_000.json: field 'posicionesBloques[0].posicionesBloques' (/posicionesBloques/0/posicionesBloques): "
         "expected [x, y, z], got an array of 4 numbers"},
        {"a camera of three numbers", conJson([](Json& j) { j["posicionCamara"] = {4, 0, 0}; }),
         "level_000.json: field 'posicionCamara' (/posicionCamara): expected [x, y], got an array of 3 numbers"},
        {"a lost comma",
         [](Json j) {
             std::string t = j.dump(2);
             return t.replace(t.find("\"sizeCamera\""), 0, "\"x\": 1 ");
         },
         "level_000.json: JSON syntax error at line 8, column 21: syntax error while parsing object - unexpected "
         "string literal; expected '}'"},
        {"a file cut short", [](Json j) { return j.dump(2).substr(0, 40); },
         "level_000.json: JSON syntax error at line 3, column 16: syntax error while parsing value - unexpected "
         "end of input; expected '[', '{', or a literal"},
        {"a list instead of a level", [](Json) { return std::string("[1, 2]"); },
         "level_000.json: expected a JSON object ({...}), the file holds array"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TempFolder folder;
        const std::filesystem::path assets = FixtureWithGameSprites(folder, "levels/small");
        const std::filesystem::path nivel = assets / "data/juego1/levels/level_000.json";
        Json bueno;
        std::ifstream(nivel) >> bueno;
        std::ofstream(nivel, std::ios::trunc) << c.romper(bueno);

        const ScenarioRun check = RunPlumazo(folder, {"levels", "check", "--assets", assets.string()});
        EXPECT_EQ(check.exitCode, 2) << check.stderrText;
        EXPECT_NE(check.stdoutText.find(c.linea), std::string::npos) << check.stdoutText;
    }
    TempFolder folder;
    const std::filesystem::path assets = FixtureWithGameSprites(folder, "levels/small");
    const std::filesystem::path nivel = assets / "data/juego1/levels/level_000.json";
    Json bueno;
    std::ifstream(nivel) >> bueno;
    std::ofstream(nivel, std::ios::trunc) << casos[0].romper(bueno);
    const ScenarioRun juego = RunPlumazo(folder, {"--assets", assets.string(), "--max-seconds", "1"});
    EXPECT_EQ(juego.exitCode, 2) << juego.stderrText;
    EXPECT_NE(juego.stderrText.find(casos[0].linea), std::string::npos) << juego.stderrText;
    EXPECT_FALSE(juego.Has("scene_loaded"));
}

// Assets whose own check says they would misbehave, of kinds no other check looks into: the
// coins of the largest reward with too few places to fly to, a negative tween reserve. Both are
// named once with their file, the check of one game leaves out the other game's folder, and the
// game refuses to start on them.
TEST(LevelsCheck, EveryAssetsOwnFaultIsRefusedOnce) {
    TempFolder folder;
    const std::filesystem::path source = PLUMAZO_SOURCE_ASSETS;
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::create_directories(assets);
    std::filesystem::copy(source / "data", assets / "data", std::filesystem::copy_options::recursive);
    for (const char* shared : {"sprites", "sounds", "replays"})
        std::filesystem::create_directory_symlink(source / shared, assets / shared);
    auto editar = [&](const char* archivo, auto cambio) {
        const std::filesystem::path file = assets / "data" / archivo;
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(std::ifstream(file));
        cambio(j);
        std::ofstream(file) << j.dump(2);
    };
    editar("juego1/HudCoinsSoJuego.json", [](auto& j) { for (int i = 0; i < 3; ++i) j["_posicionesCoins"].erase(3); });
    editar("ConfiguracionSo.json", [](auto& j) { j["_cantidadTweenInicial"] = -1; });
    const std::string monedas =
        "data/juego1/HudCoinsSoJuego.json: _posicionesCoins: 3 positions; the largest reward flies 6 coins";
    const std::string tweens = "data/ConfiguracionSo.json: _cantidadTweenInicial: must not be negative";

    const ScenarioRun ambos = RunPlumazo(folder, {"levels", "check", "--assets", assets.string()});
    EXPECT_EQ(ambos.exitCode, 2) << ambos.stderrText;
    EXPECT_EQ(Lineas(ambos.stdoutText), (std::vector<std::string>{tweens, monedas})) << ambos.stdoutText;
    const ScenarioRun segundo =
        RunPlumazo(folder, {"levels", "check", "--variant", "1", "--assets", assets.string()});
    EXPECT_EQ(Lineas(segundo.stdoutText), std::vector<std::string>{tweens}) << segundo.stdoutText;

    const ScenarioRun juego = RunPlumazo(folder, {"--assets", assets.string(), "--max-seconds", "1"});
    EXPECT_EQ(juego.exitCode, 2) << juego.stderrText;
    for (const std::string& e : {monedas, tweens}) EXPECT_NE(juego.stderrText.find(e), std::string::npos) << e;
    EXPECT_FALSE(juego.Has("scene_loaded"));
}

}  // namespace
