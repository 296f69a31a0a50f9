/*
 * Builds a small demo scene entirely in code, from engine components and a handful of named
 * assets. World objects come first and hand back one particle system, and the interface then ties
 * its button to that system. Two helpers carry the repeated work, one for sprites in the world and
 * one for rectangles on the canvas. After building, the scene responds to input in two ways: the
 * button replays the burst, and a separate behaviour writes each pointer press to the event log.
 */
#include "content/PlaceholderScene.h"

#include <nlohmann/json.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SplineShape.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIInputHandler.h"

namespace content {
namespace {

// Logs the pointer's presses, so a script can see the scene react.
class PointerEcho : public engine::Behaviour {
protected:
    void Update() override {
        engine::Input& input = GetEngine().GetInput();
        if (input.PointerPressed()) {
            const engine::Vector2 p = input.PointerPosition();
            engine::LogEvent("pointer", {{"x", p.x}, {"y", p.y}});
        }
    }
};

// Gives null when the engine has no RenderSystem service. Callers store the result in their defs
// without testing it, so a missing renderer shows up as a null sprite and not as a failed build.
const engine::Sprite* SpriteNamed(engine::Scene& scene, std::string_view name) {
    auto* render = scene.GetEngine().GetService<engine::RenderSystem>();
    return render ? render->Sprites().Get(name) : nullptr;
}

// The object is created without a parent, so its local scale is also its world scale. `order`
// becomes the sprite's sortingOrder and is independent of the z in `position`.
engine::GameObject* WorldSprite(engine::Scene& scene, std::string name, const engine::Sprite* sprite,
                                engine::Vector3 position, engine::Vector3 scale, int order) {
    engine::GameObject* o = scene.CreateObject(std::move(name));
    o->transform().SetPosition(position);
    o->transform().SetLocalScale(scale);
    engine::SpriteRendererDef def;
    def.sprite = sprite;
    def.sortingOrder = order;
    o->AddComponent<engine::SpriteRenderer>(def);
    return o;
}

// Adds only the RectTransform and returns the object, so the caller decides what it becomes: text,
// an image or a button. `parent` sets the rectangle that the anchors in `rect` refer to.
engine::GameObject* Element(engine::Scene& scene, std::string name, engine::Transform* parent,
                            const engine::RectTransformDef& rect) {
    engine::GameObject* o = scene.CreateObject(std::move(name), parent);
    o->AddComponent<engine::RectTransform>(rect);
    return o;
}

// The world: a camera, the ground, two sprites at different depths, and a burst of sparks.
engine::ParticleSystem* BuildWorld(engine::Scene& scene) {
    engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    // From z -10 the ground and the bird, at z 0, are 10 units away, while the sprite at z 12 is
    // 22 away. A sideways pan therefore shifts that one by only 10/22, about 0.45 as much.
    cameraObject->transform().SetPosition({0.0f, 1.0f, -10.0f});
    engine::CameraDef camera;
    camera.fieldOfView = 60.0f;
    cameraObject->AddComponent<engine::Camera>(camera);

    WorldSprite(scene, "Ground", SpriteNamed(scene, "placeholder/ground"), {0, -3.5f, 0}, {10, 2, 1}, 0);
    // Farther away and larger, so it moves slower than the ground when the camera pans.
    WorldSprite(scene, "Hill", SpriteNamed(scene, "placeholder/bird"), {6, 2, 12}, {3, 3, 1}, -10);
    // The same picture as the far one at half its scale, yet they look close in size: 1.5/10 =
    // 0.15 against 3/22 = 0.14.
    WorldSprite(scene, "Bird", SpriteNamed(scene, "placeholder/bird"), {-3, -1, 0}, {1.5f, 1.5f, 1}, 5);

    // A hill of terrain with a curved top.
    engine::SplineShapeDef hill;
    hill.profile = scene.GetEngine().GetAssets().Get<engine::SplineProfile>("placeholder/hill");
    hill.sortingOrder = 1;
    // The outline runs left to right along the top, then down and back along the base, ending
    // right below its first point. The peak at (-3, -1.5) rises 1.5 above its neighbours, and its
    // opposite horizontal tangents keep the curve level there. The linear points leave their
    // tangents empty.
    hill.points = {{{-9, -3}, engine::ShapeTangentMode::Linear, {}, {}, 0},
                   {{-5, -3}, engine::ShapeTangentMode::Linear, {}, {}, 0},
                   {{-3, -1.5f}, engine::ShapeTangentMode::Continuous, {-1, 0, 0}, {1, 0, 0}, 0},
                   {{-1, -3}, engine::ShapeTangentMode::Linear, {}, {}, 0},
                   {{-1, -5}, engine::ShapeTangentMode::Linear, {}, {}, 0},
                   {{-9, -5}, engine::ShapeTangentMode::Linear, {}, {}, 0}};
    scene.CreateObject("Hill Terrain")->AddComponent<engine::SplineShape>(hill);

    // The flight path the slingshot would predict, and a trail behind the bird.
    engine::LineRendererDef path;
    // Samples a throw from the bird's position (-3, -1) at speed 6 on both axes, with 4.9 as half
    // of gravity's 9.8. The highest point comes near t = 6/9.8 = 0.61, at y about 0.84. The last
    // sample, i = 19, has t = 1.52 and lands near (6.12, -3.20). Taking t from i, not from a
    // running sum, keeps rounding errors from adding up.
    for (int i = 0; i < 20; ++i) {
        const float t = static_cast<float>(i) * 0.08f;
        path.positions.push_back({-3.0f + 6.0f * t, -1.0f + 6.0f * t - 4.9f * t * t, 0.0f});
    }
    path.startWidth = 0.12f;
    path.endWidth = 0.04f;
    path.startColor = engine::Color::White();
    path.endColor = engine::Color::White().WithAlpha(0.2f);
    scene.CreateObject("Flight Path")->AddComponent<engine::LineRenderer>(path);

    engine::WorldTextDef popup;
    popup.text = "5000";
    popup.fontSize = 0.6f;
    popup.color = engine::Color::Hex(0xFFFFFF);
    popup.sortingOrder = 20;
    engine::GameObject* score = scene.CreateObject("Score Popup");
    score->transform().SetPosition({0.5f, 1.5f, 0.0f});
    score->AddComponent<engine::WorldText>(popup);

    engine::GameObject* burst = scene.CreateObject("Burst");
    burst->transform().SetPosition({3.0f, -1.0f, 0.0f});
    engine::ParticleSystemDef particles;
    // Keeps the sparks idle when the scene starts; they wait for the Play call in the button's
    // listener.
    particles.playOnEnable = false;
    // One burst of 40 sparks at time zero. The paired values below are the two ends of a range, so
    // the sparks differ in life, speed, size and colour.
    particles.bursts = {{0.0f, 40}};
    particles.startLifetime = {0.8f, 1.2f};
    particles.startSpeed = {2.0f, 5.0f};
    particles.startSize = {0.25f, 0.45f};
    particles.startColor = {engine::Color::Hex(0xFFD23F), engine::Color::Hex(0xFF7A1A)};
    particles.gravityModifier = 0.3f;
    particles.colorOverLifetime = true;
    particles.sprite = SpriteNamed(scene, "placeholder/spark");
    particles.sortingOrder = 10;
    return burst->AddComponent<engine::ParticleSystem>(particles);
}

// The interface: a title and a button whose click fires the burst.
void BuildInterface(engine::Scene& scene, engine::ParticleSystem* burst) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    scene.CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();

    engine::RectTransformDef titleRect;
    // With both anchors on one point, sizeDelta is the title's real size. The pivot is on its top
    // edge, so -40 is the gap below the top of the canvas.
    titleRect.anchorMin = titleRect.anchorMax = {0.5f, 1.0f};
    titleRect.pivot = {0.5f, 1.0f};
    titleRect.anchoredPosition = {0.0f, -40.0f};
    titleRect.sizeDelta = {1200.0f, 140.0f};
    engine::TextDef title;
    title.text = "Plumazo";
    title.fontSize = 120.0f;
    title.color = engine::Color::Hex(0x1B2A49);
    Element(scene, "Title", &canvas->transform(), titleRect)->AddComponent<engine::Text>(title);

    engine::RectTransformDef buttonRect;
    // The title's layout mirrored to the bottom edge: the button covers heights 80 to 220 above
    // it.
    buttonRect.anchorMin = buttonRect.anchorMax = {0.5f, 0.0f};
    buttonRect.pivot = {0.5f, 0.0f};
    buttonRect.anchoredPosition = {0.0f, 80.0f};
    buttonRect.sizeDelta = {420.0f, 140.0f};
    engine::GameObject* button = Element(scene, "PlayButton", &canvas->transform(), buttonRect);
    engine::ImageDef image;
    image.sprite = SpriteNamed(scene, "placeholder/button");
    button->AddComponent<engine::Image>(image);
    auto* press = button->AddComponent<engine::Button>();

    engine::RectTransformDef labelRect;
    // Anchors on opposite corners make sizeDelta a difference from the parent's size, so zero
    // fills the whole 420 by 140 button and follows it if it is resized.
    labelRect.anchorMin = {0.0f, 0.0f};
    labelRect.anchorMax = {1.0f, 1.0f};
    labelRect.sizeDelta = {0.0f, 0.0f};
    engine::TextDef label;
    label.text = "Play";
    label.fontSize = 72.0f;
    label.color = engine::Color::Hex(0x3A2A00);
    Element(scene, "Label", &button->transform(), labelRect)->AddComponent<engine::Text>(label);

    // The listener holds a bare pointer, so the burst must exist for as long as the button can be
    // clicked. Here both belong to the same scene.
    press->AddListener(*button, [burst] { burst->Play(); });
}

}  // namespace

void BuildPlaceholderScene(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("Placeholder");
    root->AddComponent<PointerEcho>();
    // The inner call completes before BuildInterface is entered, so the particle system already
    // exists when the listener captures it.
    BuildInterface(scene, BuildWorld(scene));
}

}  // namespace content
