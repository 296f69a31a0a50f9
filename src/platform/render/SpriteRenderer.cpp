#include "platform/render/SpriteRenderer.h"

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
    const Vector2 size = sprite_->Size();
    // Flipping mirrors the picture about its pivot, as a negative scale would.
    Vector2 pivot = sprite_->Pivot();
    if (flipX_) pivot.x = 1.0f - pivot.x;
    if (flipY_) pivot.y = 1.0f - pivot.y;
    const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    const Transform& t = transform();
    out[0] = t.TransformPoint({x0, y0, 0});
    out[1] = t.TransformPoint({x1, y0, 0});
    out[2] = t.TransformPoint({x1, y1, 0});
    out[3] = t.TransformPoint({x0, y1, 0});
}

Bounds SpriteRenderer::GetBounds() const {
    const Vector2 p = transform().Position().XY();
    Bounds b{p, p};
    if (!sprite_) return b;
    Vector3 c[4];
    Corners(c);
    b = {c[0].XY(), c[0].XY()};
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i].XY());
    return b;
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite_ || !sprite_->Texture()) return;
    Color color = color_;
    color.a *= Fade();
    if (color.a <= 0.0f) return;
    Vector3 c[4];
    Corners(c);
    if (const Material* m = GetMaterial()) {
        const float lift = m->GetFloat(Material::kHeightOffset);
        for (Vector3& p : c) p.y += lift;
        // The top edge swings sideways; its phase follows the x position, so a row of tufts ripples.
        const float amount = m->GetFloat(Material::kSwayAmount);
        if (amount != 0.0f) {
            const float phase = m->GetFloat(Material::kTime) * m->GetFloat(Material::kSwaySpeed);
            const float swing = amount * std::sin(2.0f * mathf::kPi * phase + c[0].x * 0.5f);
            c[2].x += swing;
            c[3].x += swing;
        }
    }
    Vector2 uv[4];
    SpriteUV(*sprite_, flipX_, flipY_, uv);
    context.WorldQuad(sprite_->Texture(), c, uv, color);
}

}  // namespace engine
