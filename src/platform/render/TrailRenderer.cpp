/*
 * Keeps a fixed ring of recent positions, oldest first, and draws them as a ribbon whose width and
 * colour follow each point's age. Simulate ages the points, drops the expired ones, then lays a
 * new one once the object has moved far enough; Draw only reads the ring and feeds it to
 * StripBuilder, adding the object's current position as the head while emitting. Disabling records
 * the clock, and enabling ages the points by the gap.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderContext.h"
#include "platform/render/StripBuilder.h"

namespace engine {
namespace {

constexpr int kMaxPoints = 10000;

}  // namespace

TrailRenderer::TrailRenderer(const TrailRendererDef& def)
    : points_(static_cast<size_t>(std::clamp(def.maxPoints, 2, kMaxPoints))),
      time_(def.time > 0.0f ? def.time : 0.5f),
      minVertexDistance_(def.minVertexDistance > 0.0f ? def.minVertexDistance : 0.1f),
      startWidth_(std::max(def.startWidth, 0.0f)),
      endWidth_(std::max(def.endWidth, 0.0f)),
      startColor_(def.startColor),
      endColor_(def.endColor),
      emitting_(def.emitting),
      unscaledTime_(def.unscaledTime),
      texture_(def.texture) {
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
}

void TrailRenderer::SetTime(float seconds) { time_ = seconds > 0.0f ? seconds : time_; }

void TrailRenderer::SetWidth(float start, float end) {
    startWidth_ = std::max(start, 0.0f);
    endWidth_ = std::max(end, 0.0f);
}

void TrailRenderer::SetEmitting(bool emitting) {
    // The ribbon's head is the object itself; leave a point there so the trail ends where it stopped.
    if (emitting_ && !emitting && IsActiveAndEnabled()) Lay(transform().Position());
    emitting_ = emitting;
}

Vector3 TrailRenderer::GetPoint(int index) const { return At(index).position; }

double TrailRenderer::Clock() const {
    const Time& t = gameObject().GetScene().GetEngine().GetTime();
    return unscaledTime_ ? t.unscaledTime : t.time;
}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    // The time off is applied in one go: after 2 s off with a time of 0.5, every point expires
    // here. A negative offSince_ means there is no gap to apply.
    if (offSince_ >= 0.0) Age(static_cast<float>(Clock() - offSince_));
    offSince_ = -1.0;
}

void TrailRenderer::OnDisable() {
    offSince_ = Clock();
    Drawable::OnDisable();
}

// Points start at age 0 and age together, so ages never rise from front to back and checking the
// front is enough.
void TrailRenderer::Age(float dt) {
    for (int i = 0; i < count_; ++i) At(i).age += dt;
    // The oldest points are at the front: drop them while they have expired.
    while (count_ > 0 && At(0).age >= time_) {
        // Only the start index moves; with a capacity of 256, 255 wraps to 0.
        first_ = (first_ + 1) % Capacity();
        --count_;
    }
}

void TrailRenderer::Lay(Vector3 position) {
    if (count_ == Capacity()) {  // full: the oldest gives way
        first_ = (first_ + 1) % Capacity();
        --count_;
    }
    // A slot is free by now, so index count_ lands just past the newest point.
    At(count_++) = {position, 0.0f};
}

void TrailRenderer::Simulate(float deltaTime, float unscaledDeltaTime) {
    const float dt = unscaledTime_ ? unscaledDeltaTime : deltaTime;
    if (dt > 0.0f) Age(dt);
    if (!emitting_) return;
    const Vector3 here = transform().Position();
    if (count_ == 0 || Vector3::Distance(At(count_ - 1).position, here) >= minVertexDistance_) Lay(here);
}

void TrailRenderer::Draw(RenderContext& context) {
    const float fade = Fade();
    // While emitting, the object's own position leads the ribbon, so the trail never lags it.
    const bool head = emitting_ && count_ > 0;
    const int n = count_ + (head ? 1 : 0);
    if (n < 2 || fade <= 0.0f) return;
    auto position = [&](int i) { return i < count_ ? At(i).position : transform().Position(); };
    auto age = [&](int i) { return i < count_ ? At(i).age : 0.0f; };
    // The picture stretches from the oldest point (u 0) to the head (u 1).
    float total = 0.0f;
    for (int i = 1; i < n; ++i) total += Vector3::Distance(position(i - 1), position(i));
    // u is distance over total: points at x 0, 1 and 3 give u 0, 1/3 and 1. A total of 0 keeps
    // every u at 0 and avoids the division.
    StripBuilder stretched(context, texture_, total > 0.0f ? 1.0f / total : 0.0f, 0.0f, false);
    float distance = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vector3 p = position(i);
        if (i > 0) distance += Vector3::Distance(position(i - 1), p);
        const Vector3 before = i > 0 ? position(i - 1) : p, after = i + 1 < n ? position(i + 1) : p;
        const Vector3 normal = StripBuilder::JoinNormal(i > 0 ? &before : nullptr, p, i + 1 < n ? &after : nullptr);
        // Age 0.25 with a time of 0.5 gives life 0.5; widths 0.3 and 0 then blend to 0.15, or
        // 0.075 each side on a straight run. The clamp covers points already older than a time_
        // that SetTime has just shortened.
        const float life = std::clamp(age(i) / time_, 0.0f, 1.0f);
        const Vector3 half = normal * (mathf::Lerp(startWidth_, endWidth_, life) * 0.5f);
        Color color = Color::Lerp(startColor_, endColor_, life);
        color.a *= fade;
        stretched.Step(p - half, p + half, distance, color);
    }
}

}  // namespace engine
