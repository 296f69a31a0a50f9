/*
 * Checks the win menu's stars and score text over three rounds with the same components. Each
 * round adds a score, presses next on both, steps through the pop-in and resets. The reset must
 * restore the texts, scales and hidden stars, or the next round would start wrong.
 */
#include "play/HudEstrellas.h"

#include "actors/ActorFixture.h"
#include "play/HudScore.h"

namespace {

class HudEstrellasTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        ActorFixture::Empezar();
        estrellas = engine.CreateObject("Estrellas")->AddComponent<HudEstrellas>();
        for (size_t k = 0; k < 3; ++k) {
            estrellas->_start[k] = Rect("Estrella" + std::to_string(k));
            estrellas->_startVacias[k] = Rect("Vacia" + std::to_string(k));
        }
        hud = engine.CreateObject("HudScore")->AddComponent<HudScore>();
        hud->_textoScore = Texto("Score");
        hud->_textoScoreMenuGanaste = Texto("ScoreGanaste");
        hud->_scoreSO = score;
        Step();
    }
    // Counts active objects whatever their scale, so a star still waiting at scale 0 is included.
    int Visibles() const {
        int n = 0;
        for (auto* s : estrellas->_start) n += s->gameObject().ActiveSelf();
        return n;
    }

    HudEstrellas* estrellas = nullptr;
    HudScore* hud = nullptr;
};

TEST_F(HudEstrellasTest, TheEarnedStarsPopInOneAfterAnotherAndAResetHidesThem) {
    for (auto [s, n] : {std::pair{0, 1}, std::pair{45000, 2}, std::pair{50000, 3}}) {
        SCOPED_TRACE(s);
        score->SumarScore(s);
        hud->ButtonNext();
        estrellas->ButtonNext();
        EXPECT_EQ(Visibles(), n);
        EXPECT_EQ(hud->_textoScoreMenuGanaste->GetText(), std::to_string(s));
        Step(15);  // 0.3 s: the first star is growing, the others still wait
        EXPECT_GT(estrellas->_start[0]->transform().LocalScale().x, 0.0f);
        if (n > 1) {
            // The second star is already active but has not begun to grow.
            EXPECT_EQ(estrellas->_start[1]->transform().LocalScale().x, 0.0f);
        }
        Step(60);
        // The last star earned, at index n - 1, finishes last. At 0.02 s a step, 75 steps have
        // given it 1.5 s.
        EXPECT_FLOAT_EQ(estrellas->_start[static_cast<size_t>(n - 1)]->transform().LocalScale().x, 1.0f);
        hud->IReset();
        estrellas->IReset();
        EXPECT_EQ(Visibles(), 0);
        EXPECT_EQ(hud->_textoScore->GetText(), "0");
        EXPECT_EQ(hud->_textoScore->transform().LocalScale().x, 1.0f);
    }
}

}  // namespace
