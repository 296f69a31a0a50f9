#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// The parts of one map button, wired by its template. It has no behaviour of its own: the
// map screen's asset fills it for whatever map its slot shows.
class BotonMapas : public engine::Behaviour {
public:
    engine::Image* imageUIEnemigo = nullptr;      // the map's enemy body (pulses)
    engine::Image* imageUIEnemigoOjos = nullptr;  // its eyes (blink)
    engine::Image* imageUIEnemigoRamo = nullptr;  // its branch
    engine::Image* grassUI = nullptr;             // the map's grass strip
    engine::Slider* sliderEstrellas = nullptr;    // stars earned on the map, of 126
    engine::Slider* sliderColeccionables = nullptr;  // collectibles eaten on the map, of its total
    engine::Slider* sliderBlock = nullptr;           // the game's stars against the unlock requirement
    engine::GameObject* block = nullptr;             // the lock overlay
    engine::GameObject* estrellasYColeccionable = nullptr;  // the star and collectible read-outs
    engine::Text* textStarts = nullptr;          // "stars/126"; its parent shows only while open
    engine::Text* textStartsBlock = nullptr;     // "total/requirement" on the lock
    engine::Text* textoColeccionables = nullptr;  // "eaten/total"
    engine::Button* boton = nullptr;              // the clickable button
};
