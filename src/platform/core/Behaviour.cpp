#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

RoutineId Behaviour::StartRoutine(Routine routine) {
    // A routine cannot run on an object that is not active: it would be stopped at once.
    if (!gameObject().ActiveInHierarchy()) return 0;
    Engine& engine = gameObject().GetScene().GetEngine();
    return engine.GetRoutines().Start(*this, std::move(routine), engine.GetTime());
}

void Behaviour::StopRoutine(RoutineId id) {
    if (id != 0) gameObject().GetScene().GetEngine().GetRoutines().Stop(id);
}

void Behaviour::StopAllRoutines() { gameObject().GetScene().GetEngine().GetRoutines().StopAll(*this); }

}  // namespace engine
