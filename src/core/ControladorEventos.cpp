/*
 * Turns each driver event into two passes, first over the asset list kept for that event, then
 * over the single behaviour list, which is filtered by interface. Without an asset only the first
 * pass is dropped.
 */
#include "core/ControladorEventos.h"

void ControladorEventos::Awake() {
    if (_eventosJuegosSo) _eventosJuegosSo->_eventosAwake.IAwake();
    _eventosBehaviours.IAwake();
}

void ControladorEventos::Start() {
    // Assets finish IStart before any behaviour begins its own, so behaviours may rely on what the
    // assets prepared.
    if (_eventosJuegosSo) _eventosJuegosSo->_eventosStart.IStart();
    _eventosBehaviours.IStart();
}

void ControladorEventos::EventosExecute() {
    if (_eventosJuegosSo) _eventosJuegosSo->_eventosExecute.Execute();
    _eventosBehaviours.Execute();
}

void ControladorEventos::EventosNext() {
    // All the asset lists share one type, so the compiler would accept a list paired with another
    // event's call; keep the names matched.
    if (_eventosJuegosSo) _eventosJuegosSo->_eventosNext.Next();
    _eventosBehaviours.Next();
}

void ControladorEventos::EventosReset() {
    if (_eventosJuegosSo) _eventosJuegosSo->_eventosReset.IReset();
    _eventosBehaviours.IReset();
}

void ControladorEventos::EventosStopAnimate() {
    if (_eventosJuegosSo) _eventosJuegosSo->_eventosStopAnimate.StopAnimate();
    _eventosBehaviours.StopAnimate();
}

void ControladorEventos::EventosClear() {
    if (_eventosJuegosSo) _eventosJuegosSo->_eventosClear.Clear();
    _eventosBehaviours.Clear();
}

void ControladorEventos::EventosDisableObjects() {
    if (_eventosJuegosSo) _eventosJuegosSo->_eventosDisableObjects.DisableObjects();
    _eventosBehaviours.DisableObjects();
}

void ControladorEventos::EventosButtonNext() {
    if (_eventosJuegosSo) _eventosJuegosSo->_eventosButtonNext.ButtonNext();
    _eventosBehaviours.ButtonNext();
}
