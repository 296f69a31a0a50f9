// Every SVG picture under assets/sprites/ must rasterise, through SDL_image's own SVG reader
// (the one the game uses), to the size it declares, with some opaque pixels and more than one
// colour. With PLUMAZO_DUMP_SPRITES=DIR each picture is also written as DIR/<path>.png, the same
// folder layout as assets/sprites/, so artists can look at what the game will draw.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path SpritesFolder() { return fs::path(PLUMAZO_SOURCE_ASSETS) / "sprites"; }

std::vector<fs::path> SvgFiles() {
    std::vector<fs::path> files;
    if (!fs::is_directory(SpritesFolder())) return files;
    for (const auto& entry : fs::recursive_directory_iterator(SpritesFolder())) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The width and height attributes of the root <svg> element, in px.
bool DeclaredSize(const std::string& text, int& width, int& height) {
    const auto start = text.find("<svg");
    if (start == std::string::npos) return false;
    const auto end = text.find('>', start);
    const std::string tag = text.substr(start, end - start);
    std::smatch w, h;
    if (!std::regex_search(tag, w, std::regex(R"(\swidth="([0-9.]+)(px)?")"))) return false;
    if (!std::regex_search(tag, h, std::regex(R"(\sheight="([0-9.]+)(px)?")"))) return false;
    width = static_cast<int>(std::stod(w[1].str()) + 0.5);
    height = static_cast<int>(std::stod(h[1].str()) + 0.5);
    return true;
}

TEST(Sprites, FolderHoldsPictures) { EXPECT_GT(SvgFiles().size(), 100u); }

TEST(Sprites, EverySvgRasterisesToItsSizeWithContent) {
    const char* dump = std::getenv("PLUMAZO_DUMP_SPRITES");
    for (const auto& file : SvgFiles()) {
        const std::string name = fs::relative(file, SpritesFolder()).generic_string();
        SCOPED_TRACE(name);
        const std::string text = ReadText(file);
        int width = 0, height = 0;
        ASSERT_TRUE(DeclaredSize(text, width, height)) << "no width/height in px";
        EXPECT_NE(text.find("viewBox="), std::string::npos) << "no viewBox";
        // Things the game's SVG reader does not draw.
        for (const char* banned : {"<text", "<filter", "<mask", "<clipPath", "<pattern", "<use", "<style",
                                   "<image", "class=", "style="}) {
            EXPECT_EQ(text.find(banned), std::string::npos) << "uses " << banned;
        }

        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        EXPECT_EQ(surface->w, width);
        EXPECT_EQ(surface->h, height);

        int opaque = 0;
        bool varied = false;
        std::uint32_t first = 0;
        bool haveFirst = false;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                      y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const std::uint32_t pixel = row[x];
                const std::uint8_t alpha = static_cast<std::uint8_t>(pixel >> 24);  // RGBA32: A is the last byte
                if (alpha > 200) ++opaque;
                if (!haveFirst) {
                    first = pixel;
                    haveFirst = true;
                } else if (pixel != first) {
                    varied = true;
                }
            }
        }
        EXPECT_GT(opaque, 0) << "no opaque pixel";
        EXPECT_TRUE(varied) << "one flat colour";

        if (dump != nullptr && *dump != '\0') {
            fs::path out = fs::path(dump) / name;
            out.replace_extension(".png");
            fs::create_directories(out.parent_path());
            EXPECT_EQ(IMG_SavePNG(surface, out.string().c_str()), 0) << IMG_GetError();
        }
        SDL_FreeSurface(surface);
    }
}

}  // namespace
