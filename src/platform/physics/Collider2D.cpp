#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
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

// Signed: a mirrored object mirrors its polygon and edge points and its offset.
Vector2 ScaleOf(const Transform& t) {
    const Vector3 s = t.LossyScale();
    return {s.x, s.y};
}

constexpr float kPoseTolerance = 1e-5f;  // metres or degrees: a child that moved less stays put

// A shape moved onto the frame of the body it joins (identity for the body's own object).
class ShapeCopy {
public:
    ShapeCopy(const b2Shape& shape, const b2Transform& xf) : type_(shape.GetType()) {
        switch (type_) {
            case b2Shape::e_circle:
                circle_ = static_cast<const b2CircleShape&>(shape);
                circle_.m_p = b2Mul(xf, circle_.m_p);
                break;
            case b2Shape::e_polygon:
                polygon_ = static_cast<const b2PolygonShape&>(shape);
                for (int i = 0; i < polygon_.m_count; ++i) {
                    polygon_.m_vertices[i] = b2Mul(xf, polygon_.m_vertices[i]);
                    polygon_.m_normals[i] = b2Mul(xf.q, polygon_.m_normals[i]);
                }
                polygon_.m_centroid = b2Mul(xf, polygon_.m_centroid);
                break;
            case b2Shape::e_edge:
                edge_ = static_cast<const b2EdgeShape&>(shape);
                edge_.m_vertex0 = b2Mul(xf, edge_.m_vertex0);
                edge_.m_vertex1 = b2Mul(xf, edge_.m_vertex1);
                edge_.m_vertex2 = b2Mul(xf, edge_.m_vertex2);
                edge_.m_vertex3 = b2Mul(xf, edge_.m_vertex3);
                break;
            default: break;  // colliders build only the three kinds above
        }
    }
    const b2Shape& Shape() const {
        if (type_ == b2Shape::e_circle) return circle_;
        if (type_ == b2Shape::e_polygon) return polygon_;
        return edge_;
    }

private:
    b2Shape::Type type_;
    b2CircleShape circle_;
    b2PolygonShape polygon_;
    b2EdgeShape edge_;
};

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

Vector2 Collider2D::InteriorPoint() const {
    if (fixtures_.empty()) {
        const Vector3 p = transform().Position();
        return {p.x, p.y};
    }
    const b2Fixture& f = *fixtures_.front();
    const b2Body& body = *f.GetBody();
    // Every piece is convex, so its own centre lies inside it (and inside the collider).
    switch (f.GetType()) {
        case b2Shape::e_circle: return FromB2(body.GetWorldPoint(static_cast<const b2CircleShape*>(f.GetShape())->m_p));
        case b2Shape::e_polygon:
            return FromB2(body.GetWorldPoint(static_cast<const b2PolygonShape*>(f.GetShape())->m_centroid));
        case b2Shape::e_edge: {
            const auto* edge = static_cast<const b2EdgeShape*>(f.GetShape());
            return FromB2(body.GetWorldPoint(0.5f * (edge->m_vertex1 + edge->m_vertex2)));
        }
        default: return FromB2(body.GetPosition());
    }
}

// Joining and leaving the world ---------------------------------------------------------------

void Collider2D::Attach() {
    if (InWorld()) return;
    if (!world_) world_ = PhysicsWorld::Of(gameObject());
    if (!world_) {
        ReportError("physics", gameObject().Path(), "collider without a PhysicsWorld service; it stays out of the world");
        return;
    }
    rigidbody_ = FindBody();
    b2Body* host = rigidbody_ ? rigidbody_->EnsureBody() : nullptr;
    if (!host) {
        rigidbody_ = nullptr;
        const Transform& t = transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        if (!PlaceBody(def, {t.Position().x, t.Position().y}, t.EulerAngles().z))
            ReportShapeProblem("its transform is not a finite number; placed at the origin");
        ownBody_ = world_->World().CreateBody(&def);
        host = ownBody_;
        world_->AddStaticCollider(*this);
    }
    scale_ = ScaleOf(transform());
    b2Transform frame;
    frame.SetIdentity();
    if (rigidbody_ && &rigidbody_->gameObject() != &gameObject()) {
        // A collider on a child of the body's object: its shapes sit where the child sits.
        pose_ = PoseOnBody();
        frame.Set(ToB2(pose_.origin), pose_.degrees * mathf::kDeg2Rad);
        followsBody_ = true;
        world_->AddChildCollider(*this);
    }

    struct Sink final : ShapeSink {
        Collider2D& self;
        b2Body& body;
        const PhysicsMaterial2D& material;
        const b2Transform& frame;
        Sink(Collider2D& c, b2Body& b, const PhysicsMaterial2D& m, const b2Transform& f)
            : self(c), body(b), material(m), frame(f) {}
        void Add(const b2Shape& built) override {
            ShapeCopy copy(built, frame);
            const b2Shape& shape = copy.Shape();
            b2FixtureDef def;
            def.shape = &shape;
            def.density = 0.0f;  // the body's mass is set as a whole (Rigidbody2D::RefreshMass)
            def.friction = material.friction;
            def.restitution = material.bounciness;
            def.isSensor = self.def_.isTrigger;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&self);
            self.fixtures_.push_back(body.CreateFixture(&def));
        }
    } sink(*this, *host, EffectiveMaterial(), frame);
    BuildShapes(sink, Scaled(def_.offset, scale_), scale_);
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
    StopFollowing();
    rigidbody_ = nullptr;
}

void Collider2D::StopFollowing() {
    if (!followsBody_) return;
    followsBody_ = false;
    world_->RemoveChildCollider(*this);
}

Rigidbody2D* Collider2D::FindBody() const {
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (auto* body = t->gameObject().GetComponent<Rigidbody2D>()) return body;
    return nullptr;
}

Collider2D::Pose Collider2D::PoseOnBody() const {
    const Transform& bodyT = rigidbody_->transform();
    const Transform& own = transform();
    const Vector3 b = bodyT.Position(), c = own.Position();
    const float bodyDegrees = bodyT.EulerAngles().z;
    const b2Rot q(-bodyDegrees * mathf::kDeg2Rad);
    return {FromB2(b2Mul(q, b2Vec2(c.x - b.x, c.y - b.y))), own.EulerAngles().z - bodyDegrees};
}

void Collider2D::FollowBody() {
    transform().hasChanged = false;
    const Pose now = PoseOnBody();
    const bool moved = Vector2::Distance(now.origin, pose_.origin) > kPoseTolerance ||
                       std::fabs(mathf::DeltaAngle(now.degrees, pose_.degrees)) > kPoseTolerance ||
                       ScaleOf(transform()) != scale_;
    if (moved) Rebuild();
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
    // A child's shapes are placed on its body's frame, which in-place resizing does not know.
    if (followsBody_ || !ReshapeInPlace(fixtures_, Scaled(def_.offset, scale_), scale_)) {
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
    const Vector2 p{t.Position().x, t.Position().y};
    const float degrees = t.EulerAngles().z;
    if (!Finite(p) || !Finite(degrees)) return ReportShapeProblem("its transform is not a finite number; it stays put");
    ownBody_->SetTransform(ToB2(p), degrees * mathf::kDeg2Rad);
    if (ScaleOf(t) != scale_) Rescale();
    else WakeOverlapping();
}

void Collider2D::Rescale() {
    // Like a size change: a scale tween must not end and restart the contacts every frame.
    scale_ = ScaleOf(transform());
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
