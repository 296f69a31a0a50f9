#include "content/Content.h"

#include "content/PlaceholderPainter.h"
#include "content/PlaceholderScene.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2DSettings.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace content {

void Register(engine::Engine& engine, engine::Window& window) {
    engine.AddService<PlaceholderPainter>(window, engine.GetInput());
    engine.AddService<engine::PhysicsWorld>(engine);
    engine.GetAssets().RegisterType<engine::Physics2DSettings>("Physics2DSettings");
    engine.GetAssets().RegisterType<engine::PhysicsMaterial2D>("PhysicsMaterial2D");
    engine.GetScenes().Register(0, "Placeholder", BuildPlaceholderScene);
}

void ApplyStartChoice(engine::Engine& engine, int variant, int level) {}

}  // namespace content
