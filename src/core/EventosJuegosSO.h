#pragma once

#include "core/EventosArrayInterfaces.h"
#include "platform/assets/DataAsset.h"

// The data-asset listeners of one scene, one list per driver event. An asset receives only
// the events of the lists it is in, whatever else it implements. Every list may be left out.
class EventosJuegosSO : public engine::DataAsset {
public:
    EventosArrayInterfaces<engine::DataAsset> _eventosAwake;
    EventosArrayInterfaces<engine::DataAsset> _eventosStart;
    EventosArrayInterfaces<engine::DataAsset> _eventosExecute;
    EventosArrayInterfaces<engine::DataAsset> _eventosNext;
    EventosArrayInterfaces<engine::DataAsset> _eventosReset;
    EventosArrayInterfaces<engine::DataAsset> _eventosStopAnimate;
    EventosArrayInterfaces<engine::DataAsset> _eventosClear;
    EventosArrayInterfaces<engine::DataAsset> _eventosDisableObjects;
    EventosArrayInterfaces<engine::DataAsset> _eventosButtonNext;

    void Load(engine::AssetReader& reader) override;
};
