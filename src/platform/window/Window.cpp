/*
 * Owns the SDL window, renderer and event queue, or, for a headless run, a memory surface with a
 * software renderer and no window. Create picks between the two, and a set surface_ marks the
 * headless case from then on. View works out the letterbox band from the current output size on
 * each call, so pointer positions, drawing and pixel reads share one origin and a resize needs no
 * cached value refreshed. Clear has to come before a frame's drawing, because it leaves the
 * renderer's viewport on the band.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/input/Input.h"

namespace engine {
namespace {

// Clamps first, as converting an out-of-range float to Uint8 is undefined. The added half rounds
// to nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// PumpEvents drops a key that gets nullopt here, so the game sees a new key only after it has a
// case in this switch.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        // SDL reports Android's back button as SDLK_AC_BACK, which makes it act as Escape.
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
        case SDLK_F11: return Key::F11;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

// Whether SDL_VIDEODRIVER names `driver` (it may list several, separated by commas).
bool AskedFor(const char* driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!asked) return false;
    // Commas at both ends let whole names match at the list's edges too: "x11,dummy" becomes
    // ",x11,dummy,", which contains ",dummy," but not ",dum,".
    const std::string list = std::string(",") + asked + ",";
    return list.find(std::string(",") + driver + ",") != std::string::npos;
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Create(const WindowDef& def) {
    // The constructor is private, out of make_unique's reach. Owning the object from here lets the
    // destructor free the SDL objects it holds on a failure return.
    std::unique_ptr<Window> w(new Window(def));
    if (def.headless) {
        w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, def.width, def.height, 32, SDL_PIXELFORMAT_ARGB8888);
        // The renderer stays null when the surface could not be made, so the one check below
        // covers both steps.
        if (w->surface_) w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
        if (!w->renderer_) return Result<std::unique_ptr<Window>>::Failure(std::string("offscreen surface: ") + SDL_GetError());
        // SDL starts with blending off for fills, and a translucent FillRect would then overwrite
        // what is under it instead of mixing.
        SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
        return w;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return Result<std::unique_ptr<Window>>::Failure(std::string("cannot start the video system: ") + SDL_GetError());
    }
    // With no display SDL falls back to a driver that draws nowhere, and the game would run
    // unseen until killed. Only a driver asked for by name (SDL_VIDEODRIVER) may be one of those.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && !AskedFor(driver) &&
                                                          (SDL_strcmp(driver, "offscreen") == 0 ||
                                                           SDL_strcmp(driver, "dummy") == 0)) {
        // The destructor quits the subsystems only when a window exists, so this exit balances the
        // init itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return Result<std::unique_ptr<Window>>::Failure(
            "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY), or play with --headless");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as touches, not as a mouse
    // The reverse direction: a mouse is not reported a second time as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The drawable area may then hold more pixels than the window's nominal size, so sizes are
    // read from the renderer and PumpEvents scales mouse positions.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // The desktop kind keeps the display's current mode, so the output takes the desktop's size
    // and not def.width by def.height.
    if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                  def.height, flags);
    if (!w->window_) return Result<std::unique_ptr<Window>>::Failure(std::string("cannot open a window: ") + SDL_GetError());
    // The -1 takes the first render driver that supports the flags.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) return Result<std::unique_ptr<Window>>::Failure(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    return w;
}

// The renderer goes first, since it draws on the surface or window released after it. Headless
// never started the video system, so only the window branch quits it.
Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

// The renderer is asked, not the window, because its answer is in drawable pixels.
int Window::OutputWidth() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Window::OutputHeight() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// With minAspect 1.5, a 1280 x 720 output passes the test (1280 >= 1080) and is used whole. At 600
// x 800 it fails (600 < 1200), so the band is 600 / 1.5 = 400 high and starts at y = (800 - 400) /
// 2 = 200. A band is used only when it is no taller than the output, so y is never negative.
Window::Rect Window::View() const {
    const int w = OutputWidth(), h = OutputHeight();
    if (def_.minAspect <= 0.0f || h <= 0 || static_cast<float>(w) >= def_.minAspect * static_cast<float>(h))
        return {0, 0, w, h};
    // A portrait or square window: the landscape view across its width, centred.
    const int band = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / def_.minAspect)));
    return {0, (h - band) / 2, w, band};
}

int Window::Width() const { return View().w; }
int Window::Height() const { return View().h; }

bool Window::PumpEvents(Input& input) {
    if (Headless()) return true;
    // Window coordinates can differ from drawable pixels on high-density screens.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window 1280 wide with 2560 drawable pixels gives sx = 2, so a click at x = 100 becomes
    // 200. The max keeps a zero window size from dividing by zero.
    const float sx = static_cast<float>(OutputWidth()) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(OutputHeight()) / static_cast<float>(std::max(1, wh));
    // The game sees positions in its view: a press on a bar lands outside it, which nothing hits.
    const Rect view = View();
    const auto inView = [&view](float x, float y) {
        return Vector2{x - static_cast<float>(view.x), y - static_cast<float>(view.y)};
    };
    bool open = true;
    SDL_Event e;
    // Inside the switch, break leads to the Push at the bottom and continue skips it, so a case
    // that fills `in` must end in break.
    while (SDL_PollEvent(&e)) {
        InputEvent in;
        switch (e.type) {
            // The loop goes on after a quit, so the events queued behind it still reach the input.
            case SDL_QUIT: open = false; continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A mouse event that SDL made from a touch is skipped, since the finger cases
                // already deliver that touch.
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) continue;
                in.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
                in.position = inView(e.button.x * sx, e.button.y * sy);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                in.type = InputEvent::Type::PointerMove;
                in.position = inView(e.motion.x * sx, e.motion.y * sy);
                break;
            case SDL_MOUSEWHEEL:
                in.type = InputEvent::Type::Wheel;
                // preciseY keeps the fractions of a notch that smooth-scrolling devices send.
                in.wheel = e.wheel.preciseY;
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                in.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                          : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                                   : InputEvent::Type::TouchMove;
                in.touchId = static_cast<int>(e.tfinger.fingerId);
                // SDL gives finger positions as fractions of the window, so they scale by the
                // output size and not by sx and sy: 0.25 on a 1280-pixel output is 320, before the
                // view's offset.
                in.position = inView(e.tfinger.x * static_cast<float>(OutputWidth()),
                                     e.tfinger.y * static_cast<float>(OutputHeight()));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                auto key = KeyOf(e.key.keysym.sym);
                // Dropping auto-repeat leaves one KeyDown for a key however long it is held.
                if (!key || e.key.repeat) continue;
                // Acts on the press alone, or the release would toggle it back. The key is still
                // pushed to the input like the others.
                if (*key == Key::F11 && e.type == SDL_KEYDOWN) ToggleFullscreen();
                in.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                in.key = *key;
                break;
            }
            default: continue;
        }
        input.Push(in);
    }
    return open;
}

void Window::ToggleFullscreen() {
    if (!window_) return;
    // The mask includes SDL's plain fullscreen bit, so either kind of fullscreen counts.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Clear(Color c) {
    const Rect view = View();
    // The last frame may have left a band as viewport. The branch without bars sets none, so after
    // a resize the old band would go on clipping the drawing.
    SDL_RenderSetViewport(renderer_, nullptr);
    if (view.w == OutputWidth() && view.h == OutputHeight()) {
        SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_RenderClear(renderer_);
        return;
    }
    // SDL_RenderClear ignores the viewport and paints the whole output, which suits the bars; the
    // band then needs a filled rectangle of its own.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect band{view.x, view.y, view.w, view.h};
    SDL_RenderSetViewport(renderer_, &band);
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    // Drawing coordinates count from the viewport's corner, hence 0, 0 and not view.x, view.y.
    const SDL_Rect all{0, 0, view.w, view.h};
    SDL_RenderFillRect(renderer_, &all);
}

void Window::FillRect(float x, float y, float w, float h, Color c) {
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    const SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &rect);
}

// SDL leaves the back buffer's contents undefined after this, so the next frame has to be drawn
// from Clear on.
void Window::Present() { SDL_RenderPresent(renderer_); }

std::optional<Color> Window::PixelAt(int x, int y) const {
    // The bounds are the view's, so a pixel on a bar cannot be read here.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return std::nullopt;
    Uint32 pixel = 0;
    const Rect view = View();
    const SDL_Rect one{x + view.x, y + view.y, 1, 1};
    SDL_Rect kept{};
    SDL_RenderGetViewport(renderer_, &kept);
    // SDL confines reads to the viewport. It is lifted so that `one` can be in output pixels, then
    // put back so that drawing can go on in the band.
    SDL_RenderSetViewport(renderer_, nullptr);
    const int rc = SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_RenderSetViewport(renderer_, &kept);
    if (rc != 0) return std::nullopt;
    // ARGB8888 holds alpha in the top byte, then red, green and blue, which gives the shifts 16,
    // 8, 0 and 24 in Color's order.
    auto channel = [pixel](int shift) { return static_cast<float>((pixel >> shift) & 0xFFu) / 255.0f; };
    return Color{channel(16), channel(8), channel(0), channel(24)};
}

Status Window::SaveScreenshot(const std::filesystem::path& file) {
    const int w = OutputWidth(), h = OutputHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return Status::Failure(std::string("screenshot: ") + SDL_GetError());
    int rc = 0;
    if (surface_) rc = SDL_BlitSurface(surface_, nullptr, shot, nullptr);
    else {
        SDL_Rect kept{};
        SDL_RenderGetViewport(renderer_, &kept);
        // Given no rectangle, SDL reads the viewport's area, so with the band still set the bars
        // would be missing from the picture.
        SDL_RenderSetViewport(renderer_, nullptr);
        rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
        SDL_RenderSetViewport(renderer_, &kept);
    }
    // Write beside, then rename: a half-written PNG is never left under the asked name.
    const std::filesystem::path temporary = file.string() + ".tmp.png";
    // rc carries the first failure on: a failed copy skips the save, and both end in the same
    // error return once the surface is freed.
    if (rc == 0) rc = IMG_SavePNG(shot, temporary.c_str());
    SDL_FreeSurface(shot);
    if (rc != 0) return Status::Failure("cannot save the screenshot " + file.string() + ": " + SDL_GetError());
    std::error_code ec;
    // Replaces an earlier file of that name; the error_code form reports failure through Status
    // instead of throwing.
    std::filesystem::rename(temporary, file, ec);
    if (ec) return Status::Failure("cannot save the screenshot " + file.string() + ": " + ec.message());
    return Status::Success();
}

}  // namespace engine
