#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "support/Scenario.h"

namespace {

using namespace menus_test;

struct Caja {
    std::string nombre;
    double l, b, r, t;
    bool Corta(const Caja& o) const { return l < o.r - 0.5 && o.l < r - 0.5 && b < o.t - 0.5 && o.b < t - 0.5; }
};

// What must stand apart on each screen, by path tail, and the snapshot that shows it.
struct Pantalla {
    const char* nombre;
    std::size_t snapshot;
    std::vector<const char*> piezas;
};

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
    {"battle pass",
     4,
     {"PanelPaseDeBatalla/Cinta", "PanelPaseDeBatalla/BotonAtras", "PanelPaseDeBatalla/BotonAdelante", "EscudoNivel1",
      "EscudoNivel5", "TituloGratis", "TituloPago", "CasillaGratis1", "CasillaGratis2", "CasillaGratis5",
      "CasillaPago1", "CasillaPago5", "BotonSalirPaseDeBatalla"}},
    {"missions",
     5,
     {"PanelMisiones/Cinta", "PanelMisiones/BotonAtras", "PanelMisiones/BotonAdelante", "Mision1", "Mision2", "Mision3",
      "Mision4", "BotonSalirMisiones"}},
};

class PantallasMenu : public ::testing::TestWithParam<const char*> {};

// On a 16:9 window and on a wide phone, nothing of the consent, the choice of game, the main menu,
// the options, the battle pass or the missions overlaps anything else of its screen, and
// everything is on the screen.
TEST_P(PantallasMenu, NothingOverlapsOrIsClipped) {
    TempFolder dir;
    const std::string ventana = GetParam();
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
                                                R"({"click": "BotonCerrarOpciones"})",
                                                R"({"click": "BotonPaseDeBatalla"})",
                                                R"({"wait": 0.2})",
                                                R"({"snapshot": true})",
                                                R"({"key": "Escape"})",
                                                R"({"click": "BotonMisiones"})",
                                                R"({"wait": 0.2})",
                                                R"({"snapshot": true})",
                                            })
                                    .string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const double ancho =
        1080.0 * std::stod(ventana.substr(0, ventana.find('x'))) / std::stod(ventana.substr(ventana.find('x') + 1));
    for (const Pantalla& p : kPantallas) {
        std::vector<Caja> cajas;
        for (const char* pieza : p.piezas) {
            auto o = Objeto(run, pieza, p.snapshot);
            ASSERT_TRUE(o && (*o)["active"].get<bool>()) << p.nombre << ": " << pieza;
            const auto& r = (*o)["rect"];
            cajas.push_back({pieza, r[0], r[1], r[2], r[3]});
        }
        for (std::size_t i = 0; i < cajas.size(); ++i) {
            const Caja& a = cajas[i];
            EXPECT_TRUE(a.l >= -0.5 && a.b >= -0.5 && a.r <= ancho + 0.5 && a.t <= 1080.5)
                << p.nombre << ": " << a.nombre;
            for (std::size_t j = i + 1; j < cajas.size(); ++j)
                EXPECT_FALSE(a.Corta(cajas[j])) << p.nombre << ": " << a.nombre << " and " << cajas[j].nombre;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PantallasMenu, ::testing::Values("1280x720", "2340x1080"));

}  // namespace
