#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ScreenLocator.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/FrictionJoint2D.h"
#include "platform/physics/KinematicTriggers.h"
#include "platform/physics/Physics2DSettings.h"
#include "platform/physics/PhysicsAllocator.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr int kScratchCapacity = 64;

// Runs a behaviour's callback; what it throws is reported and delivery goes on. The type name
// is only worked out for the report: contacts must not allocate.
template <class Fn>
void Call(const char* phase, Behaviour& receiver, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        ReportError(phase, TypeName(typeid(receiver)), std::current_exception());
    }
}

// The object's behaviours in order, as GetComponents<Behaviour> finds them.
void CollectBehaviours(const GameObject& object, std::vector<Behaviour*>& out) {
    for (const auto& c : object.Components())
        if (Behaviour* b = AsBehaviour(*c)) out.push_back(b);
}

bool OnLayers(const Collider2D& c, std::uint32_t mask) { return (mask >> c.gameObject().Layer() & 1u) != 0; }

// Calls `fn(collider)` for every fixture whose bounding box holds the box (lo, hi).
template <class Fn>
void QueryBox(b2World& world, b2Vec2 lo, b2Vec2 hi, Fn&& fn) {
    struct Callback final : b2QueryCallback {
        Fn& fn;
        explicit Callback(Fn& f) : fn(f) {}
        bool ReportFixture(b2Fixture* fixture) override {
            fn(fixture);
            return true;
        }
    } callback(fn);
    b2AABB box;
    box.lowerBound = lo;
    box.upperBound = hi;
    world.QueryAABB(&callback, box);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine, const PhysicsWorldDef& def)
    : engine_(engine),
      def_(def),
      mode_(def.mode) {
    // Naming the allocator here links its Box2D hooks into every program with a world.
    (void)PhysicsAllocator::GetStats();
    CreateWorld(def.gravity);
    receivers_.reserve(kScratchCapacity);
    moved_.reserve(kScratchCapacity);
    pressReceivers_.reserve(kScratchCapacity);
    hits_.reserve(kScratchCapacity);
}

PhysicsWorld::~PhysicsWorld() {
    // Components still holding bodies are gone by now (scenes are torn down before services);
    // the world takes whatever is left with it.
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::CreateWorld(Vector2 gravity) {
    recorder_ = std::make_unique<ContactRecorder>(matrix_, def_.contactCapacity);
    kinematicTriggers_ = std::make_unique<KinematicTriggers>(*recorder_, matrix_, def_.contactCapacity);
    world_ = std::make_unique<b2World>(ToB2(gravity));
    world_->SetContactListener(recorder_.get());
    world_->SetContactFilter(recorder_.get());
    world_->SetDestructionListener(recorder_.get());
    world_->SetAllowSleeping(def_.allowSleep);
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
}

bool PhysicsWorld::Renew() {
    const bool empty = world_->GetBodyCount() == 1 && world_->GetJointCount() == 0 && bodies_.empty() &&
                       statics_.empty() && children_.empty() && effectors_.empty() && pendingJoints_.empty();
    if (!empty) return false;
    const Vector2 gravity = Gravity();
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
    world_.reset();
    kinematicTriggers_.reset();
    recorder_.reset();
    CreateWorld(gravity);
    return true;
}

void PhysicsWorld::OnSceneUnloaded() { Renew(); }

PhysicsWorld* PhysicsWorld::Of(const GameObject& object) { return Of(object.GetScene().GetEngine()); }

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) { return engine.GetService<PhysicsWorld>(); }

// Settings -----------------------------------------------------------------------------------

void PhysicsWorld::SetMode(SimulationMode2D mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    LogEvent("physics", {{"mode", mode == SimulationMode2D::Script ? "script" : "step"}});
}

Vector2 PhysicsWorld::Gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 gravity) {
    world_->SetGravity(ToB2(gravity));
    // Resting bodies must notice the new pull at once.
    for (Rigidbody2D* body : bodies_)
        if (body->InSimulation()) body->Body()->SetAwake(true);
}

void PhysicsWorld::SetMatrix(const CollisionMatrix& matrix) {
    matrix_ = matrix;
    RefilterAll();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    matrix_.Set(a, b, collide);
    RefilterAll();
}

void PhysicsWorld::ApplySettings(const Physics2DSettings& settings) {
    SetGravity(settings.gravity);
    def_.velocityIterations = settings.velocityIterations;
    def_.positionIterations = settings.positionIterations;
    SetMatrix(settings.Matrix());
    settingsApplied_ = true;
}

void PhysicsWorld::ApplyProjectSettingsOnce() {
    if (settingsApplied_) return;
    settingsApplied_ = true;
    const Physics2DSettings* found = nullptr;
    engine_.GetAssets().ForEach([&](const DataAsset& asset) {
        if (!found) found = dynamic_cast<const Physics2DSettings*>(&asset);
    });
    if (found) ApplySettings(*found);
}

void PhysicsWorld::FixtureGone(const b2Fixture* fixture) { kinematicTriggers_->Forget(fixture); }

int PhysicsWorld::TouchingPairCount() const { return recorder_->TouchingPairCount(); }

void PhysicsWorld::Refilter(Collider2D& collider) {
    for (b2Fixture* f : collider.Fixtures()) f->Refilter();
}

void PhysicsWorld::RefilterAll() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// Registration -------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& body) { bodies_.push_back(&body); }
void PhysicsWorld::RemoveBody(Rigidbody2D& body) { std::erase(bodies_, &body); }
void PhysicsWorld::AddStaticCollider(Collider2D& collider) { statics_.push_back(&collider); }
void PhysicsWorld::RemoveStaticCollider(Collider2D& collider) { std::erase(statics_, &collider); }
void PhysicsWorld::AddChildCollider(Collider2D& collider) { children_.push_back(&collider); }
void PhysicsWorld::RemoveChildCollider(Collider2D& collider) { std::erase(children_, &collider); }
void PhysicsWorld::AddEffector(PointEffector2D& effector) { effectors_.push_back(&effector); }
void PhysicsWorld::RemoveEffector(PointEffector2D& effector) { std::erase(effectors_, &effector); }

void PhysicsWorld::AddPendingJoint(FrictionJoint2D& joint) {
    if (std::find(pendingJoints_.begin(), pendingJoints_.end(), &joint) == pendingJoints_.end())
        pendingJoints_.push_back(&joint);
}

void PhysicsWorld::RemovePendingJoint(FrictionJoint2D& joint) { std::erase(pendingJoints_, &joint); }

// The frame ------------------------------------------------------------------------------------

void PhysicsWorld::OnFrameStart(const Time& time) {
    ApplyProjectSettingsOnce();
    if (engine_.GetInput().PointerPressed()) DeliverPointerPress();
}

void PhysicsWorld::OnFixedStep(const Time& time) {
    if (mode_ == SimulationMode2D::EveryFixedStep) Step(time.fixedDeltaTime);
}

void PhysicsWorld::Simulate(float seconds) {
    if (seconds > 0.0f) Step(seconds);
}

void PhysicsWorld::Step(float seconds) {
    PullTransforms();
    RetryPendingJoints();
    ApplyEffectors();
    world_->Step(seconds, def_.velocityIterations, def_.positionIterations);
    kinematicTriggers_->Update(*world_, bodies_);
    ++stepCount_;
    PushTransforms();
    if (!delivering_) Deliver();
}

// These loops visit every body and collider of the level at every step, most of them resting:
// the flags are read through the object (inline) rather than Component::transform().
void PhysicsWorld::PullTransforms() {
    for (Rigidbody2D* body : bodies_)
        if (body->body_ && body->gameObject().transform().hasChanged) body->PullTransform();
    // One object may carry several static colliders, so their flags are cleared after all read.
    for (Collider2D* c : statics_)
        if (c->InWorld() && c->gameObject().transform().hasChanged) c->PullTransform();
    for (Collider2D* c : statics_) c->gameObject().transform().hasChanged = false;
    // Rebuilding takes a child out of the list and puts it back, so the moved ones go after.
    moved_.clear();
    for (Collider2D* c : children_)
        if (c->gameObject().transform().hasChanged) moved_.push_back(c);
    for (Collider2D* c : moved_) c->FollowBody();
}

void PhysicsWorld::PushTransforms() {
    for (Rigidbody2D* body : bodies_) {
        const b2Body* b = body->Body();  // in the simulation (InSimulation) and awake
        if (b && b->IsEnabled() && b->IsAwake()) body->PushTransform();
    }
}

void PhysicsWorld::RetryPendingJoints() {
    if (pendingJoints_.empty()) return;
    // Connecting removes the joint from the list, so walk a copy of the count backwards.
    for (size_t i = pendingJoints_.size(); i-- > 0;)
        if (i < pendingJoints_.size()) pendingJoints_[i]->TryConnect();
}

void PhysicsWorld::ApplyEffectors() {
    for (PointEffector2D* effector : effectors_)
        if (effector->IsActiveAndEnabled()) effector->Apply();
}

// Contacts -------------------------------------------------------------------------------------

void PhysicsWorld::Deliver() {
    delivering_ = true;
    std::vector<ContactEvent>& events = recorder_->Events();
    // By index, and a copy of each event: callbacks may end or start contacts (disabling a
    // collider, simulating), which appends to the list; those are delivered in this pass too.
    for (size_t i = 0; i < events.size(); ++i) {
        const ContactEvent e = events[i];
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b) continue;
        DeliverTo(*a, *b, e, true);
        DeliverTo(*b, *a, e, false);
    }
    events.clear();
    delivering_ = false;
}

void PhysicsWorld::DeliverTo(Collider2D& self, Collider2D& other, const ContactEvent& e, bool sideA) {
    DeliverToObject(self.gameObject(), self, other, e, sideA);
    // A compound body's object hears of the contacts of its children's colliders too.
    Rigidbody2D* body = self.AttachedRigidbody();
    if (body && &body->gameObject() != &self.gameObject() && other.IsAlive())
        DeliverToObject(body->gameObject(), self, other, e, sideA);
}

void PhysicsWorld::DeliverToObject(GameObject& object, Collider2D& self, Collider2D& other, const ContactEvent& e,
                                   bool sideA) {
    if (!object.ActiveInHierarchy() || !self.IsAlive()) return;
    receivers_.clear();
    CollectBehaviours(object, receivers_);
    if (receivers_.empty()) return;

    Collision2D collision;
    collision.collider = &other;
    collision.ownCollider = &self;
    collision.rigidbody = other.AttachedRigidbody();
    collision.gameObject = &other.gameObject();
    const float sign = sideA ? 1.0f : -1.0f;
    collision.relativeVelocity = e.relativeVelocity * sign;
    collision.contactCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i)
        collision.contacts[static_cast<size_t>(i)] = {e.points[static_cast<size_t>(i)], e.normal * -sign};

    // Behaviours added by a callback wait for the next contact; ones destroyed stay alive until
    // the end of the frame, so the list holds.
    const size_t count = receivers_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour& r = *receivers_[i];
        if (!r.IsAwake() || !other.IsAlive()) continue;
        switch (e.kind) {
            case ContactEvent::Kind::CollisionEnter:
                Call("OnCollisionEnter2D", r, [&] { r.OnCollisionEnter2D(collision); });
                break;
            case ContactEvent::Kind::CollisionExit:
                Call("OnCollisionExit2D", r, [&] { r.OnCollisionExit2D(collision); });
                break;
            case ContactEvent::Kind::TriggerEnter:
                Call("OnTriggerEnter2D", r, [&] { r.OnTriggerEnter2D(other); });
                break;
            case ContactEvent::Kind::TriggerExit:
                Call("OnTriggerExit2D", r, [&] { r.OnTriggerExit2D(other); });
                break;
        }
    }
}

// Pointer presses ------------------------------------------------------------------------------

std::optional<Vector2> PhysicsWorld::ScreenPointOf(GameObject& object) const {
    const Collider2D* target = nullptr;
    for (const auto& c : object.Components())
        if (auto* collider = dynamic_cast<const Collider2D*>(c.get()); collider && collider->InWorld() && !target)
            target = collider;
    if (!target) return std::nullopt;
    const Vector2 inside = target->InteriorPoint();
    std::optional<Vector2> screen;
    engine_.ForEachService([&](Service& s) {
        auto* locator = dynamic_cast<ScreenLocator*>(&s);
        if (screen || !locator || locator == this) return;
        screen = locator->WorldToScreen({inside.x, inside.y, object.transform().Position().z});
    });
    return screen;
}

void PhysicsWorld::DeliverPointerPress() {
    std::optional<Vector3> world;
    const Vector2 screen = engine_.GetInput().PointerPosition();
    engine_.ForEachService([&](Service& s) {
        if (world) return;
        if (auto* locator = dynamic_cast<ScreenLocator*>(&s)) world = locator->ScreenToWorld(screen, 0.0f);
    });
    if (!world) return;
    // Colliders placed while the world is held still (a level being built) have not reached the
    // world yet; a press must find them where the player sees them.
    PullTransforms();
    Collider2D* hit = FrontMostAt({world->x, world->y});
    if (!hit) return;
    GameObject& object = hit->gameObject();
    // Its own list: a press handler may simulate, which delivers contacts through receivers_.
    pressReceivers_.clear();
    CollectBehaviours(object, pressReceivers_);
    const size_t count = pressReceivers_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour& r = *pressReceivers_[i];
        if (r.IsAwake()) Call("OnPointerDown", r, [&] { r.OnPointerDown(); });
    }
}

Collider2D* PhysicsWorld::FrontMostAt(Vector2 point) {
    hits_.clear();
    CollectAt(point, kAllLayers, hits_);
    Collider2D* best = nullptr;
    float bestZ = 0.0f;
    for (Collider2D* c : hits_) {
        // The camera looks along +z from negative z: the lowest z is nearest the eye.
        const float z = c->transform().Position().z;
        if (!best || z < bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

// Queries --------------------------------------------------------------------------------------

void PhysicsWorld::CollectAt(Vector2 point, std::uint32_t layerMask, std::vector<Collider2D*>& out) {
    const b2Vec2 p = ToB2(point);
    QueryBox(*world_, p, p, [&](b2Fixture* f) {
        Collider2D* c = ContactRecorder::ColliderOf(f);
        if (!OnLayers(*c, layerMask) || !c->gameObject().ActiveInHierarchy()) return;
        if (std::find(out.begin(), out.end(), c) != out.end()) return;
        if (FixtureHoldsPoint(*f, p)) out.push_back(c);
    });
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    hits_.clear();
    CollectAt(point, layerMask, hits_);
    return hits_.empty() ? nullptr : hits_.front();
}

int PhysicsWorld::OverlapCircle(Vector2 centre, float radius, std::vector<Collider2D*>& results,
                                std::uint32_t layerMask) {
    const size_t before = results.size();
    radius = std::max(radius, 0.0f);
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = ToB2(centre);
    b2Transform identity;
    identity.SetIdentity();
    const b2Vec2 r{radius, radius};
    QueryBox(*world_, circle.m_p - r, circle.m_p + r, [&](b2Fixture* f) {
        Collider2D* c = ContactRecorder::ColliderOf(f);
        if (!OnLayers(*c, layerMask) || !c->gameObject().ActiveInHierarchy()) return;
        if (std::find(results.begin() + static_cast<std::ptrdiff_t>(before), results.end(), c) != results.end()) return;
        const b2Shape& shape = *f->GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            if (b2TestOverlap(&shape, child, &circle, 0, f->GetBody()->GetTransform(), identity)) {
                results.push_back(c);
                return;
            }
        }
    });
    return static_cast<int>(results.size() - before);
}

}  // namespace engine
