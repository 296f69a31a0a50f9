// The audio's costs: one device block of a busy mix, and rendering every shipped sound at
// load. Counts allocations in the mix, which must stay at zero.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "AllocationCounter.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MixerDefReader.h"

namespace {

const std::filesystem::path kSounds = std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "sounds";

// Builds one second of a sine, with the same value written to every channel of a frame, so samples
// are interleaved. A whole number of hertz completes whole cycles in that second (440 at 440 Hz),
// so a looped clip joins its end to its start without a jump.
engine::AudioClip Tone(float hertz, int channels) {
    const int frames = engine::kSampleRate;
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float value =
            0.05f * std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / engine::kSampleRate);
        for (int c = 0; c < channels; ++c) samples.push_back(value);
    }
    return engine::AudioClip("tone", channels, std::move(samples));
}

// 32 voices, half mono and half stereo, all resampled (source pitch 0.97 and a gliding
// effects pitch), while a music volume fade runs: the worst a level does.
void MixBlockOf32Voices(benchmark::State& state) {
    const engine::MixerDefResult def = engine::ReadMixerDefFile(kSounds / "mixer" / "AudioMixer.json");
    if (!def.error.empty()) {
        state.SkipWithError(def.error.c_str());
        return;
    }
    engine::AudioMixer mixer(def.def);
    // The sources are given the addresses of these clips, so both are declared before the vector
    // and are destroyed after it.
    const engine::AudioClip mono = Tone(440.0f, 1);
    const engine::AudioClip stereo = Tone(660.0f, 2);
    std::vector<engine::AudioSource> sources;
    for (int i = 0; i < 32; ++i) {
        // Even voices are mono and odd ones stereo. The first four go to Music and the other 28 to
        // Effects, so each group gets as many mono voices as stereo.
        sources.push_back(mixer.CreateSource({.clip = i % 2 ? &stereo : &mono,
                                              .pitch = 0.97f,
                                              .loop = true,
                                              .group = mixer.FindGroup(i < 4 ? "Music" : "Effects")}));
        sources.back().Play();
    }
    const int frames = static_cast<int>(state.range(0));
    std::vector<float> block(static_cast<std::size_t>(frames) * engine::kOutputChannels);
    // One block is rendered before counting starts, so what the first call allocates stays out of
    // the figure.
    mixer.Render(block);
    long blocks = 0;
    long long allocated = 0;
    for (auto _ : state) {
        // Both parameters change before every block: even blocks ask for 1.0 and 0.0, odd ones for
        // 0.5 and -10.0. The counter is read after these calls, so only allocations made inside
        // Render are added up.
        mixer.SetFloat("PitchEfectos", blocks % 2 ? 0.5f : 1.0f);
        mixer.SetFloat("Musica", blocks % 2 ? -10.0f : 0.0f);
        const long long before = bench::allocations.load(std::memory_order_relaxed);
        mixer.Render(block);
        allocated += bench::allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(block.data());
        ++blocks;
    }
    state.counters["voices"] = mixer.Stats().voicesSounding;
    state.counters["allocs_per_block"] = static_cast<double>(allocated) / static_cast<double>(blocks);
    // Seconds of sound mixed, which kIsRate divides by the time measured: 10 seconds mixed in half
    // a second reads 20.
    state.counters["realtime_x"] =
        benchmark::Counter(static_cast<double>(blocks) * frames / engine::kSampleRate, benchmark::Counter::kIsRate);
}
BENCHMARK(MixBlockOf32Voices)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);

// Everything LoadFolder does for the shipped sounds: read, parse, synthesise, render tracks.
void RenderShippedSounds(benchmark::State& state) {
    std::size_t clips = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        // A new library in each iteration makes every pass load the whole folder again.
        engine::ClipLibrary library;
        const engine::ClipLoadReport report = library.LoadFolder(kSounds);
        if (!report.errors.empty()) {
            state.SkipWithError(report.errors.front().c_str());
            return;
        }
        clips = library.Size();
        // Reset on each pass, so the counter holds the length of one set of sounds however many
        // iterations run.
        seconds = 0.0;
        for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
            // Clips are looked up by file name without extension, and an entry that yields no clip
            // adds nothing.
            if (const engine::AudioClip* clip = library.Find(entry.path().stem().string())) seconds += clip->Seconds();
        }
    }
    state.counters["clips"] = static_cast<double>(clips);
    state.counters["seconds_of_sound"] = seconds;
}
BENCHMARK(RenderShippedSounds)->Unit(benchmark::kMillisecond);

}  // namespace
