#pragma once

#include "platform/core/Behaviour.h"
#include "platform/tween/Tween.h"
#include "progression/MisionesCasillasInstancias.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MisionesSo;

// The missions screen of the menu scene: four missions a page, finished ones first, each
// reward claimed once; on the main menu the badge with the number of missions waiting to be
// claimed, counted when the screen starts and when the player leaves it.
class Misiones : public engine::Behaviour {
public:
    static constexpr float kEscalaMensaje = 1.2f;
    static constexpr float kDuracionPulso = 0.5f;

    // Authored.
    MisionesCasillasInstancias _misionesCasillasInstancias;
    engine::Button* _botonAtras = nullptr;
    engine::Button* _botonAdelante = nullptr;
    engine::Image* _imageMensajeReclamar = nullptr;  // the main menu's badge
    engine::Text* _textoCantidadReclamar = nullptr;
    MisionesSo* _misionesSo = nullptr;
    engine::GameObject* _misiones = nullptr;       // the screen itself, hidden until opened
    engine::GameObject* _menuPrincipal = nullptr;  // the main menu it takes the place of

    void Init();
    void ActualizarMisionesCasillas() { _misionesCasillasInstancias.ActualizarMisionesCasillas(); }
    int IndexPagina() const { return _misionesCasillasInstancias._indexPagina; }
    void IndexPagina(int index) { _misionesCasillasInstancias._indexPagina = index; }
    void MensajeReclamar();
    // numero: -4 or 4. A turn past either end changes nothing.
    void BotonAtrasYAdelante(int numero);
    // The main menu's button: the screen in place of the main menu, button sound.
    void Abrir();
    // The screen's close button: back to the main menu, the badge recounted; back sound.
    void BotonSalir();
    // Missions finished and not yet claimed.
    int PorReclamar() const;

protected:
    void Start() override { Init(); }

private:
    void ActualizarPaginas();

    engine::Tween _tweenMensajeReclamar;
};
