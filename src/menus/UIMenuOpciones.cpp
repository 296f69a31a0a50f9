/*
 * Ties the volume sliders and frame-rate buttons to the mixer, the frame-rate setting and the
 * stored preferences. At start the stored values flow out to the controls and take effect; after
 * that each change flows from the control to its effect and into storage. Without an audio manager
 * a volume change is still stored, but mixer and icons are left alone.
 */
#include "menus/UIMenuOpciones.h"

#include <cstddef>

#include "audio/AudioManagerSO.h"
#include "core/ConfiguracionSo.h"
#include "menus/MenuEventos.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

void UIMenuOpciones::Start() {
    IniciarAudio();
    IniciarFrameRate();
}

void UIMenuOpciones::IniciarAudio() {
    const engine::Preferences& prefs = GetEngine().GetPrefs();
    for (engine::Slider* slider : {_sliderMusica, _sliderSonidos}) {
        slider->SetMinValue(kVolumenMinimo);
        slider->SetMaxValue(kVolumenMaximo);
    }
    // Full volume when nothing is stored yet. The range is set first, so the value lands on the
    // final scale.
    _sliderMusica->SetValueWithoutNotify(prefs.GetFloat(AudioManagerSO::MUSICA_PREFAPS, 1.0f));
    _sliderSonidos->SetValueWithoutNotify(prefs.GetFloat(AudioManagerSO::SONDIOS_PREFPS, 1.0f));
    if (AudioManagerSO* audio = AudioManagerSO::audioManagerSO) {
        // Called by hand because the sliders were set without notifying. The mixer gets what the
        // slider holds, not the raw stored number.
        audio->AudioMixerMusica(_sliderMusica->Value());
        audio->AudioMixerSonido(_sliderSonidos->Value());
        audio->ActualizarImageMusica(*_imageMusica, *_sliderMusica);
        audio->ActualizarImageSonido(*_imageSonido, *_sliderSonidos);
    }
    // Only now: the stored values just shown are not stored again.
    _sliderMusica->AddListener(gameObject(), [this](float v) { AudioMusicaSlider(v); });
    _sliderSonidos->AddListener(gameObject(), [this](float v) { AudioSonidosEfectosSlider(v); });
}

void UIMenuOpciones::IniciarFrameRate() {
    // Goes past FramesRate on purpose: that would store the choice again and play the button
    // sound.
    DesactivarBotonesToggles(ConfiguracionSo::FrameRateGuardado(GetEngine().GetPrefs()));
    // `i` is captured by value, so each button keeps its own index, which is also the number
    // stored.
    for (std::size_t i = 0; i < _togglesBotones.size(); ++i)
        _togglesBotones[i]->AddListener(gameObject(), [this, i] { FramesRate(static_cast<int>(i)); });
}

// `value` must be the slider's own value: only the stored preference uses it, while mixer and icon
// read the slider.
void UIMenuOpciones::AudioMusicaSlider(float value) {
    AudioManagerSO* audio = AudioManagerSO::audioManagerSO;
    if (audio) audio->AudioMixerMusica(_sliderMusica->Value());
    GuardarOpcion(GetEngine().GetPrefs(), AudioManagerSO::MUSICA_PREFAPS, value);
    if (audio) audio->ActualizarImageMusica(*_imageMusica, *_sliderMusica);
}

void UIMenuOpciones::AudioSonidosEfectosSlider(float value) {
    AudioManagerSO* audio = AudioManagerSO::audioManagerSO;
    if (audio) audio->AudioMixerSonido(_sliderSonidos->Value());
    GuardarOpcion(GetEngine().GetPrefs(), AudioManagerSO::SONDIOS_PREFPS, value);
    if (audio) audio->ActualizarImageSonido(*_imageSonido, *_sliderSonidos);
}

// Clearing every mark first leaves at most one lit. With three marks, index 1 lights the second;
// index 3 lights none, yet is still passed on to TargetFrame.
void UIMenuOpciones::DesactivarBotonesToggles(int index) {
    for (engine::GameObject* check : _checkToggles) check->SetActive(false);
    if (index >= 0 && index < static_cast<int>(_checkToggles.size()))
        _checkToggles[static_cast<std::size_t>(index)]->SetActive(true);
    if (_configuracionSo) _configuracionSo->TargetFrame(GetEngine(), index);
}

void UIMenuOpciones::FramesRate(int index) {
    DesactivarBotonesToggles(index);
    GuardarOpcion(GetEngine().GetPrefs(), ConfiguracionSo::kPreferenciaFrameRate, index);
    AudioManagerSO::AudiosUI(0);
}

// Only shows the panel; the controls were already filled in Start and are not read again.
void UIMenuOpciones::AbrirOpciones() {
    MostrarPanel(_menuOpciones, true);
    AudioManagerSO::AudiosUI(0);
}

void UIMenuOpciones::CerrarOpciones() {
    MostrarPanel(_menuOpciones, false);
    AudioManagerSO::AudiosUI(1);
}
