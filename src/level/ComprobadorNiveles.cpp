/*
 * Gathers the faults of one level catalogue into a single list of errors. The catalogue is checked
 * first, then the kinds its readers place, then its sceneries and last its layouts, which the
 * readers also inspect. Every step writes text lines into one shared buffer, and Anotar turns them
 * into errors of the asset just checked and empties the buffer before the next asset. One set of
 * visited pointers spans the three loops, so an asset reached twice is validated once.
 */
#include "level/ComprobadorNiveles.h"

#include <set>
#include <string>

#include "level/FondosSpritesSO.h"
#include "level/IComprobarNiveles.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "platform/assets/AssetDatabase.h"

namespace {

// A Validate line is "field: what" ("posicionesBloques[2].tipoDeBloque: kind 5 ..."): the field
// goes where the loader's own faults put theirs, so every fault of a level names its JSON pointer.
void Anotar(const engine::DataAsset& asset, std::vector<std::string>& lineas, std::vector<engine::AssetError>& out) {
    for (std::string& linea : lineas) {
        const size_t dos = linea.find(": ");
        // The colon itself is outside the allowed characters, so the search stops at `dos` at the
        // latest; an earlier stop, such as a space in the prefix, means prose and not a field.
        // "sizeCamera: 99" has its colon at 10 and splits there, while "no layout here: x" stops
        // at 2 and is kept whole with an empty field.
        const bool campo = dos != std::string::npos && dos > 0 &&
                           linea.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.[]") >= dos;
        if (campo) out.push_back({asset.File(), linea.substr(0, dos), linea.substr(dos + 2)});
        else out.push_back({asset.File(), "", std::move(linea)});
    }
    // The caller reuses this buffer for the next asset; lines left in it would be reported again
    // under the wrong file.
    lineas.clear();
}

}  // namespace

std::vector<engine::AssetError> ComprobadorNiveles::Comprobar(const engine::AssetDatabase& assets,
                                                              const LevelManagerSO& catalogo, int rosterInstancias) {
    std::vector<engine::AssetError> faltas;
    std::vector<std::string> lineas;
    catalogo.Validate(lineas);
    Anotar(catalogo, lineas, faltas);

    std::vector<const IComprobarNiveles*> lectores;
    assets.ForEach([&](const engine::DataAsset& asset) {
        // The database holds assets of every type, so the cast picks out those that read layouts.
        // Comparing catalogue pointers then drops readers of another catalogue and readers with
        // none.
        auto* lector = dynamic_cast<const IComprobarNiveles*>(&asset);
        if (lector && lector->Catalogo() == &catalogo) lectores.push_back(lector);
    });

    std::set<const engine::DataAsset*> vistos;
    std::vector<const engine::DataAsset*> tipos;
    for (const IComprobarNiveles* lector : lectores) lector->Tipos(tipos);
    for (const engine::DataAsset* tipo : tipos) {
        if (!tipo || !vistos.insert(tipo).second) continue;
        tipo->Validate(lineas);
        Anotar(*tipo, lineas, faltas);
    }
    for (const FondosSpritesSO* fondo : catalogo.fondosSpritesSO) {
        if (!fondo || !vistos.insert(fondo).second) continue;
        fondo->Validate(lineas);
        Anotar(*fondo, lineas, faltas);
    }
    for (const NivelesSo* nivel : catalogo.nivelesSo) {
        if (!nivel || !vistos.insert(nivel).second) continue;
        nivel->Validate(lineas);
        // Readers append to the same buffer as the layout's own check, so their faults are filed
        // under the layout's file and not under the reader's.
        for (const IComprobarNiveles* lector : lectores) lector->ComprobarNivel(*nivel, lineas);
        const int personajes = static_cast<int>(nivel->posicionesPersonajes.size());
        if (rosterInstancias >= 0 && personajes > rosterInstancias)
            lineas.push_back("posicionesPersonajes: " + std::to_string(personajes) + " characters; the roster holds " +
                             std::to_string(rosterInstancias));
        Anotar(*nivel, lineas, faltas);
    }
    return faltas;
}
