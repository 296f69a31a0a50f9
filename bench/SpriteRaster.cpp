// How long the artwork takes to become pixels: every SVG under assets/sprites/ rasterised by
// SDL_image at the game's default density (128 px per world unit, 1.28 px per design unit), the
// work a scene's first use of its sprites costs. Backdrops are measured apart: they are the
// largest pictures and decide whether a map change can happen without a visible stall.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/SpriteLibrary.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPixelsPerDesignUnit = 1.28;

struct Picture {
    std::string bytes;
    int width = 0, height = 0;  // at the game's density
};

std::vector<Picture> LoadPictures(const std::string& onlyFolder) {
    std::vector<Picture> pictures;
    const fs::path root = fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites";
    if (!fs::is_directory(root)) return pictures;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        if (!onlyFolder.empty() && fs::relative(entry.path(), root).begin()->string() != onlyFolder) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Picture p{text.str()};
        SDL_RWops* rw = SDL_RWFromConstMem(p.bytes.data(), static_cast<int>(p.bytes.size()));
        SDL_Surface* natural = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        if (natural == nullptr) continue;
        p.width = std::max(1, static_cast<int>(std::lround(natural->w * kPixelsPerDesignUnit)));
        p.height = std::max(1, static_cast<int>(std::lround(natural->h * kPixelsPerDesignUnit)));
        SDL_FreeSurface(natural);
        pictures.push_back(std::move(p));
    }
    return pictures;
}

void Rasterise(benchmark::State& state, const std::vector<Picture>& pictures) {
    if (pictures.empty()) {
        state.SkipWithError("no pictures under assets/sprites");
        return;
    }
    std::int64_t pixels = 0;
    for (auto _ : state) {
        for (const Picture& p : pictures) {
            SDL_RWops* rw = SDL_RWFromConstMem(p.bytes.data(), static_cast<int>(p.bytes.size()));
            SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, p.width, p.height);
            SDL_RWclose(rw);
            benchmark::DoNotOptimize(surface);
            if (surface != nullptr) pixels += static_cast<std::int64_t>(surface->w) * surface->h;
            SDL_FreeSurface(surface);
        }
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}

void BM_RasteriseEverySprite(benchmark::State& state) {
    static const std::vector<Picture> pictures = LoadPictures("");
    Rasterise(state, pictures);
}
BENCHMARK(BM_RasteriseEverySprite)->Unit(benchmark::kMillisecond);

void BM_RasteriseBackdrops(benchmark::State& state) {
    static const std::vector<Picture> pictures = LoadPictures("backgrounds");
    Rasterise(state, pictures);
}
BENCHMARK(BM_RasteriseBackdrops)->Unit(benchmark::kMillisecond);

void BM_RasteriseCharacters(benchmark::State& state) {
    static const std::vector<Picture> pictures = LoadPictures("characters");
    Rasterise(state, pictures);
}
BENCHMARK(BM_RasteriseCharacters)->Unit(benchmark::kMillisecond);


// What a window's sprites cost at start: every shipped picture loaded, as the data names them
// all, and the background rasteriser left to finish. Argument 0 gives every large picture (the
// 14 backdrops) a texture as well, as a window did when it made textures of everything; 1 is the
// window now, where a large picture waits for its first draw. Time is the worker's whole run.
void BM_WindowSprites(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    long long bytes = 0;
    int large = 0;
    for (auto _ : state) {
        engine::SpriteLibrary library(renderer, fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites", engine::RenderSettingsDef{});
        library.StartBackground();
        std::vector<const engine::Sprite*> sprites;
        for (const std::string& name : library.Names()) sprites.push_back(library.Get(name));
        library.RasterisePending();
        while (library.Pending()) {
            library.RasterisePending();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (state.range(0) == 0)
            for (const engine::Sprite* sprite : sprites) (void)sprite->Texture();
        bytes = library.TextureBytes();
        large = library.LargeTextureCount();
    }
    state.counters["texture MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["large textures"] = large;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_WindowSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
