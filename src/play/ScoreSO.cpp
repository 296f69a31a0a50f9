/*
 * Keeps a level's running score and mirrors it in a HUD text that pulses on each addition. Iniciar
 * attaches the text and resets, which fixes the points per enemy; both SumarScore forms then go
 * through Sumar. Clear lets go of the text and its tween but leaves the static score readable.
 */
#include "play/ScoreSO.h"

#include <nlohmann/json.hpp>

#include "core/EstadoJuegos.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Text.h"

void ScoreSO::Score(int value) {
    // An unchanged value logs nothing, so resetting a score already at 0 adds no event.
    if (value == _score) return;
    _score = value;
    if (engine::EventsWanted()) engine::LogEvent("score", {{"value", value}});
}

void ScoreSO::ResetearScore() {
    Score(0);
    MostrarScore();
    if (_tipoDeSumarScore == TipoDeSumarScore::DivirScoreEntreEnemigos) {
        _spawnScore = _cantidadSpawnScore;
        const NivelesSo* nivel = _levelManagerSO ? _levelManagerSO->NivelActual() : nullptr;
        // The share is an integer division: 3 enemies get 52000 / 3 = 17333 each, 51999 in total.
        const int enemigos = nivel ? static_cast<int>(nivel->posicionesEnemigos.size()) : 0;
        // A level without enemies cannot be won by defeats; it simply gives nothing per enemy.
        _sumarPuntos = enemigos > 0 ? _scoreDivir / enemigos : 0;
    }
    // Killing the old pulse can leave the text partly enlarged, hence the scale set back to 1
    // afterwards.
    CrearPulso();
    if (_textoScore) _textoScore->transform().SetLocalScale({1, 1, 1});
}

// With a share of 17333, defeats give 8666 once the counter reaches 0.
int ScoreSO::PuntosEnemigo() const { return _spawnScore > 0 ? _sumarPuntos : _sumarPuntos / 2; }

void ScoreSO::SumarScore() { Sumar(PuntosEnemigo()); }

void ScoreSO::SumarScore(int puntos) { Sumar(puntos); }

void ScoreSO::RestarSpawnScore() {
    if (_spawnScore > 0) --_spawnScore;
}

void ScoreSO::Sumar(int puntos) {
    if (EstadoJuegos::ModoEnPausa()) return;
    Score(_score + puntos);
    MostrarScore();
    // Replays the one kept tween, so a hit during a pulse starts it over instead of stacking
    // another.
    _tween.Restart();
}

void ScoreSO::MostrarScore() {
    // Only on a change of the score: the label re-rasterises only when its string changes.
    if (_textoScore) _textoScore->SetText(std::to_string(_score));
}

void ScoreSO::CrearPulso() {
    _tween.Kill();
    auto* tweens = _textoScore ? engine::TweenService::Of(_textoScore->gameObject()) : nullptr;
    if (!tweens) return;
    // Built paused and without autoKill, so it stays still until Sumar restarts it and survives
    // each run.
    _tween = tweens->Scale(_textoScore->transform(), 1.1f,
                           {.duration = 0.1f,
                            .ease = _tipoAnimacion,
                            .loops = 2,
                            .loopType = engine::LoopType::Yoyo,
                            .autoKill = false,
                            .paused = true});
}

void ScoreSO::Iniciar(engine::Text* texto) {
    _textoScore = texto;
    ResetearScore();
}

void ScoreSO::Clear() {
    // The tween targets the text's transform, so it goes before the pointer is dropped.
    _tween.Kill();
    _textoScore = nullptr;
}

void ScoreSO::Load(engine::AssetReader& r) {
    r.Optional("_cantidadSpawnScore", _cantidadSpawnScore);
    r.Optional("_scoreDivir", _scoreDivir);
    r.Optional("_tipoDeSumarScore", _tipoDeSumarScore);
    r.Optional("_tipoAnimacion", _tipoAnimacion);
    r.Field("_levelManagerSO", _levelManagerSO);
}

void ScoreSO::Validate(std::vector<std::string>& problems) const {
    if (_cantidadSpawnScore < 0) problems.push_back("_cantidadSpawnScore: must not be negative");
    if (_scoreDivir < 0) problems.push_back("_scoreDivir: must not be negative");
    const int modo = static_cast<int>(_tipoDeSumarScore);
    if (modo < 0 || modo > 1) problems.push_back("_tipoDeSumarScore: " + std::to_string(modo) + " is not 0 or 1");
}
