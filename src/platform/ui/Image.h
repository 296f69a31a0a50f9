#pragma once

#include "platform/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType {
    Simple,  // the picture stretched over the rectangle
    Sliced,  // the sprite's border kept at its size, the middle stretched (panels and buttons of any width)
};

struct ImageDef {
    const Sprite* sprite = nullptr;  // null fills the rectangle with the colour
    Color color = Color::White();
    bool raycastTarget = true;
    bool preserveAspect = false;     // fit the sprite inside the rectangle, centred, keeping its shape
    ImageType type = ImageType::Simple;
};

// A sprite (or a plain colour) stretched over its element's rectangle. A sliced image keeps the
// sprite's border as many canvas units wide as the picture has SVG units (or PNG pixels at 100
// per world unit); borders wider than the rectangle shrink to fit.
class Image : public Graphic {
public:
    explicit Image(const ImageDef& def = {})
        : Graphic(def.color, def.raycastTarget), sprite_(def.sprite), preserveAspect_(def.preserveAspect),
          type_(def.type) {}

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }

    void DrawUI(UIDrawContext& context, float groupAlpha) override;

private:
    void DrawSliced(UIDrawContext& context, Color color);

    const Sprite* sprite_;
    bool preserveAspect_;
    ImageType type_;
};

}  // namespace engine
