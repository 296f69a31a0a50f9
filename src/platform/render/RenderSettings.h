#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/AssetError.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Vector2.h"

namespace engine {

class AssetReader;

// How pictures become pixels, and the screen the interface is authored for.
struct RenderSettingsDef {
    float pixelsPerUnit = 128.0f;    // raster density of SVG sprites: pixels per world unit, 8..1024
    float svgUnitsPerUnit = 100.0f;  // SVG user units that make one world unit (a 100-wide SVG is 1 unit wide)
    float pngPixelsPerUnit = 100.0f; // PNG pixels per world unit, unless a sprite's sidecar says otherwise
    Vector2 referenceResolution{1920.0f, 1080.0f};  // the interface's authored screen, in canvas units
    std::string font = "DejaVuSans.ttf";  // file name of the interface font (assets/fonts/ or the system's fonts)

    void Load(AssetReader& reader);
};

// The data asset (type "RenderSettings") that holds the settings. The render system reads the
// file itself before anything is loaded, because sprites are rasterised as other assets resolve
// them; this asset makes the file a known type and lets the content check validate it.
class RenderSettings : public DataAsset {
public:
    RenderSettingsDef def;

    void Load(AssetReader& reader) override { def.Load(reader); }
    void Validate(std::vector<std::string>& problems) const override;

    // Reads a settings file; a missing file gives the defaults, problems are added to `errors`.
    static RenderSettingsDef ReadFile(const std::filesystem::path& file, std::vector<AssetError>& errors);
};

}  // namespace engine
