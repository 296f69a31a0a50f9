/*
 * Loads the first non-empty font file found in the folders into memory, then opens sizes from
 * those bytes on request and caches them. Empty bytes mark the library as unavailable, which is
 * also how a failed SDL_ttf start is recorded.
 */
#include "platform/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/storage/Files.h"

namespace engine {

FontLibrary::FontLibrary(const std::string& fileName, const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        const auto file = folder / fileName;
        if (!Files::Exists(file)) continue;
        if (auto bytes = Files::ReadAll(file)) {
            bytes_ = std::move(*bytes);
            break;
        }
    }
    if (bytes_.empty()) {
        spdlog::error("font {}: not found; texts will not be drawn", fileName);
        return;
    }
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        spdlog::error("font {}: {}", fileName, TTF_GetError());
        bytes_.clear();
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [size, font] : sizes_)
        if (font) TTF_CloseFont(font);
    // Comes after the fonts are closed, since they must not outlive SDL_ttf, and only balances a
    // successful start.
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize) {
    if (bytes_.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    // The 1 makes SDL_ttf close the stream itself, even on failure.
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!font) spdlog::error("font at {} px: {}", pixelSize, TTF_GetError());
    // A null is cached too, so a size that fails is logged once and not retried.
    sizes_[pixelSize] = font;
    return font;
}

}  // namespace engine
