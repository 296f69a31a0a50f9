#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Picture.h"
#include "support/Scenario.h"

namespace {

// Choosing a game in the first scene: the variant's records load, the curtain slides in, and a
// second button pressed meanwhile does nothing; the menu scene loads behind the curtain.
TEST(TransitionScenarioTest, ChoosingAGameGoesToItsMenuSceneAndBlocksTheLeavingScenesButtons) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json") << R"({"Privacidad": 1})";
    const auto shot = dir / "covered.png";
    const auto script = WriteScript(dir, {
        R"({"wait": 0.1})",
        R"({"click": "BotonSeleccionJuego2"})",
        R"({"until": "transition", "timeout": 1})",
        R"({"wait": 0.1})",
        R"({"click": "BotonSeleccionJuego1"})",
        R"({"until": "scene_loaded", "timeout": 2})",
        R"({"wait": 0.1})",
        R"({"screenshot": ")" + shot.string() + R"("})",
        R"({"wait": 1})",
    });
    auto run = RunPlumazo(dir, {"--script", script.string(), "--window", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const auto variants = run.Named("variant");
    ASSERT_EQ(variants.size(), 2u) << "start-up, then the one button that reacted";
    EXPECT_EQ(variants[1]["index"], 1);
    ASSERT_EQ(run.Named("ui_click").size(), 1u);
    EXPECT_EQ(run.Named("ui_click")[0]["object"], "CanvasSeleccion/MenuPrincipal/JuegoUI2/BotonSeleccionJuego2");
    ASSERT_EQ(run.Named("transition").size(), 1u);
    EXPECT_EQ(run.Named("transition")[0]["to"], 1);
    int loadsOfJuego2 = 0;
    for (const auto& e : run.Named("load")) loadsOfJuego2 += e["file"] == "ProgresoJuego2.dat";
    EXPECT_EQ(loadsOfJuego2, 1);

    // The menu scene was built 0.3 s after the click, at the end of the slide in.
    const auto loaded = run.Named("scene_loaded");
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]["index"], 1);
    const double slide = loaded[1]["t"].get<double>() - run.Named("transition")[0]["t"].get<double>();
    EXPECT_NEAR(slide, 0.3, 0.05);

    // Just after the load the curtain still covers the whole screen, in one colour.
    Picture covered(shot);
    ASSERT_TRUE(covered.Loaded());
    const auto corner = covered.At(5, 5);
    EXPECT_EQ(covered.Count(0, 0, 1280, 720,
                            [&](SDL_Color p) { return p.r == corner.r && p.g == corner.g && p.b == corner.b; }),
              1280 * 720);
    EXPECT_LT(corner.r, 80) << "the curtain's dark colour, not the sky";
}

}  // namespace
