#include "play/HudMejorScore.h"

#include "PartidaFixture.h"

namespace {

class HudMejorScoreTest : public PartidaFixture {};

TEST_F(HudMejorScoreTest, TheBestShownIsTheHigherOfTheStoredBestAndThisScore) {
    CargarPartida();
    auto& guardados = *DatosSO::Datos3Juegos().Data3().Score();
    guardados[3] = 45000;
    struct Caso {
        int nivel, score, mejor;
    } casos[] = {
        {3, 41000, 45000},  // lower than the stored best: the stored one stays
        {3, 52000, 52000},  // a new best
        {0, 0, 0},          // never won
        {-1, 700, 700},     // no such level: just this score
        {kNiveles, 700, 700},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        EXPECT_EQ(HudMejorScore::Mejor(c.nivel, c.score), c.mejor);
    }
}

}  // namespace
