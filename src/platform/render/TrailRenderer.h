#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Drawable.h"

namespace engine {

class Sprite;

struct TrailRendererDef {
    float time = 0.5f;               // seconds a point of the trail lives, > 0
    float minVertexDistance = 0.1f;  // world units the object moves before a new point is laid, > 0
    float startWidth = 0.3f;         // world units at the object, >= 0
    float endWidth = 0.0f;           // world units at the oldest point, >= 0
    // At the object and at a point about to expire, blended by the point's age; multiplies the texture.
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    bool emitting = true;             // lays new points as the object moves
    int maxPoints = 256;              // the ring of points, allocated once, 2..10000; the oldest give way
    bool unscaledTime = false;        // ages on unscaled time
    const Sprite* texture = nullptr;  // stretched along the trail; null draws a plain colour
    int sortingOrder = 0;
    Material* material = nullptr;  // fade
};

// The ribbon an object leaves behind as it moves: a flying character's trail. The object lays a
// point every `minVertexDistance`; each point fades and thins as it ages and disappears after
// `time` seconds. Points age even while the component is off, so a trail switched on again does
// not draw a streak from where it was switched off. Nothing is allocated after construction.
class TrailRenderer : public Drawable {
public:
    explicit TrailRenderer(const TrailRendererDef& def = {});

    float GetTime() const { return time_; }
    void SetTime(float seconds);
    bool Emitting() const { return emitting_; }
    // Off: no new points; the ones laid finish their life.
    void SetEmitting(bool emitting);
    // Removes every point at once (a character put back on the ground).
    void Clear() { count_ = 0; }
    // Points alive (not counting the object's own position, which leads the ribbon while emitting).
    int PointCount() const { return count_; }
    // Index 0 is the oldest point.
    Vector3 GetPoint(int index) const;
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidth(float start, float end);
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    // The colour at the object (what a tint tweens).
    Color GetColor() const { return startColor_; }
    void SetColor(Color color) { startColor_ = color; }

    void Simulate(float deltaTime, float unscaledDeltaTime) override;
    bool MovesByItself() const override { return true; }
    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    Point& At(int index) { return points_[static_cast<size_t>((first_ + index) % Capacity())]; }
    const Point& At(int index) const { return points_[static_cast<size_t>((first_ + index) % Capacity())]; }
    int Capacity() const { return static_cast<int>(points_.size()); }
    void Age(float dt);
    void Lay(Vector3 position);
    double Clock() const;

    std::vector<Point> points_;  // a ring, sized once
    int first_ = 0;
    int count_ = 0;
    float time_;
    float minVertexDistance_;
    float startWidth_;
    float endWidth_;
    Color startColor_;
    Color endColor_;
    bool emitting_;
    bool unscaledTime_;
    const Sprite* texture_;
    double offSince_ = -1.0;  // the clock when it was switched off; -1 while on
};

}  // namespace engine
