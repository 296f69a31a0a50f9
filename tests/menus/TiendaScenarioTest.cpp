/*
 * Plays the currency shop through scripted runs of the game and judges it by three sources: the
 * events the run reports, the objects in its snapshots, and the save file read back afterwards.
 * One test takes an advertisement to its reward and spends the balance, one makes loads fail
 * through altered asset settings, and one leaves the advertisement early. The sequence of "ad"
 * states is compared whole in each, so an extra, missing or reordered state fails the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "support/Scenario.h"

namespace {

using namespace menus_test;

// A copy of the game's assets in `dir` whose advertising settings are `ajustes`: the data folder
// copied, everything else linked.
std::filesystem::path AssetsConAnuncios(const TempFolder& dir, const nlohmann::json& ajustes) {
    namespace fs = std::filesystem;
    // Climbs three parents from the fixtures path to reach the real assets, so it depends on where
    // the fixtures folder sits in the source tree.
    const fs::path real = fs::path(FixturePath("")).parent_path().parent_path().parent_path() / "assets";
    const fs::path copia = dir / "assets";
    fs::create_directories(copia);
    for (const auto& entry : fs::directory_iterator(real)) {
        // The data folder has to be a true copy because a settings file in it is rewritten below;
        // through a link the change would land in the real assets. The other folders are only
        // read, and links spare copying them.
        if (entry.path().filename() == "data")
            fs::copy(entry.path(), copia / "data", fs::copy_options::recursive);
        else
            fs::create_directory_symlink(entry.path(), copia / entry.path().filename());
    }
    std::ifstream in(copia / "data" / "AjustesAnuncios.json");
    nlohmann::json json = nlohmann::json::parse(in);
    // Closed before the same path is opened for writing, which empties the file.
    in.close();
    // Replaces or adds just the top-level keys given and keeps the other settings; a nested object
    // would be replaced whole, not merged.
    json.update(ajustes);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the game can read it.
    std::ofstream(copia / "data" / "AjustesAnuncios.json") << json.dump(2);
    return copia;
}

std::size_t PrimerEvento(const ScenarioRun& run, const std::string& name) {
    for (std::size_t i = 0; i < run.events.size(); ++i)
        if (run.events[i]["event"] == name) return i;
    // An absent event counts as coming after all the others. In a "consent before ad" comparison a
    // missing consent therefore fails, while a missing "ad" passes and is left to the check of the
    // states.
    return run.events.size();
}

// A player with 60 diamonds accepts the terms, opens the shop from the diamonds control,
// watches an advertisement to its end, closes it, and exchanges 50 diamonds for 100 coins.
TEST(TiendaScenarioTest, ConsentAnAdvertisementWatchedToTheEndAndAnExchangeAreAllSaved) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "saldo.json") << R"({"_coins":0,"_diamantes":60})";
    // The balance is written as plain JSON and turned into a save by the game's own `save write`
    // command. The save file needs this step despite its extension: the game stores this record in
    // its own encoding, not as JSON text.
    auto escrito = RunPlumazo(dir, {"save", "write", "--record", "Data1", (dir / "saldo.json").string(),
                                    (dir / "data" / "Datos1.json").string()});
    ASSERT_EQ(escrito.exitCode, 0) << escrito.stderrText;

    // Snapshot 0 shows the shop just opened, 1 the advertisement two seconds after the press,
    // still counting down, and 2 the shop after the exchange. The wait for an "ad" event lets the
    // reward arrive before the close control is clicked; closing sooner would test a different
    // path.
    auto run = RunPlumazo(dir, {"--script", WriteScript(dir,
                                                        {
                                                            R"({"wait": 0.3})",
                                                            R"({"click": "BotonAceptarPrivacidad"})",
                                                            R"({"click": "BotonSeleccionJuego1"})",
                                                            R"({"until": "scene_loaded", "timeout": 2})",
                                                            R"({"wait": 1.5})",
                                                            R"({"click": "BotonComprarDiamantes"})",
                                                            R"({"wait": 0.2})",
                                                            R"({"snapshot": true})",
                                                            R"({"click": "BotonRecompensa"})",
                                                            R"({"wait": 2})",
                                                            R"({"snapshot": true})",
                                                            R"({"until": "ad", "timeout": 4})",
                                                            R"({"wait": 0.1})",
                                                            R"({"click": "BotonCerrarAnuncio"})",
                                                            R"({"click": "BotonMonedas"})",
                                                            R"({"click": "TiendaCambioCoins/Pack0"})",
                                                            R"({"wait": 0.2})",
                                                            R"({"snapshot": true})",
                                                        })
                                                .string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_FALSE(run.Has("error"));

    // Nothing of the advertising before consent; then it starts in the same run.
    ASSERT_LT(PrimerEvento(run, "consent"), PrimerEvento(run, "ad"));
    std::vector<std::string> estados;
    for (const auto& e : run.Named("ad")) estados.push_back(e["state"]);
    EXPECT_EQ(estados, (std::vector<std::string>{"initialized", "loaded", "shown", "reward", "closed"}));
    // Index 3 is the "reward" state, which the comparison above has just placed there.
    EXPECT_EQ(run.Named("ad")[3]["coins"], 50);

    // The shop opened on the diamonds tab; the advertisement covers it while it counts down.
    EXPECT_TRUE(Activo(run, "TiendaMonedas", 0));
    EXPECT_FALSE(Activo(run, "CanvasMenu/MenuPrincipal", 0));
    EXPECT_TRUE(Activo(run, "TiendaDinero", 0));
    EXPECT_FALSE(Activo(run, "TiendaCambioCoins", 0));
    // The button of the tab already open cannot be pressed, which is how the selected tab is
    // recognised.
    EXPECT_EQ((*Objeto(run, "BotonDiamantes", 0))["interactable"], false);
    EXPECT_TRUE(Activo(run, "AnuncioLocal", 1));
    EXPECT_TRUE(Activo(run, "BotonSaltarAnuncio", 1));
    EXPECT_FALSE(Activo(run, "BotonCerrarAnuncio", 1)) << "no close control before the end of the countdown";

    // The exchange: the counters show it, the dimmed packs follow the balance, and it is saved.
    const auto cambios = run.Named("exchange");
    // Starting from 0 coins and 60 diamonds, the reward adds 50 coins, then the pack takes 50
    // diamonds and gives 100 coins: 0 + 50 + 100 = 150 coins and 60 - 50 = 10 diamonds.
    ASSERT_EQ(cambios.size(), 1u);
    EXPECT_EQ(cambios[0]["pack"], 0);
    EXPECT_EQ(cambios[0]["coins"], 150);
    EXPECT_EQ(cambios[0]["diamonds"], 10);
    EXPECT_FALSE(Activo(run, "AnuncioLocal", 2));
    EXPECT_EQ((*Objeto(run, "Coins/Texto", 2))["text"], "150");
    EXPECT_EQ((*Objeto(run, "Diamantes/Texto", 2))["text"], "10");
    // The 10 diamonds left do not cover the pack's price of 50, so it can no longer be bought.
    EXPECT_EQ((*Objeto(run, "TiendaCambioCoins/Pack0", 2))["interactable"], false);
    // Read back by a separate run of the program after the game has ended, so these values come
    // from the disk and not from the game's memory.
    auto guardado = RunPlumazo(dir, {"save", "show", (dir / "data" / "Datos1.json").string()});
    ASSERT_EQ(guardado.exitCode, 0) << guardado.stderrText;
    const auto datos = nlohmann::json::parse(guardado.stdoutText);
    EXPECT_EQ(datos["_coins"], 150);
    EXPECT_EQ(datos["_diamantes"], 10);
}

// With loads set to fail, a press only asks for another load: nothing is shown, nothing granted.
TEST(TiendaScenarioTest, WhenLoadsFailThePressOnlyLoadsAgain) {
    TempFolder dir;
    // Consent is stored beforehand, so the script starts at the choice of game without accepting
    // anything.
    Preferencias(dir, {{"Privacidad", 1}});
    const auto assets = AssetsConAnuncios(dir, {{"_cargasFallan", true}});
    auto run = RunPlumazo(dir, {"--assets", assets.string(), "--script",
                                WriteScript(dir,
                                            {
                                                R"({"wait": 0.3})",
                                                R"({"click": "BotonSeleccionJuego1"})",
                                                R"({"until": "scene_loaded", "timeout": 2})",
                                                R"({"wait": 1.5})",
                                                R"({"click": "BotonComprarDiamantes"})",
                                                R"({"click": "BotonRecompensa"})",
                                                R"({"wait": 1})",
                                                R"({"snapshot": true})",
                                            })
                                    .string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<std::string> estados;
    for (const auto& e : run.Named("ad")) estados.push_back(e["state"]);
    // The first failure is the load that follows initialization, the second is the load asked for
    // by the press. A single press gives a single new attempt; a retry loop would add more entries
    // in the second that follows.
    EXPECT_EQ(estados, (std::vector<std::string>{"initialized", "load_failed", "load_failed"}));
    EXPECT_FALSE(Activo(run, "AnuncioLocal"));
    EXPECT_TRUE(Activo(run, "TiendaDinero"));
}

// The back key over an advertisement skips it (no reward) and leaves the shop open under it.
TEST(TiendaScenarioTest, TheBackKeyOverAnAdvertisementSkipsItAndLeavesTheShopOpen) {
    TempFolder dir;
    Preferencias(dir, {{"Privacidad", 1}});
    // The shop is opened from the coins control here, so the diamonds tab has to be chosen before
    // the reward button. The last wait outlasts the countdown: the first test allows the reward up
    // to about 2 + 4 = 6 seconds after the press, and here 1 + 6 = 7 pass, so a countdown that
    // went on after the skip would show up.
    auto run = RunPlumazo(dir, {"--script", WriteScript(dir,
                                                        {
                                                            R"({"wait": 0.3})",
                                                            R"({"click": "BotonSeleccionJuego1"})",
                                                            R"({"until": "scene_loaded", "timeout": 2})",
                                                            R"({"wait": 1.5})",
                                                            R"({"click": "BotonComprarCoins"})",
                                                            R"({"click": "BotonDiamantes"})",
                                                            R"({"click": "BotonRecompensa"})",
                                                            R"({"wait": 1})",
                                                            R"({"key": "Escape"})",
                                                            R"({"wait": 6})",
                                                            R"({"snapshot": true})",
                                                        })
                                                .string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<std::string> estados;
    for (const auto& e : run.Named("ad")) estados.push_back(e["state"]);
    // No "reward" stands between "shown" and "closed".
    EXPECT_EQ(estados, (std::vector<std::string>{"initialized", "loaded", "shown", "closed"}));
    EXPECT_FALSE(Activo(run, "AnuncioLocal"));
    // One Escape closes one layer: the advertisement takes the key, and the shop below it does not
    // also close.
    EXPECT_TRUE(Activo(run, "TiendaMonedas"));
    // The run began without a save, so a balance of 0 means that nothing was granted.
    EXPECT_EQ((*Objeto(run, "Coins/Texto"))["text"], "0");
}

}  // namespace
