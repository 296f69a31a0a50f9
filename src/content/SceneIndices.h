#pragma once

namespace content {

// The scene indices the game's buttons and level screens are authored with.
inline constexpr int kEscenaSeleccionJuego = 0;  // the first scene: start-up and the choice of game
inline constexpr int kEscenaMenu = 1;            // the menus of the chosen game (maps, levels, shops, options)
inline constexpr int kEscenaJuego = 2;           // the gameplay scene (a level)
inline constexpr int kEscenaPlaceholder = 99;    // the engine's test scene (--scene Placeholder)

}  // namespace content
