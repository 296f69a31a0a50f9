#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/ScreenLocator.h"
#include "platform/core/Service.h"
#include "platform/core/Vector2.h"
#include "platform/physics/CollisionMatrix.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Behaviour;
class Collider2D;
class ContactRecorder;
struct ContactEvent;
class Engine;
class FrictionJoint2D;
class GameObject;
class KinematicTriggers;
class Physics2DSettings;
class PointEffector2D;
class Rigidbody2D;

// How the world advances: with every fixed step of the frame loop, or only when game code
// calls Simulate (the game pauses physics by switching to Script and calling nothing).
enum class SimulationMode2D { EveryFixedStep, Script };

struct PhysicsWorldDef {
    Vector2 gravity{0.0f, -9.81f};  // m/s²
    int velocityIterations = 8;     // solver passes per step, 1..100
    int positionIterations = 3;     // 1..100
    SimulationMode2D mode = SimulationMode2D::EveryFixedStep;
    bool allowSleep = true;         // resting bodies drop out of the solver until woken
    int contactCapacity = 512;      // buffered contact events held without growing
};

inline constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};

// The 2D physics of the engine: one Box2D world, one metre per world unit.
//
// Each fixed step (in EveryFixedStep mode), after the behaviours' FixedUpdate: bodies whose
// transform moved are teleported to it, effectors push, the world steps, moved bodies write
// their transforms, and the contacts buffered during the step are delivered: collision enter
// and exit, trigger enter and exit, to every awake behaviour of both objects (enabled or not)
// on active objects, in the order the contacts happened. Callbacks may change bodies,
// colliders and objects; contacts that those changes end or start are delivered in the same
// pass.
//
// At the start of each frame a press of the primary pointer is turned into a world point by
// the first service that is a ScreenLocator and delivered as OnPointerDown to the front-most
// object (lowest z) whose collider holds the point.
//
// Box2D itself makes no contacts between two bodies that are not dynamic; trigger overlaps of
// those (a kinematic blast over static grass) are found after each step and delivered the same
// way. Solid colliders of two non-dynamic bodies never collide.
//
// The project settings (a Physics2DSettings asset) are applied on the first frame. Frame thread
// only, like the rest of the engine.
//
// As a ScreenLocator it tells the headless script where to press an object that is only a
// collider: a point inside its first collider, through the camera of another locator.
class PhysicsWorld : public Service, public ScreenLocator {
public:
    explicit PhysicsWorld(Engine& engine, const PhysicsWorldDef& def = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // The world of the engine's services, or null when it has none (data assets, which have no
    // object, ask through the engine).
    static PhysicsWorld* Of(const GameObject& object);
    static PhysicsWorld* Of(const Engine& engine);

    void OnFrameStart(const Time& time) override;
    // Between scenes, a world left with nothing in it is made anew (see Renew).
    void OnSceneUnloaded() override;
    std::optional<Vector2> ScreenPointOf(GameObject& object) const override;
    void OnFixedStep(const Time& time) override;

    SimulationMode2D Mode() const { return mode_; }
    // Logs a "physics" event (mode "step" or "script") when the mode changes.
    void SetMode(SimulationMode2D mode);
    // Advances the world by `seconds` and delivers its contacts, whatever the mode (what
    // Script mode callers use). Ignored for seconds <= 0. Inside a callback the contacts wait
    // for the delivery in progress.
    void Simulate(float seconds);
    int StepCount() const { return stepCount_; }

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    const CollisionMatrix& Matrix() const { return matrix_; }
    void SetMatrix(const CollisionMatrix& matrix);
    void SetLayerCollision(int a, int b, bool collide);
    // Gravity, iterations and the layer matrix from the project settings.
    void ApplySettings(const Physics2DSettings& settings);

    // The first enabled collider on an active object, on a layer of `layerMask`, that holds
    // the world point (triggers included); null when none.
    Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = kAllLayers);
    // The colliders (each once) overlapping the circle, appended to `results`; returns how
    // many were appended.
    int OverlapCircle(Vector2 centre, float radius, std::vector<Collider2D*>& results,
                      std::uint32_t layerMask = kAllLayers);

    // For the physics components ------------------------------------------------------------
    b2World& World() { return *world_; }
    b2Body* GroundBody() { return ground_; }
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddStaticCollider(Collider2D& collider);
    void RemoveStaticCollider(Collider2D& collider);
    // Colliders on children of a body's object, checked before each step for moving on it.
    void AddChildCollider(Collider2D& collider);
    void RemoveChildCollider(Collider2D& collider);
    void AddEffector(PointEffector2D& effector);
    void RemoveEffector(PointEffector2D& effector);
    // A joint that waits for its bodies to exist; retried before every step.
    void AddPendingJoint(FrictionJoint2D& joint);
    void RemovePendingJoint(FrictionJoint2D& joint);
    void Refilter(Collider2D& collider);
    // A fixture of a collider is about to be destroyed.
    void FixtureGone(const b2Fixture* fixture);
    bool Delivering() const { return delivering_; }

    // Touching collider pairs now.
    int TouchingPairCount() const;

    // Replaces the Box2D world by a new one, as it was when this world was made (gravity and
    // settings kept). Box2D's outcome depends on the history of the world, not only on what is
    // in it (proxy ids, the broad-phase tree, the order of bodies and contacts), so a scene built
    // on a renewed world plays exactly as the same scene built first in a run. Only while no
    // body, collider, joint or effector is in the world; false (nothing done) otherwise.
    bool Renew();

private:
    void CreateWorld(Vector2 gravity);
    void ApplyProjectSettingsOnce();
    void DeliverPointerPress();
    Collider2D* FrontMostAt(Vector2 point);
    void CollectAt(Vector2 point, std::uint32_t layerMask, std::vector<Collider2D*>& out);
    void Step(float seconds);
    void PullTransforms();
    void PushTransforms();
    void RetryPendingJoints();
    void ApplyEffectors();
    void Deliver();
    void DeliverTo(Collider2D& self, Collider2D& other, const ContactEvent& e, bool sideA);
    void DeliverToObject(GameObject& object, Collider2D& self, Collider2D& other, const ContactEvent& e, bool sideA);
    void RefilterAll();

    Engine& engine_;
    PhysicsWorldDef def_;
    CollisionMatrix matrix_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::unique_ptr<KinematicTriggers> kinematicTriggers_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    SimulationMode2D mode_;
    bool settingsApplied_ = false;
    bool delivering_ = false;
    int stepCount_ = 0;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> statics_;
    std::vector<Collider2D*> children_;
    std::vector<Collider2D*> moved_;  // scratch: children to rebuild
    std::vector<PointEffector2D*> effectors_;
    std::vector<FrictionJoint2D*> pendingJoints_;
    std::vector<Behaviour*> receivers_;  // scratch of one delivery
    std::vector<Behaviour*> pressReceivers_;
    std::vector<Collider2D*> hits_;      // scratch of queries and presses
};

}  // namespace engine
