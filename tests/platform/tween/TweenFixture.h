#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"

// An engine with a tween service and one object to animate. Frames are 1/8 s, a power of two,
// so elapsed times add up exactly and a tween ends on the frame it should.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    engine::GameObject* NewObject(const char* name) { return e.GetScenes().Persistent().CreateObject(name); }
    void Run(float seconds, float frame = kFrame) {
        const int n = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < n; ++i) e.Frame(frame);
    }
    float X() const { return t.LocalPosition().x; }

    engine::Engine e;
    engine::TweenService& tweens = e.AddService<engine::TweenService>(e.GetTime());
    engine::GameObject* object = NewObject("target");
    engine::Transform& t = object->transform();
};
