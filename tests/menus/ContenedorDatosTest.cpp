/*
 * Checks the menus' data rules without building a scene: text lookups and their fallbacks, the
 * checks of the same text tables, the reading of a stored frame rate, star totals and which web
 * addresses may be opened. The table tests fill a ContenedorDatos by hand through one helper, so
 * each case decides where the tables end. Lookup gaps are counted in the engine's error report,
 * state that outlives a test, so the lookup test clears it on entry and on exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfiguracionSo.h"
#include "menus/AjustesPrivacidad.h"
#include "menus/ContenedorDatos.h"
#include "menus/UIMenuJuegos.h"
#include "platform/core/ErrorReport.h"
#include "platform/storage/Preferences.h"

namespace {

// Tables as the generator writes them, cut to `numeros` texts and collectible counts 0..`c`.
void Tablas(ContenedorDatos& d, int numeros, int c) {
    // The last entry is `numeros` - 1, so 43 entries are needed for the text of 42 to be found.
    for (int n = 0; n < numeros; ++n) d.numeros.push_back(std::to_string(n));
    for (int x = 0; x <= 200; ++x) d.numerosExpPaseDeBatalla.push_back(std::to_string(x) + "/200");
    for (int i = 0; i < 21; ++i) d._textoCantidad.push_back("t" + std::to_string(i));
    // The outer index is the total and the inner one the count found: table k holds k + 1 texts,
    // "0 de k" to "k de k". Coleccionables(3, 2) therefore reads "2 de 3".
    for (int k = 0; k <= c; ++k) {
        NumerosTextosCollecionables tabla;
        for (int e = 0; e <= k; ++e)
            tabla.numerosTextosCollecionables.push_back(std::to_string(e) + " de " + std::to_string(k));
        d.numerosTextosColeccionables.push_back(tabla);
    }
}

TEST(ContenedorDatosTest, LooksTextsUpAndFormatsWhatTheTablesLackReportingEachGapOnce) {
    engine::ResetReportedErrors();
    ContenedorDatos d;
    Tablas(d, 43, 5);
    EXPECT_EQ(d.Numero(42), "42");
    EXPECT_EQ(d.Coleccionables(3, 2), "2 de 3");
    EXPECT_EQ(d.Coleccionables(0, 0), "0 de 0");
    EXPECT_EQ(d.ExpPaseDeBatalla(200), "200/200");
    EXPECT_EQ(d.TextoCantidad(20), "t20");
    // 42, 200 and 20 are the last entries of their tables, so this also proves that the upper
    // bounds are inclusive.
    EXPECT_EQ(engine::ReportedErrorCount(), 0);

    // Past the tables: the number formatted, each gap reported the first time only.
    EXPECT_EQ(d.Numero(43), "43");
    EXPECT_EQ(d.Numero(43), "43");
    EXPECT_EQ(d.Numero(-1), "-1");
    EXPECT_EQ(d.Coleccionables(6, 1), "1/6");
    // The table for a total of 2 exists but ends at "2 de 2", so a count of 3 is a gap too. The
    // slash in the result shows that it was formatted and not looked up.
    EXPECT_EQ(d.Coleccionables(2, 3), "3/2");
    EXPECT_EQ(d.TextoCantidad(21), "x21");
    EXPECT_EQ(d.ExpPaseDeBatalla(201), "201/200");
    // Seven lookups missed, but Numero(43) was asked twice and counts once, which leaves six.
    EXPECT_EQ(engine::ReportedErrorCount(), 6);
    engine::ResetReportedErrors();
}

TEST(ContenedorDatosTest, TheLoadCheckNamesWhatTheContentNeedsAndTheTablesLack) {
    struct Caso {
        int numeros, coleccionables;
        ContenedorDatos::Requisitos requisitos;
        std::vector<std::string> campos;  // the fields the problems name, in order
    };
    // 42 levels need the number 42 itself, hence 43 entries, and the second case is one short. A
    // pass of 60 outgrows those 43, and 22 quantities outgrow the 21 texts that the helper writes.
    const Caso casos[] = {
        {43, 5, {.nivelesPorMapa = 42, .maxColeccionables = 5}, {}},
        {42, 5, {.nivelesPorMapa = 42, .maxColeccionables = 5}, {"numeros"}},
        {43, 4, {.nivelesPorMapa = 42, .maxColeccionables = 5}, {"numerosTextosColeccionables"}},
        {43, 5, {.nivelesPorMapa = 42, .largoPase = 60, .maxColeccionables = 5}, {"numeros"}},
        {43, 5, {.nivelesPorMapa = 42, .cantidades = 22}, {"_textoCantidad"}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> problems;
        ContenedorDatos d;
        Tablas(d, c.numeros, c.coleccionables);
        d.Validar(c.requisitos, problems);
        // This must stop the test on a mismatch, because the loop below indexes `campos` by the
        // number of problems.
        ASSERT_EQ(problems.size(), c.campos.size()) << c.numeros << "/" << c.coleccionables;
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_TRUE(problems[i].starts_with(c.campos[i])) << problems[i];
    }
    // A collectibles table of the wrong length is the asset's own fault.
    ContenedorDatos roto;
    Tablas(roto, 43, 2);
    // Table 2 loses "2 de 2" and keeps two texts where its index calls for three.
    roto.numerosTextosColeccionables[2].numerosTextosCollecionables.pop_back();
    std::vector<std::string> problems;
    // Validate takes no requirements, so it can only judge the tables against themselves.
    roto.Validate(problems);
    ASSERT_EQ(problems.size(), 2u) << "the short table, and no shields";
    EXPECT_TRUE(problems[0].starts_with("numerosTextosColeccionables[2]")) << problems[0];
}

TEST(FrameRateGuardadoTest, AStoredChoiceOutsideTheThreeIsReadAsTheDefault) {
    // 0, 1 and 2 come back unchanged; values on either side, such as 3 and -1, become 2 and are
    // not clamped to the nearest choice.
    const std::pair<int, int> casos[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {7, 2}, {-1, 2}};
    EXPECT_EQ(ConfiguracionSo::FrameRateGuardado(engine::Preferences{}), 2) << "a fresh install";
    for (auto [guardado, leido] : casos) {
        engine::Preferences prefs;
        prefs.SetInt(ConfiguracionSo::kPreferenciaFrameRate, guardado);
        EXPECT_EQ(ConfiguracionSo::FrameRateGuardado(prefs), leido) << guardado;
    }
}

TEST(UIMenuJuegosTest, TheStarMaximumIsThreeForEveryLevelOfEveryMap) {
    // 7 maps × 42 levels × 3 stars = 882.
    EXPECT_EQ(UIMenuJuegos::EstrellasMaximas(7, 42), 882);
    EXPECT_EQ(UIMenuJuegos::EstrellasMaximas(1, 42), 126);
    EXPECT_EQ(UIMenuJuegos::EstrellasMaximas(0, 42), 0);
    EXPECT_EQ(UIMenuJuegos::TextoEstrellas(3, 126), "3/126");
}

TEST(AjustesPrivacidadTest, OnlyHttpsAddressesWithAHostAreOpened) {
    const std::pair<const char*, bool> casos[] = {
        {"https://plumazo.example/privacidad", true},
        {"http://plumazo.example/privacidad", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"https://a.example/x y", false},
        {"", false},
        {"javascript:alert(1)", false},
    };
    for (auto [url, segura] : casos) EXPECT_EQ(AjustesPrivacidad::DireccionSegura(url), segura) << url;
}

}  // namespace
