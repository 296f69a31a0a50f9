#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace engine {
class AudioMixer;
class AudioSourceComponent;
}  // namespace engine

// The audio manager's changes over time: volume fades of its sources and the pitch dip of a
// mixer parameter. It lives on the "AudioManager" object, so nothing it drives outlives it.
// Fades and the dip run on scaled game time, like every tween of the game that does not ask
// for unscaled time: they stand still while the time scale is 0.
//
// Frame thread. Nothing here allocates per frame: fades live in a fixed table.
class AudioFades : public engine::Behaviour {
public:
    using Done = std::function<void()>;
    static constexpr int kCapacity = 8;  // fades at once; more finish the oldest at once

    // Fades source's volume from its value now to `to` (0..1) over `seconds` (>= 0), eased out
    // (fast first, gentle landing). onDone runs once when the fade ends. Several fades of one
    // source may run at once: each sets the volume every frame, the latest started last.
    void FadeVolume(engine::AudioSourceComponent& source, float to, float seconds, Done onDone = {});
    int FadesRunning() const;

    // The lasting dip of a mixer parameter: from the parameter's value when it first plays to
    // `to` in `seconds`, linearly, and back again in as long. Created paused; replayed by
    // RestartDip, which always begins again from the start value.
    void CreateDip(engine::AudioMixer& mixer, std::string parameter, float to, float seconds, int id);
    void RestartDip();
    bool DipPlaying() const { return dip_.playing; }
    int DipId() const { return dip_.id; }

    // Runs once when the object goes, so whoever published this object can forget it.
    void OnGone(std::function<void()> onGone) { onGone_ = std::move(onGone); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Fade {
        engine::Ref<engine::AudioSourceComponent> source;
        float from = 0.0f;
        float to = 0.0f;
        float seconds = 0.0f;
        float elapsed = 0.0f;
        std::uint64_t order = 0;  // start order; 0 = free slot
        Done onDone;
    };
    struct Dip {
        engine::AudioMixer* mixer = nullptr;
        std::string parameter;
        float start = 1.0f;
        float to = 1.0f;
        float seconds = 0.0f;
        float elapsed = 0.0f;
        int id = 0;
        bool started = false;  // start value captured
        bool playing = false;
    };

    Fade& FreeFade();
    Fade* NextFade(std::uint64_t after, std::uint64_t before);
    void Advance(Fade& fade, float deltaTime);
    void Finish(Fade& fade);
    void AdvanceDip(float deltaTime);
    void SetDipValue(float value);

    std::array<Fade, kCapacity> fades_;
    std::uint64_t nextOrder_ = 1;
    Dip dip_;
    std::function<void()> onGone_;
};
