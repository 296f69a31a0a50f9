#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Drawable.h"
#include "platform/render/Strip.h"

namespace engine {

class Sprite;

struct TrailRendererDef {
    float time = 0.5f;               // seconds a point of the trail lives, > 0
    float minVertexDistance = 0.1f;  // world units the object moves before a new point is laid
    float startWidth = 0.3f;         // world units at the object
    float endWidth = 0.0f;           // world units at the oldest point
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    bool emitting = true;            // lays new points as the object moves
    int maxPoints = 256;             // allocated once; the oldest point goes when full
    const Sprite* texture = nullptr; // stretched along the trail; null draws plain colour
    int sortingOrder = 0;
    Material* material = nullptr;    // fade
};

// A ribbon that follows its object through the world (a character's flight) and fades out
// behind it: every point lives `time` seconds of scaled time.
class TrailRenderer : public Drawable {
public:
    explicit TrailRenderer(const TrailRendererDef& def = {});

    bool Emitting() const { return def_.emitting; }
    void SetEmitting(bool on) { def_.emitting = on; }
    // Removes every point at once (a character put back on the ground leaves no trail).
    void Clear() { count_ = 0; }
    float Time() const { return def_.time; }
    void SetTime(float seconds) { def_.time = seconds > 1e-3f ? seconds : 1e-3f; }
    int PointCount() const { return count_; }
    Color GetColor() const { return def_.startColor; }
    void SetColor(Color color) { def_.startColor = color; }
    void SetColors(Color start, Color end) {
        def_.startColor = start;
        def_.endColor = end;
    }
    void SetWidth(float start, float end) {
        def_.startWidth = start;
        def_.endWidth = end;
    }

    void Simulate(float deltaTime, float unscaledDeltaTime) override;
    void Draw(RenderContext& context) override;

protected:
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    Point& At(int i) { return points_[static_cast<size_t>((first_ + i) % static_cast<int>(points_.size()))]; }
    void Lay(Vector3 position);

    TrailRendererDef def_;
    std::vector<Point> points_;  // a ring: oldest at first_, count_ of them
    int first_ = 0;
    int count_ = 0;
    std::vector<StripPoint> strip_;
};

}  // namespace engine
