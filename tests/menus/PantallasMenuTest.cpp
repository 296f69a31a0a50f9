/*
 * Runs the game once for each of four window sizes, with a script that walks through the menus and
 * takes a snapshot on each screen, then checks the rectangles of named pieces in those snapshots.
 * A table pairs each group of pieces with the number of its snapshot, so the order of the snapshot
 * steps in the script and the numbers in the table must change together. The pieces of a group are
 * looked up, required to be active, turned into boxes, and tested against the canvas edges and
 * against one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "support/Scenario.h"

namespace {

using namespace menus_test;

// A piece's rectangle in canvas units, with its path tail kept for the failure message. The fields
// stand in the order of a snapshot's `rect` (left, bottom, right, top), because the test fills
// them by position.
struct Caja {
    std::string nombre;
    double l, b, r, t;
    // Boxes overlap when they do so on both axes by more than half a unit, so pieces that share an
    // edge or differ by rounding pass. With r = 100, a neighbour starting at 99.6 is apart (99.6 <
    // 99.5 is false), while one starting at 99.4 meets this box on that axis. The test is
    // symmetric, so one call per pair is enough.
    bool Corta(const Caja& o) const { return l < o.r - 0.5 && o.l < r - 0.5 && b < o.t - 0.5 && o.b < t - 0.5; }
};

// What must stand apart on each screen, by path tail, and the snapshot that shows it.
struct Pantalla {
    const char* nombre;
    // Zero-based position among the script's snapshot steps; several entries may read the same
    // one.
    std::size_t snapshot;
    // Compared only with pieces of the same entry. A panel overlaps whatever lies inside it, so
    // the two go in separate entries, as `JuegoUI1` in "choice of game" and `JuegoUI1/Nombre` in
    // "game panel" do.
    std::vector<const char*> piezas;
};

// Snapshots 0 to 10 serve these entries. An entry with a single piece, such as "upgrades panel",
// has no pair to compare and checks only that the panel is active and fits on the canvas. Some
// tails carry a parent because names such as `BotonAtras` occur in more than one place.
const std::vector<Pantalla> kPantallas = {
    {"consent",
     0,
     {"VentanaPrivacidad/Cinta", "TextoPrivacidad", "BotonTerminosDeServicios", "BotonPrivacidad",
      "BotonAceptarPrivacidad"}},
    {"choice of game", 1, {"CanvasSeleccion/MenuPrincipal/Titulo", "JuegoUI1", "JuegoUI2", "Salir", "MusicaYSonido"}},
    {"game panel", 1, {"PersonajeImageJuego1", "JuegoUI1/Nombre", "BotonSeleccionJuego1"}},
    {"main menu",
     2,
     {"BotonAtras", "BotonMapas", "BotonPaseDeBatalla", "BotonMisiones", "BotonPoderes", "BotonMejoras",
      "BotonOpciones", "PersonajeImage", "EstrellasTotales", "SliderEstrellas", "NivelPaseDeBatalla",
      "MonedasYDiamantes"}},
    {"options",
     3,
     {"PanelOpciones/Cinta", "ImageMusica", "SliderMusica", "ImageSonido", "SliderSonidos", "TextoFrameRate",
      "ToggleFrameRate0", "ToggleFrameRate1", "ToggleFrameRate2", "BotonCerrarOpciones"}},
    {"maps", 4, {"MenuNivelesMapas/BotonAtras", "TituloMapas", "BotonMapa1"}},
    {"levels",
     5,
     {"MenuNiveles/BotonAtras", "TituloNiveles", "BotonAtrasNiveles", "BotonAdelanteNiveles", "BotonNivel1",
      "BotonNivel7", "BotonNivel8", "BotonNivel14"}},
    {"upgrades panel", 6, {"PanelMejoras"}},
    {"upgrades",
     6,
     {"BotonSeleccionPersonajes", "BotonSeleccionHonda", "PanelPersonaje/BotonAtras", "PanelPersonaje/BotonAdelante",
      "SliderNivelPersonaje", "BotonMejoraPersonaje", "BotonSalirMejoras"}},
    {"powers shop panel", 7, {"TiendaPoderesJuego/PanelTiendaPoderes"}},
    {"powers shop",
     7,
     {"TiendaPoderesJuego/PanelTiendaPoderes/BotonSalirTienda", "TiendaPoderesJuego/PanelTiendaPoderes/CartaPoder0",
      "TiendaPoderesJuego/PanelTiendaPoderes/CartaPoder2", "TiendaPoderesJuego/PanelTiendaPoderes/Pack0",
      "TiendaPoderesJuego/PanelTiendaPoderes/Pack3", "MonedasYDiamantes"}},
    {"currency shop",
     8,
     {"TiendaMonedas/PanelTienda/BotonAtras", "BotonDiamantes", "BotonMonedas", "TiendaCambioCoins/Pack0",
      "TiendaCambioCoins/Pack2", "TiendaCambioCoins/Pack5", "MonedasYDiamantes"}},
    {"battle pass panel", 9, {"PanelPaseDeBatalla"}},
    {"battle pass",
     9,
     {"PanelPaseDeBatalla/Cinta", "PanelPaseDeBatalla/BotonAtras", "PanelPaseDeBatalla/BotonAdelante", "EscudoNivel1",
      "EscudoNivel5", "TituloGratis", "TituloPago", "CasillaGratis1", "CasillaGratis2", "CasillaGratis5",
      "CasillaPago1", "CasillaPago5", "BotonSalirPaseDeBatalla"}},
    {"missions panel", 10, {"PanelMisiones"}},
    {"missions",
     10,
     {"PanelMisiones/Cinta", "PanelMisiones/BotonAtras", "PanelMisiones/BotonAdelante", "Mision1", "Mision2", "Mision3",
      "Mision4", "BotonSalirMisiones"}},
};

// Holds no state; the parameter is the window size as text, width then `x` then height, which goes
// to the game unchanged and is parsed again for the expected canvas width.
class PantallasMenu : public ::testing::TestWithParam<const char*> {};

// On a 16:9 window, a wide phone, a 4:3 monitor and a phone held upright (the 4:3 view between
// bars), nothing of the consent, the choice of game, the main menu, the options, the maps and
// levels, the upgrades, the shops, the battle pass or the missions overlaps anything else of its
// screen, and everything is on the screen: the level pages' arrows too.
TEST_P(PantallasMenu, NothingOverlapsOrIsClipped) {
    // A new folder holds no stored consent, so the run begins at the consent screen that snapshot
    // 0 expects.
    TempFolder dir;
    const std::string ventana = GetParam();
    // One run serves the whole table. Adding or removing a snapshot step shifts the numbers after
    // it. After the levels two Escapes are needed, from levels to maps and from maps to the main
    // menu, before the next main menu button can be clicked.
    auto run = RunPlumazo(dir, {"--window", ventana, "--script",
                                WriteScript(dir,
                                            {
                                                R"({"wait": 0.2})",
                                                R"({"snapshot": true})",
                                                R"({"click": "BotonAceptarPrivacidad"})",
                                                R"({"wait": 1.2})",
                                                R"({"snapshot": true})",
                                                R"({"click": "BotonSeleccionJuego1"})",
                                                R"({"until": "scene_loaded", "timeout": 2})",
                                                R"({"wait": 1.5})",
                                                R"({"snapshot": true})",
                                                R"({"click": "BotonOpciones"})",
                                                R"({"wait": 0.2})",
                                                R"({"snapshot": true})",
                                                R"({"key": "Escape"})",
                                                R"({"wait": 0.3})",
                                                R"({"click": "BotonMapas"})",
                                                R"({"wait": 0.6})",
                                                R"({"snapshot": true})",
                                                R"({"click": "BotonMapa1"})",
                                                R"({"wait": 0.6})",
                                                R"({"snapshot": true})",
                                                R"({"key": "Escape"})",
                                                R"({"wait": 0.3})",
                                                R"({"key": "Escape"})",
                                                R"({"wait": 0.6})",
                                                R"({"click": "BotonMejoras"})",
                                                R"({"wait": 0.5})",
                                                R"({"snapshot": true})",
                                                R"({"key": "Escape"})",
                                                R"({"wait": 0.3})",
                                                R"({"click": "BotonPoderes"})",
                                                R"({"wait": 0.5})",
                                                R"({"snapshot": true})",
                                                R"({"key": "Escape"})",
                                                R"({"wait": 0.3})",
                                                R"({"click": "BotonComprarCoins"})",
                                                R"({"wait": 0.5})",
                                                R"({"snapshot": true})",
                                                R"({"key": "Escape"})",
                                                R"({"wait": 0.3})",
                                                R"({"click": "BotonPaseDeBatalla"})",
                                                R"({"wait": 0.3})",
                                                R"({"snapshot": true})",
                                                R"({"key": "Escape"})",
                                                R"({"wait": 0.3})",
                                                R"({"click": "BotonMisiones"})",
                                                R"({"wait": 0.3})",
                                                R"({"snapshot": true})",
                                            })
                                    .string()});
    // A run that failed may lack the later snapshots, so the lookups below are not tried.
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The canvas across: the window's shape at a height of 1080, never narrower than 4:3.
    const double ancho = 1080.0 * std::max(4.0 / 3.0, std::stod(ventana.substr(0, ventana.find('x'))) /
                                                           std::stod(ventana.substr(ventana.find('x') + 1)));
    for (const Pantalla& p : kPantallas) {
        std::vector<Caja> cajas;
        for (const char* pieza : p.piezas) {
            auto o = Objeto(run, pieza, p.snapshot);
            // ASSERT ends the test for this window at the first absent or inactive piece, because
            // the next line dereferences `o`; the geometry checks use EXPECT and go on to report
            // further misplaced pieces.
            ASSERT_TRUE(o && (*o)["active"].get<bool>()) << p.nombre << ": " << pieza;
            const auto& r = (*o)["rect"];
            cajas.push_back({pieza, r[0], r[1], r[2], r[3]});
        }
        for (std::size_t i = 0; i < cajas.size(); ++i) {
            const Caja& a = cajas[i];
            // The canvas runs from 0 to `ancho` across and from 0 to 1080 up, with the same
            // half-unit allowance as `Corta`: on a canvas 1920 wide a right edge at 1920.4 passes
            // and one at 1920.6 does not.
            EXPECT_TRUE(a.l >= -0.5 && a.b >= -0.5 && a.r <= ancho + 0.5 && a.t <= 1080.5)
                << p.nombre << ": " << a.nombre;
            // Starting at i + 1 visits each pair once and skips comparing a box with itself; the
            // five pieces of the consent screen give ten comparisons.
            for (std::size_t j = i + 1; j < cajas.size(); ++j)
                EXPECT_FALSE(a.Corta(cajas[j])) << p.nombre << ": " << a.nombre << " and " << cajas[j].nombre;
        }
    }
}

// The expected canvas widths are 1920, 2340, 1440 and 1440: 1280/720 and 2340/1080 are wider than
// 4:3, 800/600 equals it, and 720/1280 = 0.5625 is raised to it.
INSTANTIATE_TEST_SUITE_P(Ventanas, PantallasMenu, ::testing::Values("1280x720", "2340x1080", "800x600", "720x1280"));

}  // namespace
