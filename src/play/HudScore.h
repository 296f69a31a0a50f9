#pragma once

#include "core/IListenerButtonNext.h"
#include "core/IListenerClear.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "platform/core/Behaviour.h"

namespace engine {
class Text;
}

class ScoreSO;

// The score in the HUD, reset with the level, and copied to the win panel at the result.
class HudScore : public engine::Behaviour,
                 public IListenerNext,
                 public IListenerReset,
                 public IListenerClear,
                 public IListenerButtonNext {
public:
    engine::Text* _textoScore = nullptr;
    engine::Text* _textoScoreMenuGanaste = nullptr;  // may be absent
    ScoreSO* _scoreSO = nullptr;

    void Next() override { IReset(); }
    void IReset() override;
    void Clear() override;
    void ButtonNext() override;

protected:
    void Start() override;
};
