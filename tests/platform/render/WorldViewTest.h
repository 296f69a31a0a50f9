#pragma once

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "support/RenderTestBed.h"

// A camera 10 units in front of the plane with a 90° view: 20 units of height on 720 pixels,
// so one world unit is 36 pixels and the origin is the centre of the screen.
class WorldViewTest : public testing::Test {
protected:
    explicit WorldViewTest(engine::Color background = engine::Color::Black()) : sky(background) {
        engine::GameObject* o = bed.GetEngine().CreateObject("Camera");
        o->transform().SetPosition({0, 0, -10});
        engine::CameraDef def;
        def.fieldOfView = 90.0f;
        def.background = sky;
        o->AddComponent<engine::Camera>(def);
    }

    // The colour drawn at a world point of the plane z = 0 in the last frame.
    engine::Color At(float x, float y) {
        auto p = bed.Render().WorldToScreen({x, y, 0});
        return bed.Pixel(static_cast<int>(p->x), static_cast<int>(p->y));
    }

    RenderTestBed bed;
    const engine::Color sky;
};
