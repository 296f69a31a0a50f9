#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

class SpriteAnimation;
class SpriteRenderer;

struct SpriteAnimatorDef {
    const SpriteAnimation* animation = nullptr;  // what plays; null shows nothing new
    SpriteRenderer* target = nullptr;            // whose sprite it sets; the object's own renderer when null
    float speed = 1.0f;                          // multiplies the scaled frame time
};

// Plays a sprite animation on a sprite renderer while enabled, on scaled time (so it stands
// still in a pause).
class SpriteAnimator : public Behaviour {
public:
    explicit SpriteAnimator(const SpriteAnimatorDef& def = {}) : def_(def) {}

    const SpriteAnimation* Animation() const { return def_.animation; }
    // Changes the animation and starts it from its beginning.
    void SetAnimation(const SpriteAnimation* animation);
    // Jumps to a point of the animation: 0 its start, 1 its end (enemies of a level start at
    // different points so that they do not move in step).
    void Play(float normalizedTime = 0.0f);
    float NormalizedTime() const;
    float Speed() const { return def_.speed; }
    void SetSpeed(float speed) { def_.speed = speed; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();

    SpriteAnimatorDef def_;
    float seconds_ = 0.0f;
};

}  // namespace engine
