#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/render/PicturePrefetch.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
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
// A screen that draws every frame rasterises in the background (StartBackground): worker
// threads turn the waiting pictures into pixels, in load order, and RasterisePending makes
// textures of the finished ones on the frame thread, without waiting. A picture drawn before
// the worker reached it is rasterised by the frame thread there and then (the worker skips it);
// one the worker is busy with is waited for. Everything but the pixels (names, sizes, files
// read for sizes, textures) stays on the frame thread.
//
// A picture with more pixels than the interface's reference screen (a map's backdrop: 2048 x
// 1233, 10 MB as a texture) is left out of all that: only the few a scene shows are ever
// wanted, so it is rasterised on the frame thread on its first draw (a scene's backdrop is first
// drawn under the scene curtain), and once more than kKeptLarge of them have textures, those no
// frame drew lately give theirs back, to be rasterised again if drawn again. Releasing happens in
// RasterisePending, before a frame is drawn, so no batch of a frame holds a released texture.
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
    // Rasterises every sprite loaded and not yet drawn: a screen that draws every frame calls it
    // once a frame, so pictures are ready when a scene has loaded them, not in the middle of
    // play. Without the background it does so now; with it, it hands new pictures to the worker
    // and makes textures of the pictures it has finished, waiting for none. Costs nothing when
    // no sprite waits; allocates nothing once the jobs are queued.
    void RasterisePending();
    // Pixels made before this library existed (the first screen's, while the window was made):
    // asked first whenever a picture is rasterised. Before StartBackground.
    void UsePrefetch(std::shared_ptr<PicturePrefetch> prefetch) { prefetch_ = std::move(prefetch); }
    // From now on pictures are rasterised on a worker thread (see above). Frame thread; once.
    void StartBackground();
    // Hands a picture to the worker ahead of every other, large ones too: a screen about to be
    // shown (the first scene, while the data still loads) or a picture about to be swapped in
    // (a map's backdrop) gets its pixels without the frame thread making them. A large picture's
    // pixels then wait for its draw, which only makes the texture. Does nothing without the
    // background, for a null sprite, or for one that has its pixels or has them coming.
    void Prepare(const Sprite* sprite);
    // True when drawing the sprite now costs no rasterising on the frame thread: it has its
    // texture, or the worker has finished its pixels, or nothing rasterises in the background
    // (a headless run draws only what its screenshots need, and waits for that).
    bool Ready(const Sprite* sprite);
    // True while a loaded picture still waits for its pixels (large pictures wait for their draw
    // and are not counted).
    bool Pending() const { return !pending_.empty() || taken_ < static_cast<int>(jobs_.size()); }
    // Bytes of every texture the library holds now (4 per pixel).
    long long TextureBytes() const { return textureBytes_; }
    // How many large pictures have a texture now.
    int LargeTextureCount() const { return static_cast<int>(largeShown_.size()); }

    // Large pictures keep textures at most this many at a time, beyond those drawn in the last
    // frame: a level's backdrop and the menu's.
    static constexpr int kKeptLarge = 2;
    // Background workers: the first screen's backdrop takes one for ~50 ms while the other makes
    // the rest of its pictures.
    static constexpr int kWorkers = 2;

private:
    friend class Sprite;
    // One picture for the worker. `state` and `surface` are guarded by mutex_.
    struct Job {
        enum class State { Waiting, Working, Done };
        const Sprite* sprite;  // the frame thread's only: the worker never touches a sprite
        std::string name;
        std::filesystem::path file;
        State state = State::Waiting;
        SDL_Surface* surface = nullptr;  // null when the picture could not be read
    };
    void Work();
    // The pixels of a measured SVG picture at its header's size, or null (and an error logged).
    SDL_Surface* Decode(const std::string& name, const std::filesystem::path& file) const;
    SDL_Texture* Upload(const Sprite& sprite, SDL_Surface* surface);
    std::unique_ptr<Sprite> Load(const std::string& name);
    // The texture of a sprite whose picture waited for its first draw; null when it cannot be read.
    SDL_Texture* Rasterise(const Sprite& sprite);
    // Takes a texture in, made from `from` when given (an opaque one is then drawn unblended on
    // the software renderer).
    SDL_Texture* Keep(SDL_Texture* texture, SDL_Surface* from = nullptr);
    void Destroy(SDL_Texture* texture);
    // A large picture drawn: stamped, and rasterised when it has no texture (yet, or again).
    void DrawLarge(const Sprite& sprite);
    // Takes their textures from large pictures beyond kKeptLarge that the last frame did not draw.
    void ReleaseUnusedLarge();

    SDL_Renderer* renderer_;
    bool software_ = false;  // the renderer is SDL's software one
    std::filesystem::path folder_;
    RenderSettingsDef settings_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // null for a failed name
    std::vector<SDL_Texture*> textures_;
    std::vector<const Sprite*> pending_;  // loaded without pixels, in load order, until RasterisePending
    std::unique_ptr<Sprite> white_;
    int rasterisedCount_ = 0;
    long long textureBytes_ = 0;
    long long largePixels_;                  // more pixels than this: a large picture
    long frame_ = 0;                         // frames begun (RasterisePending calls)
    std::vector<const Sprite*> largeShown_;  // large pictures with a texture, reserved for all of them
    std::shared_ptr<PicturePrefetch> prefetch_;  // set before the workers start, then only read

    // The background (frame thread: starting, queueing, taking; the worker: decoding).
    std::vector<std::unique_ptr<Job>> jobs_;  // grows under mutex_; each job stays where it is
    int next_ = 0;                            // the worker's next job to look at (mutex_)
    std::vector<int> first_;                  // prepared jobs, taken before next_ (mutex_)
    int taken_ = 0;                           // jobs before this one have their textures (frame thread)
    bool stopping_ = false;                   // mutex_
    std::mutex mutex_;
    std::condition_variable changed_;  // a job queued, finished or stopping
    std::vector<std::thread> workers_;
};

}  // namespace engine
