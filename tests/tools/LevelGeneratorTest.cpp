/*
 * Holds level generation to exact, repeatable output, both by calling the generator directly and
 * by running the built program and reading the files it writes. A definition goes in (variant,
 * seed, first slot, rerolls), a list of file names with JSON contents comes out, and the tests
 * compare such lists with each other, with the command's output and with the shipped files. Other
 * tests look inside the levels, at ponds, block counts and the first camera view. Comparisons are
 * of whole contents or text, so a change in random draws, key order or number format shows up as a
 * failure.
 */
#include "tools/LevelGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "actors/EncuadreCamara.h"
#include "support/Scenario.h"

namespace {

// Joins every file name and level text in order, so one string comparison covers names, order and
// contents together.
std::string Todo(const LevelGeneratorDef& def) {
    std::string texto;
    for (const NivelGenerado& n : LevelGenerator::Generar(def)) texto += n.archivo + LevelGenerator::Texto(n.contenido);
    return texto;
}

TEST(LevelGenerator, TheSameSeedGivesTheSameBytesAndAnotherSeedOtherLevels) {
    for (int variant : {0, 1}) {
        // A first slot of -1 leaves the start to the generator, which then skips the hand-made
        // levels; 0 asks for every slot.
        const LevelGeneratorDef def{variant, 2024, -1, {}};
        EXPECT_EQ(Todo(def), Todo(def)) << variant;
        EXPECT_NE(Todo(def), Todo({variant, 2025, -1, {}})) << variant;
    }
}

// Each slot must draw its random numbers independently of the slots before it. If one stream ran
// on from slot to slot, starting at 20 would give slot 20 the numbers of slot 0.
TEST(LevelGenerator, ASlotIsTheSameWhicheverSlotTheRunStartsAt) {
    const auto todos = LevelGenerator::Generar({0, 5, 0, {}});
    const auto desde20 = LevelGenerator::Generar({0, 5, 20, {}});
    ASSERT_EQ(todos.size(), 42u);
    // Slots run from 0 to 41, so a start at 20 leaves 42 - 20 = 22 levels, and entry 0 of the
    // short list is entry 20 of the full one.
    ASSERT_EQ(desde20.size(), 22u);
    EXPECT_EQ(todos[20].archivo, desde20[0].archivo);
    EXPECT_EQ(todos[20].contenido, desde20[0].contenido);
}

TEST(LevelGenerator, ARerollReplacesOnlyItsSlotAndIsRecordedToBeMadeAgain) {
    const auto antes = LevelGenerator::Generar({1, 5, 0, {}});
    // The reroll pair is slot 20, roll 3; seed and start stay as before, so a difference can come
    // only from the reroll.
    const LevelGeneratorDef def{1, 5, 0, {{20, 3}}};
    const auto despues = LevelGenerator::Generar(def);
    ASSERT_EQ(antes.size(), despues.size());
    // Checks both directions at once: contents must be equal at every index but 20, and must
    // differ at 20, so a reroll that did nothing fails too.
    for (size_t i = 0; i < antes.size(); ++i)
        EXPECT_EQ(antes[i].contenido == despues[i].contenido, i != 20) << antes[i].archivo;
    // The record keeps the reroll twice, as data that a later run can read back and as the command
    // line that makes the same levels again.
    const nlohmann::ordered_json registro = LevelGenerator::Registro(def);
    EXPECT_EQ(registro["tiradas"], nlohmann::ordered_json::parse(R"([{"slot": 20, "tirada": 3}])"));
    EXPECT_NE(registro["command"].get<std::string>().find("--reroll 20:3"), std::string::npos);
}

TEST(LevelGenerator, TheFirstGameLeavesItsHandMadeLevelsAloneAndEveryLevelIsItsOwn) {
    const auto niveles = LevelGenerator::Generar({0, 1, -1, {}});
    ASSERT_EQ(niveles.size(), static_cast<size_t>(42 - LevelGenerator::HechosAMano(0)));
    // The first name being level_011 means that slots 0 to 10 are skipped, so a start of -1 cannot
    // overwrite them.
    EXPECT_EQ(niveles.front().archivo, "levels/level_011.json");
    std::set<std::string> distintos;
    // Only the block positions are compared, since two levels could differ in scenery and still be
    // the same structure. The set drops duplicates, so a repeated layout leaves it smaller than
    // the list.
    for (const NivelGenerado& n : niveles) distintos.insert(n.contenido["posicionesBloques"].dump());
    EXPECT_EQ(distintos.size(), niveles.size());
}

TEST(LevelGenerator, LaterLevelsHoldMoreThanEarlyOnes) {
    const auto niveles = LevelGenerator::Generar({1, 3, 0, {}});
    // Adds up the blocks over the half-open range from desde to hasta. Both calls cover ten
    // levels, 0 to 9 and 32 to 41, so the plain sums can be compared without averaging.
    auto bloques = [&](size_t desde, size_t hasta) {
        size_t n = 0;
        for (size_t i = desde; i < hasta; ++i) n += niveles[i].contenido["posicionesBloques"].size();
        return n;
    };
    EXPECT_LT(bloques(0, 10), bloques(32, 42));
}

// Ponds lie where nothing was built: no block, guard, tank or grass stands low inside one, and
// both maps have some.
TEST(LevelGenerator, PondsLieInOpenGroundAndBothMapsHaveThem) {
    for (int variant : {0, 1}) {
        int conAgua = 0;
        for (const NivelGenerado& n : LevelGenerator::Generar({variant, 77, -1, {}})) {
            const auto& c = n.contenido;
            // A level without ponds leaves the key out altogether, so its presence is what counts
            // a level as having water.
            if (!c.contains("posicionesAgua")) continue;
            ++conAgua;
            for (const auto& agua : c["posicionesAgua"]) {
                // A rect is left, bottom, right, top, so indices 0 and 2 are the pond's two sides.
                const float x0 = agua["rect"][0], x1 = agua["rect"][2];
                // Each pair is the name of a list and the name of the position field inside its
                // entries. They are the same word except for grass, where the list is plural and
                // the field is not.
                for (const auto& [lista, campo] : {std::pair{"posicionesBloques", "posicionesBloques"},
                                                   {"posicionesEnemigos", "posicionesEnemigos"},
                                                   {"posicionesTanques", "posicionesTanques"},
                                                   {"posicionesGrassInteractives", "posicionesGrassInteractive"}}) {
                    // A level may lack one of the lists; the empty default then gives nothing to
                    // check instead of an error.
                    for (const auto& o : c.value(lista, nlohmann::ordered_json::array())) {
                        const float x = o[campo][0], y = o[campo][1];
                        // The sides are exclusive and only low things count. In a pond from 4 to
                        // 10, a block at x 7 and y -3 fails, one at y 0 passes, and so does one
                        // standing exactly at x 4.
                        EXPECT_FALSE(x > x0 && x < x1 && y < -1.5f) << n.archivo << " " << lista << " at " << x;
                    }
                }
            }
        }
        // At least three levels of each variant must have water; without this the loop above would
        // pass on levels with no ponds.
        EXPECT_GT(conAgua, 2) << variant;
    }
}

// Copies the shipped data (and points at the shipped pictures and sounds) so that generated levels are
// checked against the real kinds and pools, as the game would load them.
std::filesystem::path CopiaDeAssets(const TempFolder& folder) {
    const std::filesystem::path origen = PLUMAZO_SOURCE_ASSETS;
    const std::filesystem::path destino = folder.Path() / "assets";
    // The recursive copy creates only the last folder of its target, and a link needs an existing
    // parent, so the assets folder has to be made first.
    std::filesystem::create_directories(destino);
    std::filesystem::copy(origen / "data", destino / "data", std::filesystem::copy_options::recursive);
    // Only the data folder is written to by the tests, so the rest can be linked. Writing through
    // these links would change the source assets.
    for (const char* carpeta : {"sprites", "sounds"})
        std::filesystem::create_directory_symlink(origen / carpeta, destino / carpeta);
    return destino;
}

// Binary mode keeps line endings as they are, so comparisons are byte for byte. A file that cannot
// be opened reads as empty text, which then fails the comparison instead of throwing.
std::string Leer(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LevelGenerator, EveryGeneratedLevelPassesTheLevelsCheck) {
    struct Caso {
        int variant;
        const char* seed;
    };
    // Generates over a copy of the shipped data, then checks the whole copy, so the new levels are
    // judged together with the hand-made ones and the catalogue beside them.
    for (const Caso& c : {Caso{0, "918273"}, Caso{1, "31337"}}) {
        TempFolder folder;
        const auto assets = CopiaDeAssets(folder);
        // Folder names count from one and variants from zero: variant 0 goes to juego1.
        const std::string juego = "juego" + std::to_string(c.variant + 1);
        const std::string out = (assets / "data" / juego).string();
        const std::string variante = std::to_string(c.variant);
        const ScenarioRun gen =
            RunPlumazo(folder, {"levels", "generate", "--variant", variante, "--seed", c.seed, "--out", out});
        // Must stop here on failure: the copied shipped levels are still in place, and the check
        // could pass on those.
        ASSERT_EQ(gen.exitCode, 0) << gen.stderrText;
        const ScenarioRun check =
            RunPlumazo(folder, {"levels", "check", "--variant", variante, "--assets", assets.string()});
        EXPECT_EQ(check.exitCode, 0) << c.variant << " " << c.seed << "\n" << check.stdoutText << check.stderrText;
    }
}

TEST(LevelGenerator, TheCommandWritesWhatTheGeneratorMakes) {
    TempFolder folder;
    const auto out = folder.Path() / "juego2";
    const ScenarioRun gen =
        RunPlumazo(folder, {"levels", "generate", "--variant", "1", "--seed", "42", "--out", out.string()});
    ASSERT_EQ(gen.exitCode, 0) << gen.stderrText;
    // The command gets no start slot, which has to match a start of -1 here. The output folder
    // does not exist beforehand, so the command must also create it and its levels subfolder.
    for (const NivelGenerado& n : LevelGenerator::Generar({1, 42, -1, {}}))
        EXPECT_EQ(Leer(out / n.archivo), LevelGenerator::Texto(n.contenido)) << n.archivo;
    EXPECT_EQ(Leer(out / "LevelManagerSO.json"), LevelGenerator::Texto(LevelGenerator::Catalogo(1)));
}

TEST(LevelGenerator, AFolderThatCannotBeWrittenIsNamedAndExitsTwo) {
    TempFolder folder;
    const auto archivo = folder.Path() / "ocupado";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // command runs. A path below a regular file can never become a folder, whatever rights the
    // user has.
    std::ofstream(archivo) << "a file, not a folder";
    const ScenarioRun gen =
        RunPlumazo(folder, {"levels", "generate", "--variant", "0", "--seed", "1", "--out", (archivo / "x").string()});
    EXPECT_EQ(gen.exitCode, 2);
    EXPECT_NE(gen.stderrText.find("ocupado"), std::string::npos) << gen.stderrText;
}

// A reroll that is not SLOT:N, or a slot rolled twice, is named and writes nothing.
TEST(LevelGenerator, ABadRerollIsNamedAndWritesNothing) {
    // Each entry holds the rerolls of one run: no roll, a slot past the last one (41), a negative
    // roll, trailing text, and slot 14 twice. The faulty one is last, which is why the message is
    // searched for the last entry.
    for (const std::vector<std::string>& tiradas :
         {std::vector<std::string>{"14"}, {"42:1"}, {"14:-1"}, {"14:1x"}, {"14:1", "14:2"}}) {
        TempFolder folder;
        const auto out = folder.Path() / "juego1";
        std::vector<std::string> args{"levels", "generate", "--variant", "0", "--seed", "1", "--out", out.string()};
        for (const std::string& t : tiradas) {
            args.push_back("--reroll");
            args.push_back(t);
        }
        const ScenarioRun gen = RunPlumazo(folder, args);
        EXPECT_EQ(gen.exitCode, 2) << tiradas.back();
        EXPECT_NE(gen.stderrText.find("--reroll " + tiradas.back()), std::string::npos) << gen.stderrText;
        // The output folder must not even exist, so all rerolls have to be validated before
        // anything is created.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace

namespace {

// The shipped generated levels are what their recorded seed makes: a change to the generator
// that moves them is seen here, and so is a hand edit that the next regeneration would undo.
TEST(LevelGenerator, TheShippedGeneratedLevelsAreWhatTheirRecordedSeedMakes) {
    for (const char* juego : {"juego1", "juego2"}) {
        const std::filesystem::path carpeta = std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "data" / juego;
        std::ifstream in(carpeta / "generator.json");
        // Parsing without exceptions turns a missing or malformed record into a value that is not
        // an object, so the next assertion can name the game.
        const nlohmann::json registro = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(registro.is_object()) << juego;
        // The result type follows the default given, so the seed needs a 64-bit unsigned zero to
        // be read at full width.
        LevelGeneratorDef def{
            registro.value("variant", -1), registro.value("seed", std::uint64_t{0}), registro.value("primero", -1), {}};
        for (const nlohmann::json& t : registro.value("tiradas", nlohmann::json::array()))
            def.tiradas.push_back({t.value("slot", -1), t.value("tirada", 0)});
        for (const NivelGenerado& n : LevelGenerator::Generar(def))
            EXPECT_EQ(Leer(carpeta / n.archivo), LevelGenerator::Texto(n.contenido))
                << juego << "/" << n.archivo << ": regenerate with the command in generator.json";
        EXPECT_EQ(Leer(carpeta / "LevelManagerSO.json"), LevelGenerator::Texto(LevelGenerator::Catalogo(def.variant)));
    }
}

}  // namespace

namespace {

// What the first view of a level must show, for every shipped level, hand-made or generated:
// the slingshot standing on the ground, its waiting queue, and the farthest block and enemy;
// and ground under every view the camera can reach from its home.
TEST(LevelGenerator, EveryShippedLevelOpensOnItsSlingshotAndStructuresWithGroundUnderEveryView) {
    // Half a metre of travel a degree of zoom at the narrowest view, none at the widest.
    const float alcance = std::max(9.0f + EncuadreCamara::MedioAncho(100.0f), EncuadreCamara::MedioAncho(118.0f));
    for (const char* juego : {"juego1", "juego2"}) {
        const auto carpeta = std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "data" / juego / "levels";
        for (const auto& archivo : std::filesystem::directory_iterator(carpeta)) {
            SCOPED_TRACE(archivo.path().filename().string() + " of " + juego);
            std::ifstream in(archivo.path());
            const nlohmann::json j = nlohmann::json::parse(in);
            const float size = j["sizeCamera"].get<float>();
            // The reach worked out above holds only within this zoom range: the 9 is (118 - 100)
            // degrees at half a metre each.
            ASSERT_GE(size, 100.0f);
            ASSERT_LE(size, 118.0f);
            const float x0 = j["posicionCamara"][0].get<float>();
            const float medio = EncuadreCamara::MedioAncho(size);
            auto enVista = [&](float x) { return x > x0 - medio && x < x0 + medio; };

            const float hondaX = j["posicionHonda"][0].get<float>();
            EXPECT_TRUE(enVista(hondaX));
            for (const auto& p : j["posicionesPersonajes"])
                EXPECT_TRUE(enVista(p["posicionPersonaje"][0].get<float>()));
            for (const auto& b : j["posicionesBloques"]) EXPECT_TRUE(enVista(b["posicionesBloques"][0].get<float>()));
            for (const auto& e : j["posicionesEnemigos"]) EXPECT_TRUE(enVista(e["posicionesEnemigos"][0].get<float>()));

            // The outline is a 0.2 thick line: its top is 0.1 above the points.
            const auto& borde = j["edgeCollider2DPoints"][0]["colliderEdges"];
            // The two ends start out reversed, so the first segment sets both. The ground height
            // stays 0 if no segment lies under the slingshot.
            float suelo = 0.0f, desde = 1e9f, hasta = -1e9f;
            // Adding to i rather than subtracting from the size keeps an empty outline from
            // wrapping the unsigned count.
            for (size_t i = 0; i + 1 < borde.size(); ++i) {
                const float a = borde[i][0].get<float>(), b = borde[i + 1][0].get<float>();
                // Only a segment running left to right can hold the slingshot. The height is that
                // of its left end, which is exact on flat ground: points at -3.5 give a ground of
                // -3.4.
                if (hondaX >= a && hondaX <= b) suelo = borde[i][1].get<float>() + 0.1f;
                desde = std::min(desde, a);
                hasta = std::max(hasta, b);
            }
            EXPECT_NEAR(j["posicionHonda"][1].get<float>(), suelo, 1e-3f);
            // The outline has to go on past both edges of the farthest view, or the camera could
            // show a place with no ground.
            EXPECT_LE(desde, x0 - alcance);
            EXPECT_GE(hasta, x0 + alcance);
        }
    }
}

}  // namespace
