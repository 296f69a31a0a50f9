#include "level/RutinasNivel.h"

#include "platform/core/Behaviour.h"
#include "platform/core/ErrorReport.h"

void RutinasNivel::Iniciar(engine::Routine routine, const char* quien) {
    if (!anfitrion) {
        engine::ReportError("level", quien, "no host for timed routines (the scene-transition object)");
        return;
    }
    anfitrion->StartRoutine(std::move(routine));
}
