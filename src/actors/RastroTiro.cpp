#include "actors/RastroTiro.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

void RastroTiro::Empezar(const engine::Transform& personaje) {
    Borrar();
    _siguiendo = &personaje;
    _tiempo = 0.0f;
    _ultimo = personaje.Position();
    Poner(_ultimo);
}

void RastroTiro::Borrar() {
    for (int i = 0; i < _usados; ++i) _puntos[static_cast<size_t>(i)]->gameObject().SetActive(false);
    _usados = 0;
    _siguiendo = nullptr;
}

void RastroTiro::Update() {
    if (!_siguiendo) return;
    _tiempo += GetEngine().GetTime().deltaTime;
    // A retired character is hidden where it stopped; the path ends there, as it does when the
    // pool runs out or the flight lasts longer than anyone aims by.
    if (!_siguiendo->gameObject().ActiveInHierarchy() || _tiempo > kDuracion ||
        _usados >= static_cast<int>(_puntos.size())) {
        _siguiendo = nullptr;
        return;
    }
    const engine::Vector3 ahora = _siguiendo->Position();
    if ((ahora - _ultimo).SqrMagnitude() < kPaso * kPaso) return;
    _ultimo = ahora;
    Poner(ahora);
}

void RastroTiro::Poner(engine::Vector3 donde) {
    if (_usados >= static_cast<int>(_puntos.size())) return;
    engine::SpriteRenderer* punto = _puntos[static_cast<size_t>(_usados++)];
    punto->transform().SetPosition({donde.x, donde.y, 0.0f});
    punto->gameObject().SetActive(true);
}
