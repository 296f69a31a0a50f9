/*
 * Registers the drawable with the render system on enable and removes it on disable, doing nothing
 * when the engine offers no such service, and gives subclasses their material's alpha factor.
 */
#include "platform/render/Drawable.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void Drawable::OnEnable() {
    if (auto* render = gameObject().GetScene().GetEngine().GetService<RenderSystem>()) render->Add(*this);
}

void Drawable::OnDisable() {
    if (auto* render = gameObject().GetScene().GetEngine().GetService<RenderSystem>()) render->Remove(*this);
}

float Drawable::Fade() const { return material_ ? material_->Fade() : 1.0f; }

}  // namespace engine
