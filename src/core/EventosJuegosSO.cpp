/*
 * Fills the lists through the loader shared with EventosGeneric, keeping key names identical.
 */
#include "core/EventosJuegosSO.h"

#include "core/EventosGeneric.h"

void EventosJuegosSO::Load(engine::AssetReader& reader) { LoadListasEventos(reader, *this); }
