#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;  // world units (metres) per second², as the physics uses

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystemDef& def) : def_(def) {
    def_.duration = std::max(def_.duration, 1e-3f);
    def_.maxParticles = std::max(def_.maxParticles, 0);
    particles_.reserve(static_cast<size_t>(def_.maxParticles));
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

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0.0f;
    rateDebt_ = 0.0f;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particles_.size() < particles_.capacity(); ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const Transform& t = transform();
    // A direction within the cone around the object's up (its rotation about z).
    const float half = std::clamp(def_.coneAngle, 0.0f, 360.0f) * 0.5f;
    const float angle = (90.0f + t.EulerAngles().z + random_.Range(-half, half)) * mathf::kDeg2Rad;
    const Vector3 direction{std::cos(angle), std::sin(angle), 0.0f};
    Vector3 start = t.Position();
    if (def_.shapeRadius > 0.0f) {
        const float a = random_.Range(0.0f, 2.0f * mathf::kPi);
        const float r = def_.shapeRadius * std::sqrt(random_.Value());  // uniform over the disc
        start += Vector3{std::cos(a) * r, std::sin(a) * r, 0.0f};
    }
    Particle p;
    p.position = start;
    p.velocity = direction * def_.startSpeed.Evaluate(random_);
    p.age = 0.0f;
    p.lifetime = std::max(def_.startLifetime.Evaluate(random_), 1e-3f);
    p.size = def_.startSize.Evaluate(random_);
    p.rotation = def_.startRotation.Evaluate(random_);
    p.color = def_.startColor.Evaluate(random_);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime, float unscaledDeltaTime) {
    const float dt = def_.unscaledTime ? unscaledDeltaTime : deltaTime;
    if (dt <= 0.0f) return;
    Advance(dt);
    if (!playing_) return;
    float remaining = dt;
    while (playing_ && remaining > 0.0f) {
        const float step = std::min(remaining, def_.duration - cycleTime_);
        EmitDue(cycleTime_, cycleTime_ + step);
        cycleTime_ += step;
        remaining -= step;
        if (cycleTime_ >= def_.duration) {
            if (!def_.looping) playing_ = false;
            cycleTime_ = 0.0f;
        }
    }
}

void ParticleSystem::EmitDue(float from, float to) {
    // A burst belongs to [from, to); the one at the very end of a cycle goes with its last step.
    const bool last = to >= def_.duration;
    for (const ParticleBurst& b : def_.bursts)
        if (b.time >= from && (b.time < to || (last && b.time >= to - 1e-6f))) Emit(b.count);
    if (def_.rateOverTime > 0.0f) {
        rateDebt_ += def_.rateOverTime * (to - from);
        const int n = static_cast<int>(rateDebt_);
        rateDebt_ -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleSystem::Advance(float dt) {
    const Vector3 gravity{0.0f, -kGravity * def_.gravityModifier * dt, 0.0f};
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Order among particles does not matter, so the last one fills the hole.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleSystem::Draw(RenderContext& context) {
    const float fade = Fade();
    if (particles_.empty() || fade <= 0.0f) return;
    const Sprite* sprite = def_.sprite && def_.sprite->Texture() ? def_.sprite : nullptr;
    SDL_Texture* texture = sprite ? sprite->Texture() : context.White();
    Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (sprite) SpriteUV(*sprite, false, false, uv);
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        Color color = p.color;
        if (def_.colorOverLifetime) color = color * Color::Lerp(def_.colorStart, def_.colorEnd, t);
        color.a *= fade;
        float size = p.size;
        if (def_.sizeOverLifetime) size *= mathf::Lerp(def_.sizeStart, def_.sizeEnd, t);
        if (color.a <= 0.0f || size <= 0.0f) continue;
        const float a = p.rotation * mathf::kDeg2Rad, h = size * 0.5f;
        const Vector3 right{std::cos(a) * h, std::sin(a) * h, 0.0f}, up{-right.y, right.x, 0.0f};
        const Vector3 corners[4] = {p.position - right - up, p.position + right - up, p.position + right + up,
                                    p.position - right + up};
        context.WorldQuad(texture, corners, uv, color);
    }
}

}  // namespace engine
