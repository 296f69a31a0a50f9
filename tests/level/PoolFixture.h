#pragma once

#include <gtest/gtest.h>

#include "content/ResetGameStatics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

// A marker component for pooled templates.
class Marca : public engine::Behaviour {};

// An engine with one loaded empty scene and a template "marca" (an object carrying Marca).
class PoolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        content::ResetGameStatics();
        engine.GetScenes().Register(0, "vacia", [](engine::Scene&) {});
        plantilla = &engine.GetTemplates().Register("marca", [](engine::Scene& s, engine::Transform* parent) {
            engine::GameObject* o = s.CreateObject("marca", parent);
            o->AddComponent<Marca>();
            return o;
        });
        ASSERT_TRUE(engine.GetScenes().LoadAsync(0));
        engine.Frame(0.016f);
    }
    void TearDown() override { content::ResetGameStatics(); }
    engine::Scene& Escena() { return *engine.GetScenes().Active(); }

    engine::Engine engine;
    const engine::Template* plantilla = nullptr;
};
