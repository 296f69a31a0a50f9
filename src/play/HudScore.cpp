/*
 * Lends the score label to the score asset from Start until Clear, and copies the label's text to
 * the win panel on ButtonNext.
 */
#include "play/HudScore.h"

#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "play/ScoreSO.h"

void HudScore::Start() { _scoreSO->Iniciar(_textoScore); }

void HudScore::IReset() {
    _scoreSO->ResetearScore();
    _textoScore->transform().SetLocalScale({1, 1, 1});
}

void HudScore::Clear() { _scoreSO->Clear(); }

void HudScore::ButtonNext() {
    if (_textoScoreMenuGanaste) _textoScoreMenuGanaste->SetText(_textoScore->GetText());
}
