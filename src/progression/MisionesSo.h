#pragma once

#include <vector>

#include "core/IListenerButtonNext.h"
#include "core/IListenerClear.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "persistence/IMissionsLength.h"
#include "platform/assets/DataAsset.h"
#include "progression/ListaMisionesSo.h"
#include "progression/MisionesRequisitos.h"

// The missions of a game variant. During a level the counted objects (broken blocks, burst
// balloons, exploded tanks) report here; the counts of a won level are added to the saved
// progress once, when the result panel opens. A lost, restarted or abandoned level adds nothing.
//
// The counts exist only between IStart and Clear: a report outside a level is dropped.
class MisionesSo : public engine::DataAsset,
                   public IListenerStart,
                   public IListenerReset,
                   public IListenerClear,
                   public IListenerButtonNext,
                   public IMissionsLength {
public:
    // Authored.
    std::vector<ListaMisionesSo> listaMisionesSo;  // a whole multiple of 4 (pages of 4)
    std::vector<MisionesRequisitos> misionesRequisitos;

    // Level start: one zeroed count per mission kind.
    void IStart() override;
    // Restart: the counts of the abandoned attempt are dropped.
    void IReset() override;
    // Won level: progress += counts (0..500 each), counts zeroed, Data2 saved.
    void ButtonNext() override;
    // Leaving the level: no counting until the next IStart.
    void Clear() override;

    // One counted event of kind `index`, accepted only when `id` is that kind's id.
    void MisionSumar(int index, int id);
    // One counted event of kind `index`, without the identity test.
    void MisionSumar(int index);
    // What a counted kind's Misiones() does: `misiones` is the kind's authored missions asset
    // (a MisionesSo; none, or another asset, counts nothing).
    static void Contar(engine::DataAsset* misiones, int index, int id);

    // The counts of the level being played, one per kind; empty outside a level.
    const std::vector<int>& Datos() const { return _datos; }
    int CantidadMaxima() const { return _cantidadMaxima; }

    int LengthListaMisiones() const override { return static_cast<int>(listaMisionesSo.size()); }
    int LengthMisionesRequisitos() const override { return static_cast<int>(misionesRequisitos.size()); }

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;

private:
    std::vector<int> _datos;
    int _cantidadMaxima = 0;
    int _length = 0;
};
