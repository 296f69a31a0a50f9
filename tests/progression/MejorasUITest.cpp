/*
 * Drives the upgrades screen through its public button methods and checks texts, sliders, sprites,
 * coins and saved levels. The fixture loads a fresh save shaped by a roster of three character
 * types; a test adjusts coins or levels in the live records and then calls Pantalla, which builds
 * the screen and runs its first frame. Purchases change those same records and send "upgrade" and
 * "save" events, which the fixture collects in order.
 */
#include "progression/MejorasUI.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/PoolPersonajeSO.h"
#include "content/ResetGameStatics.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/RegistrosNuevos.h"
#include "support/Scenario.h"

namespace {

// The sprite lists of the fixture are written out for this number of types, one body and four eye
// sprites each, and must grow with it.
constexpr int kTipos = 3;
constexpr float kFrame = 1.0f / 60.0f;

// A fresh save of Juego1 whose roster has three character types, and the upgrades screen built
// in code on it, past its first frame.
class MejorasUITest : public ::testing::Test {
protected:
    // Static state is reset first so that nothing from an earlier test leaks in. The roster must
    // be complete before Cargar, because a fresh save gets one level per character type from it.
    MejorasUITest() {
        content::ResetGameStatics();
        engine::ResetReportedErrors();
        auto& assets = engine.GetAssets();
        roster = &assets.Create<PoolPersonajeSO>("Roster");
        for (int t = 0; t < kTipos; ++t) {
            ::Personajes p;
            p.spritePersonajeUI = &cuerpos[static_cast<std::size_t>(t)];
            // Eyes lie in one flat array, four per type: type 2, eye 3 is element 2 * 4 + 3 = 11.
            for (int o = 0; o < 4; ++o) p.spritesOjosUI.push_back(&ojos[static_cast<std::size_t>(t * 4 + o)]);
            roster->_personajes.push_back(p);
        }
        RegistrosNuevos registros(assets);
        registros.d2._personajes = roster;
        registros.Cargar();
        // Added after loading, so the events collected come from the screen and the tests. Other
        // kinds of event are dropped.
        engine.GetEvents().AddListener([this](std::string_view event, const nlohmann::json& line) {
            if (event == "upgrade" || event == "save") events.push_back(line);
        });
    }
    // Runs before the members are destroyed, so the static state is cleared while the engine and
    // the assets still exist.
    ~MejorasUITest() override { content::ResetGameStatics(); }

    // Call it after setting coins and levels, so that the first frame already shows them. The
    // fields are filled between AddComponent and that frame, since the screen uses them once it
    // runs.
    MejorasUI& Pantalla() {
        engine::GameObject* o = engine.CreateObject("Mejoras");
        ui = o->AddComponent<MejorasUI>();
        ui->_personaje = roster;
        ui->_imagePersonaje = Imagen(o, "ImagePersonaje");
        ui->_imagePersonajeOjos = Imagen(o, "ImagePersonajeOjos");
        ui->_imageHonda = Imagen(o, "ImageHonda");
        ui->_sliderNivelPersonaje = Hijo(o, "SliderNivelPersonaje")->AddComponent<engine::Slider>();
        ui->_sliderNivelHonda = Hijo(o, "SliderNivelHonda")->AddComponent<engine::Slider>();
        ui->_textoNivelPersonaje = Hijo(o, "TextoNivelPersonaje")->AddComponent<engine::Text>();
        ui->_textoPrecioPersonaje = Hijo(o, "TextoPrecioPersonaje")->AddComponent<engine::Text>();
        ui->_textoNivelHonda = Hijo(o, "TextoNivelHonda")->AddComponent<engine::Text>();
        ui->_textoPrecioHonda = Hijo(o, "TextoPrecioHonda")->AddComponent<engine::Text>();
        ui->_botonAtras = Boton(o, "BotonAtras");
        ui->_botonAdelante = Boton(o, "BotonAdelante");
        ui->_botonMejoraPersonaje = Boton(o, "BotonMejoraPersonaje");
        ui->_botonMejoraHonda = Boton(o, "BotonMejoraHonda");
        ui->_panelHonda = Hijo(o, "PanelHonda");
        ui->_panelPersonaje = Hijo(o, "PanelPersonaje");
        ui->_botonSeleccionHonda = Boton(o, "BotonSeleccionHonda");
        ui->_botonSeleccionPersonajes = Boton(o, "BotonSeleccionPersonajes");
        ui->_iconoBotonHonda = Imagen(o, "IconoBotonHonda");
        ui->_iconoBotonPersonajes = Imagen(o, "IconoBotonPersonajes");
        engine.Frame(kFrame);
        return *ui;
    }

    // These three return references into the live records, not copies: assigning through them
    // edits the save in memory, and reading them later shows what the screen wrote.
    static std::int32_t& Coins() { return DatosSO::Datos1Juegos().Data1().Coins(); }
    static std::vector<std::int32_t>& Niveles() { return *DatosSO::Datos2Juegos().Data2().NivelesPersonajes(); }
    static std::int32_t& Honda() { return DatosSO::Datos2Juegos().Data2().NivelHonda(); }
    // Keeps the order in which the events arrived, which the test of the save order relies on.
    std::vector<nlohmann::json> Named(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e["event"] == event) out.push_back(e);
        return out;
    }
    const engine::Sprite* Ojos(int tipo, int index) const { return &ojos[static_cast<std::size_t>(tipo * 4 + index)]; }
    // Advances in whole frames until the time is reached, so it can overshoot slightly: 2.6 s
    // takes about 156 frames.
    void Pasar(float segundos) {
        for (float t = 0; t < segundos; t += kFrame) engine.Frame(kFrame);
    }

    // Must stay above the engine: members are initialised in order of declaration, and the
    // engine's definition asks this folder for its path.
    TempFolder data;
    engine::Engine engine{[this] {
        engine::EngineDef def;
        def.headless = true;
        def.dataDir = data.Path();
        return def;
    }()};
    // Registered while the members are initialised, so the service is there before the constructor
    // body and any screen.
    engine::TweenService& tweens = engine.AddService<engine::TweenService>(engine.GetTime());
    // Tests compare sprites by address, and the roster points into these arrays, so they must stay
    // in place for the fixture's whole life.
    std::array<engine::Sprite, kTipos> cuerpos{Dibujo("cuerpo0"), Dibujo("cuerpo1"), Dibujo("cuerpo2")};
    std::array<engine::Sprite, kTipos * 4> ojos{Dibujo("o00"), Dibujo("o01"), Dibujo("o02"), Dibujo("o03"),
                                                Dibujo("o10"), Dibujo("o11"), Dibujo("o12"), Dibujo("o13"),
                                                Dibujo("o20"), Dibujo("o21"), Dibujo("o22"), Dibujo("o23")};
    PoolPersonajeSO* roster = nullptr;
    MejorasUI* ui = nullptr;
    std::vector<nlohmann::json> events;

private:
    static engine::Sprite Dibujo(const char* name) { return engine::Sprite(name, nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100); }
    engine::GameObject* Hijo(engine::GameObject* parent, std::string name) {
        return engine.CreateObject(std::move(name), &parent->transform());
    }
    engine::Image* Imagen(engine::GameObject* parent, std::string name) {
        return Hijo(parent, std::move(name))->AddComponent<engine::Image>();
    }
    engine::Button* Boton(engine::GameObject* parent, std::string name) {
        return Hijo(parent, std::move(name))->AddComponent<engine::Button>();
    }
};

// A fresh save: every character type and the slingshot at level 1, priced 100, buyable.
TEST_F(MejorasUITest, AFreshSaveShowsLevelOneOfEveryTypeAndTheSlingshot) {
    MejorasUI& p = Pantalla();
    EXPECT_EQ(Niveles(), std::vector<std::int32_t>(kTipos, 1));
    EXPECT_EQ(p._textoNivelPersonaje->GetText(), "1");
    EXPECT_EQ(p._textoPrecioPersonaje->GetText(), "100");
    EXPECT_EQ(p._textoNivelHonda->GetText(), "1");
    // The slider runs over the levels themselves, 1 to 4, so its value is the level and not a
    // fraction.
    EXPECT_FLOAT_EQ(p._sliderNivelHonda->MinValue(), 1.0f);
    EXPECT_FLOAT_EQ(p._sliderNivelHonda->MaxValue(), 4.0f);
    EXPECT_FLOAT_EQ(p._sliderNivelPersonaje->Value(), 1.0f);
    EXPECT_EQ(p._imagePersonaje->GetSprite(), &cuerpos[0]);
    EXPECT_TRUE(p._botonMejoraPersonaje->Interactable());
    EXPECT_FALSE(p._botonAtras->Interactable());
    EXPECT_TRUE(p._botonAdelante->Interactable());
}

// One purchase from each saved level, for a character and for the slingshot. A saved level out of
// 1..4 is shown, priced and raised as the nearest one; without the coins nothing changes.
struct Compra {
    std::int32_t guardado;
    int coins;
    std::int32_t nivel;  // saved level after the press
    int quedan;          // coins after the press
    const char* texto;   // level text after the press
    const char* precio;  // price text after the press
    bool activo;         // the buy button after the press
};

// The flag picks what is bought: true for the slingshot, false for a character.
class MejorasCompraTest : public MejorasUITest, public ::testing::WithParamInterface<std::tuple<Compra, bool>> {};

TEST_P(MejorasCompraTest, APressBuysTheNextLevelOnlyWhenItCanBePaidFor) {
    const auto& [c, honda] = GetParam();
    Coins() = c.coins;
    // A reference into the record, so the checks below read the level after the press. It relies
    // on the purchase changing the vector's element in place; a reallocation would leave it
    // dangling.
    std::int32_t& nivel = honda ? Honda() : Niveles()[1];
    nivel = c.guardado;
    MejorasUI& p = Pantalla();
    // The level under test is that of type 1, while the screen opens on type 0.
    if (!honda) p.BotonAdelante();
    // Drops what building and paging sent, so that only the press is counted.
    events.clear();
    if (honda)
        p.BotonMejoraHonda();
    else
        p.BotonMejoraPersonaje();
    EXPECT_EQ(nivel, c.nivel);
    EXPECT_EQ(Coins(), c.quedan);
    EXPECT_EQ((honda ? p._textoNivelHonda : p._textoNivelPersonaje)->GetText(), c.texto);
    EXPECT_EQ((honda ? p._textoPrecioHonda : p._textoPrecioPersonaje)->GetText(), c.precio);
    EXPECT_EQ((honda ? p._botonMejoraHonda : p._botonMejoraPersonaje)->Interactable(), c.activo);
    // Every purchase costs coins, so a changed balance is enough to tell that one took place.
    const bool compro = c.quedan != c.coins;
    ASSERT_EQ(Named("upgrade").size(), compro ? 1u : 0u);
    EXPECT_EQ(Named("save").size(), compro ? 2u : 0u) << "a press that buys nothing saves nothing";
    if (!compro) return;
    const nlohmann::json u = Named("upgrade")[0];
    EXPECT_EQ(u["target"], honda ? "honda" : "personaje");
    EXPECT_EQ(u["level"], c.nivel);
    EXPECT_EQ(u["coins"], c.quedan);
    // A character's event carries its type index, 1 here; the slingshot's carries an explicit
    // null, since reading an absent key from a const json object is not allowed.
    EXPECT_EQ(u["type"], honda ? nlohmann::json() : nlohmann::json(1));
}

// Going up from level n costs n x 100: at level 2 with 250 coins, 200 are spent and 50 remain. The
// button depends on the level alone, so it stays active with 0 coins and turns off at 4. A saved 0
// counts as 1 and rises to 2, while 9 and -5 stay as saved when nothing is bought. Combine runs
// each row for both the character and the slingshot, giving 16 tests.
INSTANTIATE_TEST_SUITE_P(Niveles, MejorasCompraTest,
                         ::testing::Combine(::testing::Values(Compra{1, 100, 2, 0, "2", "200", true},
                                                              Compra{2, 250, 3, 50, "3", "300", true},
                                                              Compra{3, 300, 4, 0, "MAX", "MAX", false},
                                                              Compra{3, 299, 3, 299, "3", "300", true},
                                                              Compra{4, 1000, 4, 1000, "MAX", "MAX", false},
                                                              Compra{9, 1000, 9, 1000, "MAX", "MAX", false},
                                                              Compra{0, 100, 2, 0, "2", "200", true},
                                                              Compra{-5, 99, -5, 99, "1", "100", true}),
                                            ::testing::Bool()));

// The goods are written before the coins, and both files hold the purchase.
TEST_F(MejorasUITest, APurchaseSavesTheLevelsBeforeTheCoins) {
    Coins() = 500;
    MejorasUI& p = Pantalla();
    events.clear();
    p.BotonMejoraHonda();
    const auto saves = Named("save");
    ASSERT_EQ(saves.size(), 2u);
    // Data2 holds the levels and Data1 the coins. A stop between the two writes would leave the
    // level gained and the coins unspent, never coins paid for nothing.
    EXPECT_EQ(saves[0]["record"], "Data2");
    EXPECT_EQ(saves[1]["record"], "Data1");
    // Spoils the values in memory, so the ones checked after loading can only come from the files:
    // level 2, and 500 - 100 = 400 coins.
    Honda() = 1;
    Coins() = 0;
    DatosSO::Datos1Juegos().CargarArchivo();
    DatosSO::Datos2Juegos().CargarArchivo();
    EXPECT_EQ(Honda(), 2);
    EXPECT_EQ(Coins(), 400);
}

// Paging to the last type turns next off, back to the first turns back off; presses past either
// end change nothing; an upgrade raises only the type shown.
TEST_F(MejorasUITest, PagingStopsAtBothEndsAndAnUpgradeRaisesOnlyTheTypeShown) {
    Coins() = 1000;
    MejorasUI& p = Pantalla();
    p.BotonAdelante();
    p.BotonAdelante();
    EXPECT_EQ(p.IndexPagina(), 2);
    EXPECT_FALSE(p._botonAdelante->Interactable());
    EXPECT_TRUE(p._botonAtras->Interactable());
    EXPECT_EQ(p._imagePersonaje->GetSprite(), &cuerpos[2]);
    EXPECT_EQ(p._imagePersonajeOjos->GetSprite(), Ojos(2, 0));
    // One press past the end: the method is called directly, so the limit must hold in the method
    // and not just in the disabled button.
    p.BotonAdelante();
    EXPECT_EQ(p.IndexPagina(), 2);
    p.BotonMejoraPersonaje();
    EXPECT_EQ(Niveles(), (std::vector<std::int32_t>{1, 1, 2}));
    EXPECT_EQ(p._textoNivelPersonaje->GetText(), "2");
    p.BotonAtras();
    EXPECT_EQ(p._textoNivelPersonaje->GetText(), "1") << "type 1 shows its own level";
    p.BotonAtras();
    EXPECT_EQ(p.IndexPagina(), 0);
    EXPECT_FALSE(p._botonAtras->Interactable());
    EXPECT_TRUE(p._botonAdelante->Interactable());
    p.BotonAtras();
    EXPECT_EQ(p.IndexPagina(), 0);
    // The slingshot's level is stored apart from the characters' and must not move with their
    // upgrade.
    EXPECT_EQ(Honda(), 1);
}

// The tabs swap the panels, the pressable tab and the grey icon; the hidden panel's tab grows.
TEST_F(MejorasUITest, TheTabsSwapThePanelsAndEnlargeTheTabOfTheHiddenOne) {
    MejorasUI& p = Pantalla();
    // Opening the screen also animates the tabs, so their sizes are read once the animation has
    // had time to end.
    Pasar(0.4f);
    EXPECT_TRUE(p._panelPersonaje->ActiveSelf());
    EXPECT_FALSE(p._panelHonda->ActiveSelf());
    EXPECT_TRUE(p._botonSeleccionHonda->Interactable());
    EXPECT_FALSE(p._botonSeleccionPersonajes->Interactable());
    EXPECT_EQ(p._iconoBotonPersonajes->GetColor(), p._colorGris);
    EXPECT_NEAR(p._botonSeleccionHonda->transform().LocalScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(p._botonSeleccionPersonajes->transform().LocalScale().x, 1.0f, 1e-4f);
    // Two turns: the first press shows the slingshot's panel, the second returns to the
    // characters, which proves the swap works both ways.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        p.BotonSeleccion();
        Pasar(0.4f);
        const bool honda = vuelta == 0;
        EXPECT_EQ(p._panelHonda->ActiveSelf(), honda);
        EXPECT_EQ(p._panelPersonaje->ActiveSelf(), !honda);
        EXPECT_EQ(p._botonSeleccionHonda->Interactable(), !honda);
        EXPECT_EQ(p._botonSeleccionPersonajes->Interactable(), honda);
        EXPECT_EQ(p._iconoBotonHonda->GetColor(), honda ? p._colorGris : engine::Color::White());
        EXPECT_NEAR(p._botonSeleccionHonda->transform().LocalScale().x, honda ? 1.0f : 1.1f, 1e-4f);
        EXPECT_NEAR(p._botonSeleccionPersonajes->transform().LocalScale().x, honda ? 1.1f : 1.0f, 1e-4f);
    }
}

// The shown character blinks slowly: its eyes change within 2.5 s and are open again on paging.
TEST_F(MejorasUITest, TheShownCharacterBlinksAndPagingOpensTheNewOnesEyes) {
    MejorasUI& p = Pantalla();
    EXPECT_EQ(p._imagePersonajeOjos->GetSprite(), Ojos(0, 0));
    // Just past the 2.5 s within which the eyes must change.
    Pasar(2.6f);
    EXPECT_EQ(p._imagePersonajeOjos->GetSprite(), Ojos(0, 1));
    p.BotonAdelante();
    // Paging lands on type 1 with eye sprite 0, the open one, though the previous character was
    // caught in mid-blink.
    EXPECT_EQ(p._imagePersonajeOjos->GetSprite(), Ojos(1, 0));
}

}  // namespace
