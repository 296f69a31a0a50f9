#pragma once

#include <string>
#include <vector>

#include "core/IAudioManagerSo.h"
#include "platform/assets/DataAsset.h"
#include "platform/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSourceComponent;
class Sprite;
struct AudioMixerGroup;
}  // namespace engine

// Every sound of the game and the calls that play them. One persistent music player and one
// shared effects player are made at start-up and kept across scene loads; the rest of the
// game plays through the static calls below, each picking a clip by index from one table:
//
//   _clipsMusicaFondo         0 menus, 1 levels
//   _clipsEfectos             0 elastic, 1 launch, 2 explosion, 3 retire burst, 4 splash,
//                             5/6/7 glass/wood/rock hit, 8 (unused), 9/10/11 glass/wood/rock
//                             break, 12 enemy defeated, 13 collectible, 14 grass, 15 balloon
//   _clipsEfectosPersonajes   one voice per character type 0..6
//   _clipsEfectosHabilidades  0 boost/dive/slam, 1 bomb, 2 split, 3 explosion
//   _clipsEfectosPoderes      one per in-level power 0..2
//   _clipsEfectosUI           0 button, 1 back, 2 coin, 3 goods, 4 (unused), 5 win panel,
//                             6 (unused), 7 battle-pass level, 8 level cleared (the win's cue)
//
// World effects get a fresh random pitch in [0.95, 1]; every other table plays at pitch 1.
// The pitch is the shared source's, so it also bends one-shots still sounding. The mixer's
// "PitchEfectos" dips on top of that during explosions and slow motion.
//
// Each play call logs a `sound` event (table, index, pitch) and each music change a `music`
// event (track). Frame thread only.
class AudioManagerSO : public engine::DataAsset, public IAudioManagerSo {
public:
    static constexpr const char* MUSICA = "Musica";                   // mixer: music volume, dB
    static constexpr const char* SONIDOS_EFECTOS = "SonidosEfectos";  // mixer: effects volume, dB
    static constexpr const char* MUSICA_PREFAPS = "MusicaVolumen";    // preferences: music slider
    static constexpr const char* SONDIOS_PREFPS = "SonidosVolumen";   // preferences: effects slider
    static constexpr const char* PITCH_EFFECTOS = "PitchEfectos";     // mixer: effects pitch

    // The asset in use, published by the start-up; null before.
    static AudioManagerSO* audioManagerSO;
    // The music player; public so that the level flow can fade it. Null before start-up.
    static engine::AudioSourceComponent* audioSourceMusicaFondo;
    // The effects player: every effect is a one-shot on it. Null before start-up.
    static engine::AudioSourceComponent* audioSourceAudioEfectos;

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // Makes this asset the one every static play call goes to (the start-up's first step).
    void PublicarAudioManager() override { audioManagerSO = this; }

    // Once per run, before the first frame: the "AudioManager" object with both players, the
    // menu music playing, the stored volumes applied, the pitch dip built and paused. Needs a current engine with an
    // AudioService and a TweenService.
    void IniciarAudioManagerSo() override;

    // Fades the music out over 0.7 s, then plays track `index` from its start and fades it in
    // over 0.7 s. Each call runs its own fade-out and swap, also while another is running.
    void CambiarMusica(int index);

    // The play calls. Before start-up they do nothing; an index past a table's end is
    // reported and plays nothing.
    static void AudioEfectos(int numero);
    static void AudiosUI(int numero);
    // The win's cue, interface sound 8, as the continue button arrives. The `win_ready` event
    // logged at that moment stands for it, so it logs no `sound` of its own: the log of a won
    // level, which the recorded replays pin, keeps its shape.
    static void AudioAvisoGanar();
    static constexpr int kSonidoAvisoGanar = 8;
    static void AudioEfectosPersonajes(int numero);
    static void AudioEfectosHabilidades(int numero);
    static void AudioEfectosPoderes(int numero);

    // Plays the pitch dip again from its start.
    static void TweenAudioEfecto();

    // Slider values 0.0001..1 to the mixer's volumes: 20·log10(value) dB (1 → 0 dB,
    // 0.0001 → −80 dB).
    void AudioMixerMusica(float value);
    void AudioMixerSonido(float value);

    // The icon of a volume control: its "on" sprite while the slider is above its minimum,
    // else the muted one. Any image with SetSprite(const Sprite*) and slider with Value() and
    // MinValue() will do.
    template <class Image, class Slider>
    void ActualizarImageMusica(Image& imageMusica, const Slider& sliderMusica) const {
        imageMusica.SetSprite(IconoDe(kSpriteMusica, sliderMusica.Value(), sliderMusica.MinValue()));
    }
    template <class Image, class Slider>
    void ActualizarImageSonido(Image& imageSonido, const Slider& sliderSonido) const {
        imageSonido.SetSprite(IconoDe(kSpriteSonido, sliderSonido.Value(), sliderSonido.MinValue()));
    }
    // The rule behind both: sprite `encendido` above the minimum, else sprite 2.
    const engine::Sprite* IconoDe(int encendido, float value, float minValue) const;

    // The pitch dip (tween id 3); a dead handle before start-up.
    static const engine::Tween& PitchDip() { return _tweenAudioEfectos; }
    // Forgets the statics: for tests, which make an engine per case.
    static void ResetStatics();

    static constexpr int kSpriteMusica = 0;
    static constexpr int kSpriteSonido = 1;
    static constexpr int kSpriteSilencio = 2;

private:
    using Tabla = std::vector<const engine::AudioClip*>;
    static bool Iniciado();
    void StartPitchDip();
    void BuildPitchDip();
    static void PlayOneShot(const char* table, Tabla AudioManagerSO::*clips, int numero, float pitch,
                            bool registrar = true);
    void CambiarPista(int index);

    Tabla _clipsMusicaFondo;
    Tabla _clipsEfectos;
    Tabla _clipsEfectosPersonajes;
    Tabla _clipsEfectosHabilidades;
    Tabla _clipsEfectosPoderes;
    Tabla _clipsEfectosUI;
    std::vector<const engine::AudioMixerGroup*> _audioMixerGroups;  // [0] music, [1] effects
    std::vector<const engine::Sprite*> _spritesBotonesAudio;        // music on, effects on, muted
    engine::AudioMixer* _audioMixer = nullptr;
    float _pitchInicial = 1.0f;  // the effects pitch at start-up: where the dip starts and ends

    // The pitch dip of the effects group: paused, kept after it ends, replayed from its start.
    static engine::Tween _tweenAudioEfectos;
};
