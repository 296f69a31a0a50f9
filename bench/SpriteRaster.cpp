// How long the artwork takes to become pixels: every SVG under assets/sprites/ rasterised by
// SDL_image at the game's default density (128 px per world unit, 1.28 px per design unit), the
// work a scene's first use of its sprites costs. Backdrops are measured apart: they are the
// largest pictures and decide whether a map change can happen without a visible stall.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace
