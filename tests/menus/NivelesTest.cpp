#include "menus/MapasFixture.h"

namespace {

using NivelesTest = MapasFixture;

// The level a click plays, from the map page and slot and the level page and slot (all slots
// from 1): the first and last of map 0, and the first slot of map page 1 with three maps a page.
TEST_F(NivelesTest, TheLevelIndexFollowsTheMapAndLevelPagesAndSlots) {
    Mapas({0, 0, 0, 0, 0, 0, 0});
    struct Caso {
        int paginaMapa, slotMapa, paginaNivel, slotNivel, nivel;
    };
    for (const Caso c : {Caso{0, 1, 0, 1, 0}, {0, 1, 2, 14, 41}, {0, 2, 0, 1, 42}, {1, 1, 0, 1, 126},
                         {2, 1, 1, 3, 6 * 42 + 16}}) {
        mapas->_indexMapaPagina = c.paginaMapa;
        mapas->_indexBoton = c.slotMapa;
        niveles->_indexNivelPagina = c.paginaNivel;
        EXPECT_EQ(niveles->NivelDeSlot(c.slotNivel), c.nivel) << c.paginaMapa << " " << c.slotMapa;
    }
}

// Fourteen buttons over 42 levels: pages 0..2, the next arrow live on pages 0 and 1 only.
TEST_F(NivelesTest, FourteenSlotsOverFortyTwoLevelsMakeThreePages) {
    Mapas({0});
    Guardado(LevelManagerSO::kNivelesPorMapa);
    Construir();
    panel.uiMenuMapas->ActualizarIniciar();
    SlotMapa(0).boton->Click();
    engine::Button* atras = Boton("BotonAtrasNiveles");
    engine::Button* adelante = Boton("BotonAdelanteNiveles");
    EXPECT_TRUE(adelante->gameObject().ActiveSelf());
    EXPECT_EQ(Flechas(atras, adelante), std::make_pair(false, true));
    EXPECT_EQ(SlotNivel(0).textoNivel->GetText(), "1");
    adelante->Click();
    EXPECT_EQ(niveles->IndexNivelPagina(), 1);
    EXPECT_EQ(Flechas(atras, adelante), std::make_pair(true, true));
    adelante->Click();
    EXPECT_EQ(niveles->IndexNivelPagina(), 2);
    EXPECT_EQ(Flechas(atras, adelante), std::make_pair(true, false));  // 14 · 3 = 42 is not below 42
    atras->Click();
    EXPECT_EQ(Flechas(atras, adelante), std::make_pair(true, true));
    atras->Click();
    EXPECT_EQ(Flechas(atras, adelante), std::make_pair(false, true));
}

// Nothing unlocked in the record: position 0 of each map is still open, position 1 is locked and
// shows no number but its collectibles; stars follow the saved score.
TEST_F(NivelesTest, PositionZeroOfAMapIsAlwaysOpen) {
    Mapas({0, 0});
    Data3& d = Guardado(2 * LevelManagerSO::kNivelesPorMapa);
    (*d.score)[42] = 40000;
    (*d.score)[44] = 50000;
    (*d.nivelesDesbloqueado)[44] = true;
    (*d.listaColeccionables)[43] = Coleccionables{std::vector<bool>{true, false, true}};
    (*d.listaColeccionables)[44] = std::nullopt;
    Construir();
    panel.uiMenuMapas->ActualizarIniciar();
    SlotMapa(1).boton->Click();
    BotonNiveles& primero = SlotNivel(0);
    EXPECT_TRUE(primero.boton->Interactable());
    EXPECT_FALSE(primero.block->ActiveSelf());
    EXPECT_EQ(primero.spriteBoton->GetSprite(), &caras[MenuUINivelesSO::kSpriteAbierto]);
    EXPECT_EQ(primero.spriteEstrellas->GetSprite(), &caras[3]);  // two stars
    EXPECT_EQ(primero.textoNivel->GetText(), "1");
    BotonNiveles& segundo = SlotNivel(1);
    EXPECT_FALSE(segundo.boton->Interactable());
    EXPECT_TRUE(segundo.block->ActiveSelf());
    EXPECT_EQ(segundo.spriteBoton->GetSprite(), &caras[MenuUINivelesSO::kSpriteBloqueado]);
    EXPECT_EQ(segundo.textoNivel->GetText(), "");
    EXPECT_EQ(segundo.textoColeccionables->GetText(), "2/3");
    EXPECT_FALSE(segundo.fondoEstrellas->ActiveSelf());
    EXPECT_FALSE(segundo.spriteEstrellas->gameObject().ActiveSelf());
    BotonNiveles& tercero = SlotNivel(2);
    EXPECT_TRUE(tercero.boton->Interactable());
    EXPECT_EQ(tercero.spriteEstrellas->GetSprite(), &caras[4]);  // three stars
    EXPECT_EQ(tercero.textoColeccionables->GetText(), "0/0");    // no entry for the level
}

// A map the catalogue has no levels for (a map list longer than the record) opens on a page of
// locked levels: nothing past the record is read, and nothing there can be played.
TEST_F(NivelesTest, LevelsPastTheSavedRecordAreLocked) {
    Mapas({0, 0, 0, 0, 0, 0, 0});
    Guardado(LevelManagerSO::kNivelesPorMapa);
    Construir();
    panel.uiMenuMapas->ActualizarIniciar();
    Boton("BotonAdelanteMapas")->Click();
    SlotMapa(0).boton->Click();
    for (int s = 0; s < niveles->NumeroDeInstancias(); ++s) {
        EXPECT_FALSE(SlotNivel(s).boton->Interactable()) << s;
        EXPECT_EQ(SlotNivel(s).textoColeccionables->GetText(), "0/0") << s;
    }
    EXPECT_EQ(engine::ReportedErrorCount(), 0);
}

// Back to the maps: page 0 again for the next map, the level grid hidden, the map screen shown.
TEST_F(NivelesTest, BackToTheMapsStartsTheNextMapOnItsFirstPage) {
    Mapas({0, 0});
    Guardado(2 * LevelManagerSO::kNivelesPorMapa);
    Construir();
    panel.uiMenuMapas->ActualizarIniciar();
    SlotMapa(0).boton->Click();
    Boton("BotonAdelanteNiveles")->Click();
    Objeto("MenuNiveles")->transform().Find("BotonAtras")->gameObject().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(niveles->IndexNivelPagina(), 0);
    EXPECT_FALSE(niveles->parentBotonesNiveles->ActiveSelf());
    SlotMapa(1).boton->Click();
    EXPECT_TRUE(niveles->parentBotonesNiveles->ActiveSelf());
    EXPECT_EQ(SlotNivel(0).textoNivel->GetText(), "1");
    EXPECT_EQ(niveles->NivelDeSlot(1), 42);
}

}  // namespace
