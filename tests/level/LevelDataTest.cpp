/*
 * Checks the level assets in two ways: fixture folders are read from disk by Cargar and then
 * fetched by name, while small hand-built objects cover the map numbering and the Validate limits.
 * The loaded catalogue is compared field by field, or handed to ComprobadorNiveles, whose faults
 * are compared as text. The current level is a static of LevelManagerSO shared by the whole
 * process, so a test that touches it has to reset it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "content/LevelAssets.h"
#include "content/LevelTemplates.h"
#include "content/ResetGameStatics.h"
#include "level/BloquesSo.h"
#include "level/ComprobadorNiveles.h"
#include "level/FondosSpritesSO.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/TiposDeEnemigosSo.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/Sprite.h"
#include "support/Scenario.h"

namespace {

// The level assets of a fixture folder, with sprites that resolve by name to texture-less stand-ins.
class LevelData : public ::testing::Test {
protected:
    // Types, templates and the sprite resolver are registered before LoadFolder, because the files
    // being read refer to them. Load errors are kept in errores and do not fail here, so a test
    // that cares must report them itself.
    void Cargar(const std::string& fixture) {
        content::RegisterLevelAssets(assets);
        content::RegisterLevelTemplates(engine);
        assets.RegisterType<engine::SplineProfile>("SplineProfile");
        assets.RegisterResolver<const engine::Sprite>([this](std::string_view name) -> const engine::Sprite* {
            // The first request for a name inserts an empty slot that is filled at once; later
            // requests return the same pointer, so two assets naming one picture share one sprite.
            auto& s = sprites[std::string(name)];
            if (!s) s = std::make_unique<engine::Sprite>(std::string(name), nullptr, 0, 0, 1, 1, engine::Vector2{}, 100);
            return s.get();
        });
        errores = assets.LoadFolder(FixturePath("levels/" + fixture + "/data"));
    }
    // The statics outlive the fixture and would otherwise carry over into the next test of the
    // process.
    void TearDown() override { content::ResetGameStatics(); }

    // Owns the sprites that the assets point to. It is declared before the engine and so destroyed
    // after it, and the pointers stay valid while the map grows.
    std::map<std::string, std::unique_ptr<engine::Sprite>> sprites;
    engine::Engine engine;
    // Must stay below engine: members are initialised in declaration order, and this binds to a
    // part of it.
    engine::AssetDatabase& assets = engine.GetAssets();
    std::vector<engine::AssetError> errores;
};

TEST_F(LevelData, ASmallLevelLoadsWithEveryFieldAsAuthored) {
    Cargar("small");
    // Non-fatal on purpose, so one run prints every load error instead of only the first.
    for (const auto& e : errores) ADD_FAILURE() << e.ToString();
    const auto* catalogo = assets.Get<LevelManagerSO>("juego1/LevelManagerSO");
    ASSERT_NE(catalogo, nullptr);
    EXPECT_EQ(catalogo->Mapas(), 1);
    ASSERT_EQ(catalogo->nivelesSo.size(), 42u);
    const NivelesSo* nivel = catalogo->NivelActual();
    ASSERT_NE(nivel, nullptr);
    EXPECT_EQ(nivel->Name(), "juego1/levels/level_000");
    ASSERT_EQ(nivel->posicionesBloques.size(), 4u);
    // 0 is a real index, the first block of the list, so it must stay distinct from the -1 of a
    // block without a hinge.
    EXPECT_EQ(nivel->posicionesBloques[2].hingeFrictionRigibodyBloque, 0);
    EXPECT_EQ(nivel->posicionesBloques[0].hingeFrictionRigibodyBloque, -1);  // left out: none
    EXPECT_TRUE(nivel->posicionesBloques[3].isKinematic);
    EXPECT_EQ(nivel->posicionesEnemigos[1].sizeEnemigos, (engine::Vector3{0.8f, 0.8f, 1}));
    EXPECT_EQ(nivel->posicionesPersonajes[1].tipoPersonaje, TipoPersonaje::PajaroMarronCaballo);
    EXPECT_EQ(nivel->posicionesSplineShapes[0].posiciones.size(), 4u);
    EXPECT_EQ(nivel->spriteTutorial, nullptr);  // no tutorial
    EXPECT_EQ(nivel->posicionHonda, (engine::Vector3{-6, -2.2f, 0}));

    const auto* madera = assets.Get<BloquesSo>("juego1/kinds/BloqueMadera");
    ASSERT_NE(madera, nullptr);
    EXPECT_EQ(madera->damageBloques, DamageBloques::damageAmarillo);
    EXPECT_EQ(madera->audioImpacto, AudioImpactoBloques::audioImpactoMadera);
    EXPECT_EQ(madera->audioexplosion, AudioExplosionBloques::audioExplosionMadera);
    EXPECT_EQ(assets.Get<BloquesSo>("juego1/kinds/BloquePiedraFija")->estadoBloque, EstadoBloque::BloqueEstatico);
    const auto* fondo = catalogo->FondoActual();
    ASSERT_NE(fondo, nullptr);
    EXPECT_EQ(fondo->velocidadGrass, 3.0f);  // the defaults stand when left out
    EXPECT_EQ(fondo->alturaGrass, 0.4f);
    EXPECT_FALSE(fondo->minMaxCurve.IsConstant());
}

TEST(LevelNumbering, MapsAreFortyTwoLevelsAndTheLastLevelOffersNoNext) {
    LevelManagerSO catalogo;
    FondosSpritesSO mapas[5];
    for (auto& m : mapas) catalogo.fondosSpritesSO.push_back(&m);
    NivelesSo nivel;
    // All 210 slots point to the same level, since only the length of the list and the index
    // matter here.
    catalogo.nivelesSo.assign(5 * 42, &nivel);

    // Levels count from 0, so 41 is the last of map 0: 41 / 42 = 0, while 42 / 42 = 1.
    LevelManagerSO::nivel = 41;
    EXPECT_EQ(catalogo.FondoActual(), &mapas[0]);
    LevelManagerSO::nivel = 42;  // the 43rd level opens map 1
    EXPECT_EQ(LevelManagerSO::Mapa(LevelManagerSO::nivel), 1);
    EXPECT_EQ(catalogo.FondoActual(), &mapas[1]);
    // With 5 * 42 = 210 levels the last index is 209, so 208 still has a next one.
    EXPECT_FALSE(catalogo.EsUltimoNivel(208));
    EXPECT_TRUE(catalogo.EsUltimoNivel(209));
    // One past the end gives null for both the level and its background, not a read beyond the
    // lists.
    LevelManagerSO::nivel = 210;
    EXPECT_EQ(catalogo.NivelActual(), nullptr);
    EXPECT_EQ(catalogo.FondoActual(), nullptr);
    // This test has no fixture whose TearDown would put the static level back.
    LevelManagerSO::ResetStatics();
}

TEST_F(LevelData, TheCheckReportsEachFaultOfABrokenCatalogueOnce) {
    Cargar("broken");
    for (const auto& e : errores) ADD_FAILURE() << e.ToString();
    const auto* catalogo = assets.Get<LevelManagerSO>("juego1/LevelManagerSO");
    ASSERT_NE(catalogo, nullptr);
    // The last argument is the roster size that character counts are held against; with 2, the
    // three characters of the fixture are a fault.
    const auto faltas = ComprobadorNiveles::Comprobar(assets, *catalogo, 2);
    std::vector<std::string> lineas;
    for (const auto& f : faltas) lineas.push_back(f.ToString());
    // Each by the field's JSON pointer and the start of what is wrong with it.
    const std::vector<std::string> esperadas = {
        "(/nivelesSo): 41 levels",                                       // not 42 per map
        "(/posicionesBloques/2/hingeFrictionRigibodyBloque): 9",         // no such block
        "(/posicionesSplineShapes/0/leftTangent): 3 entries for 4",      // unequal point arrays
        "(/posicionesObjectosExtras): 6 collectibles",                   // more than 5
        "(/posicionesPersonajes): 3 characters",                         // the roster holds 2
        "(/posicionesBloques/1/tipoDeBloque): kind 5",                   // outside the pool's kinds
        "(/spriteEnemigos): 1 sprites",                                  // body and eyes needed
        "(/sizeCamera): 6 is not a zoom",                                // a zoom for another camera
        "(/posicionesAgua/0/rect): x0 5 is not left of x1 2",            // ponds that are no rectangle
        "(/posicionesAgua/1/rect): y0 -3 is not below",
        "(/posicionesAgua/2/rect): every number must be finite",
    };
    for (const std::string& e : esperadas) {
        int veces = 0;
        // The comparison adds 0 or 1, so veces is the number of lines holding the text. Requiring
        // exactly 1 catches a fault that is missed as well as one reported twice.
        for (const std::string& l : lineas) veces += l.find(e) != std::string::npos;
        EXPECT_EQ(veces, 1) << e;
    }
    // Every expected text was found once, so an equal count rules out an additional fault that is
    // not in the list.
    EXPECT_EQ(lineas.size(), esperadas.size());
    for (const auto& l : lineas) EXPECT_NE(l.find(".json"), std::string::npos) << l;  // names the file
}

TEST_F(LevelData, TheShippedShapeOfTheSmallCatalogueHasNoFault) {
    Cargar("small");
    const auto* catalogo = assets.Get<LevelManagerSO>("juego1/LevelManagerSO");
    ASSERT_NE(catalogo, nullptr);
    // The loop body runs only when there is a fault, and each one is then printed as its own
    // failure.
    for (const auto& f : ComprobadorNiveles::Comprobar(assets, *catalogo, 8)) ADD_FAILURE() << f.ToString();
}

}  // namespace

namespace {

// Each case spoils one aspect of a block that was valid a moment before, so the single problem
// reported must come from that change and must begin with the name of the field.
TEST(KindValidation, ValuesOutsideTheirEnumerationsAreFaults) {
    struct Caso {
        const char* campo;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*romper)(BloquesSo&);
    };
    const Caso casos[] = {
        {"damageBloques", [](BloquesSo& b) { b.damageBloques = static_cast<DamageBloques>(151); }},
        {"audioImpacto", [](BloquesSo& b) { b.audioImpacto = static_cast<AudioImpactoBloques>(9); }},
        {"audioexplosion", [](BloquesSo& b) { b.audioexplosion = static_cast<AudioExplosionBloques>(5); }},
        {"estadoBloque", [](BloquesSo& b) { b.estadoBloque = static_cast<EstadoBloque>(2); }},
        {"layerMask", [](BloquesSo& b) { b.layerMask = 32; }},
        {"polyColiderSize", [](BloquesSo& b) {
             // Two fields change here, yet one problem is expected, filed under polyColiderSize.
             b.polyColider = true;
             b.polyColiderSize.resize(2);
         }},
    };
    for (const Caso& c : casos) {
        BloquesSo bloque;
        bloque.damageBloques = DamageBloques::damageAzul;
        bloque.audioImpacto = AudioImpactoBloques::audioImpactoCristal;
        bloque.audioexplosion = AudioExplosionBloques::audioExplosionCristal;
        std::vector<std::string> sano;
        bloque.Validate(sano);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(sano.empty()) << sano.front();
        c.romper(bloque);
        std::vector<std::string> problemas;
        bloque.Validate(problemas);
        ASSERT_EQ(problemas.size(), 1u) << c.campo;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(problemas[0].rfind(c.campo, 0), 0u) << problemas[0];
    }
    // Two bad fields in one object must give two problems: Validate goes on after the first.
    FondosSpritesSO fondo;
    fondo.velocidadGrass = 6;
    fondo.tipoDeParticulas = static_cast<TipoDeParticulas>(3);
    std::vector<std::string> problemas;
    fondo.Validate(problemas);
    EXPECT_EQ(problemas.size(), 2u);
}

// A level past the most pieces of a kind only builds out of memory (105,000 blocks took 2.7 GB and
// never finished): the limit is a fault of the level, exactly at its edge.
TEST(LevelLimits, ALevelHoldsAtMostAThousandPiecesOfAKind) {
    struct Caso {
        const char* campo;
        void (*llenar)(NivelesSo&, size_t);
    };
    const Caso casos[] = {
        {"posicionesBloques", [](NivelesSo& n, size_t k) { n.posicionesBloques.resize(k); }},
        {"posicionesEnemigos", [](NivelesSo& n, size_t k) { n.posicionesEnemigos.resize(k); }},
        {"posicionesGlobos", [](NivelesSo& n, size_t k) { n.posicionesGlobos.resize(k); }},
        {"edgeCollider2DPoints[0].colliderEdges", [](NivelesSo& n, size_t k) {
             n.edgeCollider2DPoints.resize(1);
             // Edge points have a larger limit, so k is scaled: 1000 gives 4096, which passes, and
             // 1001 gives 4100 after integer division, which is refused.
             n.edgeCollider2DPoints[0].colliderEdges.resize(k * 4096 / 1000);
         }},
    };
    for (const Caso& c : casos) {
        for (const size_t k : {size_t{1000}, size_t{1001}}) {
            NivelesSo nivel;
            // A zoom that Validate accepts, so that the length of the list is the only thing that
            // can be wrong.
            nivel.sizeCamera = 110.0f;
            c.llenar(nivel, k);
            // Blocks tied to nothing: a hinge index of -1 is no tie.
            for (auto& b : nivel.posicionesBloques) b.hingeFrictionRigibodyBloque = -1;
            std::vector<std::string> problemas;
            nivel.Validate(problemas);
            if (k == 1000) {
                EXPECT_TRUE(problemas.empty()) << c.campo << ": " << problemas.front();
            } else {
                ASSERT_EQ(problemas.size(), 1u) << c.campo;
                EXPECT_EQ(problemas[0].rfind(c.campo, 0), 0u) << problemas[0];
            }
        }
    }
}

}  // namespace
