#pragma once

#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;

// A string rasterised once in white, for a text drawn tinted every frame: the texture is made
// again only when the string or the pixel size changes, so a steady label costs nothing.
class TextImage {
public:
    TextImage() = default;
    ~TextImage();
    TextImage(const TextImage&) = delete;
    TextImage& operator=(const TextImage&) = delete;

    // How the lines of a text of several lines line up with each other.
    enum class LineAlign { Left, Center, Right };

    // Brings the texture up to date; true when there is something to draw. Lines break at '\n'.
    bool Update(SDL_Renderer* renderer, FontLibrary& fonts, std::string_view text, int pixelSize,
                LineAlign align = LineAlign::Center);
    SDL_Texture* Texture() const { return texture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Times the texture was made (tests prove the cache holds).
    int Rasterisations() const { return rasterisations_; }

private:
    void Release();

    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string text_;
    int pixelSize_ = 0;
    LineAlign align_ = LineAlign::Center;
    int width_ = 0, height_ = 0;
    int rasterisations_ = 0;
};

}  // namespace engine
