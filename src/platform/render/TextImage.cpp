/*
 * Keeps one texture of a rendered string and rebuilds it when the renderer, text, pixel size or
 * alignment differs from the last call. Update compares the inputs with the stored ones, releases
 * the old texture, records the new inputs, then renders through SDL_ttf. A failure leaves no
 * texture and a size of zero.
 */
#include "platform/render/TextImage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/render/FontLibrary.h"

namespace engine {

TextImage::~TextImage() { Release(); }

void TextImage::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = height_ = 0;
}

bool TextImage::Update(SDL_Renderer* renderer, FontLibrary& fonts, std::string_view text, int pixelSize,
                       LineAlign align) {
    if (renderer == renderer_ && pixelSize == pixelSize_ && align == align_ && text == text_) return texture_ != nullptr;
    Release();
    // The inputs are stored before anything can fail, so repeating a failed call returns false
    // without trying again.
    renderer_ = renderer;
    text_.assign(text);
    pixelSize_ = pixelSize;
    align_ = align;
    TTF_Font* font = fonts.Get(pixelSize);
    if (!font || text_.empty() || !renderer) return false;
    // The font of a size is shared by every text of that size, so the alignment is set each time.
    TTF_SetFontWrappedAlign(font, align == LineAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return false;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface);
    // The texture has its own copy of the pixels, so the surface is freed whether or not creation
    // succeeded.
    SDL_FreeSurface(surface);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
    ++rasterisations_;
    return true;
}

}  // namespace engine
