/*
 * Runs particles, lines, trails and world text through whole frames of the test bed, then checks
 * both their counters and the pixels they leave on the screen. A test fills in a Def, adds the
 * component to a new object, advances frames and probes colours at world positions, with the sky
 * colour meaning that nothing was drawn there. Changes made through a component, its object or a
 * shared material are checked after a further frame, because the picture is only renewed then.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldText.h"
#include "WorldViewTest.h"

namespace {

using engine::Color;

class EffectsTest : public WorldViewTest {
protected:
    // Frames of 1/60 s until `seconds` have passed.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product such as 0.35 * 60 that falls just
        // under 21 does not lose a frame in the cast.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) bed.Frame();
    }
};

TEST_F(EffectsTest, ABurstEmitsItsCountAndTheSystemDiesWithItsParticles) {
    engine::ParticleSystemDef def;
    // Playback is left to the test, so the first frame can show that nothing is emitted before
    // Play.
    def.playOnEnable = false;
    def.bursts = {{0.0f, 12}, {0.5f, 3}};
    def.startLifetime = 0.8f;
    def.startSpeed = 0.0f;
    def.startSize = 1.0f;
    auto* particles = bed.GetEngine().CreateObject("Burst")->AddComponent<engine::ParticleSystem>(def);
    bed.Frame();
    EXPECT_FALSE(particles->IsAlive());
    particles->Play();
    bed.Frame();
    EXPECT_EQ(particles->ParticleCount(), 12);
    EXPECT_TRUE(Near(At(0, 0), Color::White()));  // still particles sit where they were born
    // This passes the second burst at 0.5 s while the first twelve, which live 0.8 s, are still
    // there: 12 + 3.
    Run(0.5f);
    EXPECT_EQ(particles->ParticleCount(), 15);
    EXPECT_TRUE(particles->IsPlaying());  // still within its one-second cycle
    // About 0.87 s in, the first twelve have expired; the three born at 0.5 s last until about 1.3
    // s.
    Run(0.35f);
    EXPECT_EQ(particles->ParticleCount(), 3);
    // Now about 1.37 s have passed, beyond both the cycle and the last particle's life.
    Run(0.5f);
    EXPECT_FALSE(particles->IsPlaying());  // the cycle is over and does not loop
    EXPECT_FALSE(particles->IsAlive());
    EXPECT_TRUE(Near(At(0, 0), sky));
}

TEST_F(EffectsTest, StopLetsParticlesFinishClearRemovesThemAndThePoolCaps) {
    engine::ParticleSystemDef def;
    def.looping = true;
    // Half a second at this rate asks for 300 particles, ten times what the pool holds; the long
    // lifetime keeps any from dying and making room.
    def.rateOverTime = 600.0f;
    def.maxParticles = 30;
    def.startLifetime = 10.0f;
    auto* particles = bed.GetEngine().CreateObject("Rain")->AddComponent<engine::ParticleSystem>(def);
    Run(0.5f);
    EXPECT_EQ(particles->ParticleCount(), 30);  // the pool is full; the rest is dropped
    // Stop ends the emission only, so the thirty particles remain and keep the system alive until
    // Clear.
    particles->Stop();
    Run(0.1f);
    EXPECT_TRUE(particles->IsAlive());
    EXPECT_EQ(particles->ParticleCount(), 30);
    particles->Clear();
    EXPECT_FALSE(particles->IsAlive());
    // Activation plays it again (play on enable), and the sprite can be swapped at run time.
    particles->gameObject().SetActive(false);
    particles->gameObject().SetActive(true);
    EXPECT_TRUE(particles->IsPlaying());
    particles->SetFirstSpriteFrame(bed.Sprite("red"));
    EXPECT_EQ(particles->FirstSpriteFrame(), bed.Sprite("red"));
}

TEST_F(EffectsTest, GravityAndRandomStartValuesStayWithinTheirRanges) {
    engine::ParticleSystemDef def;
    def.playOnEnable = false;
    def.startLifetime = 5.0f;
    def.startSpeed = {1.0f, 2.0f};
    def.coneAngle = 0.0f;  // straight up
    def.gravityModifier = 1.0f;
    auto* particles = bed.GetEngine().CreateObject("Fountain")->AddComponent<engine::ParticleSystem>(def);
    // Emit works without Play, and gives all fifty particles the same moment of birth.
    particles->Emit(50);
    EXPECT_EQ(particles->ParticleCount(), 50);
    Run(1.0f);
    // A second after leaving upwards at 1..2 units/s under 9.81 units/s², they are 2.9..3.9 units down.
    EXPECT_EQ(particles->ParticleCount(), 50);
    // The middle of the expected band: 1 - 4.9 and 2 - 4.9 give about -3.9 and -2.9. The probes at
    // 0.5 and -2.0 lie above it and must show sky.
    EXPECT_TRUE(Near(At(0, -3.4f), Color::White()));
    EXPECT_TRUE(Near(At(0, 0.5f), sky));
    EXPECT_TRUE(Near(At(0, -2.0f), sky));
}

TEST_F(EffectsTest, ALineDrawsThroughItsPointsWithItsWidthAndColours) {
    engine::LineRendererDef def;
    def.positions = {{-5, 0, 0}, {0, 0, 0}, {0, 4, 0}};
    def.startWidth = def.endWidth = 1.0f;
    def.startColor = def.endColor = Color(0, 1, 0);
    auto* line = bed.GetEngine().CreateObject("Laser")->AddComponent<engine::LineRenderer>(def);
    bed.Frame();
    EXPECT_TRUE(Near(At(-3, 0), Color(0, 1, 0)));
    // A width of 1 reaches 0.5 to either side of the points, so 0.4 is covered and 0.7 is not.
    EXPECT_TRUE(Near(At(-3, 0.4f), Color(0, 1, 0)));
    EXPECT_TRUE(Near(At(-3, 0.7f), sky));
    EXPECT_TRUE(Near(At(0, 3), Color(0, 1, 0)));
    EXPECT_TRUE(Near(At(2, 2), sky));
    // Dropping the third point removes the upright part and leaves the first two points as they
    // were.
    line->SetPositionCount(2);
    bed.Frame();
    EXPECT_TRUE(Near(At(0, 3), sky));
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0, 0, 0));
    // With zero alpha the line adds nothing to the picture, so the sky shows through.
    line->SetColor(Color(1, 1, 1, 0));
    bed.Frame();
    EXPECT_TRUE(Near(At(-3, 0), sky));
}

TEST_F(EffectsTest, AScrollingTextureMovesAlongATiledLine) {
    engine::Material& scroll = bed.Render().GetMaterial("laser");
    engine::LineRendererDef def;
    def.positions = {{-6, 0, 0}, {6, 0, 0}};
    def.startWidth = def.endWidth = 1.0f;
    def.texture = bed.Sprite("halves");  // left half white, right half transparent
    def.textureMode = engine::LineTextureMode::Tile;
    def.tileLength = 2.0f;
    // The line refers to the material, so the later change to its offset reaches the line without
    // touching the component.
    def.material = &scroll;
    bed.GetEngine().CreateObject("Laser")->AddComponent<engine::LineRenderer>(def);
    bed.Frame();
    // Tiles start at the line's first point, x = -6: the white half covers -6 to -5 and the clear
    // half -5 to -4. At 0.5, 6.5 units along, the fourth tile is in its white half.
    EXPECT_TRUE(Near(At(-5.5f, 0), Color::White()));
    EXPECT_TRUE(Near(At(-4.5f, 0), sky));
    EXPECT_TRUE(Near(At(0.5f, 0), Color::White()));  // it repeats every two units
    // The offset counts in tiles: 0.5 of a two-unit tile is one unit, which swaps the white and
    // clear halves.
    scroll.SetVector(engine::Material::kTextureOffset, engine::Vector2{0.5f, 0.0f});
    bed.Frame();
    EXPECT_TRUE(Near(At(-5.5f, 0), sky));
    EXPECT_TRUE(Near(At(-4.5f, 0), Color::White()));
}

TEST_F(EffectsTest, ATrailFollowsItsObjectAndFadesOutBehindIt) {
    engine::GameObject* bird = bed.GetEngine().CreateObject("Bird");
    bird->transform().SetPosition({-6, 0, 0});
    engine::TrailRendererDef def;
    def.time = 0.5f;
    def.startWidth = def.endWidth = 1.0f;
    def.startColor = def.endColor = Color(1, 0, 0);
    auto* trail = bird->AddComponent<engine::TrailRenderer>(def);
    for (int i = 0; i < 30; ++i) {
        bird->transform().SetPosition({-6 + i * 0.2f, 0, 0});
        bed.Frame();
    }
    // Half a second at 12 units/s: about six units of trail behind the bird at x = -0.2.
    EXPECT_TRUE(Near(At(-1, 0), Color(1, 0, 0)));
    // The bird was here at step 5, 24 frames or 0.4 s before the last one, so this part is still
    // younger than the trail's 0.5 s.
    EXPECT_TRUE(Near(At(-5, 0), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(-6.5f, 0), sky));
    trail->SetEmitting(false);
    // Without new points, 0.6 s outlasts the 0.5 s each point is kept, so the trail empties by
    // itself.
    Run(0.6f);
    EXPECT_EQ(trail->PointCount(), 0);
    trail->SetEmitting(true);
    // A frame of emission comes first so that Clear is tried on a trail that is running again.
    bed.Frame();
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(EffectsTest, AWorldTextStandsAtItsObjectAndIsRasterisedOnce) {
    engine::WorldTextDef def;
    def.text = "5000";
    def.fontSize = 2.0f;
    def.color = Color(1, 1, 0);
    auto* text = bed.GetEngine().CreateObject("Popup")->AddComponent<engine::WorldText>(def);
    text->transform().SetPosition({4, 3, 0});
    // Several frames with the same string must share one rasterisation.
    for (int i = 0; i < 3; ++i) bed.Frame();
    EXPECT_EQ(text->Rasterisations(), 1);
    auto centre = bed.Render().WorldToScreen({4, 3, 0});
    int yellow = 0;
    // Glyphs have gaps, so one probe could miss them; a row of 140 pixels through the centre is
    // counted instead.
    for (int dx = -70; dx < 70; ++dx) {
        const Color c = bed.Pixel(static_cast<int>(centre->x) + dx, static_cast<int>(centre->y));
        // The loose limits also accept pixels blended slightly at the glyph edges.
        if (c.r > 0.8f && c.g > 0.8f && c.b < 0.2f) ++yellow;
    }
    EXPECT_GT(yellow, 10);
    EXPECT_TRUE(Near(At(-4, -3), sky));
    // The new string has the same length, so the text itself must be compared to notice the
    // change.
    text->SetText("6000");
    bed.Frame();
    EXPECT_EQ(text->Rasterisations(), 2);
}

}  // namespace
