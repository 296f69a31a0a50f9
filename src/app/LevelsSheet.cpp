#include "app/LevelsSheet.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

#include "app/AssetsFolder.h"
#include "level/LevelManagerSO.h"
#include "platform/render/PixelImage.h"
#include "tools/GameRunner.h"
#include "tools/LevelInfo.h"
#include "tools/OutputPath.h"
#include "tools/ProgressBar.h"
#include "tools/ReplayScript.h"

namespace {

constexpr int kThumbWidth = 224;   // 16:9, the phone framing the levels are drawn for
constexpr int kThumbHeight = 126;
constexpr int kColumns = 7;        // 42 levels a map: six rows of seven
constexpr int kGap = 8;
constexpr int kLabel = 30;         // the strip under each picture: its number, the solver's launches and score
// A glyph is five cells tall, 20 pixels here, and has to fit in the 30 of kLabel.
constexpr int kPixel = 4;          // one cell of the digit font, in sheet pixels
// The scenery fades in from 1 s to 2.5 s after the level starts; the first character is seated
// at about 1.4 s, so 1.2 s later the level shows as a player first sees it.
constexpr float kAfterSeated = 1.2f;

// 3 × 5 cells per glyph, one row per entry, the high bit of three on the left: the digits,
// then '-', 'x' (launches) and ' '.
constexpr std::array<std::array<unsigned char, 5>, 13> kGlyphs = {{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {0, 0, 7, 0, 0}, {0, 5, 2, 5, 0},
    {0, 0, 0, 0, 0},
}};

int Fail(const std::string& message) {
    std::fprintf(stderr, "plumazo levels sheet: %s\n", message.c_str());
    return 2;
}

constexpr std::uint32_t kFondo = 0x2B2D42;  // the sheet's background
constexpr std::uint32_t kTinta = 0xF5F1E3;  // the level numbers
constexpr std::uint32_t kFalta = 0x802020;  // a level that gave no picture

size_t GlyphOf(char c) {
    if (c >= '0' && c <= '9') return static_cast<size_t>(c - '0');
    return c == '-' ? 10 : c == 'x' ? 11 : 12;
}

int TextWidth(const std::string& text) { return static_cast<int>(text.size()) * 4 * kPixel - kPixel; }

void DrawText(engine::PixelImage& sheet, int x, int y, const std::string& text, std::uint32_t colour) {
    for (char c : text) {
        const auto& glyph = kGlyphs[GlyphOf(c)];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[static_cast<size_t>(row)] & (4 >> col))
                    sheet.Fill(x + col * kPixel, y + row * kPixel, kPixel, kPixel, colour);
        x += 4 * kPixel;
    }
}

std::string Script(const std::filesystem::path& folder, const std::filesystem::path& picture) {
    const auto file = folder / (picture.stem().string() + ".jsonl");
    // The level's world alone: the interface would take a third of every picture.
    std::ofstream(file) << "{\"until\": \"slingshot_ready\", \"timeout\": 8}\n"
                        << "{\"wait\": " << kAfterSeated << "}\n"
                        << "{\"hide\": \"CanvasJuego\"}\n"
                        << "{\"screenshot\": \"" << picture.generic_string() << "\"}\n";
    return file.string();
}

}  // namespace

int RunLevelsSheet(const LevelsSheetOptions& o) {
    auto assets = FindAssetsFolder(o.assetsDir);
    if (!assets) return Fail(assets.error());
    if (const std::string cannot = OutputPath::CannotWriteFile(o.out); !cannot.empty()) return Fail(cannot);
    auto self = GameRunner::OwnExecutable();
    if (!self) return Fail(self.error());
    const auto work = std::filesystem::temp_directory_path() / ("plumazo-sheet-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(work, ec);
    if (ec) return Fail(work.string() + ": " + ec.message());

    struct Cell {
        int variant, level;
        std::filesystem::path picture;
        std::string solved;  // "2x 52300": the launches and score of the level's replay, or "--"
    };
    const std::filesystem::path replays = o.replaysDir.empty() ? *assets / "replays" : std::filesystem::path(o.replaysDir);
    auto solved = [&](int v, int n) -> std::string {
        auto h = ReplayScript::ReadHeader(replays / LevelInfo::Folder(v) / ReplayScript::FileName(n));
        if (!h) return "--";
        return std::to_string(h->launches) + "x " + std::to_string(h->score);
    };
    std::vector<Cell> cells;
    std::vector<GameRunDef> runs;
    for (int v = 0; v < 2; ++v) {
        if (o.variant >= 0 && v != o.variant) continue;
        auto count = LevelInfo::Count(*assets, v);
        if (!count) return Fail(count.error());
        const int desde = o.map >= 0 ? o.map * LevelManagerSO::kNivelesPorMapa : 0;
        const int hasta = o.map >= 0 ? std::min(*count, desde + LevelManagerSO::kNivelesPorMapa) : *count;
        for (int n = desde; n < hasta; ++n) {
            const auto picture = work / ("sheet_" + std::to_string(v) + "_" + std::to_string(n) + ".png");
            GameRunDef d;
            d.variant = v;
            d.level = n;
            d.script = Script(work, picture);
            d.events = work / (picture.stem().string() + ".events.jsonl");
            d.dataDir = work / (picture.stem().string() + ".data");
            d.extraArgs = {"--window", std::to_string(kThumbWidth) + "x" + std::to_string(kThumbHeight)};
            runs.push_back(std::move(d));
            cells.push_back({v, n, picture, solved(v, n)});
        }
    }
    const GameRunner runner(*self, o.assetsDir.empty() ? std::filesystem::path() : *assets);
    ProgressBar bar;
    runner.RunAll(runs, o.jobs > 0 ? o.jobs : GameRunner::DefaultJobs(), [&bar](size_t done, size_t total) {
        bar.Show("levels sheet", static_cast<double>(done) / static_cast<double>(total),
                 std::to_string(done) + " of " + std::to_string(total) + " levels drawn");
    });
    bar.Clear();

    // Each game starts a new block of rows.
    int rows = 0;
    std::vector<std::pair<int, int>> places;  // column, row of each cell
    for (size_t i = 0; i < cells.size(); ++i) {
        // Each map starts its own rows too.
        const bool newGame = i == 0 || cells[i].variant != cells[i - 1].variant ||
                             LevelManagerSO::Mapa(cells[i].level) != LevelManagerSO::Mapa(cells[i - 1].level);
        const int column = (cells[i].level % LevelManagerSO::kNivelesPorMapa) % kColumns;
        if (newGame || column == 0) ++rows;
        places.emplace_back(column, rows - 1);
    }
    const int width = kGap + kColumns * (kThumbWidth + kGap);
    const int height = kGap + rows * (kLabel + kThumbHeight + kGap);
    auto sheet = engine::PixelImage::Create(width, height);
    if (!sheet) return Fail("cannot make the sheet: " + sheet.error());
    sheet->Fill(kFondo);
    int missing = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int x = kGap + places[i].first * (kThumbWidth + kGap);
        const int y = kGap + places[i].second * (kLabel + kThumbHeight + kGap);
        // Under the picture: the level as the game labels it (map-level, from 1), and what the
        // solver needed to win it.
        const int map = LevelManagerSO::Mapa(cells[i].level);
        const int slot = cells[i].level % LevelManagerSO::kNivelesPorMapa;
        const int texto = y + kThumbHeight + (kLabel - 5 * kPixel) / 2;
        DrawText(*sheet, x + kPixel, texto, std::to_string(map + 1) + "-" + std::to_string(slot + 1), kTinta);
        DrawText(*sheet, x + kThumbWidth - kPixel - TextWidth(cells[i].solved), texto, cells[i].solved, kTinta);
        auto thumb = engine::PixelImage::LoadPng(cells[i].picture);
        if (!thumb) {
            ++missing;
            std::fprintf(stderr, "plumazo levels sheet: game %d level %d gave no picture\n", cells[i].variant,
                         cells[i].level);
            sheet->Fill(x, y, kThumbWidth, kThumbHeight, kFalta);
            continue;
        }
        sheet->DrawScaled(*thumb, x, y, kThumbWidth, kThumbHeight);
    }
    std::filesystem::remove_all(work, ec);
    if (engine::Status saved = sheet->SavePng(o.out); !saved) return Fail(saved.error());
    std::fprintf(stderr, "plumazo levels sheet: %zu levels written to %s\n", cells.size(),
                 std::filesystem::absolute(o.out).string().c_str());
    return missing == 0 ? 0 : 1;
}
