/*
 * Moves two objects with the same parent and the same starting pose through the same planar poses,
 * one with SetPosition and SetEulerAngles and the other with SetPlanarPose, and compares them
 * after each step.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

using engine::Vector3;

// A body's pose written back after a step must land on the very floats the two separate calls
// gave: replays depend on every bit of every transform.
TEST(TransformTest, APlanarPoseLandsOnTheFloatsOfSetPositionThenSetEulerAngles) {
    struct PoseCase {
        const char* what;
        Vector3 parentPosition, parentEuler, parentScale;  // no parent when the scale is zero
    };
    const PoseCase cases[] = {
        {"a root", {}, {}, {0, 0, 0}},
        {"under a turned, scaled and tilted parent", {3.25f, -1.5f, 2.0f}, {7.0f, 0.0f, 33.3f}, {1.7f, 0.6f, 1.3f}},
        {"under a parent turned the other way", {-40.1f, 12.7f, -0.5f}, {0.0f, 11.0f, -171.9f}, {0.9f, 0.9f, 2.0f}},
    };
    for (const PoseCase& c : cases) {
        engine::Engine e;
        engine::Transform* parent = nullptr;
        // The zero scale is a marker and is not applied: parent stays null and both objects become
        // roots.
        if (c.parentScale.x != 0) {
            parent = &e.CreateObject("parent")->transform();
            parent->SetLocalPosition(c.parentPosition);
            parent->SetLocalEulerAngles(c.parentEuler);
            parent->SetLocalScale(c.parentScale);
        }
        engine::Transform& twoCalls = e.CreateObject("two calls", parent)->transform();
        engine::Transform& oneCall = e.CreateObject("one call", parent)->transform();
        for (engine::Transform* t : {&twoCalls, &oneCall}) {
            // The height and the tilt about x and y are not zero, so a planar pose that reset them
            // instead of keeping them would show.
            t->SetLocalPosition({0.3f, -0.7f, 1.25f});
            t->SetLocalEulerAngles({2.0f, -3.0f, 45.0f});
        }
        // The poses follow one another on the same objects, so a difference left by one step can
        // carry into the next.
        for (float step = 0; step < 5; ++step) {
            const float x = 10.123f + step * 0.37f, y = -2.5f - step * 0.11f, degrees = 17.77f * step - 30.0f;
            // World z is read back and passed in again, leaving x and y as the change asked for.
            twoCalls.SetPosition({x, y, twoCalls.Position().z});
            // Read after the move, and just z is replaced, so the world tilt goes back in as it
            // was read.
            Vector3 euler = twoCalls.EulerAngles();
            euler.z = degrees;
            twoCalls.SetEulerAngles(euler);
            oneCall.SetPlanarPose({x, y}, degrees);
            EXPECT_EQ(oneCall.LocalPosition(), twoCalls.LocalPosition()) << c.what << ", step " << step;
            EXPECT_EQ(oneCall.LocalEulerAngles(), twoCalls.LocalEulerAngles()) << c.what << ", step " << step;
            EXPECT_EQ(oneCall.Position(), twoCalls.Position()) << c.what << ", step " << step;
        }
    }
}

}  // namespace
