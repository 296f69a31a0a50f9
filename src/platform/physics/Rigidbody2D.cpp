#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kMinMass = 0.0001f;
constexpr float kMinCentroidInertia = 1e-4f;  // m², per kg: a disc of about 1.4 cm

// b2Vec2's default constructor leaves it uninitialised, so `b2MassData{}` is not all zero.
b2MassData NoMass() {
    b2MassData md;
    md.mass = 0.0f;
    md.center.SetZero();
    md.I = 0.0f;
    return md;
}

b2BodyType BodyTypeOf(BodyType2D type) { return type == BodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody; }

// Mass properties of one shape at unit density. Rounded polygons (boxes with an edge radius,
// capsules) count with their rounding, as the box around them: their core alone may have no
// area at all.
b2MassData UnitMass(const b2Shape& shape) {
    b2MassData md = NoMass();
    if (shape.GetType() == b2Shape::e_polygon && shape.m_radius > b2_polygonRadius * 1.5f) {
        const auto& poly = static_cast<const b2PolygonShape&>(shape);
        b2Vec2 lo = poly.m_vertices[0], hi = poly.m_vertices[0];
        for (int i = 1; i < poly.m_count; ++i) {
            lo = b2Min(lo, poly.m_vertices[i]);
            hi = b2Max(hi, poly.m_vertices[i]);
        }
        const float w = hi.x - lo.x + 2.0f * shape.m_radius, h = hi.y - lo.y + 2.0f * shape.m_radius;
        md.mass = w * h;
        md.center = 0.5f * (lo + hi);
        md.I = md.mass * (w * w + h * h) / 12.0f + md.mass * b2Dot(md.center, md.center);
        return md;
    }
    shape.ComputeMass(&md, 1.0f);
    return md;
}

}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2DDef& def) : def_(def) {
    if (!(def_.mass >= kMinMass)) def_.mass = kMinMass;  // also catches NaN
    if (!Finite(def_.gravityScale)) def_.gravityScale = 1.0f;
}

Rigidbody2D::~Rigidbody2D() {
    // Left only when the object went before this component woke (its colliders woke first).
    if (!body_ || !world_) return;
    world_->RemoveBody(*this);
    world_->World().DestroyBody(body_);
}

// Settings -------------------------------------------------------------------------------------

void Rigidbody2D::SetBodyType(BodyType2D type) {
    if (def_.type == type) return;
    def_.type = type;
    if (!body_) return;
    // Box2D ends the body's contacts on a type change; they start again on the next step.
    body_->SetType(BodyTypeOf(type));
    RefreshMass();
}

void Rigidbody2D::SetMass(float kg) {
    if (!Checked("SetMass", Finite(kg))) return;
    def_.mass = std::max(kg, kMinMass);
    RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Checked("SetGravityScale", Finite(scale))) return;
    def_.gravityScale = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // A resting body must feel its new weight (or lack of it) at once.
    if (body_->IsEnabled() && def_.type == BodyType2D::Dynamic) body_->SetAwake(true);
}

void Rigidbody2D::SetLinearDrag(float perSecond) {
    if (!Checked("SetLinearDrag", Finite(perSecond))) return;
    def_.linearDrag = std::max(perSecond, 0.0f);
    if (body_) body_->SetLinearDamping(def_.linearDrag);
}

void Rigidbody2D::SetAngularDrag(float perSecond) {
    if (!Checked("SetAngularDrag", Finite(perSecond))) return;
    def_.angularDrag = std::max(perSecond, 0.0f);
    if (body_) body_->SetAngularDamping(def_.angularDrag);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    def_.fixedRotation = fixed;
    if (!body_) return;
    body_->SetFixedRotation(fixed);  // Box2D resets the mass data here
    RefreshMass();
}

void Rigidbody2D::SetContinuous(bool continuous) {
    def_.continuous = continuous;
    if (body_) body_->SetBullet(continuous);
}

void Rigidbody2D::SetMaterial(const PhysicsMaterial2D* material) {
    def_.material = material;
    if (!body_) return;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        reinterpret_cast<Collider2D*>(f->GetUserData().pointer)->ApplyMaterial();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    def_.simulated = simulated;
    RefreshEnabled();
}

// Motion ---------------------------------------------------------------------------------------

Vector2 Rigidbody2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : Vector2{}; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (body_ && Checked("SetVelocity", Finite(v))) body_->SetLinearVelocity(engine::ToB2(v));
}

float Rigidbody2D::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() * mathf::kRad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_ && Checked("SetAngularVelocity", Finite(degreesPerSecond)))
        body_->SetAngularVelocity(degreesPerSecond * mathf::kDeg2Rad);
}

Vector2 Rigidbody2D::Position() const {
    if (body_) return FromB2(body_->GetPosition());
    const Vector3 p = transform().Position();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    return body_ ? body_->GetAngle() * mathf::kRad2Deg : transform().EulerAngles().z;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!InSimulation() || !Checked("AddForce", Finite(force))) return;
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(engine::ToB2(force), true);
    else body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!InSimulation() || !Checked("AddTorque", Finite(torque))) return;
    if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
    else body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const { return !body_ || !body_->IsAwake(); }

bool Rigidbody2D::InSimulation() const { return body_ && body_->IsEnabled(); }

// Joining and leaving the world ----------------------------------------------------------------

void Rigidbody2D::OnEnable() {
    if (!EnsureBody()) return;
    PullTransform();
    RefreshEnabled();
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0.0f);
    RefreshEnabled();
}

void Rigidbody2D::OnDestroy() { Release(); }

void Rigidbody2D::RefreshEnabled() {
    if (body_) body_->SetEnabled(def_.simulated && IsActiveAndEnabled());
}

b2Body* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    if (!world_) world_ = PhysicsWorld::Of(gameObject());
    if (!world_) {
        ReportError("physics", gameObject().Path(), "Rigidbody2D without a PhysicsWorld service; it stays out of the world");
        return nullptr;
    }
    const Transform& t = transform();
    b2BodyDef def;
    def.type = BodyTypeOf(def_.type);
    Checked("its transform", PlaceBody(def, {t.Position().x, t.Position().y}, t.EulerAngles().z));
    def.gravityScale = def_.gravityScale;
    def.linearDamping = def_.linearDrag;
    def.angularDamping = def_.angularDrag;
    def.fixedRotation = def_.fixedRotation;
    def.bullet = def_.continuous;
    def.enabled = false;  // OnEnable lets it in
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->World().CreateBody(&def);
    world_->AddBody(*this);
    const Vector3 s = t.LossyScale();
    lastScale_ = {s.x, s.y};
    // Colliders that woke before this body (static, or on an outer body) move here.
    colliders_.clear();
    gameObject().GetComponentsInChildren(colliders_);
    for (Collider2D* c : colliders_)
        if (c->InWorld() && c->rigidbody_ != this && c->FindBody() == this) c->Rebuild();
    RefreshMass();
    return body_;
}

void Rigidbody2D::RefreshMass() {
    if (!body_ || def_.type != BodyType2D::Dynamic) return;
    b2MassData total = NoMass();
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        const b2MassData md = UnitMass(*f->GetShape());
        if (!(md.mass > 1e-9f) || !std::isfinite(md.I) || !std::isfinite(md.center.x) || !std::isfinite(md.center.y))
            continue;
        total.mass += md.mass;
        total.center += md.mass * md.center;
        total.I += md.I;
    }
    b2MassData data = NoMass();
    data.mass = def_.mass;
    if (total.mass > 0.0f) {
        const float share = def_.mass / total.mass;
        data.center = (1.0f / total.mass) * total.center;
        // Box2D asserts a positive inertia about the centre; a speck far from the origin (a blast
        // starting from radius 0 at an offset) can round it to nothing, so it is given a floor.
        const float aboutOrigin = def_.mass * b2Dot(data.center, data.center);
        // The relative part keeps the floor above the rounding of Box2D's subtraction.
        const float floor = aboutOrigin * (1.0f + 1e-4f) + def_.mass * kMinCentroidInertia;
        data.I = std::max(total.I * share, floor);
    } else {
        data.I = def_.mass * 0.125f;  // a 1 m disc: shapeless bodies still turn under torque
    }
    body_->SetMassData(&data);
}

bool Rigidbody2D::Checked(const char* what, bool finite) const {
    // Box2D asserts on a NaN or an infinity, which would take the whole game down; bad arithmetic
    // in a behaviour is reported and the body keeps its last good state.
    if (!finite) ReportError("physics", gameObject().Path(), std::string("Rigidbody2D: ") + what + " is not a finite number");
    return finite;
}

void Rigidbody2D::Release() {
    if (!body_) return;
    // Its colliders go with the body; they must not reach back for it later.
    colliders_.clear();
    gameObject().GetComponentsInChildren(colliders_, true);
    for (Collider2D* c : colliders_) {
        if (c->rigidbody_ != this) continue;
        c->StopFollowing();
        c->rigidbody_ = nullptr;
    }
    world_->RemoveBody(*this);
    world_->World().DestroyBody(body_);
    body_ = nullptr;
}

// Transform sync -------------------------------------------------------------------------------

void Rigidbody2D::PullTransform() {
    Transform& t = transform();
    const Vector3 s = t.LossyScale();
    const Vector2 scale{s.x, s.y};
    if (scale != lastScale_) {
        lastScale_ = scale;
        colliders_.clear();
        gameObject().GetComponents(colliders_);
        for (Collider2D* c : colliders_)
            if (c->InWorld() && c->scale_ != scale) c->Rescale();
    }
    const Vector3 p = t.Position();
    const float angle = t.EulerAngles().z * mathf::kDeg2Rad;
    t.hasChanged = false;
    if (!Checked("its transform", Finite(Vector2{p.x, p.y}) && Finite(angle))) return;
    body_->SetTransform(engine::ToB2({p.x, p.y}), angle);
    // Box2D updates contacts only around awake bodies: a teleported one must look again.
    if (body_->IsEnabled()) body_->SetAwake(true);
}

void Rigidbody2D::PushTransform() {
    Transform& t = transform();
    const b2Vec2 p = body_->GetPosition();
    t.SetPlanarPose({p.x, p.y}, body_->GetAngle() * mathf::kRad2Deg);
    t.hasChanged = false;
}

}  // namespace engine
