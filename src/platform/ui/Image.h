#pragma once

#include "platform/ui/Graphic.h"

namespace engine {

class Sprite;

struct ImageDef {
    const Sprite* sprite = nullptr;  // null fills the rectangle with the colour
    Color color = Color::White();
    bool raycastTarget = true;
    bool preserveAspect = false;     // fit the sprite inside the rectangle, centred, keeping its shape
};

// A sprite (or a plain colour) stretched over its element's rectangle.
class Image : public Graphic {
public:
    explicit Image(const ImageDef& def = {})
        : Graphic(def.color, def.raycastTarget), sprite_(def.sprite), preserveAspect_(def.preserveAspect) {}

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    void DrawUI(UIDrawContext& context, float groupAlpha) override;

private:
    const Sprite* sprite_;
    bool preserveAspect_;
};

}  // namespace engine
