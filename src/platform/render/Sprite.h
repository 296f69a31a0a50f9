#pragma once

#include <array>
#include <string>

#include "platform/core/Vector2.h"

struct SDL_Texture;

namespace engine {

class SpriteLibrary;

// A picture to draw: a rectangle of a texture, with a pivot and a size in world units.
// Sprites are loaded once (from SVG, rasterised at the project's pixels per world unit, or
// PNG) and cached by name; everything else holds `const Sprite*`. Data assets refer to sprites
// by name (the file's path below assets/sprites/ without its extension, e.g. "birds/red_rest").
//
// Everything but the pixels is known as soon as the sprite exists: a sprite of the library
// gets its texture on the first call of Texture(), so a run that never draws never rasterises.
class Sprite {
public:
    const std::string& Name() const { return name_; }
    // The texture, null when the picture cannot be drawn. The first call on a library sprite
    // rasterises its picture (up to a few milliseconds for a backdrop); later calls only read.
    // A picture larger than a screen may lose its texture between frames when nothing drew it
    // lately, and is rasterised again on its next draw (see SpriteLibrary).
    // Call it when drawing, not to learn sizes: those come from the accessors below.
    SDL_Texture* Texture() const {
        if (library_) Rasterise();
        return texture_;
    }
    // True when the sprite has a texture or gets one on its first draw; never rasterises.
    bool HasPicture() const { return library_ != nullptr || texture_ != nullptr; }
    // Pixel size of the whole texture (the picture before its sidecar's rect); 0 when the
    // sprite was made around a texture of unknown size.
    int TextureWidth() const { return textureWidth_; }
    int TextureHeight() const { return textureHeight_; }
    // Pixel rectangle within the texture.
    int X() const { return x_; }
    int Y() const { return y_; }
    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }
    // Pivot as a fraction of the size, (0, 0) bottom left, (0.5, 0.5) centre.
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 Size() const { return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_}; }

    // Insets in texture pixels (left, bottom, right, top) that a sliced interface image keeps at
    // their size while it stretches the middle; zero for a picture without a border.
    const std::array<int, 4>& Border() const { return border_; }
    void SetBorder(const std::array<int, 4>& border) { border_ = border; }
    void SetTextureSize(int width, int height) {
        textureWidth_ = width;
        textureHeight_ = height;
    }

    Sprite(std::string name, SDL_Texture* texture, int x, int y, int width, int height, Vector2 pivot,
           float pixelsPerUnit)
        : name_(std::move(name)), texture_(texture), x_(x), y_(y), width_(width), height_(height), pivot_(pivot),
          pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {}

private:
    friend class SpriteLibrary;
    // Asks the library for the pixels, once; afterwards the sprite is an ordinary one. A large
    // picture asks on every draw, so the library knows which of them are still on screen.
    void Rasterise() const;

    std::string name_;
    mutable SDL_Texture* texture_ = nullptr;    // owned by the sprite cache
    mutable SpriteLibrary* library_ = nullptr;  // set until the first Texture() call rasterises
    int job_ = -1;  // the library's background job for its pixels, -1 for none
    bool large_ = false;          // rasterised on demand, its texture released when unused
    mutable long drawnFrame_ = -1;  // the library's frame of its last draw (large pictures)
    int textureWidth_ = 0, textureHeight_ = 0;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    std::array<int, 4> border_{};
};

}  // namespace engine
