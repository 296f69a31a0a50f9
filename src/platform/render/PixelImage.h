#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/core/Result.h"

struct SDL_Surface;

namespace engine {

// A picture in memory, 32-bit, for tools that compose pictures out of others (the levels'
// contact sheet). Colours are 0xRRGGBB, opaque. Needs a started PlatformSession.
class PixelImage {
public:
    // A width × height picture (both > 0), black.
    static Result<PixelImage> Create(int width, int height);
    // A PNG file, as the headless screenshots write them.
    static Result<PixelImage> LoadPng(const std::filesystem::path& file);

    int Width() const;
    int Height() const;
    // Paints the rectangle (clipped to the picture) in one colour.
    void Fill(int x, int y, int width, int height, std::uint32_t rgb);
    void Fill(std::uint32_t rgb) { Fill(0, 0, Width(), Height(), rgb); }
    // Draws the whole of `from` scaled into the rectangle.
    void DrawScaled(const PixelImage& from, int x, int y, int width, int height);
    // Writes the picture as a PNG, beside first and then renamed, so a half-written file never
    // stands under the asked name.
    Status SavePng(const std::filesystem::path& file) const;

private:
    struct Free {
        void operator()(SDL_Surface* surface) const;
    };
    explicit PixelImage(SDL_Surface* surface) : surface_(surface) {}
    std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace engine
