/*
 * Runs the static reset of every listed class in one call, so that code run repeatedly in one
 * process can begin each time from the same state. It holds no state of its own and needs no
 * instance or scene.
 */
#include "content/ResetGameStatics.h"

#include "actors/Camara.h"
#include "actors/Honda.h"
#include "actors/PoolPersonajeSO.h"
#include "ads/AdsSo.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/SingletonManager.h"
#include "core/TipoDeJuego.h"
#include "core/TransicionEscenas.h"
#include "level/LevelManagerSO.h"
#include "level/ObjectPoolingSo.h"
#include "level/RutinasNivel.h"
#include "persistence/DatosSO.h"
#include "persistence/SaveFile.h"
#include "play/HudCoins.h"
#include "play/DemostracionNivel.h"
#include "play/HudPoderes.h"
#include "play/InicioNivel.h"
#include "play/ScoreSO.h"
#include "play/TutorialJuego.h"
#include "play/UIManagerJuego.h"
#include "progression/SistemaMejoras.h"

namespace content {

// Each class knows how to clear its own statics, so this function is only the list of calls. A
// class left out would carry its values into the next case, whose result would then depend on what
// ran before it.
void ResetGameStatics() {
    TipoDeJuego::ResetStatics();
    EstadoJuegos::ResetStatics();
    SingletonManager::ResetStatics();
    TransicionEscenas::ResetStatics();
    DatosSO::ResetStatics();
    LevelManagerSO::ResetStatics();
    ObjectPoolingSo::ResetStatics();
    SaveFile::ResetStatics();
    RutinasNivel::ResetStatics();
    PoolPersonajeSO::ResetStatics();
    Honda::ResetStatics();
    Camara::ResetStatics();
    ScoreSO::ResetStatics();
    UIManagerJuego::ResetStatics();
    InicioNivel::ResetStatics();
    DemostracionNivel::ResetStatics();
    TutorialJuego::ResetStatics();
    HudCoins::ResetStatics();
    HudPoderes::ResetStatics();
    AudioManagerSO::ResetStatics();
    AdsSo::ResetStatics();
    SistemaMejoras::ResetStatics();
}

}  // namespace content
