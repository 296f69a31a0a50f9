/*
 * Changes the shared play state and logs it, returning early when the value is already current.
 */
#include "core/EstadoJuegos.h"

#include <nlohmann/json.hpp>

#include "platform/core/EventLog.h"

void EstadoJuegos::EstadoJuego(Estado value) {
    if (value == _estadoJuego) return;
    _estadoJuego = value;
    engine::LogEvent("state", {{"value", value == Estado::EnJuego ? "EnJuego" : "EnPausa"}});
}
