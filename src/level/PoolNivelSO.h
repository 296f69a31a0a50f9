#pragma once

#include <vector>

#include "core/IListenerClear.h"
#include "core/IListenerDisableObjects.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "level/IConteoNivel.h"
#include "level/NivelesSo.h"
#include "level/PoolListGenericSO.h"

// A level pool: a list pool whose instance i serves record i of one list of the current
// layout. The scene's start builds exactly as many instances as the level has records and
// places them; a restart or level change grows the pool if the level needs more and places
// again; the orchestrator switches everything off just before.
//
// `Registro` is the record type of the layout list the pool reads (`registros`).
template <class T, class Contenedor, class Registro>
class PoolNivelSO : public PoolListGenericSO<T, Contenedor>,
                    public IListenerStart,
                    public IListenerReset,
                    public IListenerClear,
                    public IListenerDisableObjects,
                    public IConteoNivel {
public:
    explicit PoolNivelSO(std::vector<Registro> NivelesSo::*registros) : registros_(registros) {}

    void IStart() override {
        const NivelesSo* nivel = this->NivelActual();
        this->Init(Cuantos(nivel));
        ColocarNivel(nivel);
    }
    // The rebuild of the current level in place.
    void IReset() override {
        const NivelesSo* nivel = this->NivelActual();
        this->Crecer(Cuantos(nivel));
        ColocarNivel(nivel);
    }
    // Forgets the instances and their parent (the scene owns them).
    void Clear() override { this->OlvidarInstancias(); }
    // Switches off every instance, also those beyond the current level.
    void DisableObjects() override { this->DesactivarTodos(); }

    int Colocados() const override { return colocados_; }

protected:
    // Places record i on instance i; false when the record was skipped.
    virtual bool Colocar(T& instancia, const Registro& registro, int i) = 0;

private:
    int Cuantos(const NivelesSo* nivel) const { return nivel ? static_cast<int>((nivel->*registros_).size()) : 0; }
    void ColocarNivel(const NivelesSo* nivel) {
        colocados_ = 0;
        if (!nivel) return;
        const std::vector<Registro>& registros = nivel->*registros_;
        for (int i = 0; i < static_cast<int>(registros.size()); ++i) {
            T* instancia = this->At(i);
            if (instancia && Colocar(*instancia, registros[static_cast<size_t>(i)], i)) ++colocados_;
        }
    }

    std::vector<Registro> NivelesSo::*registros_;
    int colocados_ = 0;
};
