#include "platform/render/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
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
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        worker_.join();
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

SDL_Texture* SpriteLibrary::Keep(SDL_Texture* texture) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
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
    SDL_Texture* texture = renderer_ ? Keep(SDL_CreateTextureFromSurface(renderer_, surface)) : nullptr;
    auto sprite = Make(name, texture, surface->w, surface->h, side, svg, settings_);
    SDL_FreeSurface(surface);
    return sprite;
}

void SpriteLibrary::StartBackground() {
    if (worker_.joinable() || !renderer_) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return;  // a web page built without threads: RasterisePending rasterises on the frame thread
#endif
    worker_ = std::thread([this] { Work(); });
}

void SpriteLibrary::RasterisePending() {
    ReleaseUnusedLarge();
    if (!worker_.joinable()) {
        if (pending_.empty()) return;
        for (const Sprite* sprite : pending_) (void)sprite->Texture();  // drawn ones are already done
        pending_.clear();
        return;
    }
    if (!pending_.empty()) {
        {
            std::lock_guard lock(mutex_);
            for (const Sprite* sprite : pending_) {
                if (!sprite->library_) continue;  // drawn already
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
        changed_.wait(lock, [&] { return stopping_ || next_ < static_cast<int>(jobs_.size()); });
        if (stopping_) return;
        Job& job = *jobs_[static_cast<std::size_t>(next_++)];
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
    auto bytes = Files::ReadAll(file);
    if (!bytes) {
        spdlog::error("sprite \"{}\": {}", name, bytes.error());
        return nullptr;
    }
    // The header gives the size to ask for, which spares rasterising the picture twice.
    const auto size = MeasureSvg(*bytes, settings_.pixelsPerUnit / settings_.svgUnitsPerUnit);
    SDL_Surface* surface =
        size ? DecodeSvgAt(*bytes, size->askedWidth, size->askedHeight) : DecodePicture(*bytes, true, settings_);
    if (!surface) spdlog::error("sprite \"{}\": cannot read {}: {}", name, file.filename().string(), IMG_GetError());
    return surface;
}

SDL_Texture* SpriteLibrary::Upload(const Sprite& sprite, SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->w != sprite.TextureWidth() || surface->h != sprite.TextureHeight())
        spdlog::error("sprite \"{}\": its header gave {} x {} pixels but it rasterised to {} x {}", sprite.Name(),
                      sprite.TextureWidth(), sprite.TextureHeight(), surface->w, surface->h);
    SDL_Texture* texture = Keep(SDL_CreateTextureFromSurface(renderer_, surface));
    SDL_FreeSurface(surface);
    ++rasterisedCount_;
    return texture;
}

void SpriteLibrary::DrawLarge(const Sprite& sprite) {
    sprite.drawnFrame_ = frame_;
    if (sprite.texture_) return;
    SDL_Texture* texture = Upload(sprite, Decode(sprite.Name(), folder_ / (sprite.Name() + ".svg")));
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
