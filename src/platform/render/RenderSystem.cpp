/*
 * Keeps the lists of enabled cameras, drawables and overlays and turns them into a frame. OnRender
 * first passes the window size to the cameras, advances what moves and sorts the overlays, and
 * only then, if drawing is on, lets DrawFrame send the sorted drawables and the overlays through
 * one shared batch. The lists hold plain pointers that the system does not own, so a component has
 * to be removed before it dies. The screen queries use the same main camera and overlay order as
 * the drawing.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/window/Window.h"

namespace engine {

RenderSystem::RenderSystem(Window& window, const RenderSystemDef& def)
    : window_(window),
      settings_(def.settings),
      sprites_(window.Renderer(), def.spritesFolder, def.settings),
      fonts_(def.settings.font, def.fontFolders) {
    drawing_ = def.drawEveryFrame;
    // Fixed here for good, while SetDrawing can change drawing_ later: a headless run that
    // switches drawing on for a few frames still leaves each sprite to its first draw.
    rasteriseOnLoad_ = def.drawEveryFrame;
    // Handed over before the background work starts, so it is already in place when that begins.
    sprites_.UsePrefetch(def.prefetch);
    if (def.drawEveryFrame && def.rasteriseInBackground) sprites_.StartBackground();
    drawables_.reserve(1024);
    moving_.reserve(256);
    order_.reserve(1024);
}

RenderSystem::~RenderSystem() = default;

Material& RenderSystem::GetMaterial(std::string_view name) {
    // The map compares with std::less<>, so looking up a string_view builds no string; one is made
    // only for a new name.
    auto it = materials_.find(name);
    if (it == materials_.end()) it = materials_.emplace(std::string(name), std::make_unique<Material>(std::string(name))).first;
    return *it->second;
}

int RenderSystem::ScreenWidth() const { return window_.Width(); }
int RenderSystem::ScreenHeight() const { return window_.Height(); }

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    // A second entry would draw or simulate the same item twice in a frame.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    // Removing an item that is not listed does nothing. The erase keeps the others in order, which
    // MainCamera relies on for cameras of equal depth.
    if (it != list.end()) list.erase(it);
}

}  // namespace

void RenderSystem::Add(Camera& camera) {
    AddOnce(cameras_, camera);
    // Gives the camera a size at once, so it need not wait for the next OnRender.
    camera.SetScreenSize(window_.Width(), window_.Height());
}
void RenderSystem::Remove(Camera& camera) { RemoveFrom(cameras_, camera); }
void RenderSystem::Add(Drawable& drawable) {
    AddOnce(drawables_, drawable);
    // Asked only on registration: a drawable whose answer changes later stays in, or out of,
    // moving_ until it is added or removed again.
    if (drawable.MovesByItself()) AddOnce(moving_, drawable);
}
void RenderSystem::Remove(Drawable& drawable) {
    RemoveFrom(drawables_, drawable);
    RemoveFrom(moving_, drawable);
}
void RenderSystem::Add(Overlay& overlay) { AddOnce(overlays_, overlay); }
void RenderSystem::Remove(Overlay& overlay) { RemoveFrom(overlays_, overlay); }

Camera* RenderSystem::MainCamera() const {
    Camera* best = nullptr;
    // The strict comparison keeps the earlier camera when depths are equal.
    for (Camera* c : cameras_)
        if (!best || c->Depth() < best->Depth()) best = c;
    return best;
}

void RenderSystem::SortDrawables() {
    order_.clear();
    // The sort keys are copied once per drawable, so comparisons read the entries and not the
    // objects.
    for (Drawable* d : drawables_)
        order_.push_back({d->SortingOrder(), d->transform().Position().z, d->CreationIndex(), d});
    // For example, with sorting order 0 at z 5, order 0 at z 1 and order 1 at z 9, they are drawn
    // in just that sequence: z counts only between equal orders.
    auto before = [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first, nearer over it
        return a.creation < b.creation;
    };
    // Most frames nothing changes order, and the check is cheaper than the sort.
    if (!std::is_sorted(order_.begin(), order_.end(), before)) std::sort(order_.begin(), order_.end(), before);
}

void RenderSystem::OnRender(const Time& time) {
    const int w = window_.Width(), h = window_.Height();
    for (Camera* c : cameras_) c->SetScreenSize(w, h);
    // Most drawables are still pictures: only particles and trails are asked to move.
    for (Drawable* d : moving_) d->Simulate(time.deltaTime, time.unscaledDeltaTime);
    // Sorted even when nothing is drawn, since ScreenPointOf walks this list too.
    std::sort(overlays_.begin(), overlays_.end(),
              [](const Overlay* a, const Overlay* b) { return a->OverlayOrder() < b->OverlayOrder(); });
    if (rasteriseOnLoad_) sprites_.RasterisePending();
    // A frame nobody sees lays nothing out: what reads an element's place lays its canvas out
    // first (the interface's hit test, a script's click, ScreenPointOf).
    if (drawing_) DrawFrame();
}

void RenderSystem::DrawFrame() {
    SDL_Renderer* renderer = window_.Renderer();
    const int w = window_.Width(), h = window_.Height();
    Camera* camera = MainCamera();
    // Without a camera the frame is still cleared, to dark grey, and the overlays are still drawn;
    // only the drawables are left out.
    window_.Clear(camera ? camera->Background() : Color::Hex(0x202020));
    RenderContext context;
    context.renderer = renderer;
    context.batch = &batch_;
    context.sprites = &sprites_;
    context.fonts = &fonts_;
    context.pixelsPerUnit = settings_.pixelsPerUnit;
    batch_.Begin(renderer);
    batch_.ResetDrawCalls();
    if (camera) {
        context.view = camera->MakeView();
        SortDrawables();
        for (const Entry& e : order_) e.drawable->Draw(context);
        // Sends the world's triangles out before any overlay draws, so the overlays land on top.
        batch_.Flush();
    }
    for (Overlay* o : overlays_) o->DrawOverlay(context, w, h);
    batch_.Flush();
    // Read after the last flush, so that the overlays' share is counted.
    lastDrawCalls_ = batch_.DrawCalls();
    lastCopies_ = batch_.Copies();
}

std::optional<Vector2> RenderSystem::WorldToScreen(Vector3 world) const {
    Camera* camera = MainCamera();
    if (!camera) return std::nullopt;
    auto p = camera->WorldToScreenPoint(world);
    if (!p) return std::nullopt;
    return p->XY();
}

std::optional<Vector3> RenderSystem::ScreenToWorld(Vector2 screen, float depth) const {
    Camera* camera = MainCamera();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldOnPlane(screen, depth);
}

std::optional<Vector2> RenderSystem::ScreenPointOf(GameObject& object) const {
    // Goes backwards, so the overlay drawn last, on top, answers first.
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if (auto p = (*it)->ScreenPointOf(object)) return p;
    // Only what this service draws; an object that is only a collider is the physics' to answer.
    if (auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->GetSprite()) {
        // Aims at the middle of the visible picture, which can differ from the object's position:
        // bounds from x 2 to 4 give 3. The depth still comes from the transform.
        const Bounds b = sprite->GetBounds();
        return WorldToScreen({b.Center().x, b.Center().y, object.transform().Position().z});
    }
    if (!object.GetComponent<Drawable>()) return std::nullopt;
    return WorldToScreen(object.transform().Position());
}

}  // namespace engine
