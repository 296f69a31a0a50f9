#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Layout.h"
#include "support/Picture.h"
#include "support/Scenario.h"

namespace {

// A phone held in landscape (19.5:9), at half its pixels to keep the run short.
constexpr int kAncho = 1170;
constexpr int kAlto = 540;

// Mean brightness (0..255) of a box of a screenshot.
double Brillo(const Picture& p, int left, int top, int width, int height) {
    double suma = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const SDL_Color c = p.At(x, y);
            suma += (c.r + c.g + c.b) / 3.0;
        }
    return suma / (width * height);
}

class GameplayHudTest : public ::testing::Test {
protected:
    ScenarioRun Jugar(const std::vector<std::string>& pasos) {
        const auto script = WriteScript(folder, pasos);
        return RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--window",
                                   std::to_string(kAncho) + "x" + std::to_string(kAlto), "--script", script.string()});
    }
    Picture Foto(const char* nombre) { return Picture(folder / nombre); }

    TempFolder folder;
};

TEST_F(GameplayHudTest, ThePauseButtonOpensThePausePanelOverTheHudAndResumeClosesIt) {
    const std::string antes = (folder / "antes.png").string();
    const std::string hud = (folder / "hud.png").string();
    const std::string pausa = (folder / "pausa.png").string();
    const std::string despues = (folder / "despues.png").string();
    const ScenarioRun run = Jugar({
        R"({"wait": 0.5})",
        R"({"screenshot": ")" + antes + R"("})",
        R"({"wait": 2.0})",
        R"({"screenshot": ")" + hud + R"("})",
        R"({"click": "BotonPausa"})",
        R"({"until": "pause", "timeout": 2})",
        R"({"wait": 0.3})",
        R"({"screenshot": ")" + pausa + R"("})",
        R"({"click": "BotonContinuar"})",
        R"({"until": "resume", "timeout": 2})",
        R"({"wait": 0.3})",
        R"({"screenshot": ")" + despues + R"("})",
    });
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.Named("pause").size(), 1u);
    EXPECT_EQ(run.Named("resume").size(), 1u);

    const Picture a = Foto("antes.png"), h = Foto("hud.png"), p = Foto("pausa.png"), d = Foto("despues.png");
    ASSERT_TRUE(a.Loaded() && h.Loaded() && p.Loaded() && d.Loaded());
    ASSERT_EQ(h.Width(), kAncho);
    // The score pill slides in at the top right 1.5 s into the level: dark translucent there.
    const int scoreX = kAncho - 200, scoreY = 25, caja = 20;
    EXPECT_LT(Brillo(h, scoreX, scoreY, caja, caja), Brillo(a, scoreX, scoreY, caja, caja) - 20);
    // The pause veil darkens a corner no panel covers; resuming lifts it again.
    const int esquinaX = 20, esquinaY = kAlto - 40;
    const double claro = Brillo(h, esquinaX, esquinaY, caja, caja);
    EXPECT_LT(Brillo(p, esquinaX, esquinaY, caja, caja), claro * 0.6);
    EXPECT_NEAR(Brillo(d, esquinaX, esquinaY, caja, caja), claro, 12);
    // The pause panel's cream face in the middle of the screen, between its title and buttons.
    EXPECT_GT(Brillo(p, kAncho / 2 - 10, kAlto / 2 - 70, caja, caja), 200);
    // The HUD is back after resuming.
    EXPECT_NEAR(Brillo(d, scoreX, scoreY, caja, caja), Brillo(h, scoreX, scoreY, caja, caja), 12);
}

// The index in the log of the first event of that name at or after `desde`; -1 when none.
int Indice(const ScenarioRun& run, const std::string& nombre, int desde = 0) {
    for (int i = desde; i < static_cast<int>(run.events.size()); ++i)
        if (run.events[static_cast<size_t>(i)].value("event", "") == nombre) return i;
    return -1;
}

TEST_F(GameplayHudTest, ThePausePanelRestartsTheLevelAndLeavesForTheMenu) {
    const ScenarioRun run = Jugar({
        R"({"wait": 2.0})",
        R"({"click": "BotonPausa"})",
        R"({"until": "pause", "timeout": 2})",
        R"({"click": "BotonReiniciarPausa"})",
        R"({"until": "restart", "timeout": 2})",
        R"({"wait": 2.0})",
        R"({"click": "BotonPausa"})",
        R"({"until": "pause", "timeout": 2})",
        R"({"click": "BotonSalirPausa"})",
        R"({"until": "leave", "timeout": 2})",
        R"({"until": "scene_loaded", "timeout": 5})",
    });
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Restarting from the pause closes the panel, resumes time and rebuilds the level.
    const int pausa = Indice(run, "pause");
    const int reinicio = Indice(run, "restart", pausa);
    ASSERT_GE(pausa, 0);
    ASSERT_GT(reinicio, pausa);
    EXPECT_GT(Indice(run, "resume", reinicio), reinicio);
    const int nivel = Indice(run, "level_built", reinicio);
    ASSERT_GT(nivel, reinicio);
    EXPECT_EQ(run.events[static_cast<size_t>(nivel)]["nivel"], 0);
    // Scaled time runs again after the restart: the second pause comes two game seconds later.
    const int pausa2 = Indice(run, "pause", reinicio);
    ASSERT_GT(pausa2, reinicio);
    EXPECT_NEAR(run.events[static_cast<size_t>(pausa2)]["t"].get<double>() -
                    run.events[static_cast<size_t>(reinicio)]["t"].get<double>(),
                2.0, 0.1);
    // Leaving from the pause goes back to the game's menu.
    const int salida = Indice(run, "leave", pausa2);
    ASSERT_GT(salida, pausa2);
    const int escena = Indice(run, "scene_loaded", salida);
    ASSERT_GT(escena, salida);
    EXPECT_EQ(run.events[static_cast<size_t>(escena)]["name"], "Menu");
    EXPECT_EQ(run.Named("restart").size(), 1u);
    EXPECT_EQ(run.Named("leave").size(), 1u);
}

// The phone's back key, Escape on a computer, pauses a level in play and resumes it again.
TEST_F(GameplayHudTest, TheBackKeyPausesAndResumes) {
    const ScenarioRun run = Jugar({
        R"({"wait": 2.0})",
        R"({"key": "Escape"})",
        R"({"until": "pause", "timeout": 1})",
        R"({"key": "Escape"})",
        R"({"until": "resume", "timeout": 1})",
    });
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.Named("pause").size(), 1u);
    EXPECT_EQ(run.Named("resume").size(), 1u);
}

// The back key closes the level's shop as its close control does; on the result panel it does
// nothing (no pause, no leaving a won level), and the shop cannot be opened under that panel,
// where it would stop time for the next level.
TEST_F(GameplayHudTest, TheBackKeyClosesTheShopAndLeavesTheResultPanelAlone) {
    // The first level's recorded win, at the window and seed it was recorded with.
    const auto script = WriteScript(folder, {
                                                R"({"until": "slingshot_ready", "timeout": 8})",
                                                R"({"click": "BotonTiendaPoderes"})",
                                                R"({"until": "shop", "timeout": 1})",
                                                R"({"key": "Escape"})",
                                                R"({"wait": 0.6})",
                                                R"({"drag":{"from":[-14.0,-1.4],"to":[-16.954,-0.879],"seconds":0.4},"world":true})",
                                                R"({"until": "win_ready", "timeout": 8})",
                                                R"({"wait": 0.6})",
                                                R"({"click": "BotonSiguiente"})",
                                                R"({"until": "result", "timeout": 3})",
                                                R"({"wait": 1.0})",
                                                R"({"key": "Escape"})",
                                                R"({"wait": 0.3})",
                                                R"({"snapshot": true})",
                                                R"({"click": "BotonTiendaPoderes"})",
                                                R"({"wait": 0.3})",
                                                R"({"click": "BotonSiguienteNivel"})",
                                                R"({"until": "slingshot_ready", "timeout": 8})",
                                            });
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--seed",
                                                "24301", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto tienda = run.Named("shop");
    ASSERT_EQ(tienda.size(), 2u);
    EXPECT_TRUE(tienda[0]["open"].get<bool>());
    EXPECT_FALSE(tienda[1]["open"].get<bool>());
    EXPECT_FALSE(run.Has("pause"));
    EXPECT_FALSE(run.Has("leave"));
    ASSERT_EQ(run.Named("snapshot").size(), 1u);
    const std::optional<Caja> panel = CajaDe(run.Named("snapshot")[0], "MenuGanaste");
    EXPECT_TRUE(panel);
    EXPECT_EQ(run.Named("next_level").size(), 1u);
}

// Active objects of that name in a snapshot.
int Activos(const nlohmann::json& snapshot, const std::string& nombre) {
    int n = 0;
    for (const nlohmann::json& o : snapshot["objects"]) n += o["name"] == nombre && o["active"].get<bool>();
    return n;
}

// The object of that name in a snapshot; null when the scene has none.
const nlohmann::json* Objeto(const nlohmann::json& snapshot, const std::string& nombre) {
    for (const nlohmann::json& o : snapshot["objects"])
        if (o["name"] == nombre) return &o;
    return nullptr;
}

// The win is marked where the player looks: a banner for a moment and the continue button
// pulsing until pressed; the meter under the score shows the three stars earned; the shot's path
// stays in dots until a restart clears them.
TEST_F(GameplayHudTest, TheWinArrivesWithABannerAndAPulseAndTheShotLeavesItsPath) {
    const auto script = WriteScript(folder, {
                                                R"({"until": "slingshot_ready", "timeout": 8})",
                                                R"({"wait": 0.4})",
                                                R"({"drag":{"from":[-14.0,-1.4],"to":[-16.954,-0.879],"seconds":0.4},"world":true})",
                                                R"({"until": "win_ready", "timeout": 8})",
                                                R"({"wait": 0.45})",
                                                R"({"snapshot": true})",
                                                R"({"wait": 2.0})",
                                                R"({"snapshot": true})",
                                                R"({"click": "BotonSiguiente"})",
                                                R"({"until": "result", "timeout": 3})",
                                                R"({"snapshot": true})",
                                                R"({"wait": 0.7})",
                                                R"({"click": "BotonReiniciar"})",
                                                R"({"until": "level_built", "timeout": 3})",
                                                R"({"snapshot": true})",
                                            });
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "0", "--seed",
                                                "24301", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto fotos = run.Named("snapshot");
    ASSERT_EQ(fotos.size(), 4u);
    const auto escala = [](const nlohmann::json& foto, const char* nombre) {
        const nlohmann::json* o = Objeto(foto, nombre);
        return o ? (*o)["scale"][0].get<float>() : -1.0f;
    };
    EXPECT_EQ(Activos(fotos[0], "CartelGanar"), 1);
    EXPECT_GT(escala(fotos[0], "BotonSiguiente"), 1.02f);
    EXPECT_EQ(Activos(fotos[0], "EstrellaMedidor"), 3);  // 52200 points
    EXPECT_GE(Activos(fotos[0], "PuntoRastro"), 5);
    EXPECT_EQ(Activos(fotos[1], "CartelGanar"), 0);       // gone after its moment
    EXPECT_EQ(Activos(fotos[2], "CartelGanar"), 0);
    EXPECT_FLOAT_EQ(escala(fotos[2], "BotonSiguiente"), 1.0f);  // at rest once pressed
    EXPECT_EQ(Activos(fotos[3], "PuntoRastro"), 0);
    EXPECT_EQ(Activos(fotos[3], "EstrellaMedidor"), 0);
}

// The first level teaches the pull: its picture and the hand show until the first launch fades
// them, and a restart does not bring them back, not even one made while they fade.
TEST_F(GameplayHudTest, TheFirstLevelsTutorialShowsUntilTheFirstLaunchAndNotAfterARestart) {
    for (const char* espera : {R"({"wait": 1.2})", R"({"wait": 0.3})"}) {
        SCOPED_TRACE(espera);
        std::ifstream in(std::string(PLUMAZO_SOURCE_ASSETS) + "/data/juego1/levels/level_000.json");
        const nlohmann::json nivel = nlohmann::json::parse(in);
        ASSERT_TRUE(nivel["spriteTutorial"].is_string());
        const float x = nivel["posicionHonda"][0], y = nivel["posicionHonda"][1].get<float>() + 2.0f;
        const nlohmann::json tiro = {
            {"drag", {{"from", {x, y}}, {"to", {x - 2.0f, y - 1.0f}}, {"seconds", 0.5}, {"world", true}}}};
        const ScenarioRun run = Jugar({
            R"({"until": "slingshot_ready", "timeout": 6})",
            R"({"snapshot": true})",
            R"({"wait": 0.5})",  // the pull waits for physics to step
            tiro.dump(),
            R"({"until": "launch", "timeout": 2})",
            espera,
            R"({"snapshot": true})",
            R"({"click": "BotonPausa"})",
            R"({"click": "BotonReiniciarPausa"})",
            R"({"until": "slingshot_ready", "timeout": 6})",
            R"({"wait": 1.0})",
            R"({"snapshot": true})",
        });
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const auto fotos = run.Named("snapshot");
        ASSERT_EQ(fotos.size(), 3u);
        const nlohmann::json* picture = Objeto(fotos[0], "Tutorial");
        const nlohmann::json* mano = Objeto(fotos[0], "ManoTutorial");
        ASSERT_TRUE(picture && mano);
        EXPECT_TRUE((*picture)["active"].get<bool>());
        EXPECT_NEAR((*picture)["position"][0].get<float>(), nivel["posicionTutorial"][0].get<float>(), 1e-4);
        // The hand is where the level puts it, in the level's coordinates.
        EXPECT_NEAR((*mano)["position"][0].get<float>(), nivel["posicionTutorialMano"][0].get<float>(), 1e-4);
        EXPECT_NEAR((*mano)["position"][1].get<float>(), nivel["posicionTutorialMano"][1].get<float>(), 1e-4);
        // Gone after the fade; after a restart made in its middle too, once the fade's second is up.
        for (size_t k : {1u, 2u}) {
            SCOPED_TRACE(k);
            const nlohmann::json* despues = Objeto(fotos[k], "Tutorial");
            ASSERT_TRUE(despues);
            if (k == 2 || std::string(espera).find("1.2") != std::string::npos) {
                EXPECT_FALSE((*despues)["active"].get<bool>());
            }
        }
        EXPECT_EQ(run.Named("restart").size(), 1u);
    }
}

}  // namespace

namespace {

// A screen and a level that the play screen must fit: a 4:3 tablet, with the first game's usual
// zoom and with a wide zoom of the second game, which shows the most sky over the ground.
struct Encuadre {
    const char* nombre;
    int variant, level;
};

class HudCuatroTercios : public ::testing::TestWithParam<Encuadre> {};

// Once the character sits on the slingshot, every counter and button of the play screen is on
// the screen, none covers another, and the powers tray lies on the earth under the ground line,
// not over the slingshot and the characters standing on the ground.
TEST_P(HudCuatroTercios, NothingOverlapsAndTheTrayStaysUnderTheGround) {
    const Encuadre e = GetParam();
    TempFolder folder;
    const std::string foto = (folder / "hud.png").string();
    const auto script = WriteScript(folder, {R"({"until": "slingshot_ready", "timeout": 8})", R"({"wait": 0.6})",
                                             R"({"screenshot": ")" + foto + R"("})", R"({"snapshot": true})"});
    const ScenarioRun run =
        RunPlumazo(folder, {"--scene", "Juego", "--variant", std::to_string(e.variant), "--level",
                            std::to_string(e.level), "--window", "1024x768", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto snapshots = run.Named("snapshot");
    const auto camaras = run.Named("camera_ready");
    ASSERT_EQ(snapshots.size(), 1u);
    ASSERT_EQ(camaras.size(), 1u);
    const nlohmann::json& snap = snapshots[0];

    const std::optional<Caja> lienzo = CajaDe(snap, "CanvasJuego");
    ASSERT_TRUE(lienzo);
    EXPECT_NEAR(lienzo->derecha - lienzo->izquierda, 1440.0f, 1.0f);  // 4:3 at a height of 1080
    std::vector<Caja> cajas;
    for (const char* nombre :
         {"BotonPausa", "Nivel", "Enemigos", "Coins", "Diamantes", "Score", "MedidorEstrellas", "Bandeja",
          "BotonTiendaPoderes"}) {
        const std::optional<Caja> caja = CajaDe(snap, nombre);
        ASSERT_TRUE(caja) << nombre;
        EXPECT_GE(caja->izquierda, lienzo->izquierda) << nombre;
        EXPECT_LE(caja->derecha, lienzo->derecha) << nombre;
        EXPECT_GE(caja->abajo, lienzo->abajo) << nombre;
        EXPECT_LE(caja->arriba, lienzo->arriba) << nombre;
        for (const Caja& otra : cajas) EXPECT_FALSE(Solapan(*caja, otra)) << nombre << " over " << otra.nombre;
        cajas.push_back(*caja);
    }

    // The flat ground's outline (y -3.5) on the canvas, from the camera's height and zoom.
    const nlohmann::json* rig = Objeto(snap, "Main Camera");
    ASSERT_NE(rig, nullptr);
    const float camaraY = (*rig)["position"][1].get<float>();
    const float medioAlto = 10.0f * std::tan(camaras[0]["fov"].get<float>() * 0.5f * 3.14159265f / 180.0f);
    const float alto = lienzo->arriba - lienzo->abajo;
    const float suelo = alto * (0.5f + (-3.5f - camaraY) / (2.0f * medioAlto));
    const std::optional<Caja> bandeja = CajaDe(snap, "Bandeja");
    EXPECT_LT(bandeja->arriba, suelo);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, HudCuatroTercios,
                         ::testing::Values(Encuadre{"FirstGameLevel2", 0, 1}, Encuadre{"SecondGameLevel31", 1, 30}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

namespace {

// A window shape the play screen must fit: a phone held upright (letterboxed to 4:3), an old
// 4:3 monitor and a long landscape phone.
struct Ventana {
    const char* nombre;
    int ancho, alto;
    float anchoLienzo;  // canvas units across: 1440 at 4:3 and in the band, wider beyond
    int bandaArriba;    // pixels of black bar above the view (0 when the view fills the window)
};

class PantallasDeJuego : public ::testing::TestWithParam<Ventana> {};

// Boxes that must all be on the canvas and none over another.
void EnElLienzoSinSolaparse(const nlohmann::json& snap, const Caja& lienzo, const std::vector<std::string>& nombres) {
    std::vector<Caja> cajas;
    for (const std::string& nombre : nombres) {
        const std::optional<Caja> caja = CajaDe(snap, nombre);
        ASSERT_TRUE(caja) << nombre;
        EXPECT_GE(caja->izquierda, lienzo.izquierda) << nombre;
        EXPECT_LE(caja->derecha, lienzo.derecha) << nombre;
        EXPECT_GE(caja->abajo, lienzo.abajo) << nombre;
        EXPECT_LE(caja->arriba, lienzo.arriba) << nombre;
        for (const Caja& otra : cajas) EXPECT_FALSE(Solapan(*caja, otra)) << nombre << " over " << otra.nombre;
        cajas.push_back(*caja);
    }
}

// The play screen, the pause panel and the level's shop, each whole on the screen with nothing
// over anything else, whatever the window's shape; a portrait window shows the landscape view
// in a band with black bars above and below.
TEST_P(PantallasDeJuego, HudPauseAndShopFitTheView) {
    const Ventana v = GetParam();
    TempFolder folder;
    const std::string foto = (folder / "hud.png").string();
    const auto script = WriteScript(folder, {
                                                R"({"until": "slingshot_ready", "timeout": 8})",
                                                R"({"wait": 0.6})",
                                                R"({"screenshot": ")" + foto + R"("})",
                                                R"({"snapshot": true})",
                                                R"({"click": "BotonPausa"})",
                                                R"({"wait": 0.4})",
                                                R"({"snapshot": true})",
                                                R"({"click": "BotonContinuar"})",
                                                R"({"until": "resume", "timeout": 1})",
                                                R"({"click": "BotonTiendaPoderes"})",
                                                R"({"wait": 0.4})",
                                                R"({"snapshot": true})",
                                            });
    const ScenarioRun run = RunPlumazo(folder, {"--scene", "Juego", "--variant", "0", "--level", "1", "--window",
                                                std::to_string(v.ancho) + "x" + std::to_string(v.alto), "--script",
                                                script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto fotos = run.Named("snapshot");
    ASSERT_EQ(fotos.size(), 3u);
    const std::optional<Caja> lienzo = CajaDe(fotos[0], "CanvasJuego");
    ASSERT_TRUE(lienzo);
    EXPECT_NEAR(lienzo->derecha - lienzo->izquierda, v.anchoLienzo, 1.0f);
    EXPECT_NEAR(lienzo->arriba - lienzo->abajo, 1080.0f, 1.0f);

    {
        SCOPED_TRACE("play");
        EnElLienzoSinSolaparse(fotos[0], *lienzo,
                               {"BotonPausa", "Nivel", "Enemigos", "Coins", "Diamantes", "Score", "MedidorEstrellas",
                                "Bandeja", "BotonTiendaPoderes"});
    }
    {
        SCOPED_TRACE("pause");
        EnElLienzoSinSolaparse(fotos[1], *lienzo, {"Coins", "Diamantes", "Panel"});
        EnElLienzoSinSolaparse(fotos[1], *lienzo, {"BotonSalirPausa", "BotonReiniciarPausa", "BotonContinuar"});
    }
    {
        SCOPED_TRACE("shop");
        EnElLienzoSinSolaparse(fotos[2], *lienzo, {"Coins", "Diamantes", "PanelTiendaPoderes"});
        // The counters along the top wait behind the shop, as they do behind the pause.
        for (const char* oculto : {"Nivel", "Score", "MedidorEstrellas"}) EXPECT_FALSE(CajaDe(fotos[2], oculto)) << oculto;
        EnElLienzoSinSolaparse(fotos[2], *lienzo,
                               {"Coins", "Diamantes", "BotonSalirTienda", "CartaPoder0", "CartaPoder1",
                                "CartaPoder2", "Pack0", "Pack1", "Pack2", "Pack3"});
    }

    // The bars are black; the view between them shows the level's sky.
    const Picture p(foto);
    ASSERT_TRUE(p.Loaded());
    ASSERT_EQ(p.Height(), v.alto);
    const auto negro = [](SDL_Color c) { return c.r < 8 && c.g < 8 && c.b < 8; };
    if (v.bandaArriba > 0) {
        EXPECT_EQ(p.Count(0, 0, v.ancho, v.bandaArriba - 2, negro), v.ancho * (v.bandaArriba - 2));
        EXPECT_EQ(p.Count(0, v.alto - v.bandaArriba + 2, v.ancho, v.bandaArriba - 2, negro),
                  v.ancho * (v.bandaArriba - 2));
    }
    EXPECT_EQ(p.Count(v.ancho / 2 - 20, v.bandaArriba + 140, 40, 20, negro), 0);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PantallasDeJuego,
                         ::testing::Values(Ventana{"Portrait720x1280", 720, 1280, 1440.0f, 370},
                                           Ventana{"Monitor800x600", 800, 600, 1440.0f, 0},
                                           Ventana{"LongPhone2340x1080", 2340, 1080, 2340.0f, 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

namespace {

// The hand's scale across a run's snapshots from `desde` on: how far it moved, smallest to largest.
float RecorridoMano(const std::vector<nlohmann::json>& fotos, size_t desde) {
    float menor = 1e9f, mayor = -1e9f;
    for (size_t k = desde; k < fotos.size(); ++k) {
        for (const nlohmann::json& o : fotos[k]["objects"]) {
            if (o["name"] != "ManoTutorial") continue;
            const float s = o["scale"][0].get<float>();
            menor = std::min(menor, s);
            mayor = std::max(mayor, s);
        }
    }
    return mayor - menor;
}

// A restart before the first launch leaves the tutorial up (nothing faded it), and its hand
// must go on tapping: the restart's kill-all spares the hand's tween.
TEST_F(GameplayHudTest, TheTutorialHandStillTapsAfterARestartBeforeTheFirstLaunch) {
    const ScenarioRun run = Jugar({
        R"({"until": "slingshot_ready", "timeout": 6})",
        R"({"snapshot": true})",
        R"({"wait": 0.25})",
        R"({"snapshot": true})",
        R"({"wait": 0.25})",
        R"({"snapshot": true})",
        R"({"click": "BotonPausa"})",
        R"({"click": "BotonReiniciarPausa"})",
        R"({"until": "slingshot_ready", "timeout": 6})",
        R"({"snapshot": true})",
        R"({"wait": 0.25})",
        R"({"snapshot": true})",
        R"({"wait": 0.25})",
        R"({"snapshot": true})",
    });
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.Named("restart").size(), 1u);
    const auto fotos = run.Named("snapshot");
    ASSERT_EQ(fotos.size(), 6u);
    const nlohmann::json* picture = Objeto(fotos[5], "Tutorial");
    ASSERT_TRUE(picture);
    EXPECT_TRUE((*picture)["active"].get<bool>());
    EXPECT_GT(RecorridoMano(fotos, 0), 0.02f);  // it taps before the restart
    EXPECT_GT(RecorridoMano(fotos, 3), 0.02f);  // and after it
}

}  // namespace
