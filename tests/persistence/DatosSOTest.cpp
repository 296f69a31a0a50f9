/*
 * Exercises saving and loading of the three player records against a real temporary folder, with a
 * small set of assets built by the fixture for two game variants. The first record is shared by
 * both variants; the second and third have one holder and one file per variant, read when the
 * variant is chosen. The holders are reached through static members, so calling `ResetStatics` and
 * loading again stands for a new start of the game. The order is `CargarDatos` first, then
 * `Choose`, then reads, changes and saves. Load and save events reported by the engine show which
 * files were touched.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/ResetGameStatics.h"
#include "core/TipoDeJuego.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "persistence/DatosSO.h"
#include "persistence/IBattlePassLength.h"
#include "persistence/IMissionsLength.h"
#include "persistence/IRosterLength.h"
#include "persistence/RecordBinary.h"
#include "persistence/RecordJson.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/storage/Files.h"
#include "support/Scenario.h"

namespace {

struct Roster : engine::DataAsset, IRosterLength {
    int types = 7;
    int PersonajeLength() const override { return types; }
};
// Gives 4 claimed flags in the free list and 4 in the paid one.
struct Pass : engine::DataAsset, IBattlePassLength {
    int rewards = 4;
    int LengthListaPaseDeBatallaGratis() const override { return rewards; }
};
// Gives 3 claimed flags for the missions and 2 progress counters.
struct Missions : engine::DataAsset, IMissionsLength {
    int LengthListaMisiones() const override { return 3; }
    int LengthMisionesRequisitos() const override { return 2; }
};
// A catalogue of `levels` levels in which level i has i % 3 collectibles.
void Fill(engine::AssetDatabase& assets, LevelManagerSO& catalog, int levels) {
    // Some tests call this again on a catalogue that the fixture already filled, so the old levels
    // must go first.
    catalog.nivelesSo.clear();
    for (int i = 0; i < levels; ++i) {
        auto& level = assets.Create<NivelesSo>(catalog.Name() + "/level_" + std::to_string(i));
        // Levels 0, 1 and 2 get 0, 1 and 2 collectibles, then the pattern repeats; level 5 has 5 %
        // 3 = 2. Sizes that differ between neighbours reveal a load or save that uses the wrong
        // level's length.
        level.posicionesObjectosExtras.resize(static_cast<std::size_t>(i % 3));
        catalog.nivelesSo.push_back(&level);
    }
}

std::string Read(const std::filesystem::path& path) {
    auto bytes = engine::Files::ReadAll(path);
    // A file that cannot be read gives an empty string, so comparing with known bytes also proves
    // that the file exists.
    return bytes ? *bytes : std::string();
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    // A failed ASSERT leaves this helper but not the test that called it; the test is marked as
    // failed and runs on.
    ASSERT_TRUE(engine::Files::WriteAtomic(path, std::string_view(bytes)));
}

class DatosSOTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The statics belong to the process, so values left by an earlier test would otherwise
        // leak into this one.
        content::ResetGameStatics();
        auto& assets = engine.GetAssets();
        datos = &assets.Create<DatosSO>("DatosSO");
        // The order of the lists matters: index 0 is the first variant and index 1 the second,
        // while the file names count from 1, as in `Juego1Data2.dat` for index 0.
        for (int g = 0; g < 2; ++g) {
            const std::string v = std::to_string(g + 1);
            auto& d2 = assets.Create<Datos2Juegos>("Datos2Juego" + v);
            d2._personajes = &assets.Create<Roster>("Roster" + v);
            d2._paseDeBatallaSo = &assets.Create<Pass>("Pass" + v);
            d2._misionesSo = &assets.Create<Missions>("Missions" + v);
            d2._nombreArchivo = "Juego" + v + "Data2.dat";
            auto& d3 = assets.Create<Datos3Juegos>("Datos3Juego" + v);
            catalogs[g] = &assets.Create<LevelManagerSO>("Catalog" + v);
            // 42 levels is the size that the tests expect unless they fill the catalogue again.
            Fill(assets, *catalogs[g], 42);
            d3._levelManagerSO = catalogs[g];
            d3._nombreArchivo = "Juego" + v + "Data3.json";
            datos->_datos2Juegos.push_back(&d2);
            datos->_datos3Juegos.push_back(&d3);
        }
        // Other events, "save_failed" among them, are not recorded here; a test that needs one
        // adds its own listener.
        engine.GetEvents().AddListener([this](std::string_view event, const nlohmann::json& line) {
            if (event == "load" || event == "save" || event == "save_damaged") events.push_back(line);
        });
    }
    void TearDown() override {
        content::ResetGameStatics();
        // The hook is static too. Clearing it here covers a test that ends early, before it can
        // remove its own.
        engine::Files::SetBeforeRenameHook({});
    }

    void Choose(TipoDeJuegoEnum variant) {
        // The variant is set before the load, which takes no argument and works on the variant
        // currently chosen.
        TipoDeJuego::TipoDeJuegoSet(variant);
        DatosSO::CargarDatos2Datos3();
    }
    std::filesystem::path File(const std::string& name) const { return data.Path() / name; }
    int Count(const std::string& event, const std::string& file) const {
        int n = 0;
        // Each comparison adds 1 or 0, so `n` ends as the number of events of that kind for that
        // file.
        for (const auto& e : events) n += e["event"] == event && e["file"] == file;
        return n;
    }

    // Declared before `engine`, because members are initialized in order of declaration and the
    // engine's definition reads this folder's path. Swapping the two would read an unconstructed
    // object.
    TempFolder data;
    engine::Engine engine{[this] {
        engine::EngineDef def;
        def.dataDir = data.Path();
        return def;
    }()};
    // Borrowed from the engine's asset database, like the catalogues below.
    DatosSO* datos = nullptr;
    LevelManagerSO* catalogs[2] = {};
    std::vector<nlohmann::json> events;
};

TEST_F(DatosSOTest, AFirstRunWithoutFilesHasTheNewSaveValues) {
    datos->CargarDatos();
    Choose(TipoDeJuegoEnum::Juego1);
    EXPECT_EQ(DatosSO::Datos1Juegos().Data1(), (Data1{0, 0}));
    Data2& d2 = DatosSO::Datos2Juegos().Data2();
    // The five powers do not depend on an asset of the fixture, unlike the seven character levels
    // on the next line, which start at 1.
    EXPECT_EQ(*d2._cantidadPoderes, std::vector<std::int32_t>(5, 0));
    EXPECT_EQ(*d2._nivelesPersonajes, std::vector<std::int32_t>(7, 1));
    EXPECT_EQ(d2._nivelHonda, 1);
    EXPECT_EQ(d2._nivel, 1);
    EXPECT_EQ(d2._expActual, 0);
    EXPECT_EQ(*d2._articulosReclamados->productosReclamadosGratis, std::vector<bool>(4, false));
    EXPECT_EQ(*d2._articulosReclamados->productosReclamadosPago, std::vector<bool>(4, false));
    EXPECT_EQ(*d2._misionesReclamadas->misionesReclamadas, std::vector<bool>(3, false));
    EXPECT_EQ(*d2._misionesReclamadas->progresoQuest, std::vector<std::int32_t>(2, 0));
    Data3& d3 = DatosSO::Datos3Juegos().Data3();
    EXPECT_EQ(*d3.nivelesDesbloqueado, std::vector<bool>(42, false));
    EXPECT_EQ(*d3.score, std::vector<std::int32_t>(42, 0));
    ASSERT_EQ(d3.listaColeccionables->size(), 42u);
    // Level 5 of the catalogue has 5 % 3 = 2 collectibles, and the new save holds a flag for each.
    EXPECT_EQ((*d3.listaColeccionables)[5]->coleccionables->size(), 2u);
    // A load is reported even when there is no file; the event says so with "found" set to false.
    // It comes first because `CargarDatos` runs before a variant is chosen.
    EXPECT_EQ(Count("load", "Datos1.json"), 1);
    EXPECT_EQ(events[0]["found"], false);
}

TEST_F(DatosSOTest, EveryRecordSurvivesASaveAndTheNextRun) {
    datos->CargarDatos();
    Choose(TipoDeJuegoEnum::Juego2);
    DatosSO::Datos1Juegos().Data1() = {150, 4};
    DatosSO::GuardarDatos1();
    DatosSO::Datos2Juegos().Data2()._nivelHonda = 3;
    (*DatosSO::Datos2Juegos().Data2()._articulosReclamados->productosReclamadosPago)[2] = true;
    DatosSO::GuardarDatos2();
    (*DatosSO::Datos3Juegos().Data3().score)[0] = 41000;
    // `GuardarDatos3` takes the level just won from this static, so it must be set before the
    // call. Winning level 0 is what unlocks level 1, checked after the reload.
    LevelManagerSO::nivel = 0;
    DatosSO::GuardarDatos3({true});
    EXPECT_EQ(Count("save", "Datos1.json"), 1);
    EXPECT_EQ(Count("save", "Juego2Data2.dat"), 1);
    EXPECT_EQ(Count("save", "Juego2Data3.json"), 1);
    // Saving touches the chosen variant only; the other one gets no file.
    EXPECT_FALSE(engine::Files::Exists(File("Juego1Data2.dat")));

    DatosSO::ResetStatics();  // a new run
    datos->CargarDatos();
    Choose(TipoDeJuegoEnum::Juego2);
    EXPECT_EQ(DatosSO::Datos1Juegos().Data1(), (Data1{150, 4}));
    EXPECT_EQ(DatosSO::Datos2Juegos().Data2()._nivelHonda, 3);
    EXPECT_TRUE((*DatosSO::Datos2Juegos().Data2()._articulosReclamados->productosReclamadosPago)[2]);
    const Data3& d3 = DatosSO::Datos3Juegos().Data3();
    EXPECT_EQ((*d3.score)[0], 41000);
    EXPECT_TRUE((*d3.nivelesDesbloqueado)[1]);
    // Level 0 has no collectibles: the flag given is ignored, nothing is written past the end.
    EXPECT_TRUE((*d3.listaColeccionables)[0]->coleccionables->empty());
}

TEST_F(DatosSOTest, AData3FileIsReadIntoTheShapeOfTheCurrentCatalogue) {
    Data3 stored;
    stored.nivelesDesbloqueado = std::vector<bool>(84, true);
    stored.score = std::vector<std::int32_t>(84, 7);
    // Three flags per level are more than the catalogue ever gives, since i % 3 is at most 2, so
    // the load has surplus flags to drop in every level.
    stored.listaColeccionables.emplace(84, Coleccionables{std::vector<bool>{true, true, true}});
    Write(File("Juego1Data3.json"), RecordJson::EncodeData3(stored));

    // The file holds 84 levels. With 126 in the catalogue the last 42 have no stored value; with
    // 42 the stored second half has no place. Nothing is saved between the passes, so both read
    // the same file.
    for (int levels : {126, 42}) {
        SCOPED_TRACE(levels);
        DatosSO::ResetStatics();
        // The catalogue is filled before the load, which takes the shape of the record from it.
        Fill(engine.GetAssets(), *catalogs[0], levels);
        datos->CargarDatos();
        Choose(TipoDeJuegoEnum::Juego1);
        const Data3& d3 = DatosSO::Datos3Juegos().Data3();
        ASSERT_EQ(d3.score->size(), static_cast<std::size_t>(levels));
        for (int i = 0; i < levels; ++i) {
            // Levels 84 to 125 keep the values of a new save: locked, score 0 and flags off. In
            // the pass with 42 levels this is true throughout.
            const bool restored = i < 84;
            EXPECT_EQ((*d3.nivelesDesbloqueado)[i], restored) << i;
            EXPECT_EQ((*d3.score)[i], restored ? 7 : 0) << i;
            const auto& flags = *(*d3.listaColeccionables)[i]->coleccionables;
            ASSERT_EQ(flags.size(), static_cast<std::size_t>(i % 3));
            for (bool f : flags) EXPECT_EQ(f, restored) << i;
        }
    }
}

TEST_F(DatosSOTest, AData2FileIsCopiedElementByElement) {
    Data2 stored;
    // Three values for five places: the result is 4, 5, 6 followed by the two zeros of the new
    // save.
    stored._cantidadPoderes = std::vector<std::int32_t>{4, 5, 6};
    stored._nivelesPersonajes = std::vector<std::int32_t>{};  // empty: keeps the new-save values
    stored._nivelHonda = 4;
    stored._nivel = 9;
    stored._expActual = 120;
    // The free list is longer than the pass, so six flags are cut to four. The paid list is
    // absent, so its four new-save flags stay off.
    stored._articulosReclamados = ProductosReclamados{std::vector<bool>{true, true, true, true, true, true}, std::nullopt};
    Write(File("Juego1Data2.dat"), *RecordBinary::EncodeData2(stored));
    datos->_datos2Juegos[0]->_misionesSo = nullptr;  // this variant has no missions now
    datos->CargarDatos();
    Choose(TipoDeJuegoEnum::Juego1);
    const Data2& d2 = DatosSO::Datos2Juegos().Data2();
    EXPECT_EQ(*d2._cantidadPoderes, (std::vector<std::int32_t>{4, 5, 6, 0, 0}));
    EXPECT_EQ(*d2._nivelesPersonajes, std::vector<std::int32_t>(7, 1));
    EXPECT_EQ(d2._nivelHonda, 4);
    EXPECT_EQ(d2._nivel, 9);
    EXPECT_EQ(d2._expActual, 120);
    EXPECT_EQ(*d2._articulosReclamados->productosReclamadosGratis, std::vector<bool>(4, true));
    EXPECT_EQ(*d2._articulosReclamados->productosReclamadosPago, std::vector<bool>(4, false));
    // The part is absent, not empty, because the variant has no missions asset to give it a
    // length.
    EXPECT_FALSE(d2._misionesReclamadas);

    // Saved again, the missing part is a null in the file.
    DatosSO::GuardarDatos2();
    auto again = RecordBinary::DecodeData2(Read(File("Juego1Data2.dat")));
    ASSERT_TRUE(again) << again.error();
    EXPECT_FALSE(again->_misionesReclamadas);
}

TEST_F(DatosSOTest, WinningUnlocksTheNextLevelButNeverPastTheLastAndCollectiblesOnlyAdd) {
    // Three levels with 0, 1 and 2 collectibles make level 2 the last one, and it is also the one
    // with two flags to set.
    Fill(engine.GetAssets(), *catalogs[0], 3);
    datos->CargarDatos();
    Choose(TipoDeJuegoEnum::Juego1);
    const Data3& d3 = DatosSO::Datos3Juegos().Data3();
    LevelManagerSO::nivel = 2;
    DatosSO::GuardarDatos3({true, true});  // last level: only the collectibles change
    EXPECT_EQ(*d3.nivelesDesbloqueado, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(*(*d3.listaColeccionables)[2]->coleccionables, (std::vector<bool>{true, true}));
    // The save is still made, although no level was unlocked.
    EXPECT_EQ(Count("save", "Juego1Data3.json"), 1);

    // Flags are joined with the stored ones: playing again without finding the collectibles does
    // not take them away.
    DatosSO::GuardarDatos3({false, false});
    EXPECT_EQ(*(*d3.listaColeccionables)[2]->coleccionables, (std::vector<bool>{true, true}));
    LevelManagerSO::nivel = 1;
    DatosSO::GuardarDatos3({true, false, true});  // longer than the level has: bounded
    EXPECT_EQ(*(*d3.listaColeccionables)[1]->coleccionables, (std::vector<bool>{true}));
    // Winning level 1 unlocks level 2. Of the three flags given, the one collectible of that level
    // takes the first and the other two are dropped.
    EXPECT_TRUE((*d3.nivelesDesbloqueado)[2]);
    LevelManagerSO::nivel = 0;
    DatosSO::GuardarDatos3();
    EXPECT_TRUE((*d3.nivelesDesbloqueado)[1]);
    // Winning sets the flag of the following level, so the flag of level 0 stays off.
    EXPECT_FALSE((*d3.nivelesDesbloqueado)[0]);
    auto file = RecordJson::DecodeData3(Read(File("Juego1Data3.json")));
    ASSERT_TRUE(file);
    // Comparing the whole record shows that the last save wrote the results of all the earlier
    // calls as well.
    EXPECT_EQ(*file, d3);
}

TEST_F(DatosSOTest, AVariantsFilesAreReadOnlyTheFirstTimeItIsChosen) {
    datos->CargarDatos();
    Data2 stored;
    stored._nivelHonda = 4;
    // Written after `CargarDatos` and before the first choice, so finding the 4 below shows that a
    // variant's file is read when the variant is chosen and not earlier.
    Write(File("Juego2Data2.dat"), *RecordBinary::EncodeData2(stored));

    Choose(TipoDeJuegoEnum::Juego2);
    EXPECT_EQ(DatosSO::Datos2Juegos().Data2()._nivelHonda, 4);
    DatosSO::Datos2Juegos().Data2()._nivelHonda = 2;  // changed in memory only
    DatosSO::Datos1Juegos().Data1()._coins = 30;       // coins earned in Juego2...
    Choose(TipoDeJuegoEnum::Juego1);
    EXPECT_EQ(DatosSO::Datos1Juegos().Data1()._coins, 30);  // ...are there in Juego1
    // The other variant has its own second record, still with the new-save value of 1.
    EXPECT_EQ(DatosSO::Datos2Juegos().Data2()._nivelHonda, 1);
    Choose(TipoDeJuegoEnum::Juego2);
    // The file still says 4, so a 2 here proves that the record in memory was kept and the file
    // was not read again.
    EXPECT_EQ(DatosSO::Datos2Juegos().Data2()._nivelHonda, 2);
    EXPECT_EQ(Count("load", "Juego2Data2.dat"), 1);
    EXPECT_EQ(Count("load", "Juego2Data3.json"), 1);
    EXPECT_EQ(Count("load", "Juego1Data2.dat"), 1);
    EXPECT_TRUE(DatosSO::CargadoPrimeraVez(0));
    EXPECT_TRUE(DatosSO::CargadoPrimeraVez(1));
}

TEST_F(DatosSOTest, ADamagedFileIsKeptAsideReportedAndNeverOverwritten) {
    const std::string good = *RecordBinary::EncodeData1({500, 9});
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Three ways to be unreadable: a valid record missing its last three bytes, a complete record
    // of another type, and bytes that are no record at all.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 3)},
        {"another record", *RecordBinary::EncodeData2(Data2{})},
        {"text", "coins=500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied so that a copy kept aside by the previous case cannot satisfy this
        // one or change the name of the new copy.
        std::filesystem::remove_all(data.Path());
        ASSERT_TRUE(engine::Files::EnsureFolder(data.Path()));
        // The counts below are per case, so events of the previous one must not remain.
        events.clear();
        Write(File("Datos1.json"), c.bytes);
        DatosSO::ResetStatics();
        datos->CargarDatos();
        EXPECT_EQ(DatosSO::Datos1Juegos().Data1(), (Data1{0, 0}));
        ASSERT_EQ(Count("save_damaged", "Datos1.json"), 1);
        // The report of the damage is the last event recorded for this load.
        EXPECT_FALSE(events.back()["reason"].get<std::string>().empty());
        // The copy holds the damaged bytes unchanged, so nothing of the player's file is lost when
        // the original is replaced.
        EXPECT_EQ(Read(File("Datos1.json.damaged")), c.bytes);

        // The next start finds the same damage: one copy is enough.
        DatosSO::ResetStatics();
        datos->CargarDatos();
        // A copy with the same bytes already exists, so restarting again and again does not pile
        // up files.
        EXPECT_FALSE(engine::Files::Exists(File("Datos1.json.damaged.2")));

        // The next save replaces the file, never the copy.
        DatosSO::Datos1Juegos().Data1()._coins = 1;
        DatosSO::GuardarDatos1();
        EXPECT_EQ(Read(File("Datos1.json.damaged")), c.bytes);
        EXPECT_EQ(RecordBinary::DecodeData1(Read(File("Datos1.json")))->_coins, 1);
    }
}

TEST_F(DatosSOTest, ASecondDifferentDamageGetsACopyOfItsOwn) {
    // JSON cut off in the middle, which cannot be parsed; the second text below is complete JSON
    // in which `score` has the wrong type. Both count as damage, and since their bytes differ,
    // each gets a copy.
    Write(File("Juego1Data3.json"), "{\"score\":[1,");
    datos->CargarDatos();
    Choose(TipoDeJuegoEnum::Juego1);
    Write(File("Juego1Data3.json"), "{\"score\":\"x\"}");
    DatosSO::ResetStatics();
    datos->CargarDatos();
    Choose(TipoDeJuegoEnum::Juego1);
    EXPECT_EQ(Read(File("Juego1Data3.json.damaged")), "{\"score\":[1,");
    EXPECT_EQ(Read(File("Juego1Data3.json.damaged.2")), "{\"score\":\"x\"}");
    EXPECT_EQ(Count("save_damaged", "Juego1Data3.json"), 2);
    EXPECT_EQ(*DatosSO::Datos3Juegos().Data3().score, std::vector<std::int32_t>(42, 0));
}

TEST_F(DatosSOTest, ASaveInterruptedBeforeTheRenameLeavesTheOldFileReadable) {
    datos->CargarDatos();
    DatosSO::Datos1Juegos().Data1() = {10, 1};
    DatosSO::GuardarDatos1();
    // Returning false stops the write after the new content is prepared and before it takes the
    // name of the real file, as a crash at that moment would.
    engine::Files::SetBeforeRenameHook([](const std::filesystem::path&) { return false; });
    DatosSO::Datos1Juegos().Data1() = {99, 9};
    DatosSO::GuardarDatos1();
    engine::Files::SetBeforeRenameHook({});
    // Only the first save is reported; the interrupted one leaves no "save" event.
    EXPECT_EQ(Count("save", "Datos1.json"), 1);

    DatosSO::ResetStatics();
    datos->CargarDatos();
    // The values of the first save come back, not the 99 and 9 that were in memory.
    EXPECT_EQ(DatosSO::Datos1Juegos().Data1(), (Data1{10, 1}));
    EXPECT_EQ(Count("save_damaged", "Datos1.json"), 0);
}

TEST_F(DatosSOTest, ASaveThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    datos->CargarDatos();
    std::filesystem::remove_all(data.Path());
    // A plain file now has the folder's path, so no file can be created below it and the save has
    // to fail.
    std::ofstream(data.Path()) << "a file where the data folder was";
    int failed = 0;
    // The fixture's listener does not keep "save_failed", hence this one, which counts it for this
    // file alone.
    engine.GetEvents().AddListener([&failed](std::string_view event, const nlohmann::json& line) {
        failed += event == "save_failed" && line["file"] == "Datos1.json";
    });
    EXPECT_NO_THROW(DatosSO::GuardarDatos1());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Count("save", "Datos1.json"), 0);
    // Removes the plain file so that the path is free again when the fixture is taken down.
    std::filesystem::remove(data.Path());
}

TEST_F(DatosSOTest, HoldersAreUsableOnlyOnceLoadedAndAuthoredMistakesAreListed) {
    // Nothing has been loaded in this test, so asking for a record throws instead of handing out
    // an empty one.
    EXPECT_THROW(DatosSO::Datos1Juegos(), std::logic_error);
    EXPECT_THROW(DatosSO::Datos2Juegos(), std::logic_error);
    std::vector<std::string> problems;
    // Leaves one third-record holder against two second-record holders, a mismatch that the
    // validation reports.
    datos->_datos3Juegos.pop_back();
    datos->Validate(problems);
    // The field accepts this asset although it does not give a roster length, so the mistake is
    // found by validation and not on assignment.
    datos->_datos2Juegos[0]->_personajes = datos;
    datos->_datos2Juegos[0]->Validate(problems);
    datos->_datos3Juegos[0]->_guardarScore = false;
    datos->_datos3Juegos[0]->Validate(problems);
    // One problem for each of the three mistakes, in the order of the `Validate` calls, which add
    // to the same list; the rest of what the fixture built raises none in these calls.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("one holder of each per variant"), std::string::npos);
    EXPECT_NE(problems[1].find("is not a character roster"), std::string::npos);
    EXPECT_NE(problems[2].find("_guardarScore: must be on"), std::string::npos);
}

}  // namespace
