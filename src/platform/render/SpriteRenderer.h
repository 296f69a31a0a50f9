#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Bounds.h"
#include "platform/render/Drawable.h"

namespace engine {

class Sprite;

struct SpriteRendererDef {
    const Sprite* sprite = nullptr;  // null draws nothing
    Color color = Color::White();    // multiplies the picture; alpha 0..1
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;            // lower draws first
    Material* material = nullptr;    // effects: fade, height offset, sway
};

// Draws a sprite on its object's plane: the sprite's size in world units, placed by its pivot
// at the object's position, turned and scaled by the object.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(const SpriteRendererDef& def = {});

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) {
        sprite_ = sprite;
        coming_ = nullptr;
    }
    // Swaps to `sprite` once it can be drawn without rasterising in the frame (a map's backdrop
    // chosen in the menu, 2048 x 1233 pixels): its picture goes to the background worker and the
    // old one stays drawn until the worker is done, a few frames. At once when nothing
    // rasterises in the background (headless) or the picture is ready already.
    void SetSpriteWhenReady(const Sprite* sprite);
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // Draws only the part of the sprite from `from` to `to` across its width (fractions of the
    // width from its left edge, as drawn; clamped to 0..1, `to` at least `from`). 0..1, the
    // default, draws it whole. A material's sway keeps the phase of the whole sprite, so the
    // pieces of one cropped sprite swing together.
    void SetCropX(float from, float to);
    float CropFrom() const { return cropFrom_; }
    float CropTo() const { return cropTo_; }

    // The world rectangle the sprite covers now (its object's placement and crop, no material
    // effects); empty at the object's position without a sprite.
    Bounds GetBounds() const;

    void Draw(RenderContext& context) override;

private:
    // World corners of the whole sprite: bottom left, bottom right, top right, top left.
    void Corners(Vector3 out[4]) const;
    // The corners and texture coordinates narrowed to the crop.
    void Crop(Vector3 corners[4], Vector2 uv[4]) const;

    const Sprite* sprite_;
    const Sprite* coming_ = nullptr;  // swapped in by the first draw that finds it ready
    Color color_;
    bool flipX_;
    bool flipY_;
    float cropFrom_ = 0.0f;
    float cropTo_ = 1.0f;
};

}  // namespace engine
