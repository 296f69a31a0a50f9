#include "core/EventosJuegosSO.h"

void EventosJuegosSO::Load(engine::AssetReader& reader) {
    reader.Optional("_eventosAwake", _eventosAwake);
    reader.Optional("_eventosStart", _eventosStart);
    reader.Optional("_eventosExecute", _eventosExecute);
    reader.Optional("_eventosNext", _eventosNext);
    reader.Optional("_eventosReset", _eventosReset);
    reader.Optional("_eventosStopAnimate", _eventosStopAnimate);
    reader.Optional("_eventosClear", _eventosClear);
    reader.Optional("_eventosDisableObjects", _eventosDisableObjects);
    reader.Optional("_eventosButtonNext", _eventosButtonNext);
}
