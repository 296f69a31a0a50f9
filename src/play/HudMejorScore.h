#pragma once

#include "core/IListenerButtonNext.h"
#include "platform/core/Behaviour.h"

namespace engine {
class Text;
}

// The best score of the level on the result panel. It is read when the panel opens, before the
// level flow saves the result, so the best shown is the higher of the stored one and this score.
class HudMejorScore : public engine::Behaviour, public IListenerButtonNext {
public:
    engine::Text* _textoMejor = nullptr;  // authored

    void ButtonNext() override;

    // The best of level `nivel` once `score` is counted: the stored best when it is higher.
    static int Mejor(int nivel, int score);
};
