#pragma once

#include <string>
#include <vector>

namespace engine {
class DataAsset;
}

class LevelManagerSO;
class NivelesSo;

// An asset that reads the layouts of a catalogue (a level pool, the roster) and can say what in
// a layout it cannot serve: a kind number outside its kind list, more records than it holds.
// The content check asks every such asset about every level of its catalogue.
class IComprobarNiveles {
public:
    virtual ~IComprobarNiveles() = default;
    // The catalogue whose layouts this asset reads; null when none is assigned.
    virtual const LevelManagerSO* Catalogo() const = 0;
    // Appends one line per fault of `nivel`, each starting with the field ("posicionesBloques[2].tipoDeBloque: ...").
    virtual void ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const = 0;
    // The kind assets this asset places, so that the check validates each of them once.
    virtual void Tipos(std::vector<const engine::DataAsset*>& tipos) const {}
};
