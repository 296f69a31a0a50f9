/*
 * Checks how a ShadersMaterials list writes its entries into their materials: start values first,
 * then a tweened fade over all entries, then single writes by index. The two entries differ on
 * purpose, one starting from zero and the other from a stored value, and the results are read from
 * the materials.
 */
#include <gtest/gtest.h>

#include "actors/ShadersMaterials.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/render/Material.h"
#include "platform/tween/TweenService.h"

namespace {

class Shaders : public ::testing::Test {
protected:
    void SetUp() override {
        engine.AddService<engine::TweenService>(engine.GetTime());
        ShadersMaterials::Shaders fundido;
        fundido._material = &nivel;
        fundido._nombreVariable = "Fade";
        fundido._initializeZero = true;
        ShadersMaterials::Shaders altura;
        altura._material = &fondo;
        altura._nombreVariable = "HeightOffset";
        altura._valorFloat = 0.4f;
        shaders._shaders = {fundido, altura};
    }
    void Avanzar(float segundos) {
        // The small margin absorbs float rounding in the running sum, so 0.75 s gives 15 frames
        // and not a sixteenth.
        for (float t = 0; t < segundos - 1e-4f; t += 0.05f) engine.Frame(0.05f);
    }

    engine::Engine engine;
    engine::Material nivel{"Nivel"};
    engine::Material fondo{"Fondo"};
    ShadersMaterials& shaders = engine.GetAssets().Create<ShadersMaterials>("shaders");
};

TEST_F(Shaders, StartWritesEachEntrysStartValueAndAFadeTweensEveryEntry) {
    shaders.IStart();
    EXPECT_EQ(nivel.GetFloat("Fade"), 0.0f);  // from zero: the level starts hidden
    EXPECT_FLOAT_EQ(fondo.GetFloat("HeightOffset"), 0.4f);

    // Both entries head for 1 from their own start values, 0 and 0.4; halfway through the 1.5 s
    // the first is at 0.5.
    shaders.AnimateFloat(1.0f, 1.5f);
    Avanzar(0.75f);
    EXPECT_NEAR(nivel.GetFloat("Fade"), 0.5f, 0.05f);  // linear by default
    Avanzar(1.0f);
    EXPECT_FLOAT_EQ(nivel.GetFloat("Fade"), 1.0f);
    EXPECT_FLOAT_EQ(fondo.GetFloat("HeightOffset"), 1.0f);
}

TEST_F(Shaders, OneEntryIsSetByIndexAndAMissingOneIsReported) {
    shaders.IStart();
    shaders.SetFloatIndex(1, 0.25f);
    EXPECT_FLOAT_EQ(fondo.GetFloat("HeightOffset"), 0.25f);
    EXPECT_EQ(nivel.GetFloat("Fade"), 0.0f);
    shaders.SetVector2Index(0, {0.5f, 2.0f});
    EXPECT_FLOAT_EQ(nivel.GetVector(nivel.PropertyId("Fade"))[1], 2.0f);

    // The count is shared state, so it is cleared before the bad index, to count that report
    // alone, and again afterwards.
    engine::ResetReportedErrors();
    shaders.SetFloatIndex(5, 1.0f);
    EXPECT_EQ(engine::ReportedErrorCount(), 1);
    engine::ResetReportedErrors();
}

}  // namespace
