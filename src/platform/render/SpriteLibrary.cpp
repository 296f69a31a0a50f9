#include "platform/render/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <nlohmann/json.hpp>

#include "platform/render/SvgSize.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

struct Sidecar {
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 0.0f;
    int rect[4] = {0, 0, 0, 0};
    bool hasRect = false;
    float border[4] = {0, 0, 0, 0};  // the picture's own units: SVG user units or PNG pixels
};

// Reads "<picture>.sprite.json"; a broken sidecar is reported and its values ignored.
Sidecar ReadSidecar(const std::filesystem::path& picture, const std::string& name) {
    Sidecar s;
    std::filesystem::path file = picture;
    file.replace_extension(".sprite.json");
    if (!Files::Exists(file)) return s;
    auto text = Files::ReadAll(file);
    const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        spdlog::error("sprite \"{}\": {} is not a JSON object; ignored", name, file.filename().string());
        return s;
    }
    try {
        if (j.contains("pivot")) s.pivot = {j["pivot"].at(0).get<float>(), j["pivot"].at(1).get<float>()};
        if (j.contains("pixelsPerUnit")) s.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
        if (j.contains("rect")) {
            for (int i = 0; i < 4; ++i) s.rect[i] = j["rect"].at(static_cast<size_t>(i)).get<int>();
            s.hasRect = true;
        }
        if (j.contains("border"))
            for (int i = 0; i < 4; ++i) s.border[i] = std::max(0.0f, j["border"].at(static_cast<size_t>(i)).get<float>());
    } catch (const nlohmann::json::exception& e) {
        spdlog::error("sprite \"{}\": {}: {}; ignored", name, file.filename().string(), e.what());
        return Sidecar{};
    }
    return s;
}

// The surface of a picture file: SVG rasterised so that `svgUnitsPerUnit` user units become
// `pixelsPerUnit` pixels.
SDL_Surface* DecodePicture(const std::string& bytes, bool svg, const RenderSettingsDef& settings) {
    auto open = [&] { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); };
    if (!svg) return IMG_Load_RW(open(), 1);
    // The SVG reader leaks a little on text that is no SVG at all; such a file is refused first.
    if (bytes.find("<svg") == std::string::npos) {
        SDL_SetError("not an SVG document");
        return nullptr;
    }
    // Natural size first: the wanted size is a scale of it.
    SDL_RWops* rw = open();
    SDL_Surface* natural = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!natural) return nullptr;
    const float scale = settings.pixelsPerUnit / settings.svgUnitsPerUnit;
    const int w = std::max(1, static_cast<int>(std::lround(natural->w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(natural->h * scale)));
    SDL_FreeSurface(natural);
    rw = open();
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return sized;
}

// An SVG picture rasterised at the size asked for, when that size is already known.
SDL_Surface* DecodeSvgAt(const std::string& bytes, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return sized;
}

// What the headless screen and most software windows hold.
constexpr Uint32 kScreenFormat = SDL_PIXELFORMAT_ARGB8888;

// Marks a picture with no see-through pixel by the blend mode none: the software renderer then
// copies it without blending, which is the same picture (an opaque pixel blends to itself) in
// less time. Returns the surface to use, which may be a new one. Runs where the picture is
// rasterised, on a worker for most.
SDL_Surface* MarkOpaque(SDL_Surface* surface) {
    if (!surface || !surface->format->Amask || surface->format->BytesPerPixel != 4) return surface;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return surface;
    const Uint32 alpha = surface->format->Amask;
    bool opaque = true;
    for (int y = 0; opaque && y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        Uint32 all = alpha;
        for (int x = 0; x < surface->w; ++x) all &= row[x];
        opaque = all == alpha;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!opaque) return surface;
    // In the screen's own byte order too, so that SDL copies the texels as they are instead of
    // converting each one (the rasteriser's order differs): the same colours, and with the blend
    // mode none SDL's fast paths, copied or as triangles. The heaviest level's drawn frames took
    // a quarter less time for it, those of a camera shake (all triangles) half.
    if (surface->format->format != kScreenFormat)
        if (SDL_Surface* same = SDL_ConvertSurfaceFormat(surface, kScreenFormat, 0)) {
            SDL_FreeSurface(surface);
            surface = same;
        }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    return surface;
}

// The sprite of a picture of that pixel size, laid out by its sidecar.
std::unique_ptr<Sprite> Make(const std::string& name, SDL_Texture* texture, int textureWidth, int textureHeight,
                             const Sidecar& side, bool svg, const RenderSettingsDef& settings) {
    int x = 0, y = 0, w = textureWidth, h = textureHeight;
    if (side.hasRect) {
        // A rectangle outside the picture is clipped to it rather than sampling garbage.
        x = std::clamp(side.rect[0], 0, textureWidth - 1);
        y = std::clamp(side.rect[1], 0, textureHeight - 1);
        w = std::clamp(side.rect[2], 1, textureWidth - x);
        h = std::clamp(side.rect[3], 1, textureHeight - y);
    }
    const float ppu = svg ? settings.pixelsPerUnit
                          : (side.pixelsPerUnit > 0.0f ? side.pixelsPerUnit : settings.pngPixelsPerUnit);
    auto sprite = std::make_unique<Sprite>(name, texture, x, y, w, h, side.pivot, ppu);
    sprite->SetTextureSize(textureWidth, textureHeight);
    const float toPixels = svg ? settings.pixelsPerUnit / settings.svgUnitsPerUnit : 1.0f;
    std::array<int, 4> border{};
    for (int i = 0; i < 4; ++i) border[static_cast<size_t>(i)] = static_cast<int>(std::lround(side.border[i] * toPixels));
    sprite->SetBorder(border);
    return sprite;
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path folder, const RenderSettingsDef& settings)
    : renderer_(renderer),
      folder_(std::move(folder)),
      settings_(settings),
      largePixels_(std::max(1LL, std::llround(static_cast<double>(settings.referenceResolution.x) *
                                              settings.referenceResolution.y))) {
    SDL_RendererInfo info;
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Texture* white = nullptr;
    if (renderer_) {
        SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        if (pixel) {
            SDL_FillRect(pixel, nullptr, 0xFFFFFFFFu);
            white = Keep(SDL_CreateTextureFromSurface(renderer_, pixel));
            SDL_FreeSurface(pixel);
        }
    }
    white_ = std::make_unique<Sprite>("white", white, 0, 0, 1, 1, Vector2{0.5f, 0.5f}, 1.0f);
}

SpriteLibrary::~SpriteLibrary() {
    if (!workers_.empty()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }
    for (const auto& job : jobs_)
        if (job->surface) SDL_FreeSurface(job->surface);
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
}

namespace {
long long BytesOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return 4LL * w * h;
}
}  // namespace

SDL_Texture* SpriteLibrary::Keep(SDL_Texture* texture, SDL_Surface* from) {
    if (texture) {
        // Only the software renderer copies opaque pictures unblended (GeometryBatch blends them
        // again for a see-through draw); the accelerated one draws as it always did.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        const bool opaque = from && SDL_GetSurfaceBlendMode(from, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
        SDL_SetTextureBlendMode(texture, opaque && software_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        textures_.push_back(texture);
        textureBytes_ += BytesOf(texture);
    }
    return texture;
}

void SpriteLibrary::Destroy(SDL_Texture* texture) {
    textures_.erase(std::find(textures_.begin(), textures_.end(), texture));
    textureBytes_ -= BytesOf(texture);
    SDL_DestroyTexture(texture);
}

const Sprite* SpriteLibrary::Get(std::string_view name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second.get();
    std::string key(name);
    auto sprite = Load(key);
    const Sprite* raw = sprite.get();
    sprites_.emplace(std::move(key), std::move(sprite));
    return raw;
}

std::unique_ptr<Sprite> SpriteLibrary::Load(const std::string& name) {
    // A name is a path below the sprites folder and nothing else: no way up, no absolute path.
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_path() || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos) {
        spdlog::error("sprite \"{}\": a sprite name is a path below the sprites folder", name);
        return nullptr;
    }
    std::filesystem::path file = folder_ / (name + ".svg");
    bool svg = true;
    if (!Files::Exists(file)) {
        file = folder_ / (name + ".png");
        svg = false;
    }
    if (!Files::Exists(file)) {
        spdlog::error("sprite \"{}\": no {}.svg or .png below the sprites folder", name, name);
        return nullptr;
    }
    auto bytes = Files::ReadAll(file);
    if (!bytes) {
        spdlog::error("sprite \"{}\": {}", name, bytes.error());
        return nullptr;
    }
    const Sidecar side = ReadSidecar(file, name);
    // Most pictures state their size in the SVG header: the pixels wait for the first draw, so a
    // run that draws nothing rasterises nothing. Others are rasterised now to learn their size.
    if (svg) {
        if (auto size = MeasureSvg(*bytes, settings_.pixelsPerUnit / settings_.svgUnitsPerUnit)) {
            auto sprite = Make(name, nullptr, size->width, size->height, side, svg, settings_);
            if (renderer_) {
                sprite->library_ = this;
                sprite->large_ = static_cast<long long>(size->width) * size->height > largePixels_;
                if (sprite->large_)
                    largeShown_.reserve(largeShown_.size() + 1);  // a draw never allocates
                else
                    pending_.push_back(sprite.get());
            }
            return sprite;
        }
    }
    SDL_Surface* surface = DecodePicture(*bytes, svg, settings_);
    if (!surface) {
        spdlog::error("sprite \"{}\": cannot read {}: {}", name, file.filename().string(), IMG_GetError());
        return nullptr;
    }
    surface = MarkOpaque(surface);
    SDL_Texture* texture = renderer_ ? Keep(SDL_CreateTextureFromSurface(renderer_, surface), surface) : nullptr;
    auto sprite = Make(name, texture, surface->w, surface->h, side, svg, settings_);
    SDL_FreeSurface(surface);
    return sprite;
}

void SpriteLibrary::StartBackground() {
    if (!workers_.empty() || !renderer_) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return;  // a web page built without threads: RasterisePending rasterises on the frame thread
#endif
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Work(); });
}

void SpriteLibrary::Prepare(const Sprite* sprite) {
    if (!sprite || workers_.empty() || sprite->library_ != this || sprite->job_ >= 0 || sprite->texture_) return;
    {
        std::lock_guard lock(mutex_);
        sprite->job_ = static_cast<int>(jobs_.size());
        jobs_.push_back(std::make_unique<Job>(Job{sprite, sprite->Name(), folder_ / (sprite->Name() + ".svg")}));
        first_.push_back(sprite->job_);
    }
    changed_.notify_all();
}

bool SpriteLibrary::Ready(const Sprite* sprite) {
    if (!sprite || sprite->texture_ || sprite->library_ != this || workers_.empty()) return true;
    if (sprite->job_ < 0) return false;
    std::lock_guard lock(mutex_);
    return jobs_[static_cast<std::size_t>(sprite->job_)]->state == Job::State::Done;
}

void SpriteLibrary::RasterisePending() {
    ReleaseUnusedLarge();
    if (workers_.empty()) {
        if (pending_.empty()) return;
        for (const Sprite* sprite : pending_) (void)sprite->Texture();  // drawn ones are already done
        pending_.clear();
        return;
    }
    if (!pending_.empty()) {
        {
            std::lock_guard lock(mutex_);
            for (const Sprite* sprite : pending_) {
                if (!sprite->library_ || sprite->job_ >= 0) continue;  // drawn or prepared already
                const_cast<Sprite*>(sprite)->job_ = static_cast<int>(jobs_.size());
                jobs_.push_back(std::make_unique<Job>(Job{sprite, sprite->Name(), folder_ / (sprite->Name() + ".svg")}));
            }
        }
        pending_.clear();
        changed_.notify_all();
    }
    // Textures of the pictures finished, in load order, up to the first still to come.
    while (taken_ < static_cast<int>(jobs_.size())) {
        Job& job = *jobs_[static_cast<std::size_t>(taken_)];
        if (job.sprite->large_) {  // its pixels wait in the job for its draw
            ++taken_;
            continue;
        }
        SDL_Surface* surface = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (job.state != Job::State::Done) break;
            surface = std::exchange(job.surface, nullptr);
        }
        ++taken_;
        // A picture drawn before the worker was done with it has its texture already.
        if (!job.sprite->library_) continue;
        job.sprite->library_ = nullptr;
        job.sprite->texture_ = Upload(*job.sprite, surface);
    }
}

void SpriteLibrary::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock,
                      [&] { return stopping_ || !first_.empty() || next_ < static_cast<int>(jobs_.size()); });
        if (stopping_) return;
        int index = 0;
        if (first_.empty()) {
            index = next_++;
        } else {  // a prepared job comes up again in load order, and is skipped there
            index = first_.front();
            first_.erase(first_.begin());
        }
        Job& job = *jobs_[static_cast<std::size_t>(index)];
        if (job.state != Job::State::Waiting) continue;  // the frame thread took it
        job.state = Job::State::Working;
        lock.unlock();
        SDL_Surface* surface = Decode(job.name, job.file);  // name and file never change
        lock.lock();
        job.surface = surface;
        job.state = Job::State::Done;
        changed_.notify_all();
    }
}

SDL_Surface* SpriteLibrary::Decode(const std::string& name, const std::filesystem::path& file) const {
    if (prefetch_)
        if (SDL_Surface* made = prefetch_->Take(name)) {
            return MarkOpaque(made);
        }
    auto bytes = Files::ReadAll(file);
    if (!bytes) {
        spdlog::error("sprite \"{}\": {}", name, bytes.error());
        return nullptr;
    }
    // The header gives the size to ask for, which spares rasterising the picture twice.
    const auto size = MeasureSvg(*bytes, settings_.pixelsPerUnit / settings_.svgUnitsPerUnit);
    SDL_Surface* surface =
        size ? DecodeSvgAt(*bytes, size->askedWidth, size->askedHeight) : DecodePicture(*bytes, true, settings_);
    surface = MarkOpaque(surface);
    if (!surface) spdlog::error("sprite \"{}\": cannot read {}: {}", name, file.filename().string(), IMG_GetError());
    return surface;
}

SDL_Texture* SpriteLibrary::Upload(const Sprite& sprite, SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->w != sprite.TextureWidth() || surface->h != sprite.TextureHeight())
        spdlog::error("sprite \"{}\": its header gave {} x {} pixels but it rasterised to {} x {}", sprite.Name(),
                      sprite.TextureWidth(), sprite.TextureHeight(), surface->w, surface->h);
    SDL_Texture* texture = Keep(SDL_CreateTextureFromSurface(renderer_, surface), surface);
    SDL_FreeSurface(surface);
    ++rasterisedCount_;
    return texture;
}

void SpriteLibrary::DrawLarge(const Sprite& sprite) {
    sprite.drawnFrame_ = frame_;
    if (sprite.texture_) return;
    // Prepared: the worker's pixels (waited for if it is on them). Once taken they are gone, so
    // a texture given back is rasterised afresh.
    SDL_Texture* texture = sprite.job_ >= 0 ? Rasterise(sprite)
                                            : Upload(sprite, Decode(sprite.Name(), folder_ / (sprite.Name() + ".svg")));
    sprite.job_ = -1;
    if (!texture) {
        sprite.library_ = nullptr;  // reported once; not tried again every frame
        return;
    }
    sprite.texture_ = texture;
    largeShown_.push_back(&sprite);
}

void SpriteLibrary::ReleaseUnusedLarge() {
    ++frame_;
    if (static_cast<int>(largeShown_.size()) <= kKeptLarge) return;
    // The most lately drawn first; past the kept ones, what the last frame did not draw goes.
    std::sort(largeShown_.begin(), largeShown_.end(),
              [](const Sprite* a, const Sprite* b) { return a->drawnFrame_ > b->drawnFrame_; });
    auto kept = largeShown_.begin() + kKeptLarge;
    while (kept != largeShown_.end() && (*kept)->drawnFrame_ >= frame_ - 1) ++kept;
    for (auto it = kept; it != largeShown_.end(); ++it) {
        Destroy((*it)->texture_);
        (*it)->texture_ = nullptr;  // its library_ stays: the next draw rasterises it again
    }
    largeShown_.erase(kept, largeShown_.end());
}

SDL_Texture* SpriteLibrary::Rasterise(const Sprite& sprite) {
    // Only measured SVG pictures wait for their pixels, so the file is the name's SVG.
    if (sprite.job_ < 0) return Upload(sprite, Decode(sprite.Name(), folder_ / (sprite.Name() + ".svg")));
    // Drawn before the worker finished it: rasterised here if the worker has not begun, else
    // waited for (one picture at most, and only before its scene's first frames).
    Job& job = *jobs_[static_cast<std::size_t>(sprite.job_)];
    std::unique_lock lock(mutex_);
    if (job.state == Job::State::Waiting) {
        job.state = Job::State::Working;
        lock.unlock();
        SDL_Surface* surface = Decode(job.name, job.file);
        lock.lock();
        job.state = Job::State::Done;  // its texture is made here; the job keeps no surface
        lock.unlock();
        return Upload(sprite, surface);
    }
    changed_.wait(lock, [&] { return job.state == Job::State::Done; });
    SDL_Surface* surface = std::exchange(job.surface, nullptr);
    lock.unlock();
    return Upload(sprite, surface);
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto ext = it->path().extension();
        if (!it->is_regular_file() || (ext != ".svg" && ext != ".png")) continue;
        names.push_back(it->path().lexically_relative(folder_).replace_extension().generic_string());
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace engine
