#include "menus/MapasFixture.h"

namespace {

using MapasTest = MapasFixture;

TEST(EstrellasMenus, ASavedScoreGivesItsStarsAndTheLevelButtonItsFace) {
    struct Caso {
        int score, estrellas;
    };
    for (const Caso c : {Caso{-5, 0}, {0, 0}, {1, 1}, {39999, 1}, {40000, 2}, {49999, 2}, {50000, 3}, {90000, 3}}) {
        EXPECT_EQ(MenuUIMapasSO::EstrellasDeScore(c.score), c.estrellas) << c.score;
        EXPECT_EQ(MenuUINivelesSO::SpriteEstrellas(c.score), 1 + c.estrellas) << c.score;
    }
}

// Seven maps over a record of one map's levels: the counts of maps the record does not reach
// are 0 (and nothing past the record is read), absent collectible entries count 0 of 0.
TEST_F(MapasTest, CountsAreBoundedByTheSavedRecord) {
    Mapas({0, 0, 0, 0, 0, 0, 0});
    Data3& d = Guardado(LevelManagerSO::kNivelesPorMapa);
    (*d.score)[0] = 50000;
    (*d.score)[1] = 40000;
    (*d.score)[41] = 1;
    (*d.listaColeccionables)[0] = Coleccionables{std::vector<bool>{true, false, true}};
    (*d.listaColeccionables)[1] = std::nullopt;
    (*d.listaColeccionables)[2] = Coleccionables{};
    mapas->ContarEstrellas();
    mapas->ContarColeccionables();
    EXPECT_EQ(mapas->_estrellasPorMapa, (std::vector<int>{6, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mapas->EstrellasTotalesActual(), 6);
    EXPECT_EQ(mapas->_coleccionablesComidoPorMapa, (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
    // 3 + two absent entries + 39 levels of two.
    EXPECT_EQ(mapas->_coleccionablesTotalPorMapa, (std::vector<int>{3 + 39 * 2, 0, 0, 0, 0, 0, 0}));

    // A record with no arrays at all counts nothing.
    Data3 vacio;
    mapas->ContarEstrellas(vacio);
    mapas->ContarColeccionables(vacio);
    EXPECT_EQ(mapas->EstrellasTotalesActual(), 0);
    EXPECT_EQ(mapas->_coleccionablesTotalPorMapa, (std::vector<int>(7, 0)));
}

// The total is ready when the screens are built, before any frame: the main menu reads it in
// its first frame.
TEST_F(MapasTest, TheStarTotalIsCountedWhenTheScreenIsCreated) {
    Mapas({0, 0});
    Data3& d = Guardado(2 * LevelManagerSO::kNivelesPorMapa);
    (*d.score)[0] = 50000;
    (*d.score)[42] = 45000;
    menuPrincipal = engine.CreateObject("MenuPrincipal");
    canvas = engine.CreateObject("CanvasMenu");
    panel = content::BuildMapasPanel(canvas->GetScene(), {.canvas = canvas, .menuPrincipal = menuPrincipal});
    ASSERT_NE(panel.mapasNiveles, nullptr);
    EXPECT_EQ(panel.mapasNiveles->EstrellasTotalesActual(), 5);
    EXPECT_EQ(mapas->_estrellasPorMapa, (std::vector<int>{3, 2}));
}

// Requirements of 0, the total, one more: the first two open, the third locked with the bar of
// the total against its requirement, greyed and not clickable.
TEST_F(MapasTest, AStarTotalEqualToTheRequirementUnlocksTheMap) {
    Mapas({0, 4, 5});
    Data3& d = Guardado(3 * LevelManagerSO::kNivelesPorMapa);
    (*d.score)[0] = 50000;
    (*d.score)[43] = 1;
    Construir();
    EXPECT_EQ(mapas->EstrellasTotalesActual(), 4);
    panel.uiMenuMapas->ActualizarIniciar();
    for (int s : {0, 1}) {
        BotonMapas& b = SlotMapa(s);
        EXPECT_TRUE(b.boton->Interactable()) << s;
        EXPECT_FALSE(b.block->ActiveSelf()) << s;
        EXPECT_TRUE(b.estrellasYColeccionable->ActiveSelf()) << s;
        EXPECT_EQ(b.imageUIEnemigo->GetColor(), engine::Color::White()) << s;
    }
    EXPECT_EQ(SlotMapa(0).textStarts->GetText(), "3/126");
    EXPECT_EQ(SlotMapa(1).textStarts->GetText(), "1/126");
    EXPECT_EQ(SlotMapa(0).sliderEstrellas->MaxValue(), 126.0f);
    BotonMapas& cerrado = SlotMapa(2);
    EXPECT_FALSE(cerrado.boton->Interactable());
    EXPECT_TRUE(cerrado.block->ActiveSelf());
    EXPECT_FALSE(cerrado.estrellasYColeccionable->ActiveSelf());
    EXPECT_EQ(cerrado.textStartsBlock->GetText(), "4/5");
    EXPECT_EQ(cerrado.sliderBlock->MaxValue(), 5.0f);
    EXPECT_EQ(cerrado.sliderBlock->Value(), 4.0f);
    const engine::Color gris = mapas->_colorGris;
    for (engine::Image* i : {cerrado.imageUIEnemigo, cerrado.imageUIEnemigoOjos, cerrado.grassUI,
                             cerrado.imageUIEnemigoRamo})
        EXPECT_EQ(i->GetColor(), gris);
    // The open maps blink and pulse; the locked one stands still.
    EXPECT_TRUE(mapas->_secuenciasMapas[0].IsActive());
    EXPECT_FALSE(mapas->_secuenciasMapas[2].IsPlaying());
    EXPECT_FALSE(mapas->_tweensMapas[2].IsPlaying());
    EXPECT_EQ(engine::ReportedErrorCount(), 0);
}

// Seven maps, three to a page: pages 0..2, the last with one map; the arrows' flags follow.
TEST_F(MapasTest, SevenMapsInPagesOfThreeMakeThreePagesTheLastWithOneMap) {
    Mapas({0, 0, 0, 0, 0, 0, 0});
    Guardado(LevelManagerSO::kNivelesPorMapa);
    Construir();
    EXPECT_EQ(mapas->Paginas(), 3);
    engine::Button* atras = Boton("BotonAtrasMapas");
    engine::Button* adelante = Boton("BotonAdelanteMapas");
    panel.uiMenuMapas->ActualizarIniciar();
    EXPECT_TRUE(atras->gameObject().ActiveSelf());
    EXPECT_EQ(Flechas(atras, adelante), std::make_pair(false, true));
    adelante->Click();
    EXPECT_EQ(mapas->IndexMapaPagina(), 1);
    EXPECT_EQ(Flechas(atras, adelante), std::make_pair(true, true));
    adelante->Click();
    EXPECT_EQ(mapas->IndexMapaPagina(), 2);
    EXPECT_EQ(Flechas(atras, adelante), std::make_pair(true, false));  // 3 · 3 = 9 is not below 7
    EXPECT_TRUE(SlotMapa(0).gameObject().ActiveSelf());
    EXPECT_FALSE(SlotMapa(1).gameObject().ActiveSelf());
    EXPECT_FALSE(SlotMapa(2).gameObject().ActiveSelf());
    EXPECT_EQ(mapas->_indexEnemigo[0], 6);
    // Map 6 is past the record of one map: no collectibles, a bar of nothing.
    EXPECT_EQ(SlotMapa(0).textoColeccionables->GetText(), "0/0");
    EXPECT_EQ(SlotMapa(0).sliderColeccionables->MaxValue(), 0.0f);
    EXPECT_EQ(SlotMapa(0).textStarts->GetText(), "0/126");
    atras->Click();
    atras->Click();
    EXPECT_EQ(Flechas(atras, adelante), std::make_pair(false, true));
    EXPECT_TRUE(SlotMapa(2).gameObject().ActiveSelf());
}

TEST_F(MapasTest, AsManyMapsAsSlotsHideThePageButtons) {
    Mapas({0, 0, 0});
    Guardado(LevelManagerSO::kNivelesPorMapa);
    Construir();
    panel.uiMenuMapas->ActualizarIniciar();
    EXPECT_FALSE(Objeto("BotonAtrasMapas")->ActiveSelf());
    EXPECT_FALSE(Objeto("BotonAdelanteMapas")->ActiveSelf());
    EXPECT_EQ(Boton("BotonAdelanteMapas")->ListenerCount(), 0);
}

// Slot 1 of map page 1 is map 3; the level screen opens in place of the map screen with that
// map's levels, and the back buttons lead back to the maps and to the main menu.
TEST_F(MapasTest, ChoosingAMapOpensItsLevelsAndBackLeadsHome) {
    Mapas({0, 0, 0, 0, 0, 0, 0});
    Guardado(7 * LevelManagerSO::kNivelesPorMapa);
    Construir();
    panel.uiMenuMapas->ActualizarIniciar();
    EXPECT_FALSE(menuPrincipal->ActiveSelf());
    engine::GameObject* pantallaMapas = Objeto("MenuNivelesMapas");
    engine::GameObject* pantallaNiveles = Objeto("MenuNiveles");
    EXPECT_TRUE(pantallaMapas->ActiveSelf());
    Boton("BotonAdelanteMapas")->Click();
    SlotMapa(0).boton->Click();
    EXPECT_EQ(mapas->IndexBoton(), 1);
    EXPECT_EQ(mapas->IndexMapaBoton(), 3);
    EXPECT_EQ(niveles->MapaElegido(), 3);
    EXPECT_FALSE(pantallaMapas->ActiveSelf());
    EXPECT_TRUE(pantallaNiveles->ActiveSelf());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const nlohmann::json& e) { return e["event"] == "map_chosen" && e["map"] == 3; }),
              1);

    pantallaNiveles->transform().Find("BotonAtras")->gameObject().GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(pantallaMapas->ActiveSelf());
    EXPECT_FALSE(pantallaNiveles->ActiveSelf());
    pantallaMapas->transform().Find("BotonAtras")->gameObject().GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(pantallaMapas->ActiveSelf());
    EXPECT_TRUE(menuPrincipal->ActiveSelf());
    EXPECT_EQ(mapas->IndexMapaPagina(), 0);
}

// The eyes close and open again on their own while the screen is shown.
TEST_F(MapasTest, TheEnemyOfAnOpenMapBlinks) {
    Mapas({0});
    Guardado(LevelManagerSO::kNivelesPorMapa);
    Construir();
    panel.uiMenuMapas->ActualizarIniciar();
    engine::Image* imagen = SlotMapa(0).imageUIEnemigoOjos;
    EXPECT_EQ(imagen->GetSprite(), &ojos);
    bool cerro = false, abrio = false;
    for (int i = 0; i < 60 * 6; ++i) {
        Frame();
        if (imagen->GetSprite() == &parpadeo) cerro = true;
        if (cerro && imagen->GetSprite() == &ojos) abrio = true;
    }
    EXPECT_TRUE(cerro);
    EXPECT_TRUE(abrio);
}

// The screen's end forgets the scene in the assets and ends the slots' animations with it, so no
// blink reaches into a slot that is gone.
TEST_F(MapasTest, TheScreensEndForgetsTheSceneAndEndsTheAnimations) {
    Mapas({0, 0, 0});
    Guardado(LevelManagerSO::kNivelesPorMapa);
    Construir();
    panel.uiMenuMapas->ActualizarIniciar();
    Frame(2.0f);
    const engine::Sequence blink = mapas->_secuenciasMapas[0];
    const engine::Tween pulso = mapas->_tweensMapas[0];
    ASSERT_TRUE(blink.IsActive());
    engine.Destroy(&panel.uiMenuMapas->gameObject());
    Frame();
    EXPECT_FALSE(blink.IsActive());
    EXPECT_FALSE(pulso.IsActive());
    EXPECT_TRUE(mapas->_botonesMapas.empty());
    EXPECT_TRUE(mapas->_secuenciasMapas.empty());
    EXPECT_TRUE(mapas->_estrellasPorMapa.empty());
    EXPECT_FALSE(mapas->_evento);
    EXPECT_EQ(mapas->parentBotonesMapas.Get(), nullptr);
    EXPECT_TRUE(niveles->_botonesNiveles.empty());
    Frame(3.0f);
}

}  // namespace
