#pragma once

#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Drawable.h"
#include "platform/render/TextImage.h"

namespace engine {

struct WorldTextDef {
    std::string text;
    float fontSize = 0.5f;          // world units: the height of a line
    Color color = Color::White();
    Vector2 anchor{0.5f, 0.5f};     // which point of the text sits at the object: (0, 0) bottom left
    int sortingOrder = 0;
    Material* material = nullptr;   // fade
};

// A label in the world (the score popups over a broken block), turned and scaled with its
// object and projected like a sprite. The string is rasterised only when it changes.
class WorldText : public Drawable {
public:
    explicit WorldText(const WorldTextDef& def = {});

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) {
        if (text != text_) text_.assign(text);
    }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    int Rasterisations() const { return image_.Rasterisations(); }

    void Draw(RenderContext& context) override;

private:
    std::string text_;
    float fontSize_;
    Color color_;
    Vector2 anchor_;
    TextImage image_;
};

}  // namespace engine
