#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SplineShape.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldText.h"
#include "WorldViewTest.h"

namespace {

using engine::Color;
using engine::Vector3;

const Color kRed(1, 0, 0), kBlue(0, 0, 1), kGreen(0, 1, 0);

// The effect renderers drawn by the real render service on a headless screen. The camera is 10
// units in front of the plane with a 90° view: one world unit is 36 pixels, the origin at the
// centre. "redblue" is a one-unit picture, red on its left half and blue on its right.
class EffectsPixelProbeTest : public WorldViewTest {
protected:
    EffectsPixelProbeTest() : WorldViewTest(Color::Hex(0x102030)) {}

    template <class T, class Def>
    T* Add(const char* name, Vector3 at, const Def& def) {
        engine::GameObject* o = bed.GetEngine().CreateObject(name);
        o->transform().SetPosition(at);
        return o->template AddComponent<T>(def);
    }
    // Keeps a look at the frame for whoever runs the test by hand with PLUMAZO_SHOTS=folder.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("PLUMAZO_SHOTS"))
            (void)bed.GetWindow().SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }
};

TEST_F(EffectsPixelProbeTest, ABurstDrawsWhereItWasPlayedWithTheSpriteItWasGiven) {
    engine::ParticleSystemDef def;
    def.bursts = {{0.0f, 5}};
    def.startSpeed = 0.0f;
    def.startSize = 1.0f;
    def.startLifetime = 10.0f;
    def.startColor = kGreen;
    auto* burst = Add<engine::ParticleSystem>("Burst", {-6, 3, 0}, def);
    bed.Frame();
    Shot("burst");
    EXPECT_TRUE(Near(At(-6, 3), kGreen));
    EXPECT_TRUE(Near(At(-6.3f, 2.7f), kGreen));
    EXPECT_TRUE(Near(At(-6, 4), sky));
    // The pool hands the same burst out elsewhere with another picture: the new particles show
    // it (tinted by their colour: a red picture under green shows black), the old ones stay.
    burst->SetFirstSpriteFrame(bed.Sprite("red"));
    burst->SetStartColor(Color::White());
    burst->transform().SetPosition({6, 3, 0});
    burst->Play();
    bed.Frame();
    EXPECT_TRUE(Near(At(6, 3), kRed));
    EXPECT_TRUE(Near(At(-6, 3), Color(0, 0, 0)));
}

TEST_F(EffectsPixelProbeTest, TheEmittersTurnAimsTheParticlesAndItsScaleGrowsThem) {
    engine::ParticleSystemDef def;
    def.bursts = {{0.0f, 1}};
    def.coneAngle = 0.0f;  // straight along the object's up
    def.startSpeed = 3.0f;
    def.startSize = 0.5f;
    def.startLifetime = 10.0f;
    def.startColor = kGreen;
    auto* burst = Add<engine::ParticleSystem>("Explosion", {0, 0, 0}, def);
    burst->transform().SetEulerAngles({0, 0, 90});  // up is now -x
    burst->transform().SetLocalScale({2, 2, 1});    // a bigger character's bigger effect
    for (int i = 0; i < 30; ++i) bed.Frame();       // half a second at 6 units/s
    EXPECT_TRUE(Near(At(-3.0f, 0), kGreen));
    EXPECT_TRUE(Near(At(-3.0f, 0.4f), kGreen));  // one unit across: twice its start size
    EXPECT_TRUE(Near(At(-3.0f, 0.6f), sky));
    EXPECT_TRUE(Near(At(0, 3.0f), sky));
}

TEST_F(EffectsPixelProbeTest, ALineCoversItsWidthAndItsTextureScrollsWithTheMaterial) {
    engine::LineRendererDef plain;
    plain.positions = {{-4, -3, 0}, {0, -3, 0}, {4, -1, 0}};
    plain.startWidth = plain.endWidth = 0.5f;
    plain.startColor = plain.endColor = kGreen;
    Add<engine::LineRenderer>("Line", {}, plain);

    engine::Material& laser = bed.Render().GetMaterial("Laser");
    engine::LineRendererDef dotted;
    dotted.positions = {{-4, -5, 0}, {4, -5, 0}};
    dotted.startWidth = dotted.endWidth = 0.5f;
    dotted.texture = bed.Sprite("redblue");
    dotted.textureMode = engine::LineTextureMode::Tile;
    dotted.tileLength = 1.0f;
    dotted.material = &laser;
    Add<engine::LineRenderer>("Laser", {}, dotted);
    bed.Frame();
    Shot("lines");
    EXPECT_TRUE(Near(At(-2, -3), kGreen));
    EXPECT_TRUE(Near(At(-2, -2.6f), sky));
    EXPECT_TRUE(Near(At(2, -2), kGreen));  // the bend goes up towards (4, -1)
    // One copy of the picture per unit along the laser.
    EXPECT_TRUE(Near(At(-3.75f, -5), kRed));
    EXPECT_TRUE(Near(At(-3.25f, -5), kBlue));
    EXPECT_TRUE(Near(At(2.25f, -5), kRed));
    // Half a texture length of scroll moves the picture forwards by half a unit.
    laser.SetVector(engine::Material::kTextureOffset, engine::Vector2{0.5f, 0.0f});
    bed.Frame();
    EXPECT_TRUE(Near(At(-3.75f, -5), kBlue));
    EXPECT_TRUE(Near(At(-3.25f, -5), kRed));
}

TEST_F(EffectsPixelProbeTest, ALineInItsObjectsFrameMovesAndTurnsWithIt) {
    engine::LineRendererDef def;
    def.positions = {{0, 0, 0}, {3, 0, 0}};
    def.useWorldSpace = false;
    def.startWidth = def.endWidth = 0.5f;
    def.startColor = def.endColor = kGreen;
    auto* line = Add<engine::LineRenderer>("Rope", {-5, 2, 0}, def);
    line->transform().SetEulerAngles({0, 0, 90});  // the line now runs up from (-5, 2)
    bed.Frame();
    EXPECT_TRUE(Near(At(-5, 4), kGreen));
    EXPECT_TRUE(Near(At(-3, 2), sky));
}

TEST_F(EffectsPixelProbeTest, ASplineShapeIsFilledWithTiledPicturesAndEdgedOutwards) {
    engine::SplineProfile profile;
    profile.fill = bed.Sprite("redblue");
    profile.edges = {bed.Sprite("blue")};  // 2 x 1 units, drawn 0.5 high, centred on the outline
    profile.edgeHeight = 0.5f;
    engine::SplineShapeDef def;
    def.profile = &profile;
    auto* shape = Add<engine::SplineShape>("Terrain", {1, -1, 0}, def);
    auto& spline = shape->GetSpline();
    const Vector3 corners[] = {{0, 0, 0}, {6, 0, 0}, {6, 4, 0}, {0, 4, 0}};
    for (int i = 0; i < 4; ++i) spline.InsertPointAt(i, corners[i]);
    spline.SetSpriteIndex(2, 1);  // no such edge: the top is left bare
    shape->Regenerate();
    bed.Frame();
    Shot("shape");
    // The fill's tiles sit on the shape's own grid: local x 0..0.5 red, 0.5..1 blue, and again.
    EXPECT_TRUE(Near(At(1.25f, 1), kRed));
    EXPECT_TRUE(Near(At(1.75f, 1), kBlue));
    EXPECT_TRUE(Near(At(4.25f, 2), kRed));
    // The bottom edge reaches 0.25 below the outline; the bare top does not.
    EXPECT_TRUE(Near(At(4, -1.15f), kBlue));
    EXPECT_TRUE(Near(At(4, -1.4f), sky));
    EXPECT_TRUE(Near(At(4, 3.15f), sky));
    // Moving the shape's object moves its geometry without rebuilding it.
    shape->transform().SetPosition({1, -3, 0});
    bed.Frame();
    EXPECT_TRUE(Near(At(1.25f, -1), kRed));
    EXPECT_EQ(shape->Regenerations(), 1);
}

TEST_F(EffectsPixelProbeTest, ATrailFollowsItsObject) {
    engine::TrailRendererDef def;
    def.time = 1.0f;
    def.startWidth = def.endWidth = 0.5f;
    def.startColor = def.endColor = kGreen;
    auto* trail = Add<engine::TrailRenderer>("Bird", {-5, 4, 0}, def);
    for (int i = 0; i < 20; ++i) {
        trail->transform().Translate({0.5f, 0, 0});
        bed.Frame();
    }
    Shot("trail");
    EXPECT_TRUE(Near(At(0, 4), kGreen));
    EXPECT_TRUE(Near(At(0, 4.5f), sky));
    EXPECT_TRUE(Near(At(6, 4), sky));  // ahead of the bird, at x = 5
}

TEST_F(EffectsPixelProbeTest, WorldTextIsDrawnAndOnlyRasterisedWhenItsStringChanges) {
    engine::WorldTextDef def;
    def.text = "5000";
    def.fontSize = 2.0f;
    auto* text = Add<engine::WorldText>("Popup", {0, 0, 0}, def);
    bed.Frame();
    Shot("text");
    int lit = 0;
    for (float x = -2.0f; x <= 2.0f; x += 0.1f)
        for (float y = -0.8f; y <= 0.8f; y += 0.1f) lit += Near(At(x, y), Color::White(), 0.1f) ? 1 : 0;
    EXPECT_GT(lit, 20);
    EXPECT_TRUE(Near(At(0, 3), sky));
    EXPECT_GT(text->Size().x, 2.0f);  // four digits of a two-unit font
    for (int i = 0; i < 5; ++i) {
        text->SetText("5000");
        text->transform().SetLocalScale({1.0f + 0.1f * static_cast<float>(i), 1.0f + 0.1f * static_cast<float>(i), 1});
        bed.Frame();
    }
    EXPECT_EQ(text->Rasterisations(), 1);
    text->SetText("100");
    bed.Frame();
    EXPECT_EQ(text->Rasterisations(), 2);
}

}  // namespace
