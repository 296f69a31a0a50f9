/*
 * Checks that LineRenderOffsetTime moves the x of a material's texture offset while
 * Honda::usingHonda is set, and holds it when the flag drops, the game is paused or the time scale
 * is zero. The fixture points one shader entry at its own material, and the tests run 0.1 s frames
 * and read the offset back from there. The flag and the game state are static, so they are reset
 * around each test.
 */
#include <gtest/gtest.h>

#include "actors/Honda.h"
#include "actors/LineRenderOffsetTime.h"
#include "actors/ShadersMaterials.h"
#include "content/ResetGameStatics.h"
#include "core/EstadoJuegos.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace {

// The laser line's clock at two texture lengths a second, wrapping at one, over the material's
// texture offset.
class RelojLaser : public ::testing::Test {
protected:
    void SetUp() override {
        Honda::usingHonda = false;
        content::ResetGameStatics();
        ShadersMaterials::Shaders desplazamiento;
        desplazamiento._material = &laser;
        desplazamiento._nombreVariable = "TextureOffset";
        desplazamiento.tipoDeValor = TipoDeValor::Vector2;
        desplazamiento._initializeZero = true;
        shaders._shaders = {desplazamiento};
        reloj = engine.CreateObject("LineRenderOffsetTime")->AddComponent<LineRenderOffsetTime>();
        reloj->_shadersSo = &shaders;
        // At this speed each 0.1 s frame adds 0.2 to the offset, so five frames cover the whole
        // length of 1.
        reloj->tiempo = 2.0f;
        reloj->longitud = 1.0f;
    }
    void TearDown() override {
        Honda::usingHonda = false;
        content::ResetGameStatics();
    }
    void Avanzar(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.1f);
    }
    float Desplazamiento() const { return laser.GetVector(engine::Material::kTextureOffset)[0]; }

    engine::Engine engine;
    engine::Material laser{"Laser"};
    ShadersMaterials shaders;
    LineRenderOffsetTime* reloj = nullptr;
};

TEST_F(RelojLaser, TheLineScrollsOnlyWhileThePlayerPulls) {
    Avanzar(3);
    EXPECT_FLOAT_EQ(Desplazamiento(), 0.0f);
    Honda::usingHonda = true;
    Avanzar(2);  // 0.2 s at 2 a second
    EXPECT_NEAR(Desplazamiento(), 0.4f, 1e-4f);
    Honda::usingHonda = false;
    Avanzar(3);
    EXPECT_NEAR(Desplazamiento(), 0.4f, 1e-4f);  // stays where it was
}

TEST_F(RelojLaser, ItWrapsAtItsLengthAndStopsWhenPausedOrWhenTimeStops) {
    Honda::usingHonda = true;
    Avanzar(6);  // 1.2 texture lengths: past the wrap
    // Six steps of 0.2 less one whole length leave 0.2; without the wrap this would read 1.2.
    EXPECT_NEAR(Desplazamiento(), 0.2f, 1e-4f);

    EstadoJuegos::EstadoJuego(Estado::EnPausa);
    Avanzar(3);
    EXPECT_NEAR(Desplazamiento(), 0.2f, 1e-4f);

    // The pause has to end first, or it would hold the offset by itself and the zero time scale
    // would prove nothing.
    EstadoJuegos::ResetStatics();
    engine.GetTime().SetTimeScale(0.0f);  // the in-level shop stops the clock
    Avanzar(3);
    EXPECT_NEAR(Desplazamiento(), 0.2f, 1e-4f);
}

}  // namespace
