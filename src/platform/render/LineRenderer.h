#pragma once

#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Drawable.h"
#include "platform/render/LineTextureMode.h"

namespace engine {

class Sprite;

struct LineRendererDef {
    std::vector<Vector3> positions;     // the points, in order; world units
    bool useWorldSpace = true;          // false: the points are in the object's frame and move with it
    float startWidth = 0.1f;            // world units at the first point, >= 0
    float endWidth = 0.1f;              // world units at the last point, >= 0
    Color startColor = Color::White();  // at the first point, blending to endColor along the length
    Color endColor = Color::White();
    const Sprite* texture = nullptr;  // null draws a plain colour
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1.0f;  // Tile: world units one copy of the picture covers, > 0
    int sortingOrder = 0;
    Material* material = nullptr;  // fade; the x of "TextureOffset" scrolls the picture (texture lengths)
};

// A polyline with a width, drawn as a ribbon facing the camera's plane: the slingshot's aiming
// laser. Its points are set by game code as often as it likes; setting as many points as before
// reuses the storage, so a laser updated every frame allocates nothing.
class LineRenderer : public Drawable {
public:
    explicit LineRenderer(const LineRendererDef& def = {});

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows or shrinks the point list (new points at the origin). A set-up call: growing past
    // the largest count so far allocates.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const { return positions_[static_cast<size_t>(index)]; }
    // Index 0 .. PositionCount() - 1.
    void SetPosition(int index, Vector3 position) { positions_[static_cast<size_t>(index)] = position; }
    // Replaces every point (and the count).
    void SetPositions(std::span<const Vector3> positions);

    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidth(float start, float end);
    Color StartColor() const { return startColor_; }
    Color EndColor() const { return endColor_; }
    void SetColors(Color start, Color end);
    // One colour along the whole line (what a fade tweens).
    Color GetColor() const { return startColor_; }
    void SetColor(Color color) { SetColors(color, color); }
    const Sprite* GetTexture() const { return texture_; }
    void SetTexture(const Sprite* texture) { texture_ = texture; }

    void Draw(RenderContext& context) override;

private:
    Vector3 World(int index) const;
    // Unit normal in the z-plane at a point: the mean of its two segments' normals.
    Vector3 Normal(int index) const;

    std::vector<Vector3> positions_;
    bool useWorldSpace_;
    float startWidth_;
    float endWidth_;
    Color startColor_;
    Color endColor_;
    const Sprite* texture_;
    LineTextureMode textureMode_;
    float tileLength_;
};

}  // namespace engine
