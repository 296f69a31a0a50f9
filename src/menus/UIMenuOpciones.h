#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
}  // namespace engine

class ConfiguracionSo;

// The options: the music and sound-effects volumes (sliders of linear gain, 0.0001 to 1, with
// an icon that turns muted at the minimum) and the frame rate (three choices, 30, 60 and 999
// frames per second, with a check mark on the chosen one). Every change takes effect at once
// and is stored then ("MusicaVolumen", "SonidosVolumen", "ToogleFrameRate"); showing the stored
// values stores nothing.
//
// Wired before its object is created; the panel itself may start hidden: this behaviour sits
// on an object that is active, so the stored values are shown before the panel first opens.
class UIMenuOpciones : public engine::Behaviour {
public:
    static constexpr float kVolumenMinimo = 0.0001f;  // -80 dB: silent
    static constexpr float kVolumenMaximo = 1.0f;

    // Authored.
    engine::GameObject* _menuOpciones = nullptr;  // the options panel
    engine::Slider* _sliderMusica = nullptr;
    engine::Slider* _sliderSonidos = nullptr;
    engine::Image* _imageMusica = nullptr;  // the volume icons
    engine::Image* _imageSonido = nullptr;
    std::vector<engine::Button*> _togglesBotones;    // one per frame-rate choice
    std::vector<engine::GameObject*> _checkToggles;  // the check mark of each choice, same order
    ConfiguracionSo* _configuracionSo = nullptr;

    // Slider change handlers: the mixer, the stored value and the icon.
    void AudioMusicaSlider(float value);
    void AudioSonidosEfectosSlider(float value);
    // A frame-rate button: the check mark, the rate, the stored choice, the button sound.
    void FramesRate(int index);
    // Only check mark `index` shown, and the rate applied.
    void DesactivarBotonesToggles(int index);

    // Opening and closing the panel (button sound, then back sound).
    void AbrirOpciones();
    void CerrarOpciones();

protected:
    void Start() override;

private:
    void IniciarAudio();
    void IniciarFrameRate();
};
