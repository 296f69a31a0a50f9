/*
 * Runs the real program on scripts of waits, clicks, keys and drags, and judges it from outside:
 * by its exit code, the events it reports, the object snapshots it takes and the preferences file
 * it leaves. A test owns one temporary data folder, and runs that share it follow each other, so a
 * later run starts from what an earlier one stored. Seeding the consent in that folder before the
 * first run skips the consent panel and lets a script reach the menus directly. Snapshots are
 * numbered by their place in the script, from 0, so adding one to a script shifts the index that
 * later checks must use.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenusFixture.h"
#include "support/Scenario.h"

namespace {

using namespace menus_test;

// The consent stands in for the choice of game until it is accepted, once; its links open the
// two https pages.
TEST(MenusScenarioTest, AFreshInstallAsksForConsentOnceAndLaterStartsGoStraightToTheGames) {
    // The folder is left without preferences on purpose: that absence is what makes the run a
    // first start.
    TempFolder dir;
    auto first = RunPlumazo(dir, {"--script", WriteScript(dir,
                                                          {
                                                              R"({"wait": 0.1})",
                                                              R"({"snapshot": true})",
                                                              R"({"click": "BotonTerminosDeServicios"})",
                                                              R"({"click": "BotonPrivacidad"})",
                                                              R"({"click": "BotonAceptarPrivacidad"})",
                                                              R"({"snapshot": true})",
                                                          })
                                                  .string()});
    // A fatal check, because events and snapshots of a run that failed would only add misleading
    // failures below; the program's error output is printed as the reason.
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    // Snapshot 0 was taken before the accept click and snapshot 1 after it, so the two pairs of
    // checks show the panel and the choice of game swapping places.
    EXPECT_TRUE(Activo(first, "PanelPrivacidad", 0));
    EXPECT_FALSE(Activo(first, "CanvasSeleccion/MenuPrincipal", 0));
    EXPECT_FALSE(Activo(first, "PanelPrivacidad", 1));
    EXPECT_TRUE(Activo(first, "CanvasSeleccion/MenuPrincipal", 1));
    const auto urls = first.Named("open_url");
    ASSERT_EQ(urls.size(), 2u);
    for (const auto& u : urls) {
        EXPECT_TRUE(u["url"].get<std::string>().starts_with("https://")) << u;
        EXPECT_EQ(u["opened"], true);
    }
    ASSERT_EQ(first.Named("consent").size(), 1u);
    EXPECT_EQ(first.Named("consent")[0]["ads"], true);
    // Comparing with a whole one-element list also fixes the count: a second store of the consent
    // in this run would fail here, even with the same value.
    EXPECT_EQ(Opciones(first, "Privacidad"), std::vector<nlohmann::json>{1});
    EXPECT_EQ(LeerPreferencias(dir)["Privacidad"], 1);

    // Two starts rather than one: the second shows that the first of them did not disturb the
    // stored consent. No seeding takes place between them, so both rely on what the accept click
    // wrote.
    for (int run = 0; run < 2; ++run) {
        auto later =
            RunPlumazo(dir, {"--script", WriteScript(dir, {R"({"wait": 0.1})", R"({"snapshot": true})"}).string()});
        ASSERT_EQ(later.exitCode, 0) << later.stderrText;
        EXPECT_FALSE(Activo(later, "PanelPrivacidad")) << run;
        EXPECT_TRUE(Activo(later, "CanvasSeleccion/MenuPrincipal")) << run;
        EXPECT_FALSE(later.Has("consent"));
        EXPECT_FALSE(later.Has("option")) << "showing the stored consent stores nothing";
    }
}

// A fresh install shows both volumes at 1 with their icons and the third frame rate checked;
// a slider dragged to its minimum stores 0.0001 and shows the muted icon; a frame rate chosen
// applies at once and from the start of the next run.
TEST(MenusScenarioTest, TheOptionsShowTheDefaultsStoreEachChangeAndTheFrameRateHoldsFromStartUp) {
    TempFolder dir;
    Preferencias(dir, {{"Privacidad", 1}});
    // These steps are also the beginning of the second script further down. Their snapshot is
    // therefore number 0 in both runs, and the one taken after the changes is number 1.
    const std::vector<std::string> abrir = {R"({"wait": 1.2})", R"({"click": "BotonOpciones"})", R"({"wait": 0.2})",
                                            R"({"snapshot": true})"};
    // The window size is fixed because the drag below is given in window pixels, and its start is
    // computed for a height of 720.
    auto fresca = RunPlumazo(dir, {"--window", "1280x720", "--script", WriteScript(dir, abrir).string()});
    ASSERT_EQ(fresca.exitCode, 0) << fresca.stderrText;
    EXPECT_TRUE(Activo(fresca, "MenuOpciones"));
    for (const char* check : {"CheckFrameRate0", "CheckFrameRate1"}) EXPECT_FALSE(Activo(fresca, check)) << check;
    EXPECT_TRUE(Activo(fresca, "CheckFrameRate2"));
    for (const char* slider : {"SliderMusica", "SliderSonidos"}) {
        auto o = Objeto(fresca, slider);
        ASSERT_TRUE(o) << slider;
        EXPECT_FLOAT_EQ((*o)["slider"]["value"].get<float>(), 1.0f) << slider;
        // 0.0001 has no exact binary form, so the value is read as a float and compared within
        // rounding; an exact comparison of the json number could fail on the last digits.
        EXPECT_FLOAT_EQ((*o)["slider"]["min"].get<float>(), 0.0001f) << slider;
        EXPECT_FLOAT_EQ((*o)["slider"]["max"].get<float>(), 1.0f) << slider;
        EXPECT_EQ((*o)["interactable"], true);
    }
    EXPECT_EQ((*Objeto(fresca, "ImageMusica"))["sprite"], "ui/icon_music");
    EXPECT_EQ((*Objeto(fresca, "ImageSonido"))["sprite"], "ui/icon_sound");
    EXPECT_FALSE(fresca.Has("option")) << "showing the stored values stores nothing";

    // Drag the music handle far past the left end, then choose 30 frames per second.
    const auto asa = Pixel(*Objeto(fresca, "SliderMusica"), 0.98f, 0.5f, 720);
    auto cambio = abrir;
    // The pieces join into one step, {"drag": {"from": [x, y], "to": [10, y], "seconds": 0.3}}.
    // The start was measured in the previous run, which holds here because the window is the same
    // and that run stored nothing. Pixel scales the 1080-high canvas by 720 / 1080 and flips y: a
    // canvas point (900, 540) becomes pixel (600, 360). Keeping the same y makes the drag purely
    // horizontal.
    cambio.push_back(R"({"drag": {"from": [)" + std::to_string(asa.first) + ", " + std::to_string(asa.second) +
                     R"(], "to": [10, )" + std::to_string(asa.second) + R"(], "seconds": 0.3}})");
    cambio.push_back(R"({"click": "ToggleFrameRate0"})");
    cambio.push_back(R"({"snapshot": true})");
    auto cambiado = RunPlumazo(dir, {"--window", "1280x720", "--script", WriteScript(dir, cambio).string()});
    ASSERT_EQ(cambiado.exitCode, 0) << cambiado.stderrText;
    // A drag may store several volumes on its way, so only the last one is compared. The emptiness
    // check must come first, since back() on an empty vector is undefined.
    const auto musica = Opciones(cambiado, "MusicaVolumen");
    ASSERT_FALSE(musica.empty());
    EXPECT_FLOAT_EQ(musica.back().get<float>(), 0.0001f);
    EXPECT_EQ((*Objeto(cambiado, "ImageMusica", 1))["sprite"], "ui/icon_muted");
    EXPECT_EQ((*Objeto(cambiado, "ImageSonido", 1))["sprite"], "ui/icon_sound");
    EXPECT_TRUE(Activo(cambiado, "CheckFrameRate0", 1));
    EXPECT_FALSE(Activo(cambiado, "CheckFrameRate2", 1));
    // The choice is stored once, as 0: the check leaving the third option adds no store of its
    // own.
    EXPECT_EQ(Opciones(cambiado, "ToogleFrameRate"), std::vector<nlohmann::json>{0});
    EXPECT_EQ(cambiado.Named("frame_rate").back()["fps"], 30);
    const auto prefs = LeerPreferencias(dir);
    EXPECT_FLOAT_EQ(prefs["MusicaVolumen"].get<float>(), 0.0001f);
    EXPECT_EQ(prefs["ToogleFrameRate"], 0);

    // The next run aims at 30 from its first frame, before any options panel exists.
    auto siguiente = RunPlumazo(dir, {"--max-seconds", "0.1"});
    // No script is given to this run; the limit of 0.1 seconds ends it, and no options panel is
    // opened, so the rate can only come from the stored choice.
    ASSERT_EQ(siguiente.exitCode, 0) << siguiente.stderrText;
    ASSERT_TRUE(siguiente.Has("frame_rate"));
    EXPECT_EQ(siguiente.Named("frame_rate")[0]["fps"], 30);
    EXPECT_EQ(siguiente.Named("frame_rate")[0]["frame"], 1);
}

// The stored 7 matches none of the three choices (0 to 2). The rate is then 999, and the options
// show the third check, as on a fresh install.
TEST(MenusScenarioTest, AStoredFrameRateThatIsNoChoiceRunsAt999WithoutAnError) {
    TempFolder dir;
    Preferencias(dir, {{"Privacidad", 1}, {"ToogleFrameRate", 7}});
    auto run = RunPlumazo(dir, {"--script", WriteScript(dir, {R"({"wait": 0.2})", R"({"click": "BotonOpciones"})",
                                                              R"({"wait": 0.1})", R"({"snapshot": true})"})
                                                .string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Without this check the loop below would pass on a run that reported no frame rate at all.
    // The loop covers the whole run, so opening the options must not change the rate either.
    ASSERT_FALSE(run.Named("frame_rate").empty());
    for (const auto& e : run.Named("frame_rate")) EXPECT_EQ(e["fps"], 999) << e;
    EXPECT_TRUE(Activo(run, "CheckFrameRate2"));
    EXPECT_FALSE(run.Has("error"));
}

// A game's button loads that game's records, sounds, and goes to its menu; the menu's back button
// kills the running tweens, sounds, and goes back to the choice of game.
TEST(MenusScenarioTest, ChoosingAGameOpensItsMenuAndTheBackButtonReturnsToTheChoice) {
    TempFolder dir;
    Preferencias(dir, {{"Privacidad", 1}});
    // The wait of 1.5 seconds after the scene loads leaves the panels time to finish sliding in; a
    // snapshot taken earlier could catch them away from the edges checked below.
    auto run = RunPlumazo(dir, {"--script", WriteScript(dir,
                                                        {
                                                            R"({"wait": 0.2})",
                                                            R"({"click": "BotonSeleccionJuego2"})",
                                                            R"({"until": "scene_loaded", "timeout": 2})",
                                                            R"({"wait": 1.5})",
                                                            R"({"snapshot": true})",
                                                            R"({"click": "BotonAtras"})",
                                                            R"({"until": "scene_loaded", "timeout": 2})",
                                                        })
                                                .string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // In order: the variant, its records, the button sound, the curtain to the menu scene.
    std::vector<std::string> orden;
    for (const auto& e : run.events) {
        const std::string name = e["event"];
        // The event name is tested before the other keys because those differ from event to event,
        // and reading a missing key of a const json object is undefined. Events that match none of
        // these lines are dropped, so unrelated ones may come and go without breaking the expected
        // order.
        if (name == "variant" && e["index"] == 1) orden.push_back("variant 1");
        if (name == "load" && e["file"] == "ProgresoJuego2.dat") orden.push_back("load Data2");
        if (name == "sound" && e["table"] == "ui") orden.push_back("ui " + std::to_string(e["index"].get<int>()));
        if (name == "transition") orden.push_back("to " + std::to_string(e["to"].get<int>()));
        if (name == "tweens_killed" && e["complete"] == false) orden.push_back("killed");
        if (name == "scene_loaded") orden.push_back(e["name"].get<std::string>());
    }
    // The list is compared whole, so a repeated or additional step of these kinds fails as well as
    // a misplaced one. The part after "Menu" belongs to the back button: tweens are killed before
    // its sound and again before the curtain to scene 0.
    EXPECT_EQ(orden, (std::vector<std::string>{"SeleccionJuego", "variant 1", "load Data2", "ui 0", "killed", "to 1",
                                               "Menu", "killed", "ui 1", "killed", "to 0", "SeleccionJuego"}));
    // The main menu has slid in: its panels against the edges, the balances at the top.
    auto izquierda = Objeto(run, "PanelIzquierda");
    auto derecha = Objeto(run, "PanelDerecha");
    // Both are optionals, empty when the snapshot has no such object, so they are checked before
    // being dereferenced.
    ASSERT_TRUE(izquierda && derecha);
    EXPECT_NEAR((*izquierda)["rect"][0].get<float>(), 0.0f, 0.5f);
    EXPECT_TRUE(Activo(run, "BotonPoderes"));
    EXPECT_TRUE(Activo(run, "BotonOpciones"));
    EXPECT_TRUE(Objeto(run, "TextoEstrellasTotales"));
}

}  // namespace

namespace {

using namespace menus_test;

// The back key presses the back control of the screen on top: the options close (the main menu
// under them stays), the powers shop closes, and then the main menu goes back to the choice of game.
TEST(MenusScenarioTest, TheBackKeyClosesTheScreenOnTopFirst) {
    TempFolder dir;
    Preferencias(dir, {{"Privacidad", 1}});
    // The run starts in the menu scene itself, without passing through the choice of game, so the
    // only transition expected is the one the last Escape causes.
    auto run = RunPlumazo(dir, {"--scene", "Menu", "--variant", "0", "--script",
                                WriteScript(dir,
                                            {
                                                R"({"wait": 1.2})",
                                                R"({"click": "BotonOpciones"})",
                                                R"({"key": "Escape"})",
                                                R"({"click": "BotonPoderes"})",
                                                R"({"key": "Escape"})",
                                                R"({"key": "Escape"})",
                                                R"({"until": "scene_loaded", "timeout": 2})",
                                            })
                                    .string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<std::string> orden;
    for (const auto& e : run.events) {
        if (e["event"] == "panel" && e["name"] == "MenuOpciones")
            orden.push_back(e["open"] ? "options" : "options closed");
        if (e["event"] == "shop") orden.push_back(e["open"] ? "shop" : "shop closed");
        if (e["event"] == "transition") orden.push_back("to " + std::to_string(e["to"].get<int>()));
    }
    // Each Escape accounts for one entry: the first gives "options closed", the second "shop
    // closed", the third "to 0". Had the first also reached the main menu, "to 0" would stand
    // earlier in the list.
    EXPECT_EQ(orden, (std::vector<std::string>{"options", "options closed", "shop", "shop closed", "to 0"}));
}

// Behind the curtain the screen being left takes no back key: the choice of game would quit on it.
TEST(MenusScenarioTest, TheBackKeyDoesNothingWhileTheCurtainIsDown) {
    TempFolder dir;
    Preferencias(dir, {{"Privacidad", 1}});
    // Both Escapes come straight after the click that starts the change of scene, before its end
    // is awaited. The last wait gives a late reaction to them time to appear in the events.
    auto run = RunPlumazo(dir, {"--script", WriteScript(dir,
                                                        {
                                                            R"({"wait": 1.2})",
                                                            R"({"click": "BotonSeleccionJuego1"})",
                                                            R"({"key": "Escape"})",
                                                            R"({"key": "Escape"})",
                                                            R"({"until": "scene_loaded", "timeout": 3})",
                                                            R"({"wait": 0.5})",
                                                        })
                                                .string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto escenas = run.Named("scene_loaded");
    ASSERT_FALSE(escenas.empty());
    // The last scene loaded is the menu, so the change went through to its end.
    EXPECT_EQ(escenas.back()["index"], 1);
    // The one transition is the click's own; a key taken up by either screen as a way back would
    // have added another.
    EXPECT_EQ(run.Named("transition").size(), 1u);
}

}  // namespace
