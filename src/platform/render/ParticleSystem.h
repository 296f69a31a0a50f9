#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/core/Vector3.h"
#include "platform/render/Drawable.h"
#include "platform/render/MinMax.h"

namespace engine {

class Sprite;

// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;  // seconds from the start of the cycle, 0..duration
    int count = 10;     // particles
};

struct ParticleSystemDef {
    float duration = 1.0f;       // seconds of one emission cycle, > 0
    bool looping = false;        // cycles repeat until Stop
    bool playOnEnable = true;    // starts playing every time it is enabled
    float rateOverTime = 0.0f;   // particles per second while playing, besides the bursts
    std::vector<ParticleBurst> bursts;
    MinMaxFloat startLifetime = 1.0f;  // seconds
    MinMaxFloat startSpeed = 5.0f;     // world units per second, along the emission direction
    MinMaxFloat startSize = 0.3f;      // world units, the side of a particle's square
    MinMaxFloat startRotation = 0.0f;  // degrees about z
    MinMaxColor startColor{};          // multiplies the sprite
    float gravityModifier = 0.0f;      // multiples of 9.81 world units / s² pulling down
    float coneAngle = 360.0f;          // degrees of the spread of directions, centred on the object's up; 360 all round
    float shapeRadius = 0.0f;          // world units: particles start within this circle around the object
    // Over the lifetime, colour and size are multiplied by a value going from `start` to `end`.
    bool colorOverLifetime = false;
    Color colorStart = Color::White();
    Color colorEnd = Color::White().WithAlpha(0.0f);
    bool sizeOverLifetime = false;
    float sizeStart = 1.0f;
    float sizeEnd = 0.0f;
    const Sprite* sprite = nullptr;    // "first sprite frame" of every particle; null draws plain squares
    int maxParticles = 200;            // the pool, allocated once; emissions beyond it are dropped
    bool unscaledTime = false;         // runs on unscaled time (effects in a paused menu)
    std::uint64_t seed = 0;            // of the system's own random draws; 0 takes one from the creation order
    int sortingOrder = 0;
    Material* material = nullptr;      // fade
};

// Particles in world space: once emitted they fly on their own, whatever their emitter does.
// Playing runs cycles of `duration` seconds that emit the bursts and the rate; Stop ends the
// emission but lets living particles finish; Clear removes them. Nothing is allocated after
// construction.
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
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    const Sprite* FirstSpriteFrame() const { return def_.sprite; }
    void SetFirstSpriteFrame(const Sprite* sprite) { def_.sprite = sprite; }
    MinMaxColor StartColor() const { return def_.startColor; }
    void SetStartColor(MinMaxColor color) { def_.startColor = color; }
    // The constant start colour (tweens and game code that tint the whole effect).
    Color GetColor() const { return def_.startColor.min; }
    void SetColor(Color color) { def_.startColor = MinMaxColor(color); }
    MinMaxFloat StartSize() const { return def_.startSize; }
    void SetStartSize(MinMaxFloat size) { def_.startSize = size; }
    const ParticleSystemDef& Def() const { return def_; }

    void Simulate(float deltaTime, float unscaledDeltaTime) override;
    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        Color color;
    };
    void Advance(float dt);
    void EmitDue(float from, float to);
    void Spawn();

    ParticleSystemDef def_;
    std::vector<Particle> particles_;
    Random random_;
    float cycleTime_ = 0.0f;
    float rateDebt_ = 0.0f;  // fractional particles owed by the rate
    bool playing_ = false;
    bool seeded_ = false;
};

}  // namespace engine
