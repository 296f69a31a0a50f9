/*
 * Feeds the character's two images to the shared menu animation, then turns the map data into the
 * star text and bar, reading the counts afresh on each call to ActualizarEstrellas.
 */
#include "menus/UIMenuJuegos.h"

#include "menus/AnimacionPersonajeMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include "menus/MenuUIMapasNivelesSO.h"

void UIMenuJuegos::Start() {
    if (auto* tweens = engine::TweenService::Of(gameObject()))
        AnimacionPersonajeMenu::SaltoYGiro(*tweens, *_personajeImage, *_personajeImageOjos, _personajes);
    ActualizarEstrellas();
}

void UIMenuJuegos::ActualizarEstrellas() {
    const MenuUIMapasNivelesSO* mapas = _menuUIMapasNivelesSO;
    const int total = mapas ? mapas->EstrellasTotalesActual() : 0;
    // With 4 maps of 20 levels the maximum is 4 * 20 * 3 = 240, so 37 stars read "37/240". The bar
    // takes the same two numbers, which keeps text and bar in agreement.
    const int maximo =
        mapas ? EstrellasMaximas(mapas->LengthBotonesMenuMapas(), mapas->LengthTotalNivelesPorMapa()) : 0;
    _textoEstrellasTotales->SetText(TextoEstrellas(total, maximo));
    _sliderEstrellas->SetWholeNumbers(true);
    _sliderEstrellas->SetMinValue(0.0f);
    _sliderEstrellas->SetMaxValue(static_cast<float>(maximo));
    _sliderEstrellas->SetValue(static_cast<float>(total));
}

void UIMenuJuegos::CambiarSpritePersonajeOjos(int index) {
    AnimacionPersonajeMenu::Ojos(*_personajeImageOjos, _personajes, index);
}
