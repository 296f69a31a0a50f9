#pragma once

#include <vector>

#include "actors/Personajes.h"
#include "core/IListenerButtonNext.h"
#include "core/IListenerClear.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "level/PoolObjectsEnqueueSO.h"
#include "persistence/IRosterLength.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector2.h"

class Personaje;
class PoolGameObjectsGenericSO;
class PoolParticulasSo;

// The roster: every character of the gameplay scene, the looks of each type, and the small
// pools characters use (puffs, the ability-2 bombs, the ability-3 projectiles). When a level
// starts it places the level's characters on the ground and sends the last one listed to the
// slingshot; after each launch it waits 1.5 s and sends the next.
//
// `count` is the index of the current character (on the slingshot, or served next), -1 once
// the level's characters are spent. It is meaningful from the placing routine to the next reset.
class PoolPersonajeSO : public PoolObjectsEnqueueSO<Personaje>,
                        public IListenerStart,
                        public IListenerNext,
                        public IListenerReset,
                        public IListenerClear,
                        public IListenerButtonNext,
                        public IRosterLength {
public:
    static inline int count = -1;
    static void ResetStatics() { count = -1; }

    static constexpr float kServir = 1.5f;  // seconds from a launch to serving the next character

    std::vector<::Personajes> _personajes;  // one record per character type, by TipoPersonaje value
    PoolParticulasSo* _poolParticulasSo = nullptr;
    PoolGameObjectsGenericSO* _poolHabilidad2So = nullptr;
    PoolGameObjectsGenericSO* _poolHabilidad3So = nullptr;

    void IStart() override;
    void Next() override { IReset(); }
    void IReset() override;
    void Clear() override;
    void ButtonNext() override { DetenerTweensPelotas(); }

    // Starts placing the current level's characters (on the scene-transition host).
    void Personajes();
    // The current character; only while count >= 0.
    ::Personaje* Personaje() const { return _objectos[static_cast<size_t>(count)]; }
    // The number of character types; it also sizes the saved character levels.
    int PersonajeLength() const override { return static_cast<int>(_personajes.size()); }
    const engine::Sprite* SpritePersonajeOjos(int personaje, int tipoDeSprite) const;
    const engine::Sprite* SpritePersonajeUI(int personaje) const;
    const engine::Sprite* SpritePersonajeOjosUI(int personaje, int tipoDeSprite) const;

    void SpawnParticula(engine::Vector2 posicion, int indexSprite);
    void SpawnHabilidad2(engine::Vector2 posicion);
    void SpawnHabilidad3(engine::Vector2 posicion);
    // Serves the next character after 1.5 s, if any is left.
    void SiguientePersonaje();
    void DetenerTweensPelotas();

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;

private:
    engine::Routine PersonajeCorutina();
    engine::Routine CorutinaSiguientePersonaje();
};
