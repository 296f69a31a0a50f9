#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <string>

#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

Vector2 AbsoluteScale(const Transform& t) {
    const Vector3 s = t.LossyScale();
    return Abs(Vector2{s.x, s.y});
}

}  // namespace

Collider2D::~Collider2D() { Detach(); }

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }
void Collider2D::OnDestroy() { Detach(); }

void Collider2D::OnLayerChanged() {
    if (world_ && InWorld()) world_->Refilter(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (def_.isTrigger == trigger) return;
    def_.isTrigger = trigger;
    // A solid shape becoming a trigger (or back) changes the body's mass and its contacts.
    if (InWorld()) Rebuild();
}

void Collider2D::SetOffset(Vector2 offset) {
    def_.offset = offset;
    ShapeChanged();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D* material) {
    def_.material = material;
    ApplyMaterial();
}

const PhysicsMaterial2D& Collider2D::EffectiveMaterial() const {
    if (def_.material) return *def_.material;
    if (rigidbody_ && rigidbody_->Material()) return *rigidbody_->Material();
    return PhysicsMaterial2D::Default();
}

void Collider2D::ApplyMaterial() {
    const PhysicsMaterial2D& m = EffectiveMaterial();
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    for (const b2Fixture* f : fixtures_)
        if (FixtureHoldsPoint(*f, ToB2(point))) return true;
    return false;
}

Vector2 Collider2D::WorldCentre() const {
    const Transform& t = transform();
    const Vector3 p = t.TransformPoint({def_.offset.x, def_.offset.y, 0.0f});
    return {p.x, p.y};
}

// Joining and leaving the world ---------------------------------------------------------------

void Collider2D::Attach() {
    if (InWorld()) return;
    if (!world_) world_ = PhysicsWorld::Of(gameObject());
    if (!world_) {
        ReportError("physics", gameObject().Path(), "collider without a PhysicsWorld service; it stays out of the world");
        return;
    }
    rigidbody_ = gameObject().GetComponent<Rigidbody2D>();
    b2Body* host = rigidbody_ ? rigidbody_->EnsureBody() : nullptr;
    if (!host) {
        rigidbody_ = nullptr;
        const Transform& t = transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2({t.Position().x, t.Position().y});
        def.angle = t.EulerAngles().z * mathf::kDeg2Rad;
        ownBody_ = world_->World().CreateBody(&def);
        host = ownBody_;
        world_->AddStaticCollider(*this);
    }
    scale_ = AbsoluteScale(transform());

    struct Sink final : ShapeSink {
        Collider2D& self;
        b2Body& body;
        const PhysicsMaterial2D& material;
        Sink(Collider2D& c, b2Body& b, const PhysicsMaterial2D& m) : self(c), body(b), material(m) {}
        void Add(const b2Shape& shape) override {
            b2FixtureDef def;
            def.shape = &shape;
            def.density = 0.0f;  // the body's mass is set as a whole (Rigidbody2D::RefreshMass)
            def.friction = material.friction;
            def.restitution = material.bounciness;
            def.isSensor = self.def_.isTrigger;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&self);
            self.fixtures_.push_back(body.CreateFixture(&def));
        }
    } sink(*this, *host, EffectiveMaterial());
    BuildShapes(sink, Scaled(def_.offset, Vector2{transform().LossyScale().x, transform().LossyScale().y}), scale_);
    // An unusable outline (reported by the shape) leaves nothing behind, not an empty body.
    if (fixtures_.empty()) {
        Detach();
        return;
    }
    FinishShapeChange();
}

void Collider2D::Detach() {
    if (!world_) return;
    b2Body* host = ownBody_ ? ownBody_ : (rigidbody_ ? rigidbody_->body_ : nullptr);
    for (b2Fixture* f : fixtures_) {
        world_->FixtureGone(f);
        host->DestroyFixture(f);
    }
    fixtures_.clear();
    if (ownBody_) {
        world_->World().DestroyBody(ownBody_);
        ownBody_ = nullptr;
        world_->RemoveStaticCollider(*this);
    } else if (rigidbody_) {
        rigidbody_->RefreshMass();
    }
    rigidbody_ = nullptr;
}

void Collider2D::Rebuild() {
    if (!IsActiveAndEnabled()) return;
    Detach();
    Attach();
}

void Collider2D::ShapeChanged() {
    if (!InWorld()) {
        // A collider whose shape was unusable joins the world once it gets a usable one.
        if (world_ && IsActiveAndEnabled()) Attach();
        return;
    }
    const Vector3 lossy = transform().LossyScale();
    if (!ReshapeInPlace(fixtures_, Scaled(def_.offset, {lossy.x, lossy.y}), scale_)) {
        Rebuild();
        return;
    }
    // Moving the body onto itself refreshes the broad-phase boxes of the resized shapes.
    b2Body* body = fixtures_.front()->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());
    FinishShapeChange();
}

void Collider2D::FinishShapeChange() {
    if (rigidbody_) rigidbody_->RefreshMass();
    WakeOverlapping();
}

void Collider2D::WakeOverlapping() {
    // Box2D updates a contact only while one of its bodies is awake, and a static body never
    // is: a shape that appears, grows or moves must wake what it now overlaps (a blast growing
    // over resting blocks), or those would never hear of it.
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            b2Body* body = fixture->GetBody();
            if (body->GetType() != b2_staticBody) body->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f : fixtures_) {
        if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            world_->World().QueryAABB(&waker, box);
        }
    }
}

void Collider2D::PullTransform() {
    const Transform& t = transform();
    ownBody_->SetTransform(ToB2({t.Position().x, t.Position().y}), t.EulerAngles().z * mathf::kDeg2Rad);
    if (AbsoluteScale(t) != scale_) Rescale();
    else WakeOverlapping();
}

void Collider2D::Rescale() {
    // Like a size change: a scale tween must not end and restart the contacts every frame.
    scale_ = AbsoluteScale(transform());
    ShapeChanged();
}

void Collider2D::ForgetFixture(b2Fixture* fixture) {
    if (world_) world_->FixtureGone(fixture);
    std::erase(fixtures_, fixture);
}

void Collider2D::ReportShapeProblem(const char* what) const {
    ReportError("physics", gameObject().Path(), std::string(TypeName(typeid(*this))) + ": " + what);
}

}  // namespace engine
