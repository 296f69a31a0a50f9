#include "platform/render/SpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void SpriteAnimator::Awake() { Show(); }

void SpriteAnimator::SetAnimation(const SpriteAnimation* animation) {
    def_.animation = animation;
    Play(0.0f);
}

void SpriteAnimator::Play(float normalizedTime) {
    seconds_ = def_.animation ? std::clamp(normalizedTime, 0.0f, 1.0f) * def_.animation->Length() : 0.0f;
    Show();
}

float SpriteAnimator::NormalizedTime() const {
    const float length = def_.animation ? def_.animation->Length() : 0.0f;
    return length > 0.0f ? seconds_ / length : 0.0f;
}

void SpriteAnimator::Update() {
    if (!def_.animation) return;
    seconds_ += gameObject().GetScene().GetEngine().GetTime().deltaTime * def_.speed;
    // Wrapped here rather than left to grow, so that float precision never slows the frames.
    const float length = def_.animation->Length();
    if (def_.animation->loop && length > 0.0f) seconds_ = std::fmod(seconds_, length);
    else seconds_ = std::min(seconds_, length);
    Show();
}

void SpriteAnimator::Show() {
    // Looked up late as well: the renderer may be added after the animator.
    if (!def_.target) def_.target = gameObject().GetComponent<SpriteRenderer>();
    if (!def_.animation || !def_.target) return;
    if (const Sprite* frame = def_.animation->FrameAt(seconds_)) def_.target->SetSprite(frame);
}

}  // namespace engine
