// Every SVG picture under assets/sprites/ must rasterise, through SDL_image's own SVG reader
// (the one the game uses), to the size it declares, with some opaque pixels and more than one
// colour; its size must be the one docs/art.md gives (100 design units per world unit), and a
// pivot sidecar must belong to a picture and hold fractions. With PLUMAZO_DUMP_SPRITES=DIR each
// picture is also written as DIR/<path>.png, the same folder layout as assets/sprites/, so
// artists can look at what the game will draw.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path SpritesFolder() { return fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites"; }
fs::path ArtDoc() { return fs::path(PLUMAZO_SOURCE_ASSETS).parent_path() / "docs" / "art.md"; }

std::vector<fs::path> FilesWithSuffix(const std::string& suffix) {
    std::vector<fs::path> files;
    if (!fs::is_directory(SpritesFolder())) return files;
    for (const auto& entry : fs::recursive_directory_iterator(SpritesFolder())) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> SvgFiles() { return FilesWithSuffix(".svg"); }

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sprite's name: its path below assets/sprites/ without the extension.
std::string SpriteName(const fs::path& file) {
    fs::path relative = fs::relative(file, SpritesFolder());
    relative.replace_extension();
    return relative.generic_string();
}

struct Declared {
    int width = 0, height = 0;            // px, from the root's width and height
    double viewWidth = 0, viewHeight = 0;  // design units, from the viewBox
};

// The size attributes and the viewBox of the root <svg> element.
bool ReadDeclared(const std::string& text, Declared& out) {
    const auto start = text.find("<svg");
    if (start == std::string::npos) return false;
    const std::string tag = text.substr(start, text.find('>', start) - start);
    std::smatch w, h, box;
    if (!std::regex_search(tag, w, std::regex(R"(\swidth="([0-9.]+)(px)?")"))) return false;
    if (!std::regex_search(tag, h, std::regex(R"(\sheight="([0-9.]+)(px)?")"))) return false;
    if (!std::regex_search(tag, box, std::regex(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re"))) return false;
    out.width = static_cast<int>(std::stod(w[1].str()) + 0.5);
    out.height = static_cast<int>(std::stod(h[1].str()) + 0.5);
    out.viewWidth = std::stod(box[1].str());
    out.viewHeight = std::stod(box[2].str());
    return true;
}

// World sizes by sprite name, from the rows "| `name` | W × H | ..." of the sprite table.
std::map<std::string, std::pair<double, double>> DocumentedSizes() {
    std::map<std::string, std::pair<double, double>> sizes;
    std::istringstream doc(ReadText(ArtDoc()));
    const std::regex row(R"(^\| `([^`]+)` \| ([0-9.]+) × ([0-9.]+) \|)");
    std::string line;
    while (std::getline(doc, line)) {
        std::smatch m;
        if (std::regex_search(line, m, row)) sizes[m[1].str()] = {std::stod(m[2].str()), std::stod(m[3].str())};
    }
    return sizes;
}

struct Coverage {
    int opaque = 0;
    bool varied = false;
};

Coverage Measure(const SDL_Surface* surface) {
    Coverage c;
    const auto* base = static_cast<const std::uint8_t*>(surface->pixels);
    const std::uint32_t first = *reinterpret_cast<const std::uint32_t*>(base);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // RGBA32 keeps the bytes R, G, B, A in memory order: alpha is the fourth byte.
            const std::uint8_t alpha = reinterpret_cast<const std::uint8_t*>(&row[x])[3];
            if (alpha > 200) ++c.opaque;
            if (row[x] != first) c.varied = true;
        }
    }
    return c;
}

void Dump(SDL_Surface* surface, const std::string& name) {
    const char* dump = std::getenv("PLUMAZO_DUMP_SPRITES");
    if (dump == nullptr || *dump == '\0') return;
    const fs::path out = fs::path(dump) / (name + ".png");
    fs::create_directories(out.parent_path());
    EXPECT_EQ(IMG_SavePNG(surface, out.string().c_str()), 0) << IMG_GetError();
}

TEST(Sprites, FolderHoldsPictures) { EXPECT_GT(SvgFiles().size(), 100u); }

TEST(Sprites, EverySvgUsesOnlyWhatTheReaderDraws) {
    for (const auto& file : SvgFiles()) {
        SCOPED_TRACE(SpriteName(file));
        const std::string text = ReadText(file);
        for (const char* banned : {"<text", "<filter", "<mask", "<clipPath", "<pattern", "<use", "<style",
                                   "<image", "class=", "style=", "href="}) {
            EXPECT_EQ(text.find(banned), std::string::npos) << "uses " << banned;
        }
    }
}

TEST(Sprites, EverySvgHasItsDocumentedSize) {
    const auto documented = DocumentedSizes();
    for (const auto& file : SvgFiles()) {
        const std::string name = SpriteName(file);
        SCOPED_TRACE(name);
        Declared d;
        ASSERT_TRUE(ReadDeclared(ReadText(file), d)) << "no width, height or viewBox=\"0 0 W H\"";
        EXPECT_EQ(d.width, static_cast<int>(std::lround(d.viewWidth))) << "width is not the viewBox width";
        EXPECT_EQ(d.height, static_cast<int>(std::lround(d.viewHeight))) << "height is not the viewBox height";
        const auto it = documented.find(name);
        ASSERT_NE(it, documented.end()) << "not in the sprite table of docs/art.md";
        EXPECT_NEAR(it->second.first, d.viewWidth / 100.0, 0.006) << "documented width";
        EXPECT_NEAR(it->second.second, d.viewHeight / 100.0, 0.006) << "documented height";
    }
}

TEST(Sprites, EverySvgRasterisesToItsSizeWithContent) {
    for (const auto& file : SvgFiles()) {
        const std::string name = SpriteName(file);
        SCOPED_TRACE(name);
        Declared d;
        ASSERT_TRUE(ReadDeclared(ReadText(file), d));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        EXPECT_EQ(surface->w, d.width);
        EXPECT_EQ(surface->h, d.height);
        const Coverage c = Measure(surface);
        EXPECT_GT(c.opaque, 0) << "no opaque pixel";
        EXPECT_TRUE(c.varied) << "one flat colour";
        Dump(surface, name);
        SDL_FreeSurface(surface);
    }
}

TEST(Sprites, EveryPivotSidecarBelongsToAPictureAndHoldsFractions) {
    for (const auto& side : FilesWithSuffix(".sprite.json")) {
        std::string base = side.string();
        base.resize(base.size() - std::string(".sprite.json").size());
        SCOPED_TRACE(base);
        EXPECT_TRUE(fs::exists(base + ".svg")) << "no picture beside the sidecar";
        const auto json = nlohmann::json::parse(ReadText(side), nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << "not JSON";
        ASSERT_TRUE(json.contains("pivot") && json["pivot"].is_array() && json["pivot"].size() == 2);
        for (const auto& v : json["pivot"]) {
            ASSERT_TRUE(v.is_number());
            EXPECT_GE(v.get<double>(), 0.0);
            EXPECT_LE(v.get<double>(), 1.0);
        }
    }
}

}  // namespace
