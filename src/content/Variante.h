#pragma once

#include <string>

#include "core/TipoDeJuego.h"

namespace content {

// The folder of the chosen game's assets ("juego1", "juego2"), which names its data assets.
// Called while scenes are built, never per frame.
inline std::string Variante() { return "juego" + std::to_string(TipoDeJuego::TipoDeJuegoIndex() + 1); }

}  // namespace content
