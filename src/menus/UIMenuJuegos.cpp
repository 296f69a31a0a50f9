#include "menus/UIMenuJuegos.h"

#include "menus/AnimacionPersonajeMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#if __has_include("menus/MenuUIMapasNivelesSO.h")
#include "menus/MenuUIMapasNivelesSO.h"
#define PLUMAZO_UIMENUJUEGOS_MAPAS 1
#endif

namespace {

struct EstrellasMenu {
    int total = 0;
    int mapas = 0;
    int nivelesPorMapa = 0;
};

EstrellasMenu EstrellasDe(const MenuUIMapasNivelesSO* mapas) {
#ifdef PLUMAZO_UIMENUJUEGOS_MAPAS
    if (mapas)
        return {mapas->EstrellasTotalesActual(), mapas->LengthBotonesMenuMapas(), mapas->LengthTotalNivelesPorMapa()};
#endif
    (void)mapas;
    return {};
}

}  // namespace

void UIMenuJuegos::Start() {
    if (auto* tweens = gameObject().GetScene().GetEngine().GetService<engine::TweenService>())
        AnimacionPersonajeMenu::SaltoYGiro(*tweens, *_personajeImage, *_personajeImageOjos, _personajes);
    ActualizarEstrellas();
}

void UIMenuJuegos::ActualizarEstrellas() {
    const EstrellasMenu e = EstrellasDe(_menuUIMapasNivelesSO);
    const int maximo = EstrellasMaximas(e.mapas, e.nivelesPorMapa);
    _textoEstrellasTotales->SetText(TextoEstrellas(e.total, maximo));
    _sliderEstrellas->SetWholeNumbers(true);
    _sliderEstrellas->SetMinValue(0.0f);
    _sliderEstrellas->SetMaxValue(static_cast<float>(maximo));
    _sliderEstrellas->SetValue(static_cast<float>(e.total));
}

void UIMenuJuegos::CambiarSpritePersonajeOjos(int index) {
    AnimacionPersonajeMenu::Ojos(*_personajeImageOjos, _personajes, index);
}
