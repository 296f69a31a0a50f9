/*
 * Turns a list of points into a ribbon with a blended width and colour. Draw measures the whole
 * length first, then walks the points again, giving the strip builder two edge points, the
 * distance so far and a colour for each. Lengths and normals are taken after World has applied the
 * object's transform, so they match what is drawn.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/StripBuilder.h"

namespace engine {

LineRenderer::LineRenderer(const LineRendererDef& def)
    : positions_(def.positions),
      useWorldSpace_(def.useWorldSpace),
      startWidth_(std::max(def.startWidth, 0.0f)),
      endWidth_(std::max(def.endWidth, 0.0f)),
      startColor_(def.startColor),
      endColor_(def.endColor),
      texture_(def.texture),
      textureMode_(def.textureMode),
      tileLength_(def.tileLength > 0.0f ? def.tileLength : 1.0f) {
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
}

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::SetColors(Color start, Color end) {
    startColor_ = start;
    endColor_ = end;
}

void LineRenderer::SetWidth(float start, float end) {
    startWidth_ = std::max(start, 0.0f);
    endWidth_ = std::max(end, 0.0f);
}

Vector3 LineRenderer::World(int index) const {
    const Vector3 p = positions_[static_cast<size_t>(index)];
    return useWorldSpace_ ? p : transform().TransformPoint(p);
}

Vector3 LineRenderer::Normal(int index) const {
    const Vector3 at = World(index);
    const Vector3 before = index > 0 ? World(index - 1) : at;
    const Vector3 after = index + 1 < PositionCount() ? World(index + 1) : at;
    // The first and last points pass null for the neighbour they lack.
    return StripBuilder::JoinNormal(index > 0 ? &before : nullptr, at, index + 1 < PositionCount() ? &after : nullptr);
}

void LineRenderer::Draw(RenderContext& context) {
    const int n = PositionCount();
    const float fade = Fade();
    if (n < 2 || fade <= 0.0f) return;
    float total = 0.0f;
    for (int i = 1; i < n; ++i) total += Vector3::Distance(World(i - 1), World(i));
    // Points that all coincide have no length, and the divisions by total below would fail.
    if (total <= 0.0f) return;

    const bool textured = texture_ && texture_->Texture();
    const bool tile = textured && textureMode_ == LineTextureMode::Tile;
    // Pictures per world unit: a tile length of 0.5 gives 2, while stretching over a line of 4
    // units gives 0.25.
    const float uPerUnit = tile ? 1.0f / tileLength_ : 1.0f / total;
    const Material* material = GetMaterial();
    // Only a tiled picture scrolls; otherwise the strip gets an offset of 0.
    const float scroll = material ? material->GetVector(Material::kTextureOffset)[0] : 0.0f;
    // The offset moves the picture forwards along the line, so u at a point goes down.
    StripBuilder strip(context, texture_, uPerUnit, tile ? -scroll : 0.0f, tile);
    float distance = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vector3 p = World(i);
        if (i > 0) distance += Vector3::Distance(World(i - 1), p);
        const float along = distance / total;
        // Half the width goes to each side: from 0.2 to 0.1, the midpoint is 0.15 wide, so each
        // edge lies 0.075 from the line.
        const Vector3 half = Normal(i) * (mathf::Lerp(startWidth_, endWidth_, along) * 0.5f);
        Color color = Color::Lerp(startColor_, endColor_, along);
        color.a *= fade;
        strip.Step(p - half, p + half, distance, color);
    }
}

}  // namespace engine
