#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/TrailRenderer.h"

namespace {

using engine::TrailRenderer;
using engine::TrailRendererDef;

constexpr float kStep = 1.0f / 60.0f;

// A trail on an object that moves 0.25 units to the right every frame of 1/60 s.
class TrailRendererTest : public testing::Test {
protected:
    engine::Engine e;
    TrailRenderer* trail = nullptr;

    void Make(TrailRendererDef def) { trail = e.CreateObject("Bird")->AddComponent<TrailRenderer>(def); }
    void Fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            trail->transform().Translate({0.25f, 0, 0});
            trail->Simulate(kStep, kStep);
        }
    }
};

TEST_F(TrailRendererTest, PointsExpireAfterTheTrailsTime) {
    TrailRendererDef def;
    def.time = 0.5f;
    Make(def);
    Fly(20);  // 1/3 s: every point still young
    EXPECT_EQ(trail->PointCount(), 20);
    trail->SetEmitting(false);
    const int laid = trail->PointCount();
    for (int i = 0; i < 12; ++i) trail->Simulate(kStep, kStep);  // 0.2 s more: the oldest are 0.53 s old
    EXPECT_LT(trail->PointCount(), laid);
    EXPECT_GT(trail->PointCount(), 0);
    for (int i = 0; i < 30; ++i) trail->Simulate(kStep, kStep);
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(TrailRendererTest, ANewPointNeedsTheMinimumDistance) {
    TrailRendererDef def;
    def.minVertexDistance = 1.0f;
    def.time = 10.0f;
    Make(def);
    Fly(16);  // 4 units: points at 0.25, 1.25, 2.25 and 3.25
    EXPECT_EQ(trail->PointCount(), 4);
    EXPECT_FLOAT_EQ(trail->GetPoint(1).x - trail->GetPoint(0).x, 1.0f);
}

TEST_F(TrailRendererTest, WhileNotEmittingNothingIsLaidAndClearEmptiesAtOnce) {
    TrailRendererDef def;
    def.time = 10.0f;
    def.emitting = false;
    Make(def);
    Fly(10);
    EXPECT_EQ(trail->PointCount(), 0);
    trail->SetEmitting(true);
    Fly(10);
    EXPECT_EQ(trail->PointCount(), 10);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(TrailRendererTest, PointsAgeWhileTheTrailIsOff) {
    TrailRendererDef def;
    def.time = 0.5f;
    Make(def);
    Fly(10);
    trail->SetEnabled(false);
    for (int i = 0; i < 60; ++i) e.Frame(kStep);  // a second passes while it is off
    trail->SetEnabled(true);
    EXPECT_EQ(trail->PointCount(), 0);  // no streak from where it was switched off
}

TEST_F(TrailRendererTest, TheOldestPointGivesWayWhenTheRingIsFull) {
    TrailRendererDef def;
    def.time = 100.0f;
    def.maxPoints = 8;
    Make(def);
    Fly(20);
    EXPECT_EQ(trail->PointCount(), 8);
    EXPECT_FLOAT_EQ(trail->GetPoint(7).x, 5.0f);  // the newest: 20 frames of 0.25
}

}  // namespace
