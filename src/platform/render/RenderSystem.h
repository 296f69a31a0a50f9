#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/ScreenLocator.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

class Camera;
class Drawable;
class Overlay;
class Window;

struct RenderSystemDef {
    std::filesystem::path spritesFolder;             // assets/sprites
    std::vector<std::filesystem::path> fontFolders;  // where the settings' font is looked for, in order
    RenderSettingsDef settings;
    // False lets a headless run skip the pixel work of frames nobody looks at; whoever wants
    // a picture switches drawing on for the frames before it (SetDrawing). True also
    // rasterises every sprite loaded since the last frame before the frame is drawn, so no
    // picture's first appearance in play stalls a frame; false leaves each to its first draw.
    bool drawEveryFrame = true;
    // With drawEveryFrame: the pictures are rasterised on a worker thread, so the first frame
    // waits only for what it shows and the rest arrive while the player looks at it (a window).
    bool rasteriseInBackground = false;
    // Pictures rasterised before the renderer was made (PicturePrefetch), or null.
    std::shared_ptr<PicturePrefetch> prefetch;
};

// Draws the frame: every drawable through the main camera, in drawing order (sorting order,
// then depth with the farther first, then creation order), then the overlays (the interface's
// canvases) in their order. It owns the sprites, the font, the materials and the batch, and
// answers the screen questions of the headless runner and the physics' pointer presses.
//
// Add it before the window's service, which presents what was drawn.
class RenderSystem : public Service, public ScreenLocator {
public:
    RenderSystem(Window& window, const RenderSystemDef& def);
    ~RenderSystem() override;

    SpriteLibrary& Sprites() { return sprites_; }
    FontLibrary& Fonts() { return fonts_; }
    const RenderSettingsDef& Settings() const { return settings_; }
    // The shared material of that name, created on first request; it lives as long as the system.
    Material& GetMaterial(std::string_view name);
    int ScreenWidth() const;
    int ScreenHeight() const;

    // Registration, done by the components themselves when they are enabled and disabled.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Add(Overlay& overlay);
    void Remove(Overlay& overlay);
    template <class Fn>
    void ForEachOverlay(Fn&& fn) const {
        for (Overlay* o : overlays_) fn(*o);
    }

    // The enabled camera with the lowest depth, the first added among equals; null without one.
    Camera* MainCamera() const;
    int DrawableCount() const { return static_cast<int>(drawables_.size()); }
    // Draw calls of the last frame (the batching at work).
    int LastDrawCalls() const { return lastDrawCalls_; }

    // Simulates what moves by itself and lays out the interface every frame; draws when drawing
    // is on. Skipping a draw changes nothing else, so a frame drawn later looks exactly as it would have.
    void OnRender(const Time& time) override;
    bool Drawing() const { return drawing_; }
    void SetDrawing(bool on) { drawing_ = on; }
    // Whether a software renderer may copy upright quads as rectangles (on by default); off
    // draws everything as triangles, the slower path, for benchmarks that compare the two.
    void SetCopies(bool on) { batch_.SetCopies(on); }
    // Quads copied as rectangles in the last frame.
    int LastCopies() const { return lastCopies_; }

    std::optional<Vector2> WorldToScreen(Vector3 world) const override;
    std::optional<Vector3> ScreenToWorld(Vector2 screen, float depth = 0.0f) const override;
    std::optional<Vector2> ScreenPointOf(GameObject& object) const override;

private:
    struct Entry {
        int order;
        float depth;
        std::uint64_t creation;
        Drawable* drawable;
    };
    void SortDrawables();
    void DrawFrame();

    Window& window_;
    RenderSettingsDef settings_;
    SpriteLibrary sprites_;
    FontLibrary fonts_;
    GeometryBatch batch_;
    std::map<std::string, std::unique_ptr<Material>, std::less<>> materials_;
    std::vector<Camera*> cameras_;
    std::vector<Drawable*> drawables_;
    std::vector<Drawable*> moving_;  // the drawables that move by themselves, in the same order
    std::vector<Entry> order_;
    std::vector<Overlay*> overlays_;
    int lastDrawCalls_ = 0;
    int lastCopies_ = 0;
    bool drawing_ = true;
    bool rasteriseOnLoad_ = true;  // drawEveryFrame: pictures are ready before they are needed
};

}  // namespace engine
