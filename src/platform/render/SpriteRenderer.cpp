/*
 * Builds one textured quad for each draw from a sprite, its object's transform, the flips, the
 * crop and the material. Corners places the whole sprite in the world, Crop narrows that quad, and
 * Draw then shifts the result by the material's offsets in world space. GetBounds takes the same
 * path but stops before the material. All steps share the corner order bottom left, bottom right,
 * top right, top left, so it must change everywhere or nowhere.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer(const SpriteRendererDef& def)
    : sprite_(def.sprite), color_(def.color), flipX_(def.flipX), flipY_(def.flipY) {
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
}

void SpriteRenderer::Corners(Vector3 out[4]) const {
    // Needs a sprite: both callers return early when there is none.
    const Vector2 size = sprite_->Size();
    // Flipping mirrors the picture about its pivot, as a negative scale would.
    Vector2 pivot = sprite_->Pivot();
    if (flipX_) pivot.x = 1.0f - pivot.x;
    if (flipY_) pivot.y = 1.0f - pivot.y;
    // With width 4 and pivot x 0.25 the quad spans -1 to 3; flipped, the pivot is 0.75 and it
    // spans -3 to 1.
    const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    const Transform& t = transform();
    out[0] = t.TransformPoint({x0, y0, 0});
    out[1] = t.TransformPoint({x1, y0, 0});
    out[2] = t.TransformPoint({x1, y1, 0});
    out[3] = t.TransformPoint({x0, y1, 0});
}

void SpriteRenderer::SetCropX(float from, float to) {
    cropFrom_ = mathf::Clamp01(from);
    // A reversed range collapses to zero width: 0.6 to 0.2 becomes 0.6 to 0.6.
    cropTo_ = std::max(cropFrom_, mathf::Clamp01(to));
}

void SpriteRenderer::Crop(Vector3 corners[4], Vector2 uv[4]) const {
    if (cropFrom_ <= 0.0f && cropTo_ >= 1.0f) return;
    auto mix3 = [](Vector3 a, Vector3 b, float t) { return a + (b - a) * t; };
    auto mix2 = [](Vector2 a, Vector2 b, float t) { return a + (b - a) * t; };
    // Copied first, because the writes below overwrite corners that later mixes still read.
    const Vector3 bl = corners[0], br = corners[1], tr = corners[2], tl = corners[3];
    corners[0] = mix3(bl, br, cropFrom_);
    corners[1] = mix3(bl, br, cropTo_);
    corners[2] = mix3(tl, tr, cropTo_);
    corners[3] = mix3(tl, tr, cropFrom_);
    if (!uv) return;
    const Vector2 ubl = uv[0], ubr = uv[1], utr = uv[2], utl = uv[3];
    uv[0] = mix2(ubl, ubr, cropFrom_);
    uv[1] = mix2(ubl, ubr, cropTo_);
    uv[2] = mix2(utl, utr, cropTo_);
    uv[3] = mix2(utl, utr, cropFrom_);
}

Bounds SpriteRenderer::GetBounds() const {
    const Vector2 p = transform().Position().XY();
    Bounds b{p, p};
    if (!sprite_) return b;
    Vector3 c[4];
    Corners(c);
    Crop(c, nullptr);
    // Restarts from a corner, since the object's position may lie outside the cropped quad and
    // would widen the box.
    b = {c[0].XY(), c[0].XY()};
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i].XY());
    return b;
}

void SpriteRenderer::SetSpriteWhenReady(const Sprite* sprite) {
    if (!sprite || sprite->Ready()) {
        SetSprite(sprite);
        return;
    }
    sprite->Prepare();
    // A later call replaces a sprite still waiting here, and SetSprite cancels it.
    coming_ = sprite;
}

void SpriteRenderer::Draw(RenderContext& context) {
    // Comes before the null test, so a renderer without a sprite can still receive its first one.
    if (coming_ && coming_->Ready()) SetSprite(coming_);
    if (!sprite_ || !sprite_->Texture()) return;
    Color color = color_;
    color.a *= Fade();
    if (color.a <= 0.0f) return;
    Vector3 c[4];
    Corners(c);
    const float left = c[0].x;  // the whole sprite's, for the sway's phase
    Vector2 uv[4];
    SpriteUV(*sprite_, flipX_, flipY_, uv);
    Crop(c, uv);
    if (const Material* m = GetMaterial()) {
        const float lift = m->GetFloat(Material::kHeightOffset);
        for (Vector3& p : c) p.y += lift;
        // The top edge swings sideways; its phase follows the x position, so a row of tufts ripples.
        const float amount = m->GetFloat(Material::kSwayAmount);
        if (amount != 0.0f) {
            const float phase = m->GetFloat(Material::kTime) * m->GetFloat(Material::kSwaySpeed);
            // Phase counts whole cycles: at phase 0.25 and left 0 the sine is 1, the full amount.
            const float swing = amount * std::sin(2.0f * mathf::kPi * phase + left * 0.5f);
            c[2].x += swing;
            c[3].x += swing;
        }
    }
    context.WorldQuad(sprite_->Texture(), c, uv, color);
}

}  // namespace engine
