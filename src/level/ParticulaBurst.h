#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Sprite;
}

// One particle burst of a burst pool. The engine has no particle system yet, so this holds what
// the pools and their callers set (the sprite of the first texture-sheet frame) and counts the
// plays; when a particle renderer exists this drives it from the same two calls.
//
// A burst plays whenever its object is activated, so a pool that hands out an instance still
// playing (it switches it off and on) restarts the burst.
class ParticulaBurst : public engine::Behaviour {
public:
    // The first sprite frame of the burst; null: the template's own sprite.
    void SetSprite(const engine::Sprite* sprite) { sprite_ = sprite; }
    const engine::Sprite* GetSprite() const { return sprite_; }

    // Starts the burst from its beginning.
    void Play() { ++plays_; }
    int Plays() const { return plays_; }

protected:
    void OnEnable() override { Play(); }

private:
    const engine::Sprite* sprite_ = nullptr;
    int plays_ = 0;
};
