#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The interface font at the pixel sizes asked for. The font file is read once; a size is opened
// on first use and kept. Without a readable font, Get returns null and texts draw nothing (one
// logged error).
class FontLibrary {
public:
    // Looks for `fileName` in each folder in turn.
    FontLibrary(const std::string& fileName, const std::vector<std::filesystem::path>& folders);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Available() const { return !bytes_.empty(); }
    // The font at `pixelSize` (clamped to 4..512), or null.
    TTF_Font* Get(int pixelSize);

private:
    std::string bytes_;  // the font file; SDL_ttf reads glyphs from it for as long as a size is open
    std::map<int, TTF_Font*> sizes_;
    bool ttfStarted_ = false;
};

}  // namespace engine
