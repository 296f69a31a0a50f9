/*
 * Registers the game's content on a headless engine and checks that running frames alone drives a
 * tween to its end.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"
#include "platform/window/Window.h"

namespace {

TEST(ContentTest, TheGameGetsATweenServiceUpdatedWithItsFrames) {
    engine::EngineDef def;
    def.headless = true;
    engine::Engine engine(def);
    engine::WindowDef windowDef;
    windowDef.headless = true;
    auto window = engine::Window::Create(windowDef);
    ASSERT_TRUE(window) << window.error();
    content::Register(engine, **window);
    auto* tweens = engine.GetService<engine::TweenService>();
    ASSERT_NE(tweens, nullptr);
    float value = 0.0f;
    tweens->Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, {.duration = 0.5f});
    // 40 frames of 1/60 s are about 0.67 s, past the 0.5 s duration, so the value must be exactly
    // the target.
    for (int i = 0; i < 40; ++i) engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
