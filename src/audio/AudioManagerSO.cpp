/*
 * Holds the game's clip tables, mixer and icons as one asset and plays music and effects through
 * two sources on a lasting AudioManager object. Load must have filled the tables before
 * IniciarAudioManagerSo, which creates the object, starts the music, applies the saved volumes and
 * prepares the pitch dip. Effects go through PlayOneShot, which reads its table from the published
 * audioManagerSO and does nothing unless Iniciado() holds. Music changes fade the source out, swap
 * the clip and fade in. The player's volumes sit in the mixer, apart from the source volume that
 * the fades move.
 */
#include "audio/AudioManagerSO.h"
#include "core/TweenIds.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetReader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/Decibels.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenService.h"

// Shared but not owned: the two sources belong to the AudioManager object, and ResetStatics sets
// all four statics back when it goes.
AudioManagerSO* AudioManagerSO::audioManagerSO = nullptr;
engine::AudioSourceComponent* AudioManagerSO::audioSourceMusicaFondo = nullptr;
engine::AudioSourceComponent* AudioManagerSO::audioSourceAudioEfectos = nullptr;
engine::Tween AudioManagerSO::_tweenAudioEfectos;

namespace {

constexpr int kPrioridadMusica = 100;
constexpr float kFundido = 0.7f;          // seconds of each half of a music change
constexpr float kPitchMinimo = 0.95f;     // world effects: random pitch in [0.95, 1]
constexpr float kPitchHundido = 0.5f;     // the dip's lowest effects pitch
constexpr float kDuracionHundido = 0.2f;  // seconds down, and as many back up

// How many clips each table must hold: every index the game plays, unused ones included.
struct TablaDef {
    // The field's name in the asset, used by Load and by Validate's messages alike, so the two
    // cannot drift apart.
    const char* field;
    int minimum;
};
constexpr TablaDef kMusica{"_clipsMusicaFondo", 2};
constexpr TablaDef kEfectos{"_clipsEfectos", 16};
constexpr TablaDef kPersonajes{"_clipsEfectosPersonajes", 7};
constexpr TablaDef kHabilidades{"_clipsEfectosHabilidades", 4};
constexpr TablaDef kPoderes{"_clipsEfectosPoderes", 3};
constexpr TablaDef kUI{"_clipsEfectosUI", 8};

// Adds to problems and goes on, so one pass lists everything. With 14 clips in _clipsEfectos and
// slot 3 empty, it adds "holds 14 clips, needs 16" and "[3]: no clip". Clips beyond the minimum
// are allowed, but they must not be empty either.
void ValidateTable(const TablaDef& tabla, const std::vector<const engine::AudioClip*>& clips,
                   std::vector<std::string>& problems) {
    if (static_cast<int>(clips.size()) < tabla.minimum) {
        problems.push_back(std::string(tabla.field) + ": holds " + std::to_string(clips.size()) + " clips, needs " +
                           std::to_string(tabla.minimum));
    }
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i] == nullptr) problems.push_back(std::string(tabla.field) + "[" + std::to_string(i) + "]: no clip");
    }
}

// Forgets the published players when the "AudioManager" object goes (the engine's end), so
// that no static outlives what it points at.
class OlvidarAlSalir : public engine::Component {
protected:
    void OnDestroy() override { AudioManagerSO::ResetStatics(); }
};

// An authored group, or nullptr (the mixer's root) when the table is short.
const engine::AudioMixerGroup* GroupAt(const std::vector<const engine::AudioMixerGroup*>& groups, std::size_t index) {
    return index < groups.size() ? groups[index] : nullptr;
}

const engine::AudioClip* ClipAt(const std::vector<const engine::AudioClip*>& clips, int index) {
    // Tested as a signed number before the cast, which would turn -1 into a huge index. An empty
    // slot gives nullptr as well, so callers treat it like a bad index.
    if (index < 0 || index >= static_cast<int>(clips.size())) return nullptr;
    return clips[static_cast<std::size_t>(index)];
}

}  // namespace

void AudioManagerSO::Load(engine::AssetReader& reader) {
    reader.Field(kMusica.field, _clipsMusicaFondo);
    reader.Field(kEfectos.field, _clipsEfectos);
    reader.Field(kPersonajes.field, _clipsEfectosPersonajes);
    reader.Field(kHabilidades.field, _clipsEfectosHabilidades);
    reader.Field(kPoderes.field, _clipsEfectosPoderes);
    reader.Field(kUI.field, _clipsEfectosUI);
    reader.Field("_audioMixerGroups", _audioMixerGroups);
    // Optional until the icons are drawn: the options screen shows no icon without them.
    reader.Optional("_spritesBotonesAudio", _spritesBotonesAudio);
    reader.Field("_audioMixer", _audioMixer);
}

void AudioManagerSO::Validate(std::vector<std::string>& problems) const {
    ValidateTable(kMusica, _clipsMusicaFondo, problems);
    ValidateTable(kEfectos, _clipsEfectos, problems);
    ValidateTable(kPersonajes, _clipsEfectosPersonajes, problems);
    ValidateTable(kHabilidades, _clipsEfectosHabilidades, problems);
    ValidateTable(kPoderes, _clipsEfectosPoderes, problems);
    ValidateTable(kUI, _clipsEfectosUI, problems);
    // The size comes first, so [0] and [1] are read only when they exist. At start-up GroupAt
    // would quietly use the mixer's root for a missing one.
    if (_audioMixerGroups.size() < 2 || _audioMixerGroups[0] == nullptr || _audioMixerGroups[1] == nullptr) {
        problems.push_back("_audioMixerGroups: needs [0] the music group and [1] the effects group");
    }
    if (_spritesBotonesAudio.size() < 3)
        problems.push_back("_spritesBotonesAudio: needs 3 icons (music, effects, muted)");
    if (_audioMixer == nullptr) problems.push_back("_audioMixer: no mixer");
}

// ---------------------------------------------------------------- start-up

void AudioManagerSO::IniciarAudioManagerSo() {
    engine::Engine& engine = *GetEngine();
    // The AudioService must be registered already: the pointer is dereferenced straight away.
    engine::AudioService& audio = *engine.GetService<engine::AudioService>();

    engine::GameObject* object = engine.CreateObject("AudioManager");
    audioSourceMusicaFondo = object->AddComponent<engine::AudioSourceComponent>(audio);
    audioSourceAudioEfectos = object->AddComponent<engine::AudioSourceComponent>(audio);
    // On the same object as the sources, so the statics are cleared when the sources go.
    object->AddComponent<OlvidarAlSalir>();

    audioSourceMusicaFondo->SetClip(ClipAt(_clipsMusicaFondo, 0));
    audioSourceMusicaFondo->SetPriority(kPrioridadMusica);
    audioSourceMusicaFondo->SetLoop(true);
    audioSourceMusicaFondo->SetOutputGroup(GroupAt(_audioMixerGroups, 0));
    audioSourceMusicaFondo->Play();
    engine::LogEvent("music", {{"track", 0}});

    audioSourceAudioEfectos->SetLoop(false);
    audioSourceAudioEfectos->SetOutputGroup(GroupAt(_audioMixerGroups, 1));

    // The volumes the player chose last time, from the first note on: the options screen
    // applies them again when it opens, but the menus play before it ever does.
    AudioMixerMusica(engine.GetPrefs().GetFloat(MUSICA_PREFAPS, 1.0f));
    AudioMixerSonido(engine.GetPrefs().GetFloat(SONDIOS_PREFPS, 1.0f));

    if (_audioMixer == nullptr) {
        engine::ReportError("audio", "AudioManagerSO", "no _audioMixer: the effects pitch does not dip");
    } else {
        StartPitchDip();
    }
    // Keeps the object through scene changes, so the music plays on and the static source pointers
    // stay valid.
    engine.GetScenes().DontDestroyOnLoad(*object);
}

void AudioManagerSO::StartPitchDip() {
    // Read once, before a dip has moved the parameter. BuildPitchDip relies on this stored value
    // when it builds again, since a dip ended halfway leaves the parameter low.
    _audioMixer->GetFloat(PITCH_EFFECTOS, _pitchInicial);
    BuildPitchDip();
}

void AudioManagerSO::BuildPitchDip() {
    // Down and back up: two loops of a yo-yo from the pitch the effects had at start-up.
    engine::TweenService& tweens = *engine::TweenService::Of(*GetEngine());
    // From a start pitch of 1.0 the dip reaches 0.5 after 0.2 s and is back at 1.0 after 0.4 s.
    // autoKill is off so that the finished tween can be restarted, and paused holds it until
    // TweenAudioEfecto asks for it.
    _tweenAudioEfectos = tweens.MixerFloat(*_audioMixer, PITCH_EFFECTOS, kPitchHundido,
                                           {.duration = kDuracionHundido,
                                            .ease = engine::Ease::Linear,
                                            .loops = 2,
                                            .loopType = engine::LoopType::Yoyo,
                                            .id = TweenIds::kPitchEfectos,
                                            .autoKill = false,
                                            .paused = true});
    // Fixes the start at the stored pitch instead of whatever the parameter holds at this moment.
    _tweenAudioEfectos.From(_pitchInicial);
}

void AudioManagerSO::ResetStatics() {
    // From here on Iniciado() is false and CambiarMusica returns at its first test, so late calls
    // play nothing instead of using a destroyed source.
    audioManagerSO = nullptr;
    audioSourceMusicaFondo = nullptr;
    audioSourceAudioEfectos = nullptr;
    _tweenAudioEfectos = {};
}

// ---------------------------------------------------------------- music

void AudioManagerSO::CambiarMusica(int index) {
    if (audioSourceMusicaFondo == nullptr) return;
    // Logged when the change is asked for, a 0.7 s fade before the new clip starts, and for a bad
    // index as well.
    engine::LogEvent("music", {{"track", index}});
    // The swap waits for the end of the fade, so the old track is cut at silence; with the fade
    // back in, a change takes 1.4 s. The completion captures this, so the asset must outlive the
    // fade.
    engine::TweenService::Of(*GetEngine())
        ->Volume(*audioSourceMusicaFondo, 0.0f,
                 {.duration = kFundido, .onComplete = [this, index] { CambiarPista(index); }});
}

void AudioManagerSO::CambiarPista(int index) {
    const engine::AudioClip* clip = ClipAt(_clipsMusicaFondo, index);
    // A bad index is reported but the change goes on: the old track stops and the source is left
    // without a clip.
    if (clip == nullptr) {
        engine::ReportError("audio", "AudioManagerSO.CambiarMusica", "no music track " + std::to_string(index));
    }
    audioSourceMusicaFondo->Stop();
    audioSourceMusicaFondo->SetClip(clip);
    audioSourceMusicaFondo->Play();
    // 1.0 is the source's full volume, not the player's setting, which AudioMixerMusica keeps in
    // the mixer and which this fade does not touch.
    engine::TweenService::Of(*GetEngine())->Volume(*audioSourceMusicaFondo, 1.0f, {.duration = kFundido});
}

// ---------------------------------------------------------------- effects

bool AudioManagerSO::Iniciado() { return audioManagerSO != nullptr && audioSourceAudioEfectos != nullptr; }

// The member pointer picks the table out of audioManagerSO, so callers need no instance of their
// own; table is just the name for the log and the error.
void AudioManagerSO::PlayOneShot(const char* table, Tabla AudioManagerSO::*clips, int numero, float pitch,
                                 bool registrar) {
    if (!Iniciado()) return;
    // EventsWanted is asked first, so the entry is not built when nobody wants it. Logging comes
    // before the look-up, so a sound without a clip is recorded too.
    if (registrar && engine::EventsWanted()) engine::LogEvent("sound", {{"table", table}, {"index", numero}, {"pitch", pitch}});
    const engine::AudioClip* clip = ClipAt(audioManagerSO->*clips, numero);
    if (clip == nullptr) {
        engine::ReportError("audio", "AudioManagerSO", std::string("no ") + table + " sound " + std::to_string(numero));
        return;
    }
    // One source serves all the effects, so the pitch is set for each shot; otherwise a UI sound
    // after a world effect would keep, say, 0.97 instead of its own 1.0.
    audioSourceAudioEfectos->SetPitch(pitch);
    audioSourceAudioEfectos->PlayOneShot(*clip);
}

void AudioManagerSO::AudioEfectos(int numero) {
    // PlayOneShot tests this again, but audioManagerSO is needed here already, for the random
    // pitch. Past this test a call takes one random draw even when the clip turns out to be
    // missing.
    if (!Iniciado()) return;
    const float pitch = audioManagerSO->GetEngine()->GetRandom().Range(kPitchMinimo, 1.0f);
    PlayOneShot("efectos", &AudioManagerSO::_clipsEfectos, numero, pitch);
}

void AudioManagerSO::AudiosUI(int numero) { PlayOneShot("ui", &AudioManagerSO::_clipsEfectosUI, numero, 1.0f); }

void AudioManagerSO::AudioAvisoGanar() {
    // The false keeps this sound out of the event log; a missing clip is still reported.
    PlayOneShot("ui", &AudioManagerSO::_clipsEfectosUI, kSonidoAvisoGanar, 1.0f, false);
}

void AudioManagerSO::AudioEfectosPersonajes(int numero) {
    PlayOneShot("personajes", &AudioManagerSO::_clipsEfectosPersonajes, numero, 1.0f);
}

void AudioManagerSO::AudioEfectosHabilidades(int numero) {
    PlayOneShot("habilidades", &AudioManagerSO::_clipsEfectosHabilidades, numero, 1.0f);
}

void AudioManagerSO::AudioEfectosPoderes(int numero) {
    PlayOneShot("poderes", &AudioManagerSO::_clipsEfectosPoderes, numero, 1.0f);
}

void AudioManagerSO::TweenAudioEfecto() {
    // A kill-all whose group does not spare the dip's id ends it, perhaps halfway down, which
    // would leave every effect low for the rest of the run and stop the dips. Build it again.
    if (!_tweenAudioEfectos.IsActive() && audioManagerSO != nullptr && audioManagerSO->_audioMixer != nullptr) {
        // Built from the pitch stored at start-up, not from the lowered one that the killed dip
        // may have left behind.
        audioManagerSO->BuildPitchDip();
    }
    // A call during a running dip begins the same dip again instead of adding a second one.
    _tweenAudioEfectos.Restart();
}

// ---------------------------------------------------------------- volumes and icons

void AudioManagerSO::AudioMixerMusica(float value) {
    // The value is linear, as the preferences store it, while the mixer parameter is in decibels.
    // Without a mixer the setting is dropped.
    if (_audioMixer != nullptr) _audioMixer->SetFloat(MUSICA, engine::LinearToDecibels(value));
}

void AudioManagerSO::AudioMixerSonido(float value) {
    if (_audioMixer != nullptr) _audioMixer->SetFloat(SONIDOS_EFECTOS, engine::LinearToDecibels(value));
}

const engine::Sprite* AudioManagerSO::IconoDe(int encendido, float value, float minValue) const {
    // Only a value strictly above the minimum counts as on: with minValue 0.0001, a value of
    // 0.0001 gives the muted icon and 0.5 the one at encendido.
    const int index = value > minValue ? encendido : kSpriteSilencio;
    // The icons are optional, so the list may be empty or short and callers must be ready for
    // nullptr. Only the upper end is tested: encendido must not be negative.
    if (index >= static_cast<int>(_spritesBotonesAudio.size())) return nullptr;
    return _spritesBotonesAudio[static_cast<std::size_t>(index)];
}
