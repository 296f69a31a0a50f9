#pragma once

#include <vector>

#include "core/IListenerButtonNext.h"
#include "core/IListenerClear.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "persistence/IMissionsLength.h"
#include "platform/assets/DataAsset.h"
#include "progression/EventosRecompensas.h"
#include "progression/IRecompensas.h"
#include "progression/ListaMisionesSo.h"
#include "progression/MisionesRequisitos.h"

class MenuUIPoderesJuegosSO;

// The missions of a game variant, with their rewards. During a level the counted objects (broken blocks, burst
// balloons, exploded tanks) report here; the counts of a won level are added to the saved
// progress once, when the result panel opens. A lost, restarted or abandoned level adds nothing.
//
// The counts exist only between IStart and Clear: a report outside a level is dropped.
//
// Each game has its own asset; the counted kinds, shared by both games, report through
// MisionesJuegosSO to the selected game's. The saved progress is one counter per mission kind,
// so both games keep the same kinds in the same order.
class MisionesSo : public engine::DataAsset,
                   public IListenerStart,
                   public IListenerReset,
                   public IListenerClear,
                   public IListenerButtonNext,
                   public IMissionsLength,
                   public IRecompensas {
public:
    // Authored.
    std::vector<ListaMisionesSo> listaMisionesSo;  // a whole multiple of 4 (pages of 4)
    std::vector<EventosRecompensas> eventosRecompensas;
    std::vector<MisionesRequisitos> misionesRequisitos;
    MenuUIPoderesJuegosSO* _menuUIPoderesJuegosSO = nullptr;  // this game's powers shop; may be absent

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
    // What a counted kind's Misiones() does: `misiones` is the kind's authored missions asset,
    // a MisionesSo or a MisionesJuegosSO that stands for the selected game's (none, or another
    // asset, counts nothing).
    static void Contar(engine::DataAsset* misiones, int index, int id);

    // Grants the reward of mission `index` (a list position): its amount, then its kind's
    // event. An index outside the list, or a reward kind not authored, grants nothing. It does
    // not test whether the mission is finished or claimed: the screen's claim does.
    void ObtenerRecompensa(int index);
    // The reward kinds' operations, with the amount of the reward being granted.
    void RecompensaCoins() override;
    void RecompensaDiamantes() override;
    void RecompensaPack(int index) override;
    int CantidadRecompensa() const { return _cantidadRecompensa; }

    // Every claimed flag off and every saved progress back to 0, then Data2 saved; nothing when
    // the selected game's record has no missions.
    void Resetear();

    // Saved progress of mission kind `kind`, limited to 0..500; 0 for a kind the record lacks.
    static int Progreso(int kind);
    // Whether mission `index` was claimed; false for a flag the record lacks.
    static bool Reclamada(int index);
    // Progress of mission `index` has reached its target.
    bool Terminada(int index) const;
    // The picture of a reward kind, or of a mission kind; null when not authored.
    const engine::Sprite* SpriteRecompensa(int tipo) const;
    const engine::Sprite* SpriteRequisito(int kind) const;

    // The counts of the level being played, one per kind; empty outside a level.
    const std::vector<int>& Datos() const { return _datos; }
    int CantidadMaxima() const { return _cantidadMaxima; }

    int LengthListaMisiones() const override { return static_cast<int>(listaMisionesSo.size()); }
    int LengthMisionesRequisitos() const override { return static_cast<int>(misionesRequisitos.size()); }

    void Load(engine::AssetReader& r) override;
    void Validate(std::vector<std::string>& problems) const override;

private:
    std::vector<int> _datos;
    int _cantidadRecompensa = 0;
    int _cantidadMaxima = 0;
    int _length = 0;
};
