/*
 * Forwards a component's questions to the object that owns it, so these calls need an attached
 * component; a real change of the enabled flag goes to the lifecycle, which delivers the matching
 * hook.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::GetEngine() const { return owner_->GetEngine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->GetScene().GetEngine().GetLifecycle().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && awake_ && owner_->ActiveInHierarchy(); }

}  // namespace engine
