/*
 * Wraps an SDL surface as an image that can be created or loaded, painted, and saved as PNG. The
 * surface has a single owner, whose deleter frees it, and SDL's error text travels back in the
 * failed result.
 */
#include "platform/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <system_error>

namespace engine {

void PixelImage::Free::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Result<PixelImage> PixelImage::Create(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return Result<PixelImage>::Failure(std::string("cannot make a picture: ") + SDL_GetError());
    return PixelImage(s);
}

Result<PixelImage> PixelImage::LoadPng(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) return Result<PixelImage>::Failure(file.string() + ": " + IMG_GetError());
    return PixelImage(s);
}

int PixelImage::Width() const { return surface_->w; }
int PixelImage::Height() const { return surface_->h; }

void PixelImage::Fill(int x, int y, int width, int height, std::uint32_t rgb) {
    const SDL_Rect area{x, y, width, height};
    // The casts keep the low eight bits of each shift: 0x336699 gives 0x33, 0x66 and 0x99.
    SDL_FillRect(surface_.get(), &area,
                 SDL_MapRGB(surface_->format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb)));
}

void PixelImage::DrawScaled(const PixelImage& from, int x, int y, int width, int height) {
    // Not const, because SDL writes the clipped rectangle back into it.
    SDL_Rect into{x, y, width, height};
    SDL_BlitScaled(from.surface_.get(), nullptr, surface_.get(), &into);
}

Status PixelImage::SavePng(const std::filesystem::path& file) const {
    // "a.png" is written as "a.png.tmp.png" in the same folder, so the rename stays within one
    // file system and can replace an older picture in one step.
    const std::filesystem::path temporary = file.string() + ".tmp.png";
    if (IMG_SavePNG(surface_.get(), temporary.c_str()) != 0)
        return Status::Failure(file.string() + ": " + IMG_GetError());
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) return Status::Failure(file.string() + ": " + ec.message());
    return Status::Success();
}

}  // namespace engine
