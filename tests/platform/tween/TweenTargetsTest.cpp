#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TweenFixture.h"
#include "platform/core/Component.h"
#include "platform/core/ErrorReport.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::TweenDef;
using engine::Vector2;

// Stand-ins with the accessors of the engine's renderers, widgets, cameras and audio types.
struct FakeSprite : engine::Component {
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    Color color{1.0f, 0.0f, 0.0f, 1.0f};
};
struct FakeGroup : engine::Component {
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    float alpha = 1.0f;
};
struct FakeRect : engine::Component {
    Vector2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vector2 p) { position = p; }
    Vector2 position{-100.0f, 20.0f};
};
struct FakeSlider : engine::Component {
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    float value = 0.0f;
};
struct FakeCamera : engine::Component {
    float FieldOfView() const { return fov; }
    void SetFieldOfView(float v) { fov = v; }
    float fov = 60.0f;
};
struct FakeSource : engine::Component {
    float Volume() const { return volume; }
    void SetVolume(float v) { volume = v; }
    float volume = 1.0f;
};
struct FakeMixer {  // not a scene object: lives as long as the audio service
    bool GetFloat(std::string_view name, float& out) const {
        // The map's default comparison takes no string_view, so the name is copied into a string
        // for the lookup.
        auto it = values.find(std::string(name));
        if (it == values.end()) return false;
        out = it->second;
        return true;
    }
    // Refuses an unknown name instead of inserting it, so a misspelt parameter fails on writing
    // just as it does on reading.
    bool SetFloat(std::string_view name, float v) {
        auto it = values.find(std::string(name));
        if (it == values.end()) return false;
        it->second = v;
        return true;
    }
    std::map<std::string, float> values{{"PitchEfectos", 1.0f}};
};

static_assert(engine::ColorTarget<FakeSprite>);
static_assert(engine::AlphaTarget<FakeGroup>);
static_assert(engine::AnchoredTarget<FakeRect>);
static_assert(engine::SliderTarget<FakeSlider>);
static_assert(engine::FieldOfViewTarget<FakeCamera>);
static_assert(engine::VolumeTarget<FakeSource>);
static_assert(engine::MixerTarget<FakeMixer>);
// The negative case shows that the concept really rejects a type: a slider has no colour
// accessors.
static_assert(!engine::ColorTarget<FakeSlider>);

// With linear easing the value at half the duration is the plain midpoint, which keeps the
// expected numbers below easy to derive.
TweenDef Linear(float duration) { return {.duration = duration, .ease = Ease::Linear}; }

class TweenTargetsTest : public TweenFixture {};

TEST_F(TweenTargetsTest, EveryTypedHelperWritesItsOwnProperty) {
    auto* sprite = object->AddComponent<FakeSprite>();
    // A second sprite, because ColorTo and Fade both write the colour and would disturb each other
    // on one component.
    auto* faded = object->AddComponent<FakeSprite>();
    auto* group = object->AddComponent<FakeGroup>();
    auto* rect = object->AddComponent<FakeRect>();
    auto* both = object->AddComponent<FakeRect>();
    auto* slider = object->AddComponent<FakeSlider>();
    auto* camera = object->AddComponent<FakeCamera>();
    auto* source = object->AddComponent<FakeSource>();
    FakeMixer mixer;

    tweens.ColorTo(*sprite, Color{0.0f, 0.0f, 1.0f, 0.0f}, Linear(1.0f));
    tweens.Fade(*faded, 0.0f, Linear(1.0f));
    tweens.Fade(*group, 0.0f, Linear(1.0f));
    tweens.AnchorPosX(*rect, 0.0f, Linear(1.0f));
    tweens.AnchorPos(*both, {10.0f, 40.0f}, Linear(1.0f));
    tweens.SliderValue(*slider, 200.0f, Linear(1.0f));
    tweens.FieldOfView(*camera, 40.0f, Linear(1.0f));
    tweens.Volume(*source, 0.3f, Linear(1.0f));
    tweens.MixerFloat(mixer, "PitchEfectos", 0.5f, Linear(1.0f));
    // Half of the one second duration, so each value stands halfway between start and target: the
    // volume is 1 + (0.3 - 1) * 0.5 = 0.65, and the x of "both" is (-100 + 10) / 2 = -45.
    Run(0.5f);

    EXPECT_EQ(sprite->color, (Color{0.5f, 0.0f, 0.5f, 0.5f}));
    // Fade changes alpha alone; the red stays at 1.
    EXPECT_EQ(faded->color, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(rect->position, (Vector2{-50.0f, 20.0f}));  // y untouched
    EXPECT_EQ(both->position, (Vector2{-45.0f, 30.0f}));
    EXPECT_FLOAT_EQ(slider->value, 100.0f);
    EXPECT_FLOAT_EQ(camera->fov, 50.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.65f);
    EXPECT_FLOAT_EQ(mixer.values["PitchEfectos"], 0.75f);
}

TEST_F(TweenTargetsTest, AnUnknownMixerParameterIsReportedAndGivesADeadHandle) {
    // The error count is shared beyond this test, so it starts from zero here and is cleared again
    // at the end.
    engine::ResetReportedErrors();
    FakeMixer mixer;
    EXPECT_FALSE(tweens.MixerFloat(mixer, "Nope", 0.5f, {}).IsActive());
    // A long unknown name fails in the same way as a short one, and adds the second of the two
    // reported errors.
    EXPECT_FALSE(tweens.MixerFloat(mixer, std::string(40, 'x'), 0.5f, {}).IsActive());
    EXPECT_EQ(engine::ReportedErrorCount(), 2);
    engine::ResetReportedErrors();
}

TEST_F(TweenTargetsTest, AComponentIsItsTweensTargetAndItsDeathEndsThem) {
    engine::GameObject* popup = NewObject("popup");
    auto* text = popup->AddComponent<FakeSprite>();
    engine::Tween fade = tweens.Fade(*text, 0.0f, Linear(1.0f));
    engine::Tween move = tweens.LocalMoveY(popup->transform(), 3.0f, Linear(1.0f));
    EXPECT_EQ(tweens.KillByTarget(*text), 1);  // the component, not its object's transform tweens
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());

    engine::Tween again = tweens.Fade(*text, 0.0f, Linear(1.0f));
    // Both remaining tweens hang on this object, one through its component and one through its
    // transform. The handles are checked after a further step, well before the one second duration
    // could have ended them.
    e.Destroy(popup);
    Run(0.25f);
    EXPECT_FALSE(again.IsActive());
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
