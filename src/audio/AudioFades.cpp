#include "audio/AudioFades.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// Eased out: the volume moves quickly at first and lands gently, so the end is not heard.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

void AudioFades::FadeVolume(engine::AudioSourceComponent& source, float to, float seconds, Done onDone) {
    Fade& fade = FreeFade();
    fade.source = &source;
    fade.from = source.Volume();
    fade.to = to;
    fade.seconds = std::max(0.0f, seconds);
    fade.elapsed = 0.0f;
    fade.order = nextOrder_++;
    fade.onDone = std::move(onDone);
}

int AudioFades::FadesRunning() const {
    return static_cast<int>(std::count_if(fades_.begin(), fades_.end(), [](const Fade& f) { return f.order != 0; }));
}

AudioFades::Fade& AudioFades::FreeFade() {
    for (Fade& fade : fades_) {
        if (fade.order == 0) return fade;
    }
    // Full: the oldest fade jumps to its end, so its completion is never lost.
    Fade& oldest =
        *std::min_element(fades_.begin(), fades_.end(), [](const Fade& a, const Fade& b) { return a.order < b.order; });
    Finish(oldest);
    return oldest;
}

void AudioFades::CreateDip(engine::AudioMixer& mixer, std::string parameter, float to, float seconds, int id) {
    dip_ = Dip{};
    dip_.mixer = &mixer;
    dip_.parameter = std::move(parameter);
    dip_.to = to;
    dip_.seconds = std::max(0.0f, seconds);
    dip_.id = id;
}

void AudioFades::RestartDip() {
    if (dip_.mixer == nullptr) return;
    if (!dip_.started) {
        dip_.started = true;
        dip_.mixer->GetFloat(dip_.parameter, dip_.start);
    }
    dip_.elapsed = 0.0f;
    dip_.playing = true;
    SetDipValue(dip_.start);
}

void AudioFades::Update() {
    const float deltaTime = gameObject().GetScene().GetEngine().GetTime().deltaTime;
    // In start order, so that of two fades of one source the newer one writes last; fades
    // started by a completion during this pass begin next frame.
    const std::uint64_t startedBefore = nextOrder_;
    std::uint64_t done = 0;
    while (Fade* fade = NextFade(done, startedBefore)) {
        done = fade->order;
        Advance(*fade, deltaTime);
    }
    AdvanceDip(deltaTime);
}

AudioFades::Fade* AudioFades::NextFade(std::uint64_t after, std::uint64_t before) {
    Fade* next = nullptr;
    for (Fade& fade : fades_) {
        if (fade.order > after && fade.order < before && (next == nullptr || fade.order < next->order)) next = &fade;
    }
    return next;
}

void AudioFades::Advance(Fade& fade, float deltaTime) {
    engine::AudioSourceComponent* source = fade.source.Get();
    if (source == nullptr) {
        fade = Fade{};  // its source is gone, and with it the reason to finish
        return;
    }
    fade.elapsed += deltaTime;
    if (fade.elapsed >= fade.seconds) {
        Finish(fade);
        return;
    }
    source->SetVolume(fade.from + (fade.to - fade.from) * EaseOut(fade.elapsed / fade.seconds));
}

void AudioFades::Finish(Fade& fade) {
    if (engine::AudioSourceComponent* source = fade.source.Get()) source->SetVolume(fade.to);
    Done onDone = std::move(fade.onDone);
    fade = Fade{};  // free before the completion runs: it may start a new fade
    if (onDone) onDone();
}

void AudioFades::AdvanceDip(float deltaTime) {
    if (!dip_.playing) return;
    dip_.elapsed += deltaTime;
    if (dip_.seconds <= 0.0f || dip_.elapsed >= 2.0f * dip_.seconds) {
        dip_.playing = false;  // kept, at its start value, for the next restart
        SetDipValue(dip_.start);
        return;
    }
    // Down in the first half, back up the same way in the second.
    const float t = dip_.elapsed / dip_.seconds;
    const float progress = t <= 1.0f ? t : 2.0f - t;
    SetDipValue(dip_.start + (dip_.to - dip_.start) * progress);
}

void AudioFades::SetDipValue(float value) { dip_.mixer->SetFloat(dip_.parameter, value); }

void AudioFades::OnDestroy() {
    if (onGone_) onGone_();
}
