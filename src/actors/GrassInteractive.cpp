/*
 * Breaks the tuft when a character, an explosion or ability 5 touches its trigger: the burst is
 * brought to the tuft, tinted like it, released into the scene and switched on before the tuft
 * hides itself.
 */
#include "actors/GrassInteractive.h"

#include "audio/AudioManagerSO.h"
#include "core/EstadoJuegos.h"
#include "core/TagManager.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

void GrassInteractive::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    if (!o.CompareTag(TagManager::TAG_PERSONAJE) && !o.CompareTag(TagManager::TAG_EXPLOSIONES) &&
        !o.CompareTag(TagManager::TAG_HABILIDAD5))
        return;
    engine::GameObject& burst = particula->gameObject();
    // Switched off first so that activating it below starts the burst afresh.
    burst.SetActive(false);
    // Parenting it to the tuft makes the zero local position mean the tuft's own spot.
    particula->transform().SetParent(_transform, false);
    particula->transform().SetLocalPosition({});
    particula->SetStartColor(engine::MinMaxGradient(_spriteRenderer->GetColor()));
    // The burst plays on at the scene root after the tuft is gone; the next placement takes
    // it back.
    particula->transform().SetParent(nullptr, true);
    burst.SetActive(true);
    if (EstadoJuegos::ModoEnJuego()) AudioManagerSO::AudioEfectos(kSonidoGrass);
    engine::LogEvent("grass_broken");
    gameObject().SetActive(false);
}
