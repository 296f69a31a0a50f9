#pragma once

#include <string>
#include <string_view>

#include "platform/render/TextImage.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextDef {
    std::string text;
    float fontSize = 36.0f;  // canvas units: the height of a line of the font
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool raycastTarget = false;  // labels usually let presses through to their button
    // Wider than its rectangle at fontSize, the text is drawn at the largest size that fits
    // the rectangle's width instead of overflowing it (a balance of many digits in its pill).
    bool shrinkToFit = false;
};

// A label in its element's rectangle, in the interface font. The string is rasterised when it
// or the size on screen changes, never for a steady label; colour changes are free.
// Lines break at '\n'; text wider than the rectangle overflows it, unless it shrinks to fit.
class Text : public Graphic {
public:
    explicit Text(const TextDef& def = {})
        : Graphic(def.color, def.raycastTarget), text_(def.text), fontSize_(def.fontSize), align_(def.align),
          verticalAlign_(def.verticalAlign), shrinkToFit_(def.shrinkToFit) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) {
        if (text != text_) text_.assign(text);
    }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign a) { align_ = a; }
    TextVerticalAlign VerticalAlign() const { return verticalAlign_; }
    void SetVerticalAlign(TextVerticalAlign a) { verticalAlign_ = a; }
    bool ShrinksToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool on) { shrinkToFit_ = on; }
    // Times the string was rasterised (the cache at work).
    int Rasterisations() const { return image_.Rasterisations(); }

    void DrawUI(UIDrawContext& context, float groupAlpha) override;

private:
    // The pixel size to rasterise at: the font size on screen, or less to fit the width.
    int PixelSize(UIDrawContext& context, TextImage::LineAlign lines, float width);

    std::string text_;
    float fontSize_;
    TextAlign align_;
    TextVerticalAlign verticalAlign_;
    bool shrinkToFit_;
    TextImage image_;
    // The fitted size, worked out once for a text, size on screen and width: fitting measures
    // by rasterising, which a steady label must not do every frame.
    struct Fit {
        std::string text;
        int pixelSize = 0;
        float width = 0.0f;
        int fitted = 0;
    } fit_;
};

}  // namespace engine
