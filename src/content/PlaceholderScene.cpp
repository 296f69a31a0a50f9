#include "content/PlaceholderScene.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace content {
namespace {

// Logs the pointer's presses, so a script can see the scene react.
class PointerEcho : public engine::Behaviour {
protected:
    void Update() override {
        engine::Input& input = gameObject().GetScene().GetEngine().GetInput();
        if (input.PointerPressed()) {
            const engine::Vector2 p = input.PointerPosition();
            engine::LogEvent("pointer", {{"x", p.x}, {"y", p.y}});
        }
    }
};

}  // namespace

void BuildPlaceholderScene(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("Placeholder");
    root->AddComponent<PointerEcho>();
}

}  // namespace content
