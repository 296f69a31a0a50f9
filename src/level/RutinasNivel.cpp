/*
 * Chooses the behaviour that hosts the level's coroutines and hands each routine over to it.
 */
#include "level/RutinasNivel.h"

#include "core/TransicionEscenas.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ErrorReport.h"

engine::Behaviour* RutinasNivel::Anfitrion() {
    if (TransicionEscenas::transicionEscenas) return TransicionEscenas::transicionEscenas;
    return anfitrion;
}

void RutinasNivel::Iniciar(engine::Routine routine, const char* quien) {
    // Looked up at each start, so a routine begun once the transition object exists goes there and
    // not to the fallback.
    engine::Behaviour* host = Anfitrion();
    if (!host) {
        engine::ReportError("level", quien, "no host for timed routines (the scene-transition object)");
        return;
    }
    host->StartRoutine(std::move(routine));
}
