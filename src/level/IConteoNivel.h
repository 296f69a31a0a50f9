#pragma once

// A level pool says how many objects it placed in its last placement, for the `level_built`
// event of the orchestrator.
class IConteoNivel {
public:
    virtual ~IConteoNivel() = default;
    // The key of the count in the event ("bloques", "enemigos", ...).
    virtual const char* Clave() const = 0;
    virtual int Colocados() const = 0;
};
