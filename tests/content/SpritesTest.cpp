// Every SVG picture under assets/sprites/ must rasterise, through SDL_image's own SVG reader
// (the one the game uses), to the size it declares, with some opaque pixels and more than one
// colour; its size must be the one docs/art.md gives (100 design units per world unit), and a
// pivot sidecar must belong to a picture and hold fractions. With PLUMAZO_DUMP_SPRITES=DIR each
// picture is also written as DIR/<path>.png, the same folder layout as assets/sprites/, so
// artists can look at what the game will draw.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "content/SpriteFiles.h"

namespace {

using namespace sprites;

struct Declared {
    int width = 0, height = 0;             // px, from the root's width and height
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
            if (AlphaAt(surface, x, y) > 200) ++c.opaque;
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
        SCOPED_TRACE(Name(file));
        const std::string text = ReadText(file);
        for (const char* banned : {"<text", "<filter", "<mask", "<clipPath", "<pattern", "<use", "<style", "<image",
                                   "class=", "style=", "href="}) {
            EXPECT_EQ(text.find(banned), std::string::npos) << "uses " << banned;
        }
    }
}

TEST(Sprites, EverySvgHasItsDocumentedSize) {
    const auto documented = Table();
    for (const auto& file : SvgFiles()) {
        const std::string name = Name(file);
        SCOPED_TRACE(name);
        Declared d;
        ASSERT_TRUE(ReadDeclared(ReadText(file), d)) << "no width, height or viewBox=\"0 0 W H\"";
        EXPECT_EQ(d.width, static_cast<int>(std::lround(d.viewWidth))) << "width is not the viewBox width";
        EXPECT_EQ(d.height, static_cast<int>(std::lround(d.viewHeight))) << "height is not the viewBox height";
        const auto it = documented.find(name);
        ASSERT_NE(it, documented.end()) << "not in the sprite table of docs/art.md";
        EXPECT_NEAR(it->second.width, d.viewWidth / 100.0, 0.006) << "documented width";
        EXPECT_NEAR(it->second.height, d.viewHeight / 100.0, 0.006) << "documented height";
    }
}

TEST(Sprites, EverySvgRasterisesToItsSizeWithContent) {
    for (const auto& file : SvgFiles()) {
        const std::string name = Name(file);
        SCOPED_TRACE(name);
        Declared d;
        ASSERT_TRUE(ReadDeclared(ReadText(file), d));
        const Surface surface = Rasterise(file);
        ASSERT_NE(surface, nullptr) << IMG_GetError();
        EXPECT_EQ(surface->w, d.width);
        EXPECT_EQ(surface->h, d.height);
        const Coverage c = Measure(surface.get());
        EXPECT_GT(c.opaque, 0) << "no opaque pixel";
        EXPECT_TRUE(c.varied) << "one flat colour";
        Dump(surface.get(), name);
    }
}

TEST(Sprites, EveryPivotSidecarBelongsToAPictureAndHoldsFractions) {
    // The sprite library reads {"pivot": [fx, fy]} beside a picture; a stray or broken one would
    // silently move a picture off its collider.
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
