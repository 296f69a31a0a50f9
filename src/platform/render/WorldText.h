#pragma once

#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Drawable.h"
#include "platform/render/TextImage.h"

namespace engine {

struct WorldTextDef {
    std::string text;            // UTF-8; lines break at '\n'
    float fontSize = 0.6f;       // world units: the height of one line, > 0
    float pixelsPerUnit = 0.0f;  // raster density of the glyphs, 8..512 (only the sharpness); 0: the project's setting
    Color color = Color::White();         // alpha 0..1
    Vector2 pivot{0.5f, 0.5f};            // point of the text box on the object: (0, 0) bottom left, (1, 1) top right
    Color shadowColor = Color::Clear();   // a drop shadow under the letters; transparent for none
    Vector2 shadowOffset{0.04f, -0.04f};  // world units, before the object's scale
    Color outlineColor = Color::Clear();  // a rim around the letters; transparent for none
    float outlineWidth = 0.04f;           // world units, before the object's scale, >= 0
    int sortingOrder = 0;
    Material* material = nullptr;  // fade
};

// A text label placed in the world, on its object's plane: the score popups over a defeated
// enemy. The string is rasterised once and drawn tinted; it is made again only when the string
// changes, so setting the same string every frame, or tweening colour, position and scale,
// costs no rasterisation.
class WorldText : public Drawable {
public:
    explicit WorldText(const WorldTextDef& def = {});

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) { text_.assign(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float worldUnits) { fontSize_ = worldUnits > 0.0f ? worldUnits : fontSize_; }
    // The world size of the text box at the object's scale 1, as of the last draw.
    Vector2 Size() const { return size_; }
    // Times the string has been rasterised (the cache at work).
    int Rasterisations() const { return image_.Rasterisations(); }

    void Draw(RenderContext& context) override;

private:
    void Quad(RenderContext& context, Vector2 offset, Color color) const;

    std::string text_;
    float fontSize_;
    float pixelsPerUnit_;
    Color color_;
    Vector2 pivot_;
    Color shadowColor_;
    Vector2 shadowOffset_;
    Color outlineColor_;
    float outlineWidth_;
    TextImage image_;
    Vector2 size_{};
};

}  // namespace engine
