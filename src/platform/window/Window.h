#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Result.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Input;

struct WindowDef {
    int width = 1280;        // pixels
    int height = 720;        // pixels
    bool resizable = true;
    bool fullscreen = false;
    bool headless = false;   // draw into an offscreen surface of the same size instead
    // Width / height below which the game's view is letterboxed: a band of this shape across
    // the window's full width, centred, with bars above and below. 0 fills any window.
    float minAspect = 0.0f;
    std::string title;       // the window's caption: the game's name, given by the app
};

// The screen the game draws on: a real window with an SDL renderer (hardware when available,
// software otherwise), or, headless, an offscreen software surface of the window's size, so a
// screenshot holds exactly what a player would see.
class Window {
public:
    static Result<std::unique_ptr<Window>> Create(const WindowDef& def);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool Headless() const { return def_.headless; }
    // The game's view in pixels: the whole drawable area, or the letterbox band inside it. Every
    // pixel position the game sees (pointer, touches, drawing, PixelAt) is relative to the view's
    // top left corner.
    int Width() const;
    int Height() const;
    // The whole drawable area in pixels, and where the view sits in it.
    int OutputWidth() const;
    int OutputHeight() const;
    int ViewX() const { return View().x; }
    int ViewY() const { return View().y; }

    // Moves SDL's pending events into the input queue (pointer, touches, keys, wheel), and
    // handles F11. False once the player closed the window. Headless: nothing to pump, true.
    bool PumpEvents(Input& input);
    void ToggleFullscreen();

    // The renderer that draws the frame, on the window or the offscreen surface.
    SDL_Renderer* Renderer() const { return renderer_; }
    // Paints the bars black and the view in `color`; later drawing lands inside the view.
    void Clear(Color color);
    void FillRect(float x, float y, float w, float h, Color color);
    // Shows the frame (windowed); the offscreen surface keeps it for screenshots.
    void Present();
    // The colour of one pixel of the frame drawn so far (probes in tests); empty outside the screen.
    // Windowed, call it before Present.
    std::optional<Color> PixelAt(int x, int y) const;
    // Saves the last drawn frame as PNG, the whole window with its bars. Windowed, call it before Present.
    Status SaveScreenshot(const std::filesystem::path& file);

private:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    explicit Window(const WindowDef& def) : def_(def) {}
    Rect View() const;

    WindowDef def_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless only
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
