#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;          // world units (metres) per second², as the physics uses
constexpr float kPrewarmStep = 1.0f / 30;  // seconds per step of a prewarm: smooth enough, cheap at play time
constexpr int kMaxParticles = 100000;
constexpr float kEndTolerance = 1e-5f;  // seconds

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystemDef& def) : def_(def) {
    def_.duration = std::max(def_.duration, 1e-3f);
    def_.maxParticles = std::clamp(def_.maxParticles, 0, kMaxParticles);
    particles_.resize(static_cast<size_t>(def_.maxParticles));
    SetSortingOrder(def.sortingOrder);
    SetMaterial(def.material);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (!seeded_) {
        // Each system draws from its own generator, so effects never shift the game's own draws.
        random_.Seed(def_.seed != 0 ? def_.seed : 0x9E3779B97F4A7C15ull ^ (CreationIndex() * 0x100000001B3ull));
        seeded_ = true;
    }
    if (def_.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // A hidden effect must not reappear half-played when its pool shows it again.
    Stop();
    Clear();
    Drawable::OnDisable();
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    rateDebt_ = 0.0f;
    if (def_.prewarm && def_.looping)
        for (float t = 0.0f; t < def_.duration; t += kPrewarmStep) Run(kPrewarmStep);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Emit(int count) {
    if (count <= 0 || count_ >= Capacity()) return;
    // The emitter's placement is read once for the whole emission.
    const Transform& t = transform();
    Emitter from;
    from.position = t.Position();
    from.turn = t.EulerAngles().z;
    from.cos = std::cos(from.turn * mathf::kDeg2Rad);
    from.sin = std::sin(from.turn * mathf::kDeg2Rad);
    // The object's scale grows the whole effect (a bigger character's bigger explosion).
    from.scale = std::abs(t.LossyScale().x);
    from.cycle = cycleTime_ / def_.duration;
    for (int i = 0; i < count && count_ < Capacity(); ++i) Spawn(from);
}

Vector3 ParticleSystem::StartOffset(float scale) {
    if (def_.shapeBox.x != 0.0f || def_.shapeBox.y != 0.0f)
        return {random_.Range(-0.5f, 0.5f) * def_.shapeBox.x * scale,
                random_.Range(-0.5f, 0.5f) * def_.shapeBox.y * scale, 0.0f};
    if (def_.shapeRadius <= 0.0f) return {};
    const float a = random_.Range(0.0f, 2.0f * mathf::kPi);
    const float r = def_.shapeRadius * scale * std::sqrt(random_.Value());  // uniform over the disc
    return {std::cos(a) * r, std::sin(a) * r, 0.0f};
}

void ParticleSystem::Spawn(const Emitter& from) {
    const float scale = from.scale, cycle = from.cycle;
    // A direction within the cone around the object's up.
    const float half = std::clamp(def_.coneAngle, 0.0f, 360.0f) * 0.5f;
    const float angle = (90.0f + from.turn + random_.Range(-half, half)) * mathf::kDeg2Rad;
    const Vector3 direction{std::cos(angle), std::sin(angle), 0.0f};
    const Vector3 offset = StartOffset(scale);
    Particle& p = particles_[static_cast<size_t>(count_++)];
    p.position = from.position +
                 Vector3{offset.x * from.cos - offset.y * from.sin, offset.x * from.sin + offset.y * from.cos, 0.0f};
    p.velocity = direction * (def_.startSpeed.Evaluate(cycle, random_) * scale);
    p.age = 0.0f;
    p.lifetime = std::max(def_.startLifetime.Evaluate(cycle, random_), 1e-3f);
    p.size = def_.startSize.Evaluate(cycle, random_) * scale;
    p.rotation = def_.startRotation.Evaluate(cycle, random_) + from.turn;
    p.angularVelocity = def_.startAngularVelocity.Evaluate(cycle, random_);
    p.color = def_.startColor.Evaluate(cycle, random_);
}

void ParticleSystem::Simulate(float deltaTime, float unscaledDeltaTime) {
    const float dt = def_.unscaledTime ? unscaledDeltaTime : deltaTime;
    if (dt > 0.0f) Run(dt);
}

void ParticleSystem::Run(float dt) {
    Advance(dt);
    float remaining = dt;
    // A long frame may cross the end of a cycle (or several): each part emits what falls in it.
    while (playing_ && remaining > 0.0f) {
        // Frames of 1/60 s add up to a little under or over a whole cycle; within a hair of its
        // end counts as the end, so a cycle of n frames emits all it should in those n frames.
        const float left = def_.duration - cycleTime_;
        const bool ends = remaining >= left - kEndTolerance;
        const float step = ends ? left : remaining;
        EmitDue(cycleTime_, ends ? def_.duration : cycleTime_ + step);
        cycleTime_ += step;
        remaining = ends ? std::max(remaining - left, 0.0f) : 0.0f;
        if (ends) {
            if (!def_.looping) playing_ = false;
            cycleTime_ = 0.0f;
        }
    }
}

void ParticleSystem::EmitDue(float from, float to) {
    // A burst belongs to [from, to); one at the very end of a cycle goes with its last step.
    const bool last = to >= def_.duration;
    for (const ParticleBurst& b : def_.bursts)
        if (b.time >= from && (b.time < to || (last && b.time >= to - kEndTolerance))) Emit(b.count);
    if (def_.rateOverTime > 0.0f) {
        rateDebt_ += def_.rateOverTime * (to - from);
        const int n = static_cast<int>(rateDebt_ + kEndTolerance);  // 49.99999 owed is 50
        rateDebt_ -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleSystem::Advance(float dt) {
    const Vector3 gravity{0.0f, -kGravity * def_.gravityModifier * dt, 0.0f};
    for (int i = 0; i < count_;) {
        Particle& p = particles_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Order among particles does not matter, so the last one fills the hole.
            p = particles_[static_cast<size_t>(--count_)];
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
}

void ParticleSystem::Draw(RenderContext& context) {
    const float fade = Fade();
    if (count_ == 0 || fade <= 0.0f) return;
    const Sprite* sprite = def_.sprite && def_.sprite->Texture() ? def_.sprite : nullptr;
    SDL_Texture* texture = sprite ? sprite->Texture() : context.White();
    Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (sprite) SpriteUV(*sprite, false, false, uv);
    // A sprite keeps its proportions: the size is its height, as for a square.
    const float aspect = sprite && sprite->PixelHeight() > 0
                             ? static_cast<float>(sprite->PixelWidth()) / static_cast<float>(sprite->PixelHeight())
                             : 1.0f;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        const float t = p.age / p.lifetime;
        Color color = p.color;
        if (def_.colorOverLifetime) color = color * def_.lifetimeColor.Evaluate(t);
        color.a *= fade;
        float size = p.size;
        if (def_.sizeOverLifetime) size *= def_.lifetimeSize.Evaluate(t);
        if (color.a <= 0.0f || size <= 0.0f) continue;
        // Most effects never turn their particles: spare them the sine and cosine.
        const float h = size * 0.5f;
        float c = 1.0f, s = 0.0f;
        if (p.rotation != 0.0f) {
            c = std::cos(p.rotation * mathf::kDeg2Rad);
            s = std::sin(p.rotation * mathf::kDeg2Rad);
        }
        const Vector3 right{c * h * aspect, s * h * aspect, 0.0f};
        const Vector3 up{-s * h, c * h, 0.0f};
        const Vector3 corners[4] = {p.position - right - up, p.position + right - up, p.position + right + up,
                                    p.position - right + up};
        context.WorldQuad(texture, corners, uv, color);
    }
}

}  // namespace engine
