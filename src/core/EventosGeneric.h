#pragma once

#include "core/EventosArrayInterfaces.h"

// The event driver's nine lists, read by their names in asset files into any holder of them:
// EventosJuegosSO holds exactly these, EventosGeneric these and Back.
template <class Listas>
void LoadListasEventos(engine::AssetReader& reader, Listas& l) {
    reader.Optional("_eventosAwake", l._eventosAwake);
    reader.Optional("_eventosStart", l._eventosStart);
    reader.Optional("_eventosExecute", l._eventosExecute);
    reader.Optional("_eventosNext", l._eventosNext);
    reader.Optional("_eventosReset", l._eventosReset);
    reader.Optional("_eventosStopAnimate", l._eventosStopAnimate);
    reader.Optional("_eventosClear", l._eventosClear);
    reader.Optional("_eventosDisableObjects", l._eventosDisableObjects);
    reader.Optional("_eventosButtonNext", l._eventosButtonNext);
}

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
        LoadListasEventos(reader, *this);
        reader.Optional("_eventosBack", _eventosBack);
    }
};
