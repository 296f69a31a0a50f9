#pragma once

// What the sprite tests share: the pictures under assets/sprites/, the sprite table of
// docs/art.md, and pictures rasterised the way the game's SVG reader draws them.

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace sprites {

namespace fs = std::filesystem;

inline fs::path Folder() { return fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites"; }
inline fs::path ArtDoc() { return fs::path(PLUMAZO_SOURCE_ASSETS).parent_path() / "docs" / "art.md"; }

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files below the sprites folder whose names end in `suffix`, sorted.
inline std::vector<fs::path> FilesWithSuffix(const std::string& suffix) {
    std::vector<fs::path> files;
    if (!fs::is_directory(Folder())) return files;
    for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::vector<fs::path> SvgFiles() { return FilesWithSuffix(".svg"); }

// A sprite's name: its path below the sprites folder without the extension.
inline std::string Name(const fs::path& file) {
    fs::path relative = fs::relative(file, Folder());
    relative.replace_extension();
    return relative.generic_string();
}

// One row of the sprite table: "| `name` | W × H | pivot | notes |".
struct Row {
    double width = 0, height = 0;  // world units
    std::string notes;
};

inline std::map<std::string, Row> Table() {
    std::map<std::string, Row> rows;
    std::istringstream doc(ReadText(ArtDoc()));
    const std::regex row(R"re(^\| `([^`]+)` \| ([0-9.]+) × ([0-9.]+) \| [^|]+ \| (.*) \|$)re");
    std::string line;
    while (std::getline(doc, line)) {
        std::smatch m;
        if (std::regex_search(line, m, row)) {
            rows[m[1].str()] = Row{std::stod(m[2].str()), std::stod(m[3].str()), m[4].str()};
        }
    }
    return rows;
}

// The pivot as fractions from the bottom left: the sidecar's, else the centre.
inline std::pair<double, double> Pivot(const fs::path& svg) {
    fs::path side = svg;
    side.replace_extension(".sprite.json");
    if (!fs::exists(side)) return {0.5, 0.5};
    const auto json = nlohmann::json::parse(ReadText(side), nullptr, false);
    if (json.is_discarded() || !json.contains("pivot")) return {0.5, 0.5};
    return {json["pivot"].at(0).get<double>(), json["pivot"].at(1).get<double>()};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The picture at its natural size (one pixel per design unit) in RGBA32, or null.
inline Surface Rasterise(const fs::path& svg) {
    SDL_Surface* loaded = IMG_Load(svg.string().c_str());
    if (loaded == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return Surface(converted);
}

// Alpha at pixel (x, y); 0 outside the picture.
inline int AlphaAt(const SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    return row[x * 4 + 3];  // RGBA32 keeps R, G, B, A in memory order
}

}  // namespace sprites
