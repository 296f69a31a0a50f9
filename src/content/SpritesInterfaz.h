#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/assets/AssetError.h"

namespace engine {
class RenderSystem;
class Sprite;
}  // namespace engine

namespace content {

// The pictures one screen or object template built in code draws, by sprite name (a path below
// the sprites folder without the extension). No data file names them, so the list beside each
// builder is what start-up and `levels check` hold against the sprites folder: a missing picture
// is refused before any scene runs instead of showing as a blank on the screen that needs it.
struct SpritesDePantalla {
    std::string_view pantalla;                  // the screen as a person calls it ("the options panel")
    std::span<const std::string_view> nombres;
};

// One builder's list, a constant of its own file (see Sprites below).
template <std::size_t N>
struct ListaSprites {
    std::string_view pantalla;
    std::array<std::string_view, N> nombres;

    constexpr operator SpritesDePantalla() const { return {pantalla, nombres}; }
};

// static constexpr auto kSprites = SpritesDe("the options panel", "ui/icon_music", "ui/icon_sound");
template <class... Nombres>
consteval ListaSprites<sizeof...(Nombres)> SpritesDe(std::string_view pantalla, Nombres... nombres) {
    return {pantalla, {std::string_view(nombres)...}};
}

class SpritesInterfaz {
public:
    // Every list: each screen, panel and template that names its pictures in code.
    static std::vector<SpritesDePantalla> Pantallas();

    // One fault per listed name with no .svg or .png below `carpeta` (the sprites folder),
    // naming the picture and every screen that draws it.
    static std::vector<engine::AssetError> Comprobar(const std::filesystem::path& carpeta);

    // The sprite a builder draws, from the render system's library (null without one, or when the
    // picture is missing, which the library logs). A name that is in no list is reported as an
    // error: it would pass the start-up check and still be missing one day. While building only.
    static const engine::Sprite* Get(engine::RenderSystem* render, std::string_view nombre);
};

}  // namespace content
