/*
 * Writes the level's best score when the result opens.
 */
#include "play/HudMejorScore.h"

#include <algorithm>
#include <string>

#include "level/LevelManagerSO.h"
#include "persistence/DatosSO.h"
#include "platform/ui/Text.h"
#include "play/DemostracionNivel.h"
#include "play/ScoreSO.h"

int HudMejorScore::Mejor(int nivel, int score) {
    const auto& guardados = DatosSO::Datos3Juegos().Data3().Score();
    const auto i = static_cast<size_t>(nivel);
    // Without a saved entry for this level, the played score counts as the best.
    if (!guardados || nivel < 0 || i >= guardados->size()) return score;
    return std::max((*guardados)[i], score);
}

void HudMejorScore::ButtonNext() {
    // A shown win leaves the player's best as it was, and says so.
    const int score = DemostracionNivel::EnCurso() ? 0 : ScoreSO::Score();
    _textoMejor->SetText("Mejor: " + std::to_string(Mejor(LevelManagerSO::nivel, score)));
}
