#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class ContenedorDatos;
class PoolPersonajeSO;

// The upgrades screen: raises, for coins, the level (1..4) of each character type of the current
// game and of its slingshot. Two panels switched by two tabs; the character panel pages through
// the roster's types one at a time.
//
// Levels are the current game's record (Data2), coins the shared one (Data1); both are read
// afresh at every refresh. A saved level outside 1..4 (an edited or damaged save) is shown,
// priced and raised as the nearest level in 1..4, as play reads it. A purchase writes the goods
// before the coins, so a failed second write never leaves the player charged for nothing.
//
// The buy buttons stay pressable below level 4 whatever the coins; a press that cannot be paid
// for, or that arrives at level 4, changes and saves nothing.
class MejorasUI : public engine::Behaviour {
public:
    static constexpr int kNivelMinimo = 1;
    static constexpr int kNivelMaximo = 4;
    static constexpr std::array<int, 3> _precios{100, 200, 300};  // from level L at index L - 1
    static constexpr std::array<const char*, 3> _preciosTextos{"100", "200", "300"};
    static constexpr const char* kTextoMax = "MAX";
    static constexpr float kEscalaPulso = 1.0f;        // the pictures pulse towards their full size
    static constexpr float kDuracionPulso = 0.5f;      // seconds each way
    static constexpr float kEscalaPestana = 1.1f;      // the tab of the hidden panel, enlarged
    static constexpr float kDuracionPestana = 0.3f;    // seconds
    static constexpr float kAbrirOjosMin = 1.0f;       // the blink: eyes open at a time drawn from here
    static constexpr float kAbrirOjosMax = 1.3f;
    static constexpr float kCerrarOjosMin = 1.7f;      // and shut at a time drawn from here (seconds)
    static constexpr float kCerrarOjosMax = 2.5f;

    // Authored (the screen's builder sets them).
    engine::Image* _imagePersonaje = nullptr;
    engine::Image* _imagePersonajeOjos = nullptr;
    engine::Image* _imageEscudoNivelPersonaje = nullptr;
    engine::Image* _imageFillPersonaje = nullptr;
    engine::Slider* _sliderNivelPersonaje = nullptr;
    engine::Text* _textoNivelPersonaje = nullptr;
    engine::Text* _textoPrecioPersonaje = nullptr;
    engine::Image* _imageHonda = nullptr;
    engine::Image* _imageEscudoNivelHonda = nullptr;
    engine::Image* _imageFillHonda = nullptr;
    engine::Slider* _sliderNivelHonda = nullptr;
    engine::Text* _textoNivelHonda = nullptr;
    engine::Text* _textoPrecioHonda = nullptr;
    engine::Button* _botonAtras = nullptr;
    engine::Button* _botonAdelante = nullptr;
    engine::Button* _botonMejoraPersonaje = nullptr;
    engine::Button* _botonMejoraHonda = nullptr;
    engine::GameObject* _panelHonda = nullptr;
    engine::GameObject* _panelPersonaje = nullptr;
    engine::Button* _botonSeleccionHonda = nullptr;
    engine::Button* _botonSeleccionPersonajes = nullptr;
    engine::Image* _iconoBotonHonda = nullptr;
    engine::Image* _iconoBotonPersonajes = nullptr;
    const ContenedorDatos* _contenedorDatos = nullptr;
    const PoolPersonajeSO* _personaje = nullptr;
    engine::Color _colorGris{0.7f, 0.7f, 0.7f, 1.0f};  // the tab icon of the panel shown
    engine::GameObject* _menuMejoras = nullptr;        // the screen itself, hidden until opened
    engine::GameObject* _menuPrincipal = nullptr;      // the main menu it takes the place of

    // The main menu's upgrades button: the screen in place of the main menu, the levels read
    // afresh (the page kept); button sound. Logs `panel` for both.
    void Abrir();
    // The screen's close button: back to the main menu; back sound.
    void Cerrar();

    // The buttons' actions.
    void BotonAtras();
    void BotonAdelante();
    void BotonMejoraPersonaje();
    void BotonMejoraHonda();
    void BotonSeleccion();

    // The character type shown (0 .. types - 1).
    int IndexPagina() const { return _indexPagina; }
    // A saved level as the screen shows and prices it: the nearest level in 1..4.
    static int NivelMostrado(std::int32_t guardado);

protected:
    // Before the first frame: the character panel on type 0, the tabs, the gauges, the
    // animations and both level displays.
    void Start() override;

private:
    void Animaciones();
    void Actualizar();
    void ActualizarDatosPersonaje();
    void ActualizarDatosHonda();
    void CambioSprite(int index);
    void CambiarAnimacionPersonaje();
    void Paginar(int paso);
    // Buys the next level of `nivel` when below 4 and affordable; true when bought.
    bool Comprar(std::int32_t& nivel);
    void MostrarNivel(int nivel, engine::Slider* slider, engine::Text* texto, engine::Text* precio,
                      engine::Button* boton) const;
    int Tipos() const;

    engine::Sequence _secuenciaPersonaje;
    engine::Tween _tweenBotonSeleccionHonda;
    engine::Tween _tweenBotonSeleccionPersonaje;
    int _indexPagina = 0;
};
