#pragma once

#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Drawable.h"
#include "platform/render/Strip.h"

namespace engine {

class Sprite;

enum class LineTextureMode {
    Stretch,  // the texture spans the whole line once
    Tile,     // the texture repeats every `tileLength` world units
};

struct LineRendererDef {
    std::vector<Vector3> positions;  // the points, in order
    bool useWorldSpace = true;       // false: positions are in the object's local space
    float startWidth = 0.1f;         // world units at the first point
    float endWidth = 0.1f;           // world units at the last point
    Color startColor = Color::White();
    Color endColor = Color::White();
    const Sprite* texture = nullptr; // null draws plain colour
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1.0f;         // world units per repeat in Tile mode, > 0
    int sortingOrder = 0;
    Material* material = nullptr;    // fade; "TextureOffset".x scrolls the texture along the line
};

// A line through a list of points (the slingshot's predicted flight path). Width and colour
// run from the start values at the first point to the end values at the last, by length.
class LineRenderer : public Drawable {
public:
    explicit LineRenderer(const LineRendererDef& def = {});

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    // Out-of-range indices are ignored.
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::span<const Vector3> positions);

    float StartWidth() const { return def_.startWidth; }
    float EndWidth() const { return def_.endWidth; }
    void SetWidth(float start, float end);
    Color StartColor() const { return def_.startColor; }
    Color EndColor() const { return def_.endColor; }
    void SetColors(Color start, Color end);
    // The start colour; setting it colours the whole line (what a fade tween wants).
    Color GetColor() const { return def_.startColor; }
    void SetColor(Color color) { SetColors(color, color); }

    void Draw(RenderContext& context) override;

private:
    LineRendererDef def_;
    std::vector<Vector3> positions_;
    std::vector<StripPoint> strip_;  // reused every frame
};

}  // namespace engine
