#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class MenuUIMapasNivelesSO;
class PoolPersonajeSO;

// The main menu's side of the chosen game: its character jumping and spinning, and the stars won
// over all its maps against all there are to win ("T/M" and a bar). The map screen counts the
// stars when it is created, before any first frame, so they are ready when this starts.
class UIMenuJuegos : public engine::Behaviour {
public:
    static constexpr int kEstrellasPorNivel = 3;

    // Authored.
    engine::Image* _personajeImage = nullptr;
    engine::Image* _personajeImageOjos = nullptr;
    engine::Text* _textoEstrellasTotales = nullptr;
    engine::Slider* _sliderEstrellas = nullptr;
    MenuUIMapasNivelesSO* _menuUIMapasNivelesSO = nullptr;  // absent: no maps, 0/0
    PoolPersonajeSO* _personajes = nullptr;

    // The star total and its bar.
    void ActualizarEstrellas();
    // Eye picture `index` of character 0.
    void CambiarSpritePersonajeOjos(int index);

    // The stars that can be won: every level of every map, three each.
    static int EstrellasMaximas(int mapas, int nivelesPorMapa) { return mapas * nivelesPorMapa * kEstrellasPorNivel; }
    // The read-out of `total` stars of `maximo`.
    static std::string TextoEstrellas(int total, int maximo) {
        return std::to_string(total) + "/" + std::to_string(maximo);
    }

protected:
    void Start() override;
};
