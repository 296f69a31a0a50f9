#pragma once

#include "core/EventosArrayInterfaces.h"

// One list per event, Back included: the general form of EventosJuegosSO for owners that need
// their own per-event lists. Each operation runs the same-named event on its own list.
template <class T>
class EventosGeneric {
public:
    EventosArrayInterfaces<T> _eventosAwake;
    EventosArrayInterfaces<T> _eventosStart;
    EventosArrayInterfaces<T> _eventosExecute;
    EventosArrayInterfaces<T> _eventosNext;
    EventosArrayInterfaces<T> _eventosReset;
    EventosArrayInterfaces<T> _eventosStopAnimate;
    EventosArrayInterfaces<T> _eventosClear;
    EventosArrayInterfaces<T> _eventosDisableObjects;
    EventosArrayInterfaces<T> _eventosButtonNext;
    EventosArrayInterfaces<T> _eventosBack;

    void EventosAwake() const { _eventosAwake.IAwake(); }
    void EventosStart() const { _eventosStart.IStart(); }
    void EventosExecute() const { _eventosExecute.Execute(); }
    void EventosNext() const { _eventosNext.Next(); }
    void EventosReset() const { _eventosReset.IReset(); }
    void EventosStopAnimate() const { _eventosStopAnimate.StopAnimate(); }
    void EventosClear() const { _eventosClear.Clear(); }
    void EventosDisableObjects() const { _eventosDisableObjects.DisableObjects(); }
    void EventosButtonNext() const { _eventosButtonNext.ButtonNext(); }
    void EventosBack() const { _eventosBack.Back(); }

    void Load(engine::AssetReader& reader)
        requires(!std::is_base_of_v<engine::Object, T>)
    {
        reader.Optional("_eventosAwake", _eventosAwake);
        reader.Optional("_eventosStart", _eventosStart);
        reader.Optional("_eventosExecute", _eventosExecute);
        reader.Optional("_eventosNext", _eventosNext);
        reader.Optional("_eventosReset", _eventosReset);
        reader.Optional("_eventosStopAnimate", _eventosStopAnimate);
        reader.Optional("_eventosClear", _eventosClear);
        reader.Optional("_eventosDisableObjects", _eventosDisableObjects);
        reader.Optional("_eventosButtonNext", _eventosButtonNext);
        reader.Optional("_eventosBack", _eventosBack);
    }
};
