#pragma once

#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class Text;
}

class LevelManagerSO;

// The score of the level being played: an equal share of a level budget for every enemy
// defeated (full rate while the first launches last, half rate after), a flat amount for every
// block destroyed. The value itself is process-wide (Score()), so the result panel, the coin
// reward and the battle pass read what the level ended with until the next reset.
//
// Nothing is added while the play state is EnPausa: hits that land after the result panel
// opened do not change the result.
class ScoreSO : public engine::DataAsset {
public:
    enum class TipoDeSumarScore : int {
        DivirScoreEntreEnemigos = 0,  // at reset: the budget is shared among the level's enemies
        Sumar = 1,                    // at reset only the score is zeroed
    };

    static constexpr int kPuntosBloque = 100;

    // Authored.
    int _cantidadSpawnScore = 4;  // launches whose defeats count at full rate, >= 0
    int _scoreDivir = 52000;      // points of all the enemies of a level together, >= 0
    TipoDeSumarScore _tipoDeSumarScore = TipoDeSumarScore::DivirScoreEntreEnemigos;
    engine::Ease _tipoAnimacion = engine::Ease::Linear;  // easing of the score text's pulse
    LevelManagerSO* _levelManagerSO = nullptr;           // required: the enemy count per level

    // The score of the level being played (logs `score` when it changes).
    static int Score() { return _score; }
    static void Score(int value);

    // Level start, next level, restart: score 0, per-enemy points for level LevelManagerSO::nivel,
    // a fresh pulse for the attached text.
    void ResetearScore();
    // An enemy defeat: the points GetSumarScore() shows.
    void SumarScore();
    // A fixed amount (a broken block adds kPuntosBloque).
    void SumarScore(int puntos);
    // A character was launched: one full-rate launch fewer (not below 0).
    void RestarSpawnScore();
    // What SumarScore() would add now: the full share while launches at full rate remain,
    // half of it (rounded down) after.
    int PuntosEnemigo() const;
    std::string GetSumarScore() const { return std::to_string(PuntosEnemigo()); }

    // The HUD text that shows the score; the asset only writes it and pulses it. The pointer is
    // dropped by Clear (the text belongs to the level scene).
    void Iniciar(engine::Text* texto);
    void Clear();

    int SumarPuntos() const { return _sumarPuntos; }
    int SpawnScore() const { return _spawnScore; }

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;

    // Tests: the static score of a fresh process.
    static void ResetStatics() { _score = 0; }

private:
    void Sumar(int puntos);
    void MostrarScore();
    void CrearPulso();

    static inline int _score = 0;
    int _sumarPuntos = 0;
    int _spawnScore = 0;
    engine::Text* _textoScore = nullptr;
    engine::Tween _tween;
};
