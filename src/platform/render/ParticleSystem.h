#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Curve.h"
#include "platform/render/Drawable.h"
#include "platform/render/Gradient.h"
#include "platform/render/MinMaxCurve.h"
#include "platform/render/MinMaxGradient.h"

namespace engine {

class Sprite;

// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;  // seconds from the start of the cycle, 0..duration
    int count = 10;     // particles
};

struct ParticleSystemDef {
    float duration = 1.0f;      // seconds of one emission cycle, > 0
    bool looping = false;       // cycles repeat until Stop
    bool prewarm = false;       // looping only: starts as if it had already run one cycle (rain already falling)
    bool playOnEnable = true;   // starts playing every time it is enabled
    float rateOverTime = 0.0f;  // particles per second while playing, besides the bursts
    std::vector<ParticleBurst> bursts;

    // Start values, evaluated per particle at its emission time within the cycle.
    MinMaxCurve startLifetime = 1.0f;         // seconds, > 0
    MinMaxCurve startSpeed = 5.0f;            // world units per second, along the emission direction
    MinMaxCurve startSize = 0.3f;             // world units: the side of a particle's square
    MinMaxCurve startRotation = 0.0f;         // degrees about z
    MinMaxCurve startAngularVelocity = 0.0f;  // degrees per second about z (leaves and feathers tumble)
    MinMaxGradient startColor{};              // multiplies the sprite
    float gravityModifier = 0.0f;             // multiples of 9.81 world units / s² pulling down

    // Where particles start and where they head, in the object's frame (turned and scaled with it).
    float coneAngle = 360.0f;  // degrees of the spread of directions, centred on the object's up; 360 all round
    float shapeRadius = 0.0f;  // world units: particles start within this disc around the object
    Vector2 shapeBox{};        // world units: when not zero, they start within this box instead (rain, snow)

    // Over each particle's life (its age / lifetime, 0..1) its colour and size are multiplied by these.
    bool colorOverLifetime = false;
    Gradient lifetimeColor = Gradient::Between(Color::White(), Color::White().WithAlpha(0.0f));
    bool sizeOverLifetime = false;
    Curve lifetimeSize = Curve::Linear(1.0f, 0.0f);

    const Sprite* sprite = nullptr;  // "first sprite frame" of every particle; null draws plain squares
    int maxParticles = 200;          // the pool, allocated once, 0..100000; emissions beyond it are dropped
    bool unscaledTime = false;       // runs on unscaled time (effects in a paused menu)
    std::uint64_t seed = 0;          // of the system's own random draws; 0 takes one from the creation order
    int sortingOrder = 0;
    Material* material = nullptr;  // fade
};

// Particles in world space: once emitted they fly on their own, whatever their emitter does, so
// a pooled burst that is moved and played again leaves its earlier particles where they were.
//
// Playing runs cycles of `duration` seconds that emit the bursts and the rate. Play on a system
// that is already playing starts its cycle again, so its bursts fire anew (a pooled burst handed
// out twice in a row shows twice). Stop ends the emission but lets living particles finish; Clear
// removes them; disabling the component or its object does both. Nothing is allocated after
// construction: the particles live in a fixed-capacity pool.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(const ParticleSystemDef& def = {});

    void Play();
    // Stops emitting; particles alive go on until their lifetime ends.
    void Stop();
    // Removes every particle at once.
    void Clear();
    // Emits `count` particles now (at most what the pool has left).
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || count_ > 0; }
    int ParticleCount() const { return count_; }
    int Capacity() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float CycleTime() const { return cycleTime_; }

    // The picture of every particle; replaceable while playing (the pools give one burst
    // template a sprite per character or per block).
    const Sprite* FirstSpriteFrame() const { return def_.sprite; }
    void SetFirstSpriteFrame(const Sprite* sprite) { def_.sprite = sprite; }
    const MinMaxGradient& StartColor() const { return def_.startColor; }
    void SetStartColor(const MinMaxGradient& color) { def_.startColor = color; }
    // The constant start colour (tweens and game code that tint the whole effect).
    Color GetColor() const { return def_.startColor.min; }
    void SetColor(Color color) { def_.startColor = MinMaxGradient(color); }
    const MinMaxCurve& StartSize() const { return def_.startSize; }
    void SetStartSize(const MinMaxCurve& size) { def_.startSize = size; }
    const ParticleSystemDef& Def() const { return def_; }

    void Simulate(float deltaTime, float unscaledDeltaTime) override;
    bool MovesByItself() const override { return true; }
    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float angularVelocity;
        Color color;
    };
    void Run(float dt);
    void Advance(float dt);
    void EmitDue(float from, float to);
    // Where an emission comes from: the object's placement and the cycle, read once per emission.
    struct Emitter {
        Vector3 position;
        float turn, cos, sin;  // degrees about z, and its cosine and sine
        float scale;
        float cycle;  // 0..1 of the cycle
    };
    void Spawn(const Emitter& from);
    Vector3 StartOffset(float scale);

    ParticleSystemDef def_;
    std::vector<Particle> particles_;  // sized once; the first count_ are alive
    int count_ = 0;
    Random random_;
    float cycleTime_ = 0.0f;
    float rateDebt_ = 0.0f;  // fractional particles owed by the rate
    bool playing_ = false;
    bool seeded_ = false;
};

}  // namespace engine
