/*
 * Stores the chosen variant before logging its index, even when unchanged.
 */
#include "core/TipoDeJuego.h"

#include <nlohmann/json.hpp>

#include "platform/core/EventLog.h"

void TipoDeJuego::TipoDeJuegoSet(TipoDeJuegoEnum value) {
    _tipoDeJuego = value;
    engine::LogEvent("variant", {{"index", TipoDeJuegoIndex()}});
}
