/*
 * Checks how defeated enemies turn into points, and points into stars and coins. A level's budget
 * is split by its number of enemies when the score is reset; the launch counter then decides
 * whether a defeat pays the full share or half. The total is static, so tests reset it before
 * adding to it.
 */
#include "play/ScoreSO.h"

#include "play/Estrellas.h"
#include "play/PartidaFixture.h"

namespace {

class ScoreSOTest : public PartidaFixture {
protected:
    void SetUp() override {
        PartidaFixture::SetUp();
        score = &engine.GetAssets().Create<ScoreSO>("ScoreSO");
        score->_levelManagerSO = catalogo;
    }
    void TearDown() override { PartidaFixture::TearDown(); }
    // Takes effect at the next ResetearScore, which works out the share per enemy.
    void Enemigos(int n) { Nivel(0).posicionesEnemigos.resize(static_cast<size_t>(n)); }

    ScoreSO* score = nullptr;
};

struct Reparto {
    int enemigos;
    int completo;
    int mitad;
};

TEST_F(ScoreSOTest, TheBudgetIsSharedAmongTheEnemiesAtFullRateThenHalf) {
    // The shares fit a budget of 52000 with whole-number division: 52000 / 7 gives 7428, and half
    // of that is 3714. With no enemies the share is 0, not a division by zero.
    for (Reparto r : {Reparto{3, 17333, 8666}, Reparto{4, 13000, 6500}, Reparto{7, 7428, 3714}, Reparto{0, 0, 0}}) {
        SCOPED_TRACE(r.enemigos);
        Enemigos(r.enemigos);
        score->ResetearScore();
        EXPECT_EQ(score->GetSumarScore(), std::to_string(r.completo));
        score->SumarScore();
        EXPECT_EQ(ScoreSO::Score(), r.completo);
        // The counter starts at 4, so four launches bring it to 0, where the half rate begins.
        for (int i = 0; i < 4; ++i) score->RestarSpawnScore();
        EXPECT_EQ(score->GetSumarScore(), std::to_string(r.mitad));
        score->SumarScore();
        EXPECT_EQ(ScoreSO::Score(), r.completo + r.mitad);
    }
}

TEST_F(ScoreSOTest, DefeatsOfTheFirstThreeLaunchesCountFullAndTheFourthHalf) {
    Enemigos(3);
    score->ResetearScore();
    for (int launch = 1; launch <= 3; ++launch) {
        score->RestarSpawnScore();
        score->SumarScore();
    }
    // 3 x 17333 is 51999: the remainder of the division is lost, yet the total stays above the
    // 50000 needed for three stars.
    EXPECT_EQ(ScoreSO::Score(), 51999);
    EXPECT_EQ(Estrellas::DeScore(ScoreSO::Score()), 3);
    score->RestarSpawnScore();
    EXPECT_EQ(score->SpawnScore(), 0);
    score->RestarSpawnScore();  // a launch with the counter at 0 leaves it at 0
    EXPECT_EQ(score->SpawnScore(), 0);
}

TEST_F(ScoreSOTest, NothingIsAddedWhilePausedAndResetZeroes) {
    Enemigos(4);
    score->ResetearScore();
    score->SumarScore(ScoreSO::kPuntosBloque);
    EstadoJuegos::EstadoJuego(Estado::EnPausa);
    score->SumarScore();
    score->SumarScore(ScoreSO::kPuntosBloque);
    EXPECT_EQ(ScoreSO::Score(), 100);
    EstadoJuegos::EstadoJuego(Estado::EnJuego);
    score->ResetearScore();
    EXPECT_EQ(ScoreSO::Score(), 0);
    // The first reset, from 0 to 0, sends no event, and neither do the two additions made while
    // paused.
    ASSERT_EQ(Count("score"), 2);  // 100, then back to 0
    EXPECT_EQ(Events("score")[1]["value"], 0);
}

TEST_F(ScoreSOTest, TheSumarModeKeepsThePointsAndTheCounter) {
    Enemigos(4);
    score->ResetearScore();
    score->RestarSpawnScore();
    score->_tipoDeSumarScore = ScoreSO::TipoDeSumarScore::Sumar;
    Enemigos(2);
    score->ResetearScore();
    // Two enemies would give 26000 each; 13000 shows that this mode keeps the share worked out for
    // four, and 3 that the launch already made still counts.
    EXPECT_EQ(score->SumarPuntos(), 13000);
    EXPECT_EQ(score->SpawnScore(), 3);
}

TEST(Estrellas, TheStarRuleAtItsEdges) {
    struct Caso {
        int score, estrellas, coins;
    };
    // Even a score of 0 earns one star. Each threshold is tried one point below and exactly on it.
    for (Caso c : {Caso{0, 1, 1}, Caso{39999, 1, 1}, Caso{40000, 2, 3}, Caso{45000, 2, 3}, Caso{49999, 2, 3},
                   Caso{50000, 3, 6}, Caso{52000, 3, 6}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(Estrellas::DeScore(c.score), c.estrellas);
        EXPECT_EQ(Estrellas::Coins(c.score), c.coins);
    }
}

}  // namespace
