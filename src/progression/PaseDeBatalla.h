#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/tween/Tween.h"
#include "progression/PaseDeBatallaCasillasInstancias.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class ContenedorDatos;
class PaseDeBatallaSo;

// The battle-pass screen of the menu scene: five levels a page, a box of each track under each
// level's shield, the page slider across them, and on the main menu the experience bar, the
// badge with the number of rewards waiting and the play button's pulse.
//
// The page starts at 0 whenever the menu scene is built. The badge is counted when the screen
// starts and when the player leaves it (a claim does not recount it by itself).
class PaseDeBatalla : public engine::Behaviour {
public:
    static constexpr float kEscalaMensaje = 1.2f;
    static constexpr float kEscalaBotonPlay = 1.1f;
    static constexpr float kDuracionPulso = 0.5f;

    // Authored.
    PaseDeBatallaCasillasInstancias _paseDeBatallaCasillasInstancias;
    std::array<engine::Text*, PaseDeBatallaCasillasInstancias::kCasillas> _textoNivelesPaseBatalla{};
    std::array<engine::Image*, PaseDeBatallaCasillasInstancias::kCasillas> _escudosNiveles{};
    engine::Slider* _sliderNivelPaseDeBatalla = nullptr;
    engine::Button* _botonAtras = nullptr;
    engine::Button* _botonAdelante = nullptr;
    engine::Slider* _sliderNivelFill = nullptr;  // the main menu's experience bar
    engine::Text* _textoNivel = nullptr;
    engine::Text* _textoExperiencia = nullptr;
    engine::RectTransform* _rectBotonPlayGame1 = nullptr;  // the main menu's play button; may be absent
    engine::Image* _imageMensajeReclamar = nullptr;        // the main menu's badge
    engine::Text* _textoCantidadReclamar = nullptr;
    const ContenedorDatos* _contenedorDatos = nullptr;
    PaseDeBatallaSo* _paseDeBatallaSo = nullptr;
    engine::GameObject* _paseDeBatalla = nullptr;  // the screen itself, hidden until opened
    engine::GameObject* _menuPrincipal = nullptr;  // the main menu it takes the place of

    void Init();
    void ActualizarPaseDeBatalla();
    void ActualizarNivelFill();
    void MensajeReclamar();
    void SliderNivelPaseDebatalla();
    void ActualizarSliderNivelPaseDebatalla();
    float SliderFill() const;
    void ActualizarTextosProductosNiveles();
    bool CheckNivel(int index) const;
    // numero: -5 or 5. A turn past either end changes nothing.
    void BotonAtrasYAdelante(int numero);
    // The main menu's button: the screen in place of the main menu, button sound.
    void Abrir();
    // The screen's close button: back to the main menu, the badge recounted; back sound.
    void Botonsalir();

    int IndexPagina() const { return _paseDeBatallaCasillasInstancias._indexPagina; }
    void IndexPagina(int index) { _paseDeBatallaCasillasInstancias._indexPagina = index; }
    void ActualizarPaseDeBatallaGratis() { _paseDeBatallaCasillasInstancias.ActualizarPaseDeBatallaGratis(); }
    void ActualizarPaseDeBatallaPago() { _paseDeBatallaCasillasInstancias.ActualizarPaseDeBatallaPago(); }
    // Rewards that can be claimed now, over both tracks.
    int PorReclamar() const;

protected:
    void Start() override { Init(); }

private:
    void ActualizarPaginas();

    engine::Tween _tweenMensajeReclamar;
};
