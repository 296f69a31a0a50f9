/*
 * Builds the scene pieces that actor tests share: a level flow with its HUD, a gameplay camera,
 * moving balls and tagged trigger zones, all created in the inherited engine. A test shapes level
 * 0, calls Empezar, adds the pieces it needs and moves time on with Step. The score asset exists
 * from SetUp on, but the enemies' parent exists only once Flujo has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/Camara.h"
#include "core/ControladorEventos.h"
#include "core/EstadoJuegos.h"
#include "core/TweenIDSo.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIInputHandler.h"
#include "play/HudColeccionables.h"
#include "play/HudEnemigos.h"
#include "play/PartidaFixture.h"
#include "play/ScoreSO.h"
#include "play/UIManagerJuego.h"

// The saved game of PartidaFixture in an engine without gravity, so a body keeps exactly the
// speed it is given and a contact's relative speed is known to the digit; frames of one fixed
// step each. Holds a score asset and two distinct sprites for looks that must change.
class ActorFixture : public PartidaFixture {
protected:
    // The base sets up first, since the score asset is created in its engine and pointed at its
    // catalogue. The fixture keeps a plain pointer to the asset and never deletes it.
    void SetUp() override {
        PartidaFixture::SetUp();
        score = &engine.GetAssets().Create<ScoreSO>("ScoreSO");
        score->_levelManagerSO = catalogo;
    }
    // Call after shaping level 0.
    void Empezar() {
        CargarPartida();
        score->ResetearScore();
    }
    engine::RectTransform* Rect(const std::string& name) {
        return engine.CreateObject(name)->AddComponent<engine::RectTransform>();
    }
    engine::Text* Texto(const std::string& name) {
        engine::GameObject* o = engine.CreateObject(name);
        o->AddComponent<engine::RectTransform>();
        return o->AddComponent<engine::Text>();
    }
    // The level flow with its HUD, every reference wired; the enemies go under `padre`.
    UIManagerJuego* Flujo() {
        // Kept in the fixture as well as in the flow, so a test can add enemies under it. A second
        // call replaces it, and enemies added afterwards go under the newer parent.
        padre = &engine.CreateObject("Enemigos")->transform();
        engine::GameObject* o = engine.CreateObject("UIManager");
        auto* ui = o->AddComponent<UIManagerJuego>();
        ui->_menuPause = engine.CreateObject("MenuPause");
        ui->_menuGanaste = engine.CreateObject("MenuGanaste");
        ui->_eventSystem = engine.CreateObject("EventSystem")->AddComponent<engine::UIInputHandler>();
        ui->_hudPoderes = engine.CreateObject("HudPoderes");
        ui->_hudBotones = engine.CreateObject("HudBotones");
        ui->_hudArribaIzquierda = Rect("HudIzquierda");
        ui->_hudArribaDerecha = Rect("HudDerecha");
        ui->_botonSiguienteNivel = Rect("SiguienteNivel");
        ui->_botonSiguiente = Rect("Siguiente");
        ui->_botonReiniciar = Rect("Reiniciar");
        ui->_botonReiniciarArriba = Rect("ReiniciarArriba");
        ui->_botonSalir = Rect("Salir");
        ui->_textoMapaNivel = Texto("TextoNivel");
        ui->_padreEnemigos = padre;
        ui->_controladorEventos = engine.CreateObject("ControladorEventos")->AddComponent<ControladorEventos>();
        // The counter goes up here and is only read on the next line, so both assets of one flow
        // share a number: the first flow gets "TweenIDSo1 1" and "TweenIDSoGeneric 1", the second
        // gets 2 in both. Keep this order, or the names stop matching.
        ui->_tweenIDSo1 = &engine.GetAssets().Create<TweenIDSo>("TweenIDSo1 " + std::to_string(++flujos));
        ui->_tweenIDSoGeneric = &engine.GetAssets().Create<TweenIDSo>("TweenIDSoGeneric " + std::to_string(flujos));
        engine::GameObject* hud = engine.CreateObject("HudEnemigos");
        ui->hudEnemigos = hud->AddComponent<HudEnemigos>();
        ui->hudEnemigos->_textoCantidadEnemigos = Texto("TextoEnemigos");
        engine::GameObject* col = engine.CreateObject("HudColeccionables");
        ui->hudColeccionables = col->AddComponent<HudColeccionables>();
        ui->hudColeccionables->_hudColeccionables = Rect("PanelColeccionables");
        ui->hudColeccionables->_activarHudCoinsSO = false;
        ui->hudColeccionables->_textoCantidadColeccionables = Texto("TextoColeccionables");
        // The list names the common base type because the two HUDs have different classes, and
        // bare braces could not deduce one element type.
        for (engine::Behaviour* b : std::initializer_list<engine::Behaviour*>{ui->hudEnemigos, ui->hudColeccionables})
            ui->_controladorEventos->_eventosBehaviours.Add(b);
        return ui;
    }
    // The gameplay camera, for what shakes it.
    Camara* CamaraNivel() {
        engine::GameObject* rig = engine.CreateObject("Rig");
        engine::Camera* cam = rig->AddComponent<engine::Camera>();
        cam->SetScreenSize(1280, 720);
        engine::GameObject* host = engine.CreateObject("Camara");
        // Inactive while it is wired, so the component does not start with null references.
        // Activating it must stay the last step.
        host->SetActive(false);
        Camara* c = host->AddComponent<Camara>();
        // The component sits on its own object but is handed the transform of the rig, which
        // carries the engine camera.
        c->_transform = &rig->transform();
        c->_transformY = &engine.CreateObject("Suelo")->transform();
        c->mainCamera = cam;
        c->_levelManagerSO = catalogo;
        host->SetActive(true);
        return c;
    }

    // A dynamic ball at `at` moving with `velocity`.
    engine::Rigidbody2D* Bola(engine::Vector2 at, engine::Vector2 velocity, float radius = 0.25f) {
        engine::GameObject* o = engine.CreateObject("bola");
        o->transform().SetPosition({at.x, at.y, 0});
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        engine::CircleCollider2DDef circle;
        circle.radius = radius;
        o->AddComponent<engine::CircleCollider2D>(circle);
        rb->SetVelocity(velocity);
        return rb;
    }
    // A trigger circle tagged `tag` at `at`.
    engine::GameObject* Zona(const std::string& tag, engine::Vector2 at, float radius = 1.0f) {
        // The zone gets no rigidbody, so when a Bola meets it the ball is the side that brings the
        // body.
        engine::GameObject* o = engine.CreateObject("zona " + tag);
        o->SetTag(tag);
        o->transform().SetPosition({at.x, at.y, 0});
        engine::CircleCollider2DDef circle;
        circle.radius = radius;
        circle.isTrigger = true;
        o->AddComponent<engine::CircleCollider2D>(circle);
        return o;
    }
    void Step(int steps = 1) {
        // The step length is read again for each frame, so a test may change it between calls.
        for (int i = 0; i < steps; ++i) engine.Frame(engine.GetTime().fixedDeltaTime);
    }

    // Gravity belongs to the definition the world is constructed with, so a lambda called on the
    // spot fills it in within this one initialiser. It runs while the fixture is constructed,
    // after the base class has its engine and before SetUp.
    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>(engine, [] {
        engine::PhysicsWorldDef def;
        def.gravity = {0, 0};
        return def;
    }());
    // The two sprites differ only in their name, so a test tells them apart by address.
    engine::Sprite spriteA{"a", nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100.0f};
    engine::Sprite spriteB{"b", nullptr, 0, 0, 8, 8, {0.5f, 0.5f}, 100.0f};
    // Null until SetUp.
    ScoreSO* score = nullptr;
    // Null until Flujo is called.
    engine::Transform* padre = nullptr;
    int flujos = 0;
};
