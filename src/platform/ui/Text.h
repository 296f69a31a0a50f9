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
};

// A label in its element's rectangle, in the interface font. The string is rasterised when it
// or the size on screen changes, never for a steady label; colour changes are free.
// Lines break at '\n'; text wider than the rectangle overflows it.
class Text : public Graphic {
public:
    explicit Text(const TextDef& def = {})
        : Graphic(def.color, def.raycastTarget), text_(def.text), fontSize_(def.fontSize), align_(def.align),
          verticalAlign_(def.verticalAlign) {}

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
    // Times the string was rasterised (the cache at work).
    int Rasterisations() const { return image_.Rasterisations(); }

    void DrawUI(UIDrawContext& context, float groupAlpha) override;

private:
    std::string text_;
    float fontSize_;
    TextAlign align_;
    TextVerticalAlign verticalAlign_;
    TextImage image_;
};

}  // namespace engine
