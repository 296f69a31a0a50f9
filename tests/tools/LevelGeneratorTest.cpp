#include "tools/LevelGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "actors/EncuadreCamara.h"
#include "tools/LevelHuella.h"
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
    const LevelGeneratorDef def{1, 5, 0, {{20, 3}}};
    const auto despues = LevelGenerator::Generar(def);
    ASSERT_EQ(antes.size(), despues.size());
    for (size_t i = 0; i < antes.size(); ++i)
        EXPECT_EQ(antes[i].contenido == despues[i].contenido, i != 20) << antes[i].archivo;
    const nlohmann::ordered_json registro = LevelGenerator::Registro(def)["mapas"][0];
    EXPECT_EQ(registro["tiradas"], nlohmann::ordered_json::parse(R"([{"slot": 20, "tirada": 3}])"));
    EXPECT_NE(registro["command"].get<std::string>().find("--reroll 20:3"), std::string::npos);
}

TEST(LevelGenerator, TheFirstGameLeavesItsHandMadeLevelsAloneAndEveryLevelIsItsOwn) {
    const auto niveles = LevelGenerator::Generar({0, 1, -1, {}});
    ASSERT_EQ(niveles.size(), static_cast<size_t>(42 - LevelGenerator::HechosAMano(0, 0)));
    EXPECT_EQ(niveles.front().archivo, "levels/level_011.json");
    std::set<std::string> distintos;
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
// the maps that bring water have plenty (the first game's woods, the second's oasis).
TEST(LevelGenerator, PondsLieInOpenGroundAndTheWaterMapsHaveThemAplenty) {
    for (const auto& [variant, mapaDeAgua] : {std::pair{0, 1}, std::pair{1, 4}}) {
        int conAgua = 0;
        std::vector<NivelGenerado> niveles;
        for (int mapa = 0; mapa < LevelGenerator::kMapas; ++mapa)
            for (NivelGenerado& n : LevelGenerator::Generar({variant, 77, -1, {}, mapa})) {
                if (mapa == mapaDeAgua) conAgua += n.contenido.contains("posicionesAgua") ? 1 : 0;
                niveles.push_back(std::move(n));
            }
        EXPECT_GT(conAgua, 20) << variant;
        for (const NivelGenerado& n : niveles) {
            const auto& c = n.contenido;
            if (!c.contains("posicionesAgua")) continue;
            for (const auto& agua : c["posicionesAgua"]) {
                const float x0 = agua["rect"][0], x1 = agua["rect"][2];
                for (const auto& [lista, campo] : {std::pair{"posicionesBloques", "posicionesBloques"},
                                                   {"posicionesEnemigos", "posicionesEnemigos"},
                                                   {"posicionesTanques", "posicionesTanques"},
                                                   {"posicionesGrassInteractives", "posicionesGrassInteractive"}}) {
                    for (const auto& o : c.value(lista, nlohmann::ordered_json::array())) {
                        const float x = o[campo][0], y = o[campo][1];
                        EXPECT_FALSE(x > x0 && x < x1 && y < -1.5f) << n.archivo << " " << lista << " at " << x;
                    }
                }
            }
        }
    }
}

// Every map past the first game's first has its own guard, the same one on all its levels and
// on no other map of its game, and every level of a map is drawn with the map's terrain.
TEST(LevelGenerator, EveryMapDrawsItsLevelsOnItsOwnTerrainWithItsOwnGuard) {
    for (int variant : {0, 1}) {
        std::set<int> guardias;
        for (int mapa = variant == 0 ? 1 : 0; mapa < LevelGenerator::kMapas; ++mapa) {
            std::set<int> tipos;
            std::set<std::string> perfiles;
            for (const NivelGenerado& n : LevelGenerator::Generar({variant, 9, -1, {}, mapa})) {
                for (const auto& e : n.contenido["posicionesEnemigos"]) tipos.insert(e["tipoDeEnemigo"].get<int>());
                for (const auto& f : n.contenido["posicionesSplineShapes"])
                    perfiles.insert(f["splineShapeRender"].get<std::string>());
            }
            ASSERT_EQ(tipos.size(), 1u) << variant << " " << mapa;
            EXPECT_TRUE(guardias.insert(*tipos.begin()).second) << variant << " " << mapa;
            const auto catalogo = LevelGenerator::Catalogo(variant, {});
            EXPECT_EQ(perfiles, std::set<std::string>{catalogo["splineShapes"][static_cast<size_t>(mapa)]})
                << variant << " " << mapa;
        }
    }
}

// A level moved sideways is the same layout; another piece, a piece of another material, or a
// guard more is not the same, but one stone more or less still is.
TEST(LevelGenerator, TheFingerprintTellsNearIdenticalLayoutsApart) {
    auto nivel = [](float dx, int material, bool otraPieza, int guardias) {
        nlohmann::ordered_json j;
        j["posicionesBloques"] = nlohmann::ordered_json::array();
        j["posicionesEnemigos"] = nlohmann::ordered_json::array();
        for (int i = 0; i < 10; ++i)
            j["posicionesBloques"].push_back(
                {{"posicionesBloques", {4.5f + dx + static_cast<float>(i % 4), -2.9f + static_cast<float>(i / 4), 0}},
                 {"tipoDeBloque", material * 10 + 4}});
        if (otraPieza)
            for (int i = 0; i < 10; ++i)
                j["posicionesBloques"].push_back(
                    {{"posicionesBloques", {12.0f + dx, -2.9f + static_cast<float>(i), 0}}, {"tipoDeBloque", 14}});
        for (int g = 0; g < guardias; ++g)
            j["posicionesEnemigos"].push_back({{"posicionesEnemigos", {5.0f + dx + 1.5f * g, 0.5f, 0}}});
        return LevelHuella(j);
    };
    const LevelHuella base = nivel(0, 1, false, 1);
    struct Caso {
        const char* que;
        LevelHuella otro;
        bool casiIgual;
    };
    for (const Caso& c : {Caso{"itself", nivel(0, 1, false, 1), true}, Caso{"moved 3.2 m", nivel(3.2f, 1, false, 1), true},
                          Caso{"of rock", nivel(0, 2, false, 1), false}, Caso{"a piece more", nivel(0, 1, true, 1), false},
                          Caso{"three guards more", nivel(0, 1, false, 4), true}})
        EXPECT_EQ(base.CasiIgual(c.otro), c.casiIgual) << c.que << ": " << base.Parecido(c.otro);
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
    for (const NivelGenerado& n : LevelGenerator::Generar({1, 42, -1, {}}))
        EXPECT_EQ(Leer(out / n.archivo), LevelGenerator::Texto(n.contenido)) << n.archivo;
    EXPECT_EQ(Leer(out / "LevelManagerSO.json"), LevelGenerator::Texto(LevelGenerator::Catalogo(1, {})));
}

// generator.json holds one entry per map: writing a map replaces its own entry and keeps the
// others; a record from before the maps is read as the first map's. The catalogue keeps the
// maps' scenery and terrain lists as the art left them and lists 42 levels for each map.
TEST(LevelGenerator, TheRecordAndTheCatalogueKeepWhatOtherMapsAndTheArtWrote) {
    const auto viejo = nlohmann::ordered_json::parse(R"({"type": "LevelGeneratorRecord", "variant": 0, "seed": 11,
        "primero": 11, "tiradas": [{"slot": 14, "tirada": 1}]})");
    const std::vector<LevelGeneratorDef> leidos = LevelGenerator::Definiciones(viejo);
    ASSERT_EQ(leidos.size(), 1u);
    EXPECT_EQ(leidos[0].mapa, 0);
    EXPECT_EQ(leidos[0].seed, 11u);
    ASSERT_EQ(leidos[0].tiradas.size(), 1u);

    const auto conDos = LevelGenerator::Registro({0, 31, -1, {}, 3}, viejo);
    const auto conTres = LevelGenerator::Registro({0, 21, -1, {{5, 2}}, 1}, conDos);
    const std::vector<LevelGeneratorDef> defs = LevelGenerator::Definiciones(conTres);
    ASSERT_EQ(defs.size(), 3u);
    EXPECT_EQ(conTres["mapas"][0], conDos["mapas"][0]);
    EXPECT_EQ(defs[1].mapa, 1);
    EXPECT_EQ(defs[1].tiradas.size(), 1u);
    EXPECT_EQ(defs[2].seed, 31u);
    EXPECT_NE(conTres["mapas"][1]["command"].get<std::string>().find("--map 1 --seed 21 --reroll 5:2"), std::string::npos);
    const auto otraVez = LevelGenerator::Registro({0, 22, -1, {}, 1}, conTres);
    EXPECT_EQ(LevelGenerator::Definiciones(otraVez)[1].seed, 22u);

    const auto arte = nlohmann::ordered_json::parse(
        R"({"splineShapes": ["juego1/terreno/A", "juego1/terreno/B"], "fondosSpritesSO": ["juego1/X", "juego1/Y"]})");
    const auto catalogo = LevelGenerator::Catalogo(0, arte);
    EXPECT_EQ(catalogo["splineShapes"], arte["splineShapes"]);
    EXPECT_EQ(catalogo["fondosSpritesSO"], arte["fondosSpritesSO"]);
    ASSERT_EQ(catalogo["nivelesSo"].size(), 84u);
    EXPECT_EQ(catalogo["nivelesSo"][83], "juego1/levels/level_083");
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

// The shipped generated levels are what their recorded seeds make, map by map: a change to the
// generator that moves them is seen here, and so is a hand edit that the next regeneration would
// undo. The catalogue lists every level of every map, in order.
TEST(LevelGenerator, TheShippedGeneratedLevelsAreWhatTheirRecordedSeedsMake) {
    for (const char* juego : {"juego1", "juego2"}) {
        const std::filesystem::path carpeta = std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "data" / juego;
        std::ifstream in(carpeta / "generator.json");
        const auto registro = nlohmann::ordered_json::parse(in, nullptr, false);
        ASSERT_TRUE(registro.is_object()) << juego;
        const std::vector<LevelGeneratorDef> defs = LevelGenerator::Definiciones(registro);
        EXPECT_EQ(defs.size(), static_cast<size_t>(LevelGenerator::kMapas)) << juego;
        for (const LevelGeneratorDef& def : defs)
            for (const NivelGenerado& n : LevelGenerator::Generar(def))
                EXPECT_EQ(Leer(carpeta / n.archivo), LevelGenerator::Texto(n.contenido))
                    << juego << "/" << n.archivo << ": regenerate with the command in generator.json";
        std::ifstream c(carpeta / "LevelManagerSO.json");
        const auto catalogo = nlohmann::ordered_json::parse(c, nullptr, false);
        EXPECT_EQ(Leer(carpeta / "LevelManagerSO.json"),
                  LevelGenerator::Texto(LevelGenerator::Catalogo(defs.front().variant, catalogo)));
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

namespace {

std::vector<nlohmann::ordered_json> NivelesDelMapa(const char* juego, int mapa) {
    std::vector<nlohmann::ordered_json> niveles;
    const auto carpeta = std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "data" / juego / "levels";
    for (int k = 0; k < LevelGenerator::kNiveles; ++k) {
        std::ifstream in(carpeta / (LevelGenerator::Archivo(mapa * LevelGenerator::kNiveles + k) + ".json"));
        niveles.push_back(nlohmann::ordered_json::parse(in, nullptr, false));
    }
    return niveles;
}

// No map of the shipped games shows a player the same layout twice.
TEST(LevelGenerator, NoShippedMapRepeatsANearIdenticalLayout) {
    for (const char* juego : {"juego1", "juego2"}) {
        for (int mapa = 0; mapa < LevelGenerator::kMapas; ++mapa) {
            const auto niveles = NivelesDelMapa(juego, mapa);
            std::vector<LevelHuella> huellas;
            for (const auto& n : niveles) huellas.emplace_back(n);
            for (size_t a = 0; a < huellas.size(); ++a)
                for (size_t b = 0; b < a; ++b)
                    EXPECT_FALSE(huellas[a].CasiIgual(huellas[b]))
                        << juego << " map " << mapa + 1 << ": levels " << b + 1 << " and " << a + 1 << " ("
                        << huellas[a].Parecido(huellas[b]) << ")";
        }
    }
}

// The journey gets harder from map to map: the last three maps of each game hold a fifth more
// blocks a level than the first three, and give fewer characters to spare (those past one for
// every two guards).
TEST(LevelGenerator, TheShippedMapsGetHarderFromMapToMap) {
    for (const char* juego : {"juego1", "juego2"}) {
        auto media = [&](int desde, int hasta, auto&& valor) {
            float suma = 0.0f;
            int n = 0;
            for (int mapa = desde; mapa <= hasta; ++mapa)
                for (const auto& nivel : NivelesDelMapa(juego, mapa)) {
                    suma += valor(nivel);
                    ++n;
                }
            return suma / static_cast<float>(n);
        };
        auto bloques = [](const nlohmann::ordered_json& n) { return static_cast<float>(n["posicionesBloques"].size()); };
        auto sobrantes = [](const nlohmann::ordered_json& n) {
            const int guardias = static_cast<int>(n["posicionesEnemigos"].size());
            return static_cast<float>(static_cast<int>(n["posicionesPersonajes"].size()) - (guardias + 1) / 2);
        };
        EXPECT_GT(media(4, 6, bloques), 1.2f * media(0, 2, bloques)) << juego;
        EXPECT_LT(media(4, 6, sobrantes), media(0, 2, sobrantes)) << juego;
    }
}

}  // namespace
