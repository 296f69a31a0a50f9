#include "play/HudMedidorEstrellas.h"

#include "actors/ActorFixture.h"
#include "platform/ui/RectTransform.h"
#include "play/ScoreSO.h"

namespace {

class HudMedidorEstrellasTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        ActorFixture::Empezar();
        engine::GameObject* objeto = engine.CreateObject("Medidor");
        objeto->SetActive(false);
        medidor = objeto->AddComponent<HudMedidorEstrellas>();
        medidor->_relleno = Rect("Relleno");
        medidor->_anchoLleno = 300.0f;
        for (size_t k = 0; k < 3; ++k) medidor->_estrellasLlenas[k] = &Rect("Estrella" + std::to_string(k))->gameObject();
        objeto->SetActive(true);
        Step();
    }
    int Encendidas() const {
        int n = 0;
        for (engine::GameObject* e : medidor->_estrellasLlenas) n += e->ActiveSelf();
        return n;
    }

    HudMedidorEstrellas* medidor = nullptr;
};

// The bar fills towards the three-star mark and the stars light at the thresholds of the result,
// at their exact edges; a reset to 0 empties it at once.
TEST_F(HudMedidorEstrellasTest, TheBarAndTheStarsFollowTheScoreToTheThresholds) {
    struct Caso {
        int score;
        float ancho;  // of the fill, canvas units
        int estrellas;
    };
    const Caso casos[] = {{0, 0.0f, 0},           {100, 0.6f, 1},          {39999, 239.994f, 1}, {40000, 240.0f, 2},
                          {49999, 299.994f, 2}, {50000, 300.0f, 3},      {61000, 300.0f, 3},   {0, 0.0f, 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.score);
        ScoreSO::Score(caso.score);
        Step();
        EXPECT_NEAR(medidor->_relleno->SizeDelta().x, caso.ancho, 0.01f);
        EXPECT_EQ(Encendidas(), caso.estrellas);
    }
}

// The star just earned pops: larger at first, back to its size within the pop's time.
TEST_F(HudMedidorEstrellasTest, TheNewestStarPopsWhenItLights) {
    ScoreSO::Score(40000);
    Step(2);
    const engine::Transform& segunda = medidor->_estrellasLlenas[1]->transform();
    EXPECT_GT(segunda.LocalScale().x, 1.2f);
    EXPECT_EQ(medidor->_estrellasLlenas[0]->transform().LocalScale().x, 1.0f);
    Step(30);
    EXPECT_FLOAT_EQ(segunda.LocalScale().x, 1.0f);
}

}  // namespace
