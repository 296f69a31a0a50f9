#pragma once

#include "core/EventosArrayInterfaces.h"
#include "core/EventosJuegosSO.h"
#include "platform/core/Behaviour.h"

// The one event driver of a scene. For every event it serves the scene's data-asset list of
// that event first, then every behaviour of its one behaviour list that implements the event's
// interface, each group in authored order. Creation fires IAwake, the first frame IStart; the
// other events are fired by the level flow (or bound to controls). A listener that throws ends
// the pass: the later listeners of that event are not called and the exception reaches the
// caller.
class ControladorEventos : public engine::Behaviour {
public:
    // Authored by the scene builder; both may be left empty.
    EventosJuegosSO* _eventosJuegosSo = nullptr;
    EventosArrayInterfaces<engine::Behaviour> _eventosBehaviours;

    void EventosExecute();
    void EventosNext();
    void EventosReset();
    void EventosStopAnimate();
    void EventosClear();
    void EventosDisableObjects();
    void EventosButtonNext();

protected:
    void Awake() override;
    void Start() override;
};
