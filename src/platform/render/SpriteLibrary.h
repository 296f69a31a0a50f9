#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderSettings.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Every sprite of the game, by name: the path of its file below the sprites folder without the
// extension ("placeholder/bird"). A sprite is loaded on first request and kept until the
// library goes; SVG files are rasterised at the settings' pixels per world unit, PNG files are
// taken as they are. An SVG picture whose header states its size is rasterised on its first
// draw (the first Sprite::Texture() call) rather than when it is loaded; its size, pivot and
// border are there at once.
//
// A picture may have a sidecar "<name>.sprite.json" beside it:
//   {"pivot": [0.5, 0], "pixelsPerUnit": 64, "rect": [x, y, width, height], "border": [l, b, r, t]}
// pivot as a fraction of the size from the bottom left (default the centre); pixelsPerUnit for
// PNG files; rect the part of the (rasterised) picture that is the sprite, in pixels from its
// top left; border the insets a sliced interface image keeps unstretched, in the picture's own
// units (SVG user units, PNG pixels). All keys are optional.
//
// Textures belong to the renderer given here; the library must go before that renderer.
class SpriteLibrary {
public:
    SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path folder, const RenderSettingsDef& settings);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The sprite of that name, loading it if needed; null (and one logged error per name) when
    // there is no such picture or it cannot be read.
    const Sprite* Get(std::string_view name);
    // A 1 x 1 white sprite for plain coloured shapes.
    const Sprite* White() const { return white_.get(); }
    // Names of every picture below the folder, sorted.
    std::vector<std::string> Names() const;
    int LoadedCount() const { return static_cast<int>(sprites_.size()); }
    // How many pictures have been rasterised on their first draw so far.
    int RasterisedCount() const { return rasterisedCount_; }
    // Rasterises every sprite loaded and not yet drawn, now: a screen that draws every frame
    // calls it once a frame, so pictures are ready when a scene has loaded them, not in the
    // middle of play. Costs nothing when no sprite waits; allocates nothing.
    void RasterisePending();

private:
    friend class Sprite;
    std::unique_ptr<Sprite> Load(const std::string& name);
    // The texture of a sprite whose picture waited for its first draw; null when it cannot be read.
    SDL_Texture* Rasterise(const Sprite& sprite);
    SDL_Texture* Keep(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    RenderSettingsDef settings_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // null for a failed name
    std::vector<SDL_Texture*> textures_;
    std::vector<const Sprite*> pending_;  // loaded without pixels, in load order, until RasterisePending
    std::unique_ptr<Sprite> white_;
    int rasterisedCount_ = 0;
};

}  // namespace engine
