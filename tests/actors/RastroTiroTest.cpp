#include <gtest/gtest.h>

#include "actors/RastroTiro.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The last shot's dots on their own: a pool of five and a "character" the test moves.
class RastroTiroTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* o = e.CreateObject("Honda");
        o->SetActive(false);
        rastro = o->AddComponent<RastroTiro>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* punto = e.CreateObject("Punto");
            rastro->_puntos.push_back(punto->AddComponent<engine::SpriteRenderer>());
            punto->SetActive(false);
        }
        o->SetActive(true);
        personaje = e.CreateObject("Personaje");
    }
    // Moves the character by `paso` on x for `frames` frames.
    void Volar(float paso, int frames) {
        for (int i = 0; i < frames; ++i) {
            personaje->transform().SetPosition(personaje->transform().Position() + engine::Vector3{paso, 0.0f, 0.0f});
            e.Frame(kFrame);
        }
    }
    int Activos() const {
        int n = 0;
        for (auto* p : rastro->_puntos) n += p->gameObject().ActiveSelf();
        return n;
    }

    engine::Engine e;
    RastroTiro* rastro = nullptr;
    engine::GameObject* personaje = nullptr;
};

// A dot where the launch began and one every 0.6 m of flight after it, until the pool runs out;
// the next launch takes the old path away and starts its own.
TEST_F(RastroTiroTest, DotsFollowTheFlightUntilThePoolRunsOutAndTheNextLaunchStartsAfresh) {
    rastro->Empezar(personaje->transform());
    EXPECT_EQ(rastro->Visibles(), 1);
    Volar(0.2f, 6);  // 1.2 m: two more
    EXPECT_EQ(rastro->Visibles(), 3);
    EXPECT_NEAR(rastro->_puntos[2]->transform().Position().x, 1.2f, 1e-4f);
    Volar(0.2f, 60);  // far more than the pool holds
    EXPECT_EQ(rastro->Visibles(), 5);
    EXPECT_EQ(Activos(), 5);

    personaje->transform().SetPosition({-3.0f, 1.0f, 0.0f});
    rastro->Empezar(personaje->transform());
    EXPECT_EQ(Activos(), 1);
    EXPECT_EQ(rastro->_puntos[0]->transform().Position(), (engine::Vector3{-3.0f, 1.0f, 0.0f}));
}

// A retired (hidden) character ends its path where it stopped; the dots stay until a reset.
TEST_F(RastroTiroTest, ARetiredCharacterEndsThePathAndAResetClearsIt) {
    rastro->Empezar(personaje->transform());
    Volar(0.3f, 4);
    const int antes = rastro->Visibles();
    personaje->SetActive(false);
    e.Frame(kFrame);
    personaje->SetActive(true);
    Volar(0.3f, 10);
    EXPECT_EQ(rastro->Visibles(), antes);
    rastro->Borrar();
    EXPECT_EQ(Activos(), 0);
}

}  // namespace
